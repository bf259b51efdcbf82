/*
 * Finds where flames can stand on a building. It gives the body carrying a cell's walls, the point
 * on the face toward a side at a given offset and height, and whether the ground beyond that face
 * is open. Positions are relative to the cell's centre.
 */
#include "game/fire/FireWalls.h"

#include "game/city/CellMap.h"
#include "game/city/CellRecords.h"
#include "game/city/GroundHeight.h"
#include "game/fire/FireTable.h"
#include "pel3d/bodies/FacingFaces.h"

namespace {

constexpr Fixedpoint kWallTolerance = 2 * kFixedOne;
constexpr Fixedpoint kOpenReach = 32 * kFixedOne;
constexpr Fixedpoint kOpenHeight = 8 * kFixedOne;

// Minus sides look toward negative coordinates, plus sides toward positive ones.
int32_t SideDirection(uint32_t side) { return (side & (kFireSideMinusZ | kFireSideMinusX)) ? -1 : 1; }

bool IsZSide(uint32_t side) { return (side & (kFireSideMinusZ | kFireSidePlusZ)) != 0; }

}  // namespace

Body* BuildingBodyOf(const cell_info& cell) {
  for (const StaticObjectNode* node = FirstNode(cell); node; node = NextNode(*node)) {
    // Flame nodes share this list, so they are skipped.
    if (!node->fire && (node->drawFlags & kNodeBuilding)) return node->body;
  }
  return nullptr;
}

const Body* WallBody(const cell_info& cell) {
  const Body* first = nullptr;
  for (const StaticObjectNode* node = FirstNode(cell); node; node = NextNode(*node)) {
    if (node->fire || !node->body) continue;
    if (node->drawFlags & kNodeBuilding) return node->body;
    if (!first) first = node->body;
  }
  return first;
}

bool FindWallPlace(const Body* wall, uint32_t side, Fixedpoint along, Fixedpoint height, Vec3& place) {
  if (!wall) return false;
  const int32_t dir = SideDirection(side);
  if (IsZSide(side)) {
    const Fixedpoint z = GetFacingFaceZ(wall, along, height, dir, kWallTolerance);
    // A zero coordinate from the face lookup is taken as no face.
    if (z == 0) return false;
    place = {along, height, z};
    return true;
  }
  const Fixedpoint x = GetFacingFaceX(wall, height, along, dir, kWallTolerance);
  if (x == 0) return false;
  place = {x, height, along};
  return true;
}

bool WallFaceIsOpen(const cell_info& cell, const Body* wall, uint32_t side) {
  Vec3 foot;
  if (!FindWallPlace(wall, side, 0, 0, foot)) return false;
  // Out from the face: away from the building's middle.
  const Fixedpoint across = IsZSide(side) ? foot.z : foot.x;
  const Fixedpoint out = across < 0 ? -kOpenReach : kOpenReach;
  // For example, a +X face at x 40.0 is probed at x 72.0 from the cell origin, wrapped into the
  // world.
  const Fixedpoint x = WrapToWorld(cell.originX * kFixedOne + foot.x + (IsZSide(side) ? 0 : out));
  const Fixedpoint z = WrapToWorld(cell.originZ * kFixedOne + foot.z + (IsZSide(side) ? out : 0));
  // The face is open when objects raise the probed ground by less than 8.0.
  return GroundHeightWithObjects(x, z) - GroundHeight(x, z) < kOpenHeight;
}
