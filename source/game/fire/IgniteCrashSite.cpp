/*
 * Lights the crash tile and then flammable tiles spiralling out to radius 4, summing the flames
 * lit.
 */
#include "game/fire/IgniteCrashSite.h"

#include "game/missions/WorldEvent.h"
#include "game/traffic/roads/SpiralSearch.h"
#include "game/fire/FireIgnition.h"
#include "game/fire/FireTable.h"

namespace {

constexpr int kCrashRadius = 4;

int32_t IgniteIfFlammable(int32_t x, int32_t y) {
  return IsFlammableTile(x, y) ? IgniteBuilding(nullptr, x, y, MID_NOMISSION, 0) : 0;
}

}  // namespace

int32_t IgniteCrashSite(int32_t tileX, int32_t tileY) {
  int32_t lit = IgniteIfFlammable(tileX, tileY);
  SpiralSearch spiral;
  spiral.Start(kCrashRadius);
  // The tile serves as the spiral's cursor, and the loop stops once live flames fill the fire
  // table.
  uint16_t tile = PackTile(tileX, tileY);
  while (FireCount() < kFireObjectCount && spiral.Next(tile)) lit += IgniteIfFlammable(TileX(tile), TileY(tile));
  return lit;
}
