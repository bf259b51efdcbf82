// Where the train is put: on a free rail piece out of the viewer's sight or near a tile,
// the engine 30.0 behind its tile's centre and the cars in a line behind it.
#include "Drovane/base/GameRandom.h"
#include "game/city/CellMap.h"
#include "game/traffic/TrafficAssert.h"
#include "game/traffic/offroad/Train.h"
#include "game/traffic/offroad/TrainRails.h"
#include "game/world/DrawnMotion.h"
#include "pel3d/math/VectorMath.h"

namespace {

// The file name given to TRAFFIC_CHECK when a cell is missing.
constexpr const char* kFile = "P3train";
// Longest leg of the square walk from an out-of-sight tile; a search near a given tile may walk up
// to 20.
constexpr int32_t kRespawnLegs = 6;
constexpr int32_t kNearTileLegs = 20;
// The engine starts this far back from its tile's centre, and each target lies this far short of
// the next tile's centre, on the side the engine comes from.
constexpr Fixedpoint kBehindCentre = 30 * kFixedOne;
// Height added to the target when the next piece rises ahead.
constexpr Fixedpoint kRaised = 31 * kFixedOne;

// The cell's origin in fixed point, used as its tile's centre point.
Vec3 CellPoint(const cell_info& cell) { return {cell.originX * kFixedOne, cell.originY * kFixedOne, cell.originZ * kFixedOne}; }

// A rail piece the train may be placed on, inside the city, whose cell holds no objects yet.
bool IsFreeRail(TileXY tile) {
  if (!InCity(tile) || !IsPlacingRail(RailTileId(tile))) return false;
  const cell_info* cell = CellOfTile(tile.x, tile.y);
  return TRAFFIC_CHECK(cell, "cellPointer", kFile) && !cell->firstObjects;
}

// The word a curve's engine takes toward its next tile, or 0 on any other piece.
int32_t CurveWord(uint32_t id, int32_t way) {
  // Each curve gives one of the words 3, 6, 9, 12 for the two ways it lists; for example piece 51
  // heading south gives 12. Any other way gives 0, and AimAtNextTile then keeps the plain way.
  switch (id) {
    case 50: return way == kRailEast ? 6 : way == kRailNorth ? 9 : 0;
    case 51: return way == kRailEast ? 3 : way == kRailSouth ? 12 : 0;
    case 52: return way == kRailWest ? 9 : way == kRailSouth ? 6 : 0;
    case 53: return way == kRailWest ? 12 : way == kRailNorth ? 3 : 0;
    default: return 0;
  }
}

// Whether the piece lifts the track toward its far side for a train going that way.
bool RisesAhead(uint32_t id, int32_t word) {
  // The raised pieces 90, 91 and their flipped ids always rise; the slopes 46-49 rise only when
  // the word holds their bit. For example, piece 47 with word 6 (east and south) rises.
  switch (id) {
    case 90: case 91: case 0x805A: case 0x805B: return true;
    case 46: return word & kRailEast;
    case 47: return word & kRailSouth;
    case 48: return word & kRailWest;
    case 49: return word & kRailNorth;
    default: return false;
  }
}

}  // namespace

bool Train::PlaceByWalk(TileXY start, int32_t longestLeg) {
  const TileXY found = SquareWalk(start, longestLeg, IsFreeRail);
  // No free piece found: the train keeps its state and stays where it was.
  if (found.x == -1) return false;
  clearedWord = directionWord = 0;
  speed = 0;
  pieceFlag = onJunction = reversing = spareFlag = crashed = rescueActive = 0;
  placed = 1;
  EngineTile() = found;
  LinkToCell(CellOfTile(found.x, found.y), cars[0]);
  // The order matters: SetEngineStart reads the direction word the start way sets, and LayOutCars
  // lines the cars up along the direction and orientation AimAtNextTile leaves.
  ChooseStartWay(RailTileId(found));
  SetEngineStart();
  AimAtNextTile();
  LayOutCars();
  for (dyobj& car : cars) MarkPlaced(car);
  timer = 0;
  return true;
}

void Train::RespawnUnseen() { PlaceByWalk(OutOfSightTile(GameRand() % 16), kRespawnLegs); }

int32_t Train::PlaceNearTile(int32_t x, int32_t y) { return PlaceByWalk({x, y}, kNearTileLegs) ? 1 : 0; }

// The first bit found, checked north, south, east, west, decides which side the engine steps back
// to. With word 6 (east and south) south wins, so z grows by 30. A word with none of these bits
// leaves the engine at the centre.
void Train::SetEngineStart() {
  const cell_info* cell = CellOfTile(EngineTile().x, EngineTile().y);
  if (!TRAFFIC_CHECK(cell, "cellPointer", kFile)) return;
  Vec3 at = CellPoint(*cell);
  if (directionWord & kRailNorth) {
    at.z -= kBehindCentre;
  } else if (directionWord & kRailSouth) {
    at.z += kBehindCentre;
  } else if (directionWord & kRailEast) {
    at.x -= kBehindCentre;
  } else if (directionWord & kRailWest) {
    at.x += kBehindCentre;
  }
  cars[0].position = at;
}

void Train::AimAtNextTile() {
  const TileXY engine = EngineTile(), next = NextTile();
  const cell_info* cell = CellOfTile(next.x, next.y);
  if (!TRAFFIC_CHECK(cell, "cellPointer", kFile)) return;
  Vec3 target = CellPoint(*cell);
  const int32_t dx = next.x - engine.x, dy = next.y - engine.y;
  int32_t way = 0;
  // The way follows the longer axis of the step. Equal offsets give no way and keep the old
  // direction word.
  if (std::abs(dx) > std::abs(dy)) {
    way = dx < 0 ? kRailWest : kRailEast;
    target.x += dx < 0 ? kBehindCentre : -kBehindCentre;
  } else if (std::abs(dy) > std::abs(dx)) {
    way = dy > 0 ? kRailSouth : kRailNorth;
    target.z += dy > 0 ? kBehindCentre : -kBehindCentre;
  }
  if (way != 0) {
    // On a curve the word becomes the curve's two-bit word, which SetEngineStart and RisesAhead
    // read.
    const int32_t curve = CurveWord(RailTileId(engine), way);
    directionWord = curve ? curve : way;
  }
  const uint32_t nextId = RailTileId(next);
  // RailExits is 0 off the rail table, so only rail pieces raise the target.
  if (RailExits(nextId) && RisesAhead(nextId, directionWord)) target.y += kRaised;
  const dyobj& body = cars[0];
  Vec3 toward{target.x - body.position.x, target.y - body.position.y, target.z - body.position.z};
  // distanceLeft is the distance to the target and direction its unit vector.
  distanceLeft = VecNormalize(toward);
  direction = toward;
  MatrixLookAlong(cars[0].orientation, direction);
}

void Train::LayOutCars() {
  for (size_t i = 1; i < cars.size(); ++i) {
    const dyobj& ahead = cars[i - 1];
    // Cars touch end to end: with radii 40 and 35 the car stands 75 back along the direction.
    const Fixedpoint spacing = cars[i].radius + ahead.radius;
    cars[i].position = {ahead.position.x - FixMul(direction.x, spacing), ahead.position.y - FixMul(direction.y, spacing),
                        ahead.position.z - FixMul(direction.z, spacing)};
    cars[i].orientation = cars[0].orientation;
    // The second and third cars' tiles go to tiles[1] and tiles[2], which the chunk loader later
    // links again.
    tiles[i] = TileOfPoint(cars[i].position);
    LinkToCell(CellOfTile(tiles[i].x, tiles[i].y), cars[i]);
  }
}
