/*
 * Holds the cell map and each cell's list of moving objects, linked through nextFirst. Linking
 * pushes at the head. Unlinking walks a pointer to the link itself, so the head needs no special
 * case.
 */
#include "game/city/CellMap.h"

#include "game/WorldAssert.h"

cell_info* OMAP[kMapSize][kMapSize];

namespace {

bool InList(const cell_info& cell, const dyobj& dyObj) {
  for (const DrawObject* object = cell.firstObjects; object; object = object->nextFirst) {
    if (object == &dyObj) return true;
  }
  return false;
}

}  // namespace

Vec3 CellCentre(int x, int y) {
  if (const cell_info* cell = CellOfTile(x, y)) {
    // The record's whole units are scaled to 16.16. An empty entry falls back to the tile middle,
    // with x and y masked into 0 to 255.
    return {cell->originX * kFixedOne, cell->originY * kFixedOne, cell->originZ * kFixedOne};
  }
  return {TileCentreX(x & 255), 0, TileCentreZ(y & 255)};
}

bool LinkToCell(cell_info* cellPointer, dyobj& dyObj) {
  if (!WORLD_CHECK(cellPointer)) return false;
  // The whole list is searched, not only its head: a second link anywhere would tie the
  // list into a loop.
  if (!WorldCheck(!InList(*cellPointer, dyObj), "cellPointer->dyptr != &dyObj", __FILE__, __LINE__)) return false;
  dyObj.nextFirst = cellPointer->firstObjects;
  cellPointer->firstObjects = &dyObj;
  return true;
}

bool IsInCell(const cell_info* cellPointer, const dyobj& dyObj) {
  for (const DrawObject* object = cellPointer ? cellPointer->firstObjects : nullptr; object; object = object->nextFirst)
    if (object == &dyObj) return true;
  return false;
}

bool UnlinkFromCell(cell_info* cellPointer, dyobj& dyObj) {
  if (!WORLD_CHECK(cellPointer)) return false;
  DrawObject** dyptrptr = &cellPointer->firstObjects;
  while (*dyptrptr && *dyptrptr != &dyObj) dyptrptr = &(*dyptrptr)->nextFirst;
  // Reaching the end means the object is not in the list; nothing has been changed yet.
  if (!WORLD_CHECK(*dyptrptr)) return false;
  *dyptrptr = dyObj.nextFirst;
  // Cleared so that a later link starts from an unlinked object.
  dyObj.nextFirst = nullptr;
  return true;
}
