#include "X/Objects/person/PersonMove.h"

#include <algorithm>
#include <cstdlib>

#include "Drovane/debug/DebugLog.h"
#include "Drovane/input/KeyboardState.h"
#include "X/Objects/person/PersonDirections.h"
#include "X/Objects/person/PersonGroundHeight.h"
#include "X/Objects/placement/TileClasses.h"
#include "X/Y/XAssert.h"
#include "game/city/CellMap.h"
#include "game/city/TerrainMaps.h"
#include "game/city/TileObjects.h"
#include "game/heli/body/HeliFootprint.h"
#include "game/heli/fleet/CheatFlags.h"
#include "pel3d/bodies/BodyHeightProbe.h"

namespace {

constexpr Fixedpoint kStandHeight = 3 * kFixedOne;
constexpr Fixedpoint kSurfaceProbeRadius = 512;
constexpr int32_t kCityCells = 128;
constexpr int32_t kFastClimbScale = 20;
constexpr uint32_t kRunModifier = 1;
constexpr int32_t kStepTries = 9;
constexpr uint32_t kNeverMet = kDyobjNotHit | kDyobjPuff;

Fixedpoint Distance(Fixedpoint a, Fixedpoint b) { return static_cast<Fixedpoint>(std::llabs(int64_t{a} - b)); }

// The height the person would stand at over the point: on its master's surface while it
// rides one, else on the ground.
Fixedpoint StandingHeight(const PersonRecord& person, const Vec3& point) {
  const dyobj* master = person.master;
  if (!master || !master->body) return P3PersonGroundHeight(point.x, point.z) + kStandHeight;
  const Vec3 local{point.x - master->position.x, point.y - master->position.y, point.z - master->position.z};
  return master->position.y + ProbeBodyHeight(master->body, master->orientation, local, kSurfaceProbeRadius) +
         kStandHeight;
}

int32_t ClimbLimit(const PersonRecord& person) {
  const int32_t limit = person.Attr(kAttrClimbLimit);
  const bool fastClimb = person.IsAvatar() && CheatOn(kCheatFastClimb) && IsModifierDown(kRunModifier);
  return fastClimb ? limit * kFastClimbScale : limit;
}

// Whether the object stands in the way: it is not the person, what it rides or what rides
// it, and its square reaches the person's on both axes; a helicopter must reach the person's
// height too, as one hovering over people lets them walk on under it. What the person walks
// to is met whatever its flags and height: the lowered harness passes shots through, yet is
// taken hold of, and taking hold tests the height itself.
bool Blocks(const PersonRecord& person, const DrawObject& object, const Vec3& target, const DrawObject* stackObject) {
  if (&object == &person.object || &object == person.master) return false;
  if (&object != stackObject && (object.flags & kNeverMet)) return false;
  // The player on foot meets a helicopter by its body's footprint, not by its square.
  if (person.IsAvatar() && (object.flags & kDyobjHelicopter)) return false;
  // One walking to a helicopter's harness is not kept from it by the helicopter it hangs
  // from: the body's square reaches far round it, over the roof or deck below.
  const bool toHelicopter = stackObject && (stackObject->flags & kDyobjHelicopter);
  if (toHelicopter && &object != stackObject && (object.flags & kDyobjHelicopter)) return false;
  const PersonRecord* other = FindPersonByObject(&object);
  if (other && other->master == &person.object) return false;
  // A passenger in a helicopter's cabin is in nobody's way, though its object stays where
  // it went aboard.
  if (other && other->master && (other->master->flags & kDyobjHelicopter)) return false;
  const dyobj& body = static_cast<const dyobj&>(object);
  const bool overhead = &object != stackObject && (object.flags & kDyobjHelicopter) &&
                        !WithinHeightReach(body, target.y, person.object.radius);
  if (overhead) return false;
  const Fixedpoint reach = person.object.radius + body.radius;
  const Fixedpoint after = std::max(Distance(object.position.x, target.x), Distance(object.position.z, target.z));
  if (after > reach) return false;
  // A person set down inside something (off a helicopter it rode) may step out of it.
  const Vec3& from = person.object.position;
  const Fixedpoint before = std::max(Distance(object.position.x, from.x), Distance(object.position.z, from.z));
  return before > reach || after <= before;
}

DrawObject* FindBlocking(const PersonRecord& person, const cell_info* cell, const Vec3& target,
                         const DrawObject* stackObject) {
  for (DrawObject* object = cell ? cell->firstObjects : nullptr; object; object = object->nextFirst)
    if (Blocks(person, *object, target, stackObject)) return object;
  // A helicopter's body reaches into the cells around its own: the player never walks into it.
  if (person.IsAvatar()) return HeliBodyEntered(person.object.position, target, person.object.radius);
  return nullptr;
}

bool InsideMaster(const dyobj& master, const Vec3& point) {
  return Distance(point.x, master.position.x) <= master.radius && Distance(point.z, master.position.z) <= master.radius;
}

// Whether the point lies nearer the master's middle than the other, by the larger of the
// two axes' distances (the measure of its bounding square).
bool NearerMaster(const dyobj& master, const Vec3& point, const Vec3& other) {
  const auto reach = [&](const Vec3& p) {
    return std::max(Distance(p.x, master.position.x), Distance(p.z, master.position.z));
  };
  return reach(point) < reach(other);
}

int32_t ClassOfCell(int32_t x, int32_t y) { return TileClassOfObject(tileObjID(x, y)); }

// The city's people keep to its cells; the player may land the helicopter anywhere and must
// be able to walk back to it, so the player's own person walks any dry land.
bool MayStandIn(const PersonRecord& person, int32_t cellX, int32_t cellY) {
  if (person.IsAvatar()) return !IsNavigableWater(cellX, cellY);
  return IsWalkableCell(cellX, cellY);
}

// A building that burns down becomes rubble under the people who stood on its lot: the
// place they stand in is no longer of the class they knew. They take the new one and move
// on from there.
void AdoptCurrentClass(PersonRecord& person) {
  const int32_t current = ClassOfCell(person.cellX, person.cellY);
  if (person.locationClass == current) return;
  DebugPrintf("People: the place under a person at (%d, %d) changed from class %d to %d; it takes the new one.\n",
              person.cellX, person.cellY, person.locationClass, current);
  person.locationClass = current;
}

// The checks of the place the target lies in, for a person on its own feet.
int32_t PlaceResult(PersonRecord& person, int32_t cellX, int32_t cellY, uint32_t mode, MoveOutcome& outcome) {
  const int32_t target = ClassOfCell(cellX, cellY);
  AdoptCurrentClass(person);
  if (target != person.locationClass) {
    outcome.classChanged = true;
    outcome.newClass = target;
  }
  if (!MayStandIn(person, cellX, cellY)) return kMoveNotWalkable;
  const bool roadOnly = person.Attr(kAttrRoadOnly) != 0;
  if ((mode & kMoveClassBound) && roadOnly) X_ASSERT("trying to move only neutrally AND only on road");
  if (mode & kMoveClassBound) {
    const int32_t body = person.Attr(kAttrBodyType);
    const bool fits = ClassAllowedForBody(body, target) &&
                      ((cellX == person.cellX && cellY == person.cellY) ||
                       PeopleInCell(CellOfTile(cellX, cellY)) < ClassCapacity(target));
    if (!fits && ClassAllowedForBody(body, person.locationClass)) return kMoveClassRefused;
  } else if (roadOnly && target != kRoadClass) {
    if (person.locationClass != kRoadClass) X_ASSERT("while moving only on road, current loc type isn't one");
    return kMoveOffRoad;
  }
  return kMoveDone;
}

void TakePlace(PersonRecord& person, const Vec3& target, int32_t cellX, int32_t cellY) {
  const bool relink = person.linked && (cellX != person.cellX || cellY != person.cellY);
  if (relink) UnlinkPerson(person);
  person.cellX = static_cast<uint8_t>(cellX);
  person.cellY = static_cast<uint8_t>(cellY);
  person.locationClass = ClassOfCell(cellX, cellY);
  if (relink) LinkPerson(person);
  person.object.position = WrapPointToWorld(target);
}

// The heading of a try that turns to either side by turns: the first heading, then an
// eighth right of it, an eighth left, two eighths right and so on.
int32_t NearestHeading(int32_t first, int32_t tries) {
  const int32_t turn = (tries + 1) / 2;
  return first + (tries % 2 ? turn : -turn);
}

}  // namespace

bool IsWalkableCell(int32_t cellX, int32_t cellY) {
  if (cellX < 0 || cellX >= kCityCells || cellY < 0 || cellY >= kCityCells) return false;
  return !IsNavigableWater(cellX, cellY);
}

MoveOutcome PersonMove(PersonRecord& person, const Vec3& offset, uint32_t mode, const DrawObject* stackObject) {
  MoveOutcome outcome;
  const bool following = (mode & kMoveFollowMaster) != 0;
  if (offset.x == 0 && offset.z == 0 && (!following || offset.y == 0)) {
    outcome.result = kMoveStill;
    return outcome;
  }
  const Vec3& from = person.object.position;
  Vec3 target{from.x + offset.x, from.y + (following ? offset.y : 0), from.z + offset.z};
  const int32_t cellX = CellXOfPoint(target.x);
  const int32_t cellY = CellYOfPoint(target.z);
  if (!following) {
    target.y = StandingHeight(person, target);
    const int64_t climb = (int64_t{target.y} - from.y) / kFixedOne;
    if (std::llabs(climb) > ClimbLimit(person)) {
      outcome.result = climb > 0 ? kMoveClimbUp : kMoveClimbDown;
      return outcome;
    }
    outcome.met = FindBlocking(person, CellOfTile(cellX, cellY), target, stackObject);
    if (outcome.met && outcome.met == stackObject) {
      outcome.result = kMoveReachedStackObject;
      return outcome;
    }
  }
  if (person.master && !following) {
    // A master that turned or moved on its own may leave its rider outside it: the rider
    // may still step back toward it, or it would stand there for good.
    const bool outside = !InsideMaster(*person.master, from);
    if (!InsideMaster(*person.master, target) && !(outside && NearerMaster(*person.master, target, from))) {
      if (outside) X_REFUSE("current loc isn't within bounding rect of master object!");
      outcome.result = kMoveOffMaster;
      return outcome;
    }
  }
  if (outcome.met) {
    outcome.result = FindPersonByObject(outcome.met) ? kMoveMetPerson : kMoveMetObject;
    return outcome;
  }
  if (!following && !person.master) {
    outcome.result = PlaceResult(person, cellX, cellY, mode, outcome);
    if (outcome.result != kMoveDone) return outcome;
  }
  TakePlace(person, target, cellX, cellY);
  return outcome;
}

MoveOutcome PersonStep(PersonRecord& person, uint32_t mode, const DrawObject* stackObject) {
  MoveOutcome outcome;
  const int32_t firstFacing = person.Attr(kAttrFacing);
  for (int32_t tries = 0; tries < kStepTries; ++tries) {
    const PersonDirection step = kPersonSteps[static_cast<std::size_t>(WalkDirectionOfFacing(person.Attr(kAttrFacing)))];
    const int32_t pace = person.Attr(kAttrPace);
    outcome = PersonMove(person, {step.x * pace, 0, step.z * pace}, mode, stackObject);
    const int32_t r = outcome.result;
    if (r == kMoveDone || r == kMoveStill || r == 8 || r == kMoveReachedStackObject) break;
    if (!person.Attr(kAttrMission)) break;
    const int32_t next = (mode & kMoveNearestHeading) ? NearestHeading(firstFacing, tries + 1)
                                                      : person.Attr(kAttrFacing) + 1;
    person.SetAttr(kAttrFacing, next & 7);
  }
  return outcome;
}
