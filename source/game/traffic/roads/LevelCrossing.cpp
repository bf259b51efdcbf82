#include "game/traffic/roads/LevelCrossing.h"

#include <cstdlib>

#include "game/city/CityArrays.h"
#include "game/city/CityStart.h"
#include "game/traffic/offroad/Train.h"
#include "game/traffic/offroad/TrainRails.h"
#include "game/traffic/offroad/TrainTable.h"
#include "game/traffic/roads/RoadTiles.h"

namespace {

// A train this many tiles from a crossing, or nearer, closes it: a car that drove on now
// would still be on it when the train came (a car crosses a tile in about 1.5 s, the train
// covers about a tile and a half each second).
constexpr int kTrainReach = 3;

}  // namespace

bool IsLevelCrossingId(uint32_t id) { return IsRoadByte(id & 0xFF) && IsRailTile(id); }

bool IsLevelCrossingTile(int x, int y) {
  if (!gCityArrays || x < 0 || y < 0 || x >= kCitySize || y >= kCitySize) return false;
  return IsLevelCrossingId(CityTileId(*gCityArrays, x, y));
}

bool TrainNearCrossing(int x, int y) {
  for (const Train* train : gTrainTable) {
    if (!train || !train->placed) continue;
    for (size_t car = 0; car < train->cars.size(); ++car) {
      const TileXY at = train->tiles[car];
      if (std::abs(at.x - x) <= kTrainReach && std::abs(at.y - y) <= kTrainReach) return true;
    }
  }
  return false;
}
