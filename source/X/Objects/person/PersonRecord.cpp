/*
 * Threads every PersonRecord into one list through nextPerson, newest at the head, and links each
 * person's engine object into its cell record's dynamic list. The linked flag sets the order of
 * the cell calls: unlink, then SetCellToLocation, then link again.
 */
#include "X/Objects/person/PersonRecord.h"

#include "X/Objects/person/PersonGroundHeight.h"
#include "X/Objects/placement/TileClasses.h"
#include "X/Y/XAssert.h"
#include "game/city/CellMap.h"
#include "game/city/TileObjects.h"

namespace {

constexpr Fixedpoint kStandHeight = 3 * kFixedOne;
constexpr uint8_t kCellFromPlace = 255;

PersonRecord* gPersonList = nullptr;

}  // namespace

void JoinPersonList(PersonRecord& person) {
  person.nextPerson = gPersonList;
  gPersonList = &person;
}

void LeavePersonList(PersonRecord& person) {
  // Walks the address of each link, so the head and inner links are removed the same way; a person
  // not in the list leaves it as it was.
  for (PersonRecord** link = &gPersonList; *link; link = &(*link)->nextPerson) {
    if (*link != &person) continue;
    *link = person.nextPerson;
    person.nextPerson = nullptr;
    return;
  }
}

PersonRecord* FirstPerson() { return gPersonList; }

PersonRecord* FindPersonByObject(const DrawObject* object) {
  if (!object || !(object->flags & kDyobjPerson)) return nullptr;
  for (PersonRecord* person = gPersonList; person; person = person->nextPerson)
    if (&person->object == object) return person;
  return nullptr;
}

cell_info* PersonCell(const PersonRecord& person) { return CellOfTile(person.cellX, person.cellY); }

void LinkPerson(PersonRecord& person) {
  if (person.linked) {
    X_ASSERT("must unlink before linking");
    return;
  }
  // Linked is set only when the cell accepts the object.
  if (LinkToCell(PersonCell(person), person.object)) person.linked = 1;
}

void UnlinkPerson(PersonRecord& person) {
  if (!person.linked) {
    X_ASSERT("trying to unlink unlinked");
    return;
  }
  // Cleared first, so the person counts as unlinked even when its object had already left the
  // cell's list.
  person.linked = 0;
  cell_info* cell = PersonCell(person);
  if (IsInCell(cell, person.object)) UnlinkFromCell(cell, person.object);
}

void SetCellToLocation(PersonRecord& person, const Vec3& point, int32_t cellX, int32_t cellY) {
  if (person.master) X_ASSERT("whoops--why's there a master object in setcell to loc?");
  if (person.linked) {
    X_ASSERT("you must unlink before setting cell, then link again");
    return;
  }
  // Both bytes must be 255 to take the cell from the point's x and z.
  const bool fromPlace = cellX == kCellFromPlace && cellY == kCellFromPlace;
  person.cellX = static_cast<uint8_t>(fromPlace ? CellXOfPoint(point.x) : cellX);
  person.cellY = static_cast<uint8_t>(fromPlace ? CellYOfPoint(point.z) : cellY);
  person.locationClass = TileClassOfObject(tileObjID(person.cellX, person.cellY));
  MatrixIdentity(person.object.orientation);
  // The height is the ground height at x, z plus 3.0; the point's own y is not used.
  person.object.position = {point.x, P3PersonGroundHeight(point.x, point.z) + kStandHeight, point.z};
}

int32_t PeopleInCell(const cell_info* cell) {
  int32_t count = 0;
  if (!cell) return 0;
  for (const DrawObject* object = cell->firstObjects; object; object = object->nextFirst)
    if (object->flags & kDyobjPerson) ++count;
  return count;
}
