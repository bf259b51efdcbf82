/*
 * Keeps the dispatched vehicles' radar blips in one static 20-slot table and edits it by owner.
 * Adding takes the first free slot, while moving and removing act on every slot that owner holds.
 * Hit testing lays each blip out through the caller's RadarFrame. Tiles are wrapped into 0..255
 * before they are stored.
 */
#include "game/radar/RadarBlips.h"

#include <cstdlib>

namespace {

MapBlipTable& Table() {
  static MapBlipTable blips;
  return blips;
}

// Fire trucks orange, police cars blue, ambulances white, any other vehicle purple.
constexpr uint8_t kOtherBlipColour = 170;
// Indexed by kind 0..2 in MapBlipKind's order: fire truck, police car, ambulance.
constexpr uint8_t kKindBlipColours[] = {138, 91, 31};

// Wraps onto the 256-cell map: x = 257 gives 1, x = -1 gives 255.
MapCell Tile(int32_t x, int32_t y) { return {x & 255, y & 255}; }

}  // namespace

const MapBlipTable& MapBlips() { return Table(); }

void ClearMapBlips() { Table().fill(MapBlip{}); }

void AddMapBlip(int32_t owner, int32_t kind, int32_t x, int32_t y, int32_t destX, int32_t destY) {
  // A negative owner would be stored as a free slot, because InUse tests owner >= 0.
  if (owner < 0) return;
  // There is no check for a slot this owner already holds, so adding the same vehicle twice takes
  // two slots.
  for (MapBlip& blip : Table()) {
    if (blip.InUse()) continue;
    blip = {owner, kind, Tile(x, y), Tile(destX, destY)};
    return;
  }
}

void RemoveMapBlip(int32_t owner) {
  for (MapBlip& blip : Table()) {
    if (blip.owner == owner) blip = MapBlip{};
  }
}

void MoveMapBlip(int32_t owner, int32_t x, int32_t y) {
  if (owner < 0) return;
  for (MapBlip& blip : Table()) {
    if (blip.owner == owner) blip.tile = Tile(x, y);
  }
}

uint8_t MapBlipColour(int32_t kind) {
  if (kind < kBlipFireTruck || kind > kBlipAmbulance) return kOtherBlipColour;
  return kKindBlipColours[kind];
}

int32_t HitMapBlip(const RadarFrame& frame, int32_t x, int32_t y) {
  int32_t hit = -1;
  for (const MapBlip& blip : Table()) {
    if (!blip.InUse()) continue;
    const RadarPixel middle = frame.CellMiddle(blip.tile.x, blip.tile.y);
    // Later matches overwrite earlier ones, so where boxes overlap the last blip in table order
    // wins.
    if (std::abs(x - middle.x) <= kBlipHitReach && std::abs(y - middle.y) <= kBlipHitReach) hit = blip.owner;
  }
  return hit;
}
