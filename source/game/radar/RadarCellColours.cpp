#include "game/radar/RadarCellColours.h"

#include "game/city/CellMap.h"
#include "game/city/CityArrays.h"
#include "game/city/CityStart.h"
#include "game/city/TerrainMaps.h"
#include "game/city/TileCatalogue.h"

namespace {

constexpr uint32_t kFlippedId = 0x8000;
constexpr size_t kIdsPerHalf = 256;

RadarCell KindOfTile(TileKind kind) {
  switch (kind) {
    case TileKind::kRoad:
    case TileKind::kRoadOverRail:
    case TileKind::kHighwayRamp:
    case TileKind::kHighway:
    case TileKind::kBridge:
    case TileKind::kBridgeEnd:
    case TileKind::kPlaza:
      return RadarCell::kRoad;
    case TileKind::kRail:
    case TileKind::kRailSlope:
    case TileKind::kRailBridge:
      return RadarCell::kRail;
    case TileKind::kBareLand:
    case TileKind::kRubble:
    case TileKind::kTrees:
      return RadarCell::kLand;
    default:
      return RadarCell::kBuilding;
  }
}

// The map's kind of every tile id, plain and flipped, looked up once: the radar asks for
// thousands of cells on every draw.
struct TileKinds {
  std::array<RadarCell, 2 * kIdsPerHalf> byId{};
  TileKinds() {
    for (uint32_t id = 0; id < kIdsPerHalf; ++id) {
      byId[id] = KindOfTile(LookUpTile(id).kind);
      byId[kIdsPerHalf + id] = KindOfTile(LookUpTile(kFlippedId | id).kind);
    }
  }
};

RadarCell KindOfTileId(uint32_t id) {
  static const TileKinds kinds;
  return kinds.byId[(id & kFlippedId ? kIdsPerHalf : 0) + (id & 0xFF)];
}

// Beyond the city the ground goes on as the tile at the city's nearest edge: the sea along
// a coast runs on to the horizon, and the map shows it as the 3D view does.
RadarCell OutsideKind(int x, int y) {
  if (gCityArrays && CityWaterField(*gCityArrays, SourceTileCoordinate(x), SourceTileCoordinate(y)) != 0)
    return RadarCell::kWater;
  return RadarCell::kOutside;
}

}  // namespace

RadarCell ClassifyRadarCell(int x, int y) {
  x &= kMapSize - 1;
  y &= kMapSize - 1;
  if (x >= kCitySize || y >= kCitySize) return OutsideKind(x, y);
  const cell_info* cell = OMAP[x][y];
  if (cell && (cell->flags & kCellBurning)) return RadarCell::kBurning;
  if (!gCityArrays) return RadarCell::kLand;
  const RadarCell kind = KindOfTileId(CityTileId(*gCityArrays, x, y));
  if (kind == RadarCell::kLand && CityWaterField(*gCityArrays, x, y) != 0) return RadarCell::kWater;
  return kind;
}
