/*
 * Answers road questions by tile id: each piece's exit bits, whether neighbouring pieces join,
 * which tiles are graph vertices and what a tile costs to cross. P3RoadConnects handles bridge
 * ends and the ramps 75 and 76 first, then compares exit bits with ExitsMeet. P3HighwayConnects
 * reads the ramps as 73 and 74 before the same comparison.
 */
#include "game/traffic/roads/P3Road.h"

#include "game/city/CityArrays.h"

namespace {

// The exits of the plain (unflipped) road pieces.
uint32_t PlainExits(uint32_t id) {
  switch (id) {
    // Bits are 1 north, 2 east, 4 south, 8 west and 16 sloped. So 5 is north-south, 10 east-west,
    // 26 sloped east-west and 21 sloped north-south. 3, 6, 12 and 9 are bends; 11, 7, 14 and 13
    // lack one way; 15 has all four.
    case 29: case 64: case 66: case 67: case 69: case 73: case 77: case 79: return 5;
    case 30: case 63: case 65: case 68: case 70: case 74: case 78: case 80: return 10;
    case 31: case 33: case 97: case 99: return 26;
    case 32: case 34: case 98: case 100: case 106: case 107: return 21;
    case 35: case 101: return 3;
    case 36: case 102: return 6;
    case 37: case 103: return 12;
    case 38: case 104: return 9;
    case 39: return 11;
    case 40: return 7;
    case 41: return 14;
    case 42: return 13;
    case 43: case 105: return 15;
    default: return kBridges.Holds(id) ? 21 : 0;
  }
}

// The way a bridge end leads off its bridge (the bridge lies the other way).
uint32_t BridgeEndWayOff(uint32_t id) {
  switch (id) {
    case 93: return 2;
    case 94: return 1;
    case 95: return 8;
    case 96: return 4;
    case kFlippedTile + 93: return 8;
    case kFlippedTile + 94: return 1;
    case kFlippedTile + 95: return 2;
    case kFlippedTile + 96: return 4;
    default: return 0;
  }
}

// A bridge end carries the road straight through: off the bridge and onto it.
uint32_t BridgeEndAxis(uint32_t id) {
  uint32_t wayOff = BridgeEndWayOff(id);
  // Adds the opposite way by shifting the bit two places within four bits. A way off of 8 gives
  // (32 | 2) & 15 = 2, so the axis is 10, east and west.
  return wayOff | ((wayOff << 2 | wayOff >> 2) & 15);
}

bool ExitsMeet(uint32_t fromExits, uint32_t toExits, uint32_t directionBits) {
  // Needs a crossed direction bit that the from piece exits by and whose opposite the to piece
  // exits by: north (1) needs 1 in fromExits and 4 in toExits.
  return (directionBits & 1 && fromExits & 1 && toExits & 4) || (directionBits & 4 && fromExits & 4 && toExits & 1) ||
         (directionBits & 8 && fromExits & 8 && toExits & 2) || (directionBits & 2 && fromExits & 2 && toExits & 8);
}

bool IsWildcardRamp(uint32_t id) { return id == 75 || id == 76; }

uint32_t HighwayReading(uint32_t id) {
  if (id == 75) return 73;
  if (id == 76) return 74;
  return id;
}

}  // namespace

uint32_t P3RoadExits(uint32_t id) {
  // Flipped bridges and flipped upper-deck pieces count as sloped east-west (26). Any other id
  // with the flipped bit has no exits.
  if (kBridges.Flipped().Holds(id) || kUpperDeckHighways.Flipped().Holds(id)) return 26;
  if (id & kFlippedTile) return 0;
  return PlainExits(id);
}

bool P3RoadConnects(uint32_t fromId, uint32_t toId, uint32_t directionCode, uint32_t directionBits) {
  if (!IsRoadByte(toId & 0xFF)) return false;
  // A bridge end joins only along its road, whichever side of the step it is on.
  if (IsBridgeEndId(fromId)) return (directionBits & BridgeEndAxis(fromId)) != 0;
  if (IsBridgeEndId(toId)) return (directionBits & BridgeEndAxis(toId)) != 0;
  if (IsWildcardRamp(fromId) || IsWildcardRamp(toId)) {
    // The ramps join any neighbour, but only on a step in one plain direction that is among the
    // direction bits.
    bool single = directionCode == 1 || directionCode == 2 || directionCode == 4 || directionCode == 8;
    return single && (directionBits & directionCode) != 0;
  }
  return ExitsMeet(P3RoadExits(fromId), P3RoadExits(toId), directionBits);
}

bool P3HighwayConnects(uint32_t fromId, uint32_t toId, uint32_t directionBits) {
  fromId = HighwayReading(fromId);
  toId = HighwayReading(toId);
  if (!P3RoadIsHighway(fromId) || !P3RoadIsHighway(toId)) return false;
  return ExitsMeet(P3RoadExits(fromId), P3RoadExits(toId), directionBits);
}

bool P3RoadIsVertexTile(const CityArrays& city, int x, int y) {
  uint32_t id = CityTileId(city, x, y);
  if (id == kHighwayJunction) return false;
  if (IsJunctionId(id)) return true;
  // A 73 on an even column is a vertex when a flipped bridge end 95 or 96 lies just west, or a
  // flipped 93 or 94 two columns east. A 74 on an even row checks by rows, with unflipped ends.
  if (id == 73 && x % 2 == 0) {
    uint32_t west = CityTileId(city, x - 1, y);
    if (x > 1 && (west == kFlippedTile + 95 || west == kFlippedTile + 96)) return true;
    uint32_t east = CityTileId(city, x + 2, y);
    return x < 124 && (east == kFlippedTile + 93 || east == kFlippedTile + 94);
  }
  if (id == 74 && y % 2 == 0) {
    uint32_t north = CityTileId(city, x, y - 1);
    if (y > 1 && (north == 95 || north == 96)) return true;
    uint32_t south = CityTileId(city, x, y + 2);
    return y < 124 && (south == 93 || south == 94);
  }
  return false;
}

// Junctions and bridge ends take longest to cross, ramps and the upper deck least, every
// other road piece between.
int P3RoadTileTime(uint32_t id) {
  if (IsJunctionId(id) || IsBridgeEndId(id) || id == kHighwayJunction) return 10;
  if (kHighwayRamps.Holds(id) || kUpperDeckHighways.Holds(id & ~kFlippedTile)) return 4;
  if (IsRoadByte(id) || kBridges.Flipped().Holds(id)) return 8;
  return 0;
}
