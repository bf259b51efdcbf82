/*
 * Builds the ground of the whole wrapping map from the started city and answers queries on it. For
 * each cell, BuildTerrain lifts its four corners to the source tile's height plus any slope. It
 * then sets the cell's kind from water, slope and raised pieces, and picks the ground tile from
 * that kind and the tile id. Cells outside the city borrow the nearest edge tile through
 * SourceTileCoordinate. The maps live in gTerrain, which the height and kind queries read.
 */
#include "game/city/TerrainMaps.h"

#include <algorithm>

#include "Drovane/base/Arena.h"
#include "Drovane/debug/DebugLog.h"
#include "game/city/CityArrays.h"
#include "game/city/CityTileBodies.h"
#include "game/city/TileCatalogue.h"

TerrainMaps* gTerrain = nullptr;

namespace {

constexpr int kSlopeRise = 32;

enum Slope : uint8_t { kRisingWest = 1, kRisingNorth = 2, kRisingEast = 3, kRisingSouth = 4 };

// Slopes exist only inside the city and only as values 1-4; anything else is flat.
uint8_t CellSlope(const CityArrays& city, int x, int y) {
  if (x >= kCitySize || y >= kCitySize) return 0;
  uint8_t slope = city.auxPtr3[x][y];
  return slope >= kRisingWest && slope <= kRisingSouth ? slope : 0;
}

int CellWater(const CityArrays& city, int x, int y) {
  return CityWaterField(city, SourceTileCoordinate(x), SourceTileCoordinate(y));
}

bool IsRaised(const CityArrays& city, int x, int y) { return LookUpTile(CityTileId(city, x, y)).raised; }

// Each corner is shared by four cells and keeps the highest height any of them asks for.
void Raise(TerrainMaps& maps, int i, int j, int height) {
  int16_t& corner = maps.cornerHeight[i & 255][j & 255];
  corner = static_cast<int16_t>(std::max<int>(corner, height));
}

void GiveCorners(TerrainMaps& maps, const CityArrays& city, int x, int y) {
  int height = CellBaseHeight(city, x, y);
  uint8_t slope = CellSlope(city, x, y);
  // North-west, north-east, south-west, south-east.
  const int corners[4][2] = {{x, y}, {x + 1, y}, {x, y + 1}, {x + 1, y + 1}};
  // Rows by slope; e.g. slope 2 at altitude 3 gives 160 at the north corners and 128 at the south
  // ones.
  const bool high[5][4] = {{}, {true, false, true, false}, {true, true, false, false},
                           {false, true, false, true}, {false, false, true, true}};
  for (int k = 0; k < 4; ++k) Raise(maps, corners[k][0], corners[k][1], height + (high[slope][k] ? kSlopeRise : 0));
}

// e.g. field 7 clamps to 5, giving kind 9.
uint8_t WaterKind(int waterField) { return static_cast<uint8_t>(4 + std::clamp(waterField, 1, 5)); }

uint8_t BaseKind(const CityArrays& city, int x, int y) {
  int water = CellWater(city, x, y);
  if (water == 0) return static_cast<uint8_t>(kKindLand + CellSlope(city, x, y));
  // Water under a bridge or highway is kept apart from open water.
  return IsRaised(city, x, y) ? kKindUnderRaisedPiece : WaterKind(water);
}

bool NextToWater(const CityArrays& city, int x, int y) {
  const int steps[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  for (const auto& step : steps) {
    if (CellWater(city, (x + step[0]) & 255, (y + step[1]) & 255) != 0) return true;
  }
  return false;
}

uint8_t CellKind(const CityArrays& city, int x, int y) {
  uint8_t kind = BaseKind(city, x, y);
  // Only land kinds 10-14 turn to beach, and a water neighbour across the map's edge counts.
  return kind >= kKindLand && NextToWater(city, x, y) ? kKindBeach : kind;
}

uint8_t GrassTile(int x, int y) {
  uint32_t hash = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
  // Bits 7-8 of a coordinate hash give one of four grass tiles, the same for a cell on every
  // build.
  return static_cast<uint8_t>(kGroundGrass + (hash >> 7 & 3));
}

uint8_t CellGroundTile(const CityArrays& city, int x, int y, uint8_t kind) {
  if (IsRaised(city, x, y)) {
    int water = CellWater(city, x, y);
    // Water kinds 5-9 share their numbers with ground tiles 5-9, so the kind serves as the tile,
    // here and below.
    return water == 0 ? uint8_t{kGroundConcrete} : WaterKind(water);
  }
  int byId = TileGroundByKind(CityTileId(city, x, y));
  if (byId >= 0) return static_cast<uint8_t>(byId);
  if (kind == kKindBeach) return kGroundBeach;
  if (kind >= kKindWaterFirst && kind <= kKindWaterLast) return kind;
  return GrassTile(x, y);
}

}  // namespace

int SourceTileCoordinate(int cell) {
  cell &= 255;
  if (cell < kCitySize) return cell;
  // e.g. 150 takes kCitySize - 1 and 200 takes 0.
  return cell < 192 ? kCitySize - 1 : 0;
}

int TileAltitude(const CityArrays& city, int x, int y) { return city.AltMap[x][y] & 0x1F; }

int CellBaseHeight(const CityArrays& city, int x, int y) {
  return AltitudeHeight(TileAltitude(city, SourceTileCoordinate(x), SourceTileCoordinate(y)));
}

bool BuildTerrain(const CityArrays& city, int arena) {
  // gTerrain is replaced on each build and stays null when the arena refuses.
  gTerrain = ArenaNewArray<TerrainMaps>(arena, 1);
  if (!gTerrain) {
    DebugPrintf("BuildTerrain: no room for the terrain maps\n");
    return false;
  }
  for (int x = 0; x < kMapSize; ++x) {
    for (int y = 0; y < kMapSize; ++y) {
      GiveCorners(*gTerrain, city, x, y);
      gTerrain->kind[x][y] = CellKind(city, x, y);
      // The ground tile reads the kind just stored, so the kind must be written first.
      gTerrain->groundTile[x][y] = CellGroundTile(city, x, y, gTerrain->kind[x][y]);
    }
  }
  return true;
}

// Before any build the kind is 0, which is not navigable.
uint8_t TerrainKind(int x, int y) { return gTerrain ? gTerrain->kind[x & 255][y & 255] : 0; }

bool IsNavigableWater(int x, int y) {
  uint8_t kind = TerrainKind(x, y);
  return kind >= kKindWaterFirst && kind <= kKindWaterLast;
}

uint32_t GroundTexture(int x, int y) {
  return kGroundTextureBase + (gTerrain ? gTerrain->groundTile[x & 255][y & 255] : 0);
}
