/*
 * Reads the started city's tile object ids and gives each id's size and mission flags from the
 * tile catalogue.
 */
#include "game/city/TileObjects.h"

#include "game/city/CityArrays.h"
#include "game/city/CityStart.h"
#include "game/city/TileCatalogue.h"

int tileObjID(int x, int y) {
  if (!gCityArrays || x < 0 || y < 0 || x >= kCitySize || y >= kCitySize) return -1;
  return gCityArrays->auxPtr1[x][y];
}

BuildingRecord BuildingOfObjectId(int id) {
  // Only the low byte is looked up, as an unflipped id.
  TileInfo info = LookUpTile(static_cast<uint32_t>(id) & 0xFF);
  BuildingRecord record{info.size, 0};
  if (info.kind == TileKind::kHelipad || info.kind == TileKind::kHangarApron || info.kind == TileKind::kAirBasePad) {
    record.flags |= kBuildingNoMissionPlace;
  }
  return record;
}
