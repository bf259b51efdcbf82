/*
 * Turns a burnt-out building cell into rubble. CollapseBuilding first takes half the cell's top
 * height. It then rewrites the cell's tiles in the city arrays, swaps building bodies for the
 * rubble body and recomputes topY. Finally it throws debris and a flash from that middle height.
 * The middle height is computed before MakeRubbleBody lowers topY, so debris still start from the
 * old building's middle.
 */
#include "game/fire/FireCollapse.h"

#include <algorithm>

#include "Drovane/base/GameRandom.h"
#include "game/city/CellRecords.h"
#include "game/city/CityArrays.h"
#include "game/city/CityStart.h"
#include "game/city/CityTileBodies.h"
#include "game/effects/Effects.h"
#include "game/effects/Puffs.h"
#include "pel3d/bodies/BodyEdits.h"
#include "pel3d/bodies/BodyRegistry.h"
#include "pel3d/math/Trigonometry.h"

namespace {

constexpr uint8_t kFlippedTileBit = 0x2;
constexpr int32_t kDebrisLevel = 1;
constexpr int32_t kCollapseFlash = 4;

// A direction of random heading, rising between 75 and 87 degrees.
Vec3 RandomUpward() {
  Fixedpoint headingSine = 0, headingCosine = 0, riseSine = 0, riseCosine = 0;
  SinCos((GameRand() % 3600) * kFixedOne, headingSine, headingCosine);
  // Rise is in tenths of a degree, 750 to 869.
  SinCos((750 + GameRand() % 120) * kFixedOne, riseSine, riseCosine);
  return {FixMul(riseCosine, headingSine), riseSine, FixMul(riseCosine, headingCosine)};
}

// Pieces fly up from where the building's middle stood, two for each tile of its size, with
// a flash.
void ThrowDebris(const cell_info& cell, Fixedpoint middle, int32_t missionId) {
  const int32_t x = CellFirstTileX(cell), y = CellFirstTileY(cell);
  const Vec3 centre{cell.originX * kFixedOne, cell.originY * kFixedOne + middle, cell.originZ * kFixedOne};
  // A cell of size 2 throws 4 pieces.
  for (int32_t i = 0; i < 2 * cell.size; ++i) {
    // Speed is 25 to 54 whole units.
    const Fixedpoint speed = (25 + GameRand() % 30) * kFixedOne;
    StartEffect(kEffectDebris, x, y, centre, RandomUpward(), kDebrisLevel, nullptr, speed, missionId);
  }
  AddFlash(x, y, {0, middle, 0}, kCollapseFlash, missionId);
}

void MakeRubbleTiles(const cell_info& cell) {
  if (!gCityArrays) return;
  const int32_t size = cell.size;
  const int32_t x0 = CellFirstTileX(cell), y0 = CellFirstTileY(cell);
  // The loops are clamped to the city, so a cell at the edge writes only its tiles inside it.
  for (int32_t x = std::max(x0, 0); x < std::min(x0 + size, kCitySize); ++x) {
    for (int32_t y = std::max(y0, 0); y < std::min(y0 + size, kCitySize); ++y) {
      gCityArrays->auxPtr1[x][y] = static_cast<uint8_t>(size);
      gCityArrays->BitsMap[x][y] &= static_cast<uint8_t>(~kFlippedTileBit);
    }
  }
}

void MakeRubbleBody(cell_info& cell) {
  Body* rubble = FindBody(TileBodyId(cell.size));
  int32_t top = 0;
  for (StaticObjectNode* node = FirstNode(cell); node; node = NextNode(*node)) {
    // Fire nodes and bodyless nodes neither change nor count toward the new top.
    if (node->fire || !node->body) continue;
    if (node->drawFlags & kNodeBuilding) {
      // Without a rubble body, the node keeps its body but is still marked rubble.
      if (rubble) node->body = rubble;
      node->drawFlags = kNodeRubble;
    }
    // The top is the largest integer part of the remaining bodies' VodY.
    top = std::max(top, GetBodyVodY(node->body) >> 16);
  }
  cell.topY = static_cast<int16_t>(top);
}

}  // namespace

// The origin is the cell's middle with 64 units per tile. Size 2 with originX -8128 gives (-8128 +
// 8192 - 64) / 64 = 0, and Y runs against Z, so originZ 8128 also gives tile 0.
int32_t CellFirstTileX(const cell_info& cell) { return (cell.originX + 8192 - 32 * cell.size) / 64; }
int32_t CellFirstTileY(const cell_info& cell) { return (8192 - 32 * cell.size - cell.originZ) / 64; }

void CollapseBuilding(cell_info& cell, int32_t missionId) {
  // This is taken before MakeRubbleBody rewrites topY.
  const Fixedpoint middle = cell.topY * kFixedOne / 2;
  MakeRubbleTiles(cell);
  MakeRubbleBody(cell);
  ThrowDebris(cell, middle, missionId);
}
