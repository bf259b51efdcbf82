/*
 * Turns a burnt-out building's cell to rubble. The tiles under it take the cell's size as their
 * byte and lose the flip bit. Its building nodes take the rubble body for that size, and the
 * cell's top height is recomputed.
 */
#include "game/world/FireCollapse.h"

#include <algorithm>

#include "game/world/CellRecords.h"
#include "game/world/CityArrays.h"
#include "game/world/CityStart.h"
#include "game/world/CityTileBodies.h"
#include "pel3d/bodies/BodyEdits.h"
#include "pel3d/bodies/BodyRegistry.h"

namespace {

constexpr uint8_t kFlippedTileBit = 0x2;

void MakeRubbleTiles(const cell_info& cell) {
  if (!gCityArrays) return;
  const int32_t size = cell.size;
  const int32_t x0 = CellFirstTileX(cell), y0 = CellFirstTileY(cell);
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
    if (node->fire || !node->body) continue;
    if (node->drawFlags & kNodeBuilding) {
      if (rubble) node->body = rubble;
      node->drawFlags = kNodeRubble;
    }
    // The top is the largest integer part (bits above 16) of the remaining bodies' heights; with
    // no node counted it is 0.
    top = std::max(top, GetBodyVodY(node->body) >> 16);
  }
  cell.topY = static_cast<int16_t>(top);
}

}  // namespace

// For example, a size-3 cell with originX -7456 gives (-7456 + 8192 - 96) / 64 = 10, and originZ
// 7456 gives first tile Y (8192 - 96 - 7456) / 64 = 10.
int32_t CellFirstTileX(const cell_info& cell) { return (cell.originX + 8192 - 32 * cell.size) / 64; }
int32_t CellFirstTileY(const cell_info& cell) { return (8192 - 32 * cell.size - cell.originZ) / 64; }

void CollapseBuilding(cell_info& cell, int32_t missionId) {
  (void)missionId;
  MakeRubbleTiles(cell);
  MakeRubbleBody(cell);
}
