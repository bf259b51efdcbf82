/*
 * Starts a building fire for the viewer and frames a camera on it. BurnNearestBuilding tries the
 * given tile, then spirals outward over the whole city until a tile lights; BurningBuildingPose
 * takes the tile it returns.
 */
#include "cityview/BurningBuilding.h"

#include <cmath>

#include "game/traffic/roads/SpiralSearch.h"
#include "game/city/CellMap.h"
#include "game/fire/FireIgnition.h"
#include "game/fire/FireTable.h"

namespace {

constexpr int kWholeCity = 128;
constexpr int kBack = 300;
constexpr int kUp = 200;

// A tile counts as lit only when it is flammable and IgniteBuilding returns more than zero.
bool Burn(int x, int y) { return IsFlammableTile(x, y) && IgniteBuilding(nullptr, x, y, -1, 0) > 0; }

}  // namespace

std::optional<MapCell> BurnNearestBuilding(int x, int y) {
  if (Burn(x, y)) return MapCell{x, y};
  SpiralSearch spiral;
  spiral.Start(kWholeCity);
  uint16_t tile = PackTile(x, y);
  while (spiral.Next(tile)) {
    if (Burn(TileX(tile), TileY(tile))) return MapCell{TileX(tile), TileY(tile)};
  }
  return std::nullopt;
}

CameraPose BurningBuildingPose(const MapCell& tile) {
  const cell_info* cell = CellOfTile(tile.x, tile.y);
  CameraPose pose;
  if (!cell) return pose;
  pose.position = {cell->originX * kFixedOne, (cell->originY + kUp) * kFixedOne, (cell->originZ - kBack) * kFixedOne};
  pose.heading = 0;  // north, toward the building
  // atan2(200, 300) is about 33.7 degrees, rounded to 34, the angle down to the cell's origin.
  pose.pitch = static_cast<int>(std::lround(std::atan2(kUp, kBack) * 180 / 3.14159265358979323846));
  return pose;
}
