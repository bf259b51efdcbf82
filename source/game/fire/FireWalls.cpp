#include "game/fire/FireWalls.h"

#include "game/city/CellRecords.h"
#include "game/fire/FireTable.h"
#include "pel3d/bodies/FacingFaces.h"

namespace {

constexpr Fixedpoint kWallTolerance = 2 * kFixedOne;

}  // namespace

Body* BuildingBodyOf(const cell_info& cell) {
  for (const StaticObjectNode* node = FirstNode(cell); node; node = NextNode(*node)) {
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
  const int32_t dir = (side & (kFireSideMinusZ | kFireSideMinusX)) ? -1 : 1;
  if (side & (kFireSideMinusZ | kFireSidePlusZ)) {
    const Fixedpoint z = GetFacingFaceZ(wall, along, height, dir, kWallTolerance);
    if (z == 0) return false;
    place = {along, height, z};
    return true;
  }
  const Fixedpoint x = GetFacingFaceX(wall, height, along, dir, kWallTolerance);
  if (x == 0) return false;
  place = {x, height, along};
  return true;
}
