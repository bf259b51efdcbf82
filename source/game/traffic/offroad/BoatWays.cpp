// How a boat picks its way: the water neighbours of its tile, relative to the way it set
// off in.
#include "Drovane/base/GameRandom.h"
#include "game/city/CellMap.h"
#include "game/city/CityStart.h"
#include "game/city/TerrainMaps.h"
#include "game/traffic/offroad/Boat.h"
#include "game/world/DrawnMotion.h"
#include "pel3d/math/VectorMath.h"
#include "pel3d/math/Wrap32.h"

namespace {

// These indices follow the order of the neighbours array: y-1, y+1, x+1, x-1.
enum Neighbour : size_t { kNorth = 0, kSouth = 1, kEast = 2, kWest = 3 };

struct Exits {
  // The sides mirror each other: going North the first side is West, going South it is East.
  Neighbour straight, firstSide, secondSide;
};

// Bits 16, 32, 64 and 128 stand for 1, 2, 4 and 8.
int32_t PlainTravelBit(int32_t bit) { return bit >= 16 ? bit >> 4 : bit; }

// An unknown bit, 0 included, gives false; AllowedDirections then returns 0 and ChooseExit
// unplaces the boat.
bool ExitsOf(int32_t travelBit, Exits& exits) {
  switch (PlainTravelBit(travelBit)) {
    case kTravelNorth: exits = {kNorth, kWest, kEast}; return true;
    case kTravelSouth: exits = {kSouth, kEast, kWest}; return true;
    case kTravelEast: exits = {kEast, kNorth, kSouth}; return true;
    case kTravelWest: exits = {kWest, kSouth, kNorth}; return true;
    default: return false;
  }
}

// A boat's water: navigable water inside the city (the cells beyond its edge only mirror
// the edge tiles, and a boat out there could wander off without end).
bool IsBoatWater(TileXY tile) { return InCity(tile) && IsNavigableWater(tile.x, tile.y); }

// Open water also needs an existing cell with no static objects on it.
bool IsOpenWater(TileXY tile) {
  const cell_info* cell = CellOfTile(tile.x, tile.y);
  return cell && !cell->staticObjects && IsBoatWater(tile);
}

}  // namespace

int32_t Boat::AllowedDirections(TileXY at) {
  // The neighbours are refreshed on each call, so ChooseExit works from the tile just reached.
  neighbours = {TileXY{at.x, at.y - 1}, TileXY{at.x, at.y + 1}, TileXY{at.x + 1, at.y}, TileXY{at.x - 1, at.y}};
  Exits exits{};
  // Example: going East (bit 4), with x+1 open, y-1 open and y+1 not open, gives 1 | 2 = 3.
  if (!ExitsOf(travelBit, exits) || !IsBoatWater(at)) return 0;
  int32_t code = 0;
  if (IsOpenWater(neighbours[exits.straight])) code |= 1;
  if (IsOpenWater(neighbours[exits.firstSide])) code |= 2;
  if (IsOpenWater(neighbours[exits.secondSide])) code |= 4;
  return code;
}

bool Boat::ChooseExit(int32_t code) {
  Exits exits{};
  if (code == 0 || !ExitsOf(travelBit, exits)) {
    Unplace();
    return false;
  }
  enum Way { kStraight, kFirst, kSecond } way = kStraight;
  // Codes with two exits pick one at random; code 7, with all three open, takes the default and
  // any of the three Way values.
  switch (code) {
    case 1: way = kStraight; break;
    case 2: way = kFirst; break;
    case 3: way = GameRand() % 2 ? kFirst : kStraight; break;
    case 4: way = kSecond; break;
    case 5: way = GameRand() % 2 ? kSecond : kStraight; break;
    case 6: way = GameRand() % 2 ? kFirst : kSecond; break;
    default: way = static_cast<Way>(GameRand() % 3); break;
  }
  turning = way == kStraight ? 0 : 1;
  const Neighbour chosen = way == kStraight ? exits.straight : way == kFirst ? exits.firstSide : exits.secondSide;
  nextTile = neighbours[chosen];
  AimAtNextTile();
  return true;
}

// Picks a random water neighbour. With none, travelBit stays 0 and nextTile is the tile itself, so
// the first ReachTile gets code 0 and unplaces the boat.
void Boat::StartDirection() {
  static constexpr int32_t kBits[4] = {kTravelNorth, kTravelSouth, kTravelEast, kTravelWest};
  neighbours = {TileXY{tile.x, tile.y - 1}, TileXY{tile.x, tile.y + 1}, TileXY{tile.x + 1, tile.y}, TileXY{tile.x - 1, tile.y}};
  size_t candidates[4] = {};
  int32_t count = 0;
  for (size_t i = 0; i < 4; ++i) {
    if (IsBoatWater(neighbours[i])) candidates[count++] = i;
  }
  travelBit = 0;
  nextTile = tile;
  if (count == 0) return;
  const size_t chosen = candidates[GameRand() % count];
  travelBit = kBits[chosen];
  nextTile = neighbours[chosen];
}

void Boat::AimAtNextTile() {
  const Vec3 target = TileCentre(nextTile);
  // The height difference is set to 0, so remaining is only the horizontal distance to the target
  // centre.
  Vec3 way{wrap32::Sub(target.x, dyObj.position.x), 0, wrap32::Sub(target.z, dyObj.position.z)};
  remaining = VecNormalize(way);
  direction = way;
  MatrixLookAlong(dyObj.orientation, direction);
}

void Boat::PlaceOn(TileXY at) {
  turning = onWater = 0;
  moreFlags.fill(0);
  travelBit = 0;
  direction = {};
  placed = 1;
  tile = positionTile = nextTile = at;
  LinkToCell(CellOfTile(at.x, at.y), dyObj);
  MarkPlaced(dyObj);
  // StartDirection runs before the position is set, because it needs only the tile.
  StartDirection();
  dyObj.position = TileCentre(at);
  // Height comes from the tile's altitude, or is 0 when gCityArrays is null; it has to be set
  // before AimAtNextTile measures from the position.
  dyObj.position.y = gCityArrays ? AltitudeHeight(TileAltitude(*gCityArrays, at.x, at.y)) * kFixedOne : 0;
  AimAtNextTile();
}
