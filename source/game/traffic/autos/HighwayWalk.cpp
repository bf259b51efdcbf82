// An auto on a highway walks it tile by tile, from one tile's entry point to the next's.
#include "Drovane/base/GameRandom.h"
#include "game/city/CellMap.h"
#include "game/city/CityArrays.h"
#include "game/city/CityStart.h"
#include "game/traffic/TrafficAssert.h"
#include "game/traffic/autos/Auto.h"
#include "game/traffic/roads/P3Road.h"
#include "game/traffic/roads/RoadDirections.h"
#include "game/traffic/roads/RoadTiles.h"
#include "game/world/DrawnMotion.h"
#include "pel3d/math/VectorMath.h"
#include "pel3d/math/Wrap32.h"

namespace {

// Entry points are measured from a tile's centre: back along the way of travel and sideways into
// the lane; a 2 x 2 piece uses the larger block distances, and the deck height is added once for
// any piece and again on an upper deck.
constexpr Fixedpoint kEdgeBack = 30 * kFixedOne;
constexpr Fixedpoint kEdgeSide = 13 * kFixedOne;
constexpr Fixedpoint kBlockBack = 62 * kFixedOne;
constexpr Fixedpoint kBlockSide = 45 * kFixedOne;
constexpr Fixedpoint kDeckHeight = 31 * kFixedOne;
// The neighbour slots of a tile: y-1, y+1, x+1, x-1; by direction 0-3.
constexpr int kSlotOfDirection[4] = {0, 2, 1, 3};

// Without city arrays every tile reads as id 0, which no highway test below is given as matching.
uint32_t TileIdAt(int x, int y) { return gCityArrays ? CityTileId(*gCityArrays, x, y) : 0; }

GridLoc Tile(int x, int y) { return {static_cast<uint8_t>(x), static_cast<uint8_t>(y)}; }

// A 2 x 2 piece is known by the id at its even-even corner: tile (5, 7) checks (4, 6).
bool IsBlockAnchor(int x, int y) { return IsHighwayBlockId(TileIdAt(x & ~1, y & ~1)); }

// The carriageways keep right: northward from an odd x, southward from an even x, eastward
// from an odd y, westward from an even y.
bool KeepsRight(int direction, GridLoc tile) {
  switch (direction) {
    case 0: return tile.x % 2 == 1;
    case 1: return tile.y % 2 == 1;
    case 2: return tile.x % 2 == 0;
    default: return tile.y % 2 == 0;
  }
}

// The raised decks: where a piece climbs, its entry point lies one deck higher.
bool OnUpperDeck(uint32_t id, int32_t travelBit) {
  // The flipped bit is masked so both orientations of a piece count; pieces 97-100 count only when
  // entered with the one travel bit paired with each.
  if (kUpperDeckHighways.Holds(id & ~kFlippedTile)) return true;
  return (id == 97 && travelBit == 2) || (id == 98 && travelBit == 4) || (id == 99 && travelBit == 8) ||
         (id == 100 && travelBit == 1);
}

}  // namespace

// Tries each of the four ways out of the ramp that keeps right and connects to its neighbour; with
// none it returns false before touching the car, otherwise it picks one at random, relinks the car
// and aims it at the next tile's entry point.
bool Auto::PlaceOnHighway(GridLoc ramp) {
  const uint32_t id = TileIdAt(ramp.x, ramp.y);
  int exits[4];
  int count = 0;
  for (int d = 0; d < 4; ++d) {
    const int nx = ramp.x + kTileStepX[d], ny = ramp.y + kTileStepY[d];
    if (KeepsRight(d, ramp) && P3HighwayConnects(id, TileIdAt(nx, ny), DirectionBit(d))) exits[count++] = d;
  }
  if (count == 0) return false;
  // With two ways found, GameRand() % 2 picks exits[0] or exits[1].
  const int d = exits[GameRand() % count];
  // Unlinked from its old cell first, so the car is never listed in two cells.
  if (IsPlaced()) UnlinkFromCell(CellTile());
  // No road-graph goal on a highway: one kept from an earlier placement may point into a
  // freed city. The flag alone chooses the fast speed.
  goal = RoadGoal{};
  goal.highway = 1;
  // Kerb modes, junction and right-of-way flags belong to the street code and are cleared; the
  // highway flag then marks the car for HighwayStep.
  flags = (flags & ~(kAutoKerbModes | kAutoInJunction | kAutoRightOfWay)) | AUTO_PLACED | kAutoHighway;
  sideOffset = 0;
  waitTime = 0;
  highwayTile = ramp;
  LinkToCell(ramp);
  MarkPlaced(dyObj);
  travelBit = static_cast<int32_t>(DirectionBit(d));
  // The start point sits on the ramp's edge for direction d, at the same back and side distances
  // EnterNextTile uses, with signs chosen per direction.
  static constexpr Fixedpoint kEdgeX[4] = {kEdgeSide, -kEdgeBack, -kEdgeSide, kEdgeBack};
  static constexpr Fixedpoint kEdgeZ[4] = {-kEdgeBack, -kEdgeSide, kEdgeBack, kEdgeSide};
  dyObj.position = {TileCentreX(ramp.x) + kEdgeX[d], CellCentre(ramp.x, ramp.y).y + kDeckHeight,
                    TileCentreZ(ramp.y) + kEdgeZ[d]};
  // EnterNextTile needs highwayTile and nextTile set first, since it derives travelBit and the
  // target from them.
  nextTile = Tile(ramp.x + kTileStepX[d], ramp.y + kTileStepY[d]);
  EnterNextTile();
  ComputeTargetSpeed();
  return true;
}

// Moves at most the distance left, so the car never overshoots an entry point: with distance 10
// and travel 25 it moves 10 and reaches the tile. Only x and z wrap around the world; y does not.
void Auto::HighwayStep(Fixedpoint travel) {
  const Fixedpoint move = travel < distance ? travel : distance;
  distance -= move;
  dyObj.position.x = WrapToWorld(wrap32::Add(dyObj.position.x, FixMul(direction.x, move)));
  dyObj.position.y = wrap32::Add(dyObj.position.y, FixMul(direction.y, move));
  dyObj.position.z = WrapToWorld(wrap32::Add(dyObj.position.z, FixMul(direction.z, move)));
  if (distance > 0) return;
  // The cell lists follow the tile the car has reached before the next exit is chosen from it;
  // with no exit the car leaves the road.
  UnlinkFromCell(highwayTile);
  LinkToCell(nextTile);
  highwayTile = nextTile;
  ClassifyExits();
  if (!ChooseExit()) {
    Unplace();
    return;
  }
  EnterNextTile();
}

// Fills neighbourTiles in slot order y-1, y+1, x+1, x-1; inside a block the exits toward the rest
// of the block are moved to the tile beyond it.
void Auto::ClassifyExits() {
  const int x = highwayTile.x, y = highwayTile.y;
  neighbourTiles[0] = Tile(x, y - 1);
  neighbourTiles[1] = Tile(x, y + 1);
  neighbourTiles[2] = Tile(x + 1, y);
  neighbourTiles[3] = Tile(x - 1, y);
  if (!IsBlockAnchor(x, y)) return;
  // Inside a 2 x 2 piece the exits lie beyond the block.
  if (x % 2 == 1) neighbourTiles[3] = Tile(x - 2, y);
  else neighbourTiles[2] = Tile(x + 2, y);
  if (y % 2 == 1) neighbourTiles[0] = Tile(x, y - 2);
  else neighbourTiles[1] = Tile(x, y + 2);
  // Pieces 101-104 shift one exit of one half of the block a further tile sideways.
  switch (TileIdAt(x & ~1, y & ~1)) {
    case 101: if (x % 2 == 0) ++neighbourTiles[2].y; break;
    case 102: if (x % 2 == 1) --neighbourTiles[1].x; break;
    case 103: if (x % 2 == 1) --neighbourTiles[3].y; break;
    case 104: if (x % 2 == 0) ++neighbourTiles[0].x; break;
    default: break;
  }
}

// Bit 1 means straight on connects, bit 2 a turn to (d + 3), bit 4 a turn to (d + 1); a junction
// piece offers straight on only. A travelBit that is no single direction gives 0.
uint32_t Auto::ExitCode() const {
  const int d = DirectionOfBit(static_cast<uint32_t>(travelBit));
  if (d < 0) return 0;
  const uint32_t id = TileIdAt(highwayTile.x, highwayTile.y);
  const auto connects = [&](int way) {
    const GridLoc n = neighbourTiles[kSlotOfDirection[way]];
    return P3HighwayConnects(id, TileIdAt(n.x, n.y), DirectionBit(way));
  };
  uint32_t code = connects(d) ? 1 : 0;
  if (id == kHighwayJunction) return code;
  if (connects((d + 3) & 3)) code |= 2;
  if (connects((d + 1) & 3)) code |= 4;
  return code;
}

// Each exit that the code allows is equally likely: code 3 goes straight or to (d + 3) half the
// time each, code 7 a third each; code 0 returns false and the caller unplaces the car.
bool Auto::ChooseExit() {
  const int d = DirectionOfBit(static_cast<uint32_t>(travelBit));
  int turn = 0;  // 0 straight, 1 to (d + 1), 2 to (d + 3)
  switch (ExitCode()) {
    case 0: return false;
    case 1: turn = 0; break;
    case 2: turn = 2; break;
    case 3: turn = GameRand() % 2 ? 2 : 0; break;
    case 4: turn = 1; break;
    case 5: turn = GameRand() % 2 ? 1 : 0; break;
    case 6: turn = GameRand() % 2 ? 1 : 2; break;
    case 7: {
      const int32_t r = GameRand() % 3;
      turn = r == 0 ? 0 : r == 1 ? 2 : 1;
      break;
    }
    default: TRAFFIC_CHECK(false, "highway exit code out of range", "P3auto"); return false;
  }
  const int way = turn == 0 ? d : turn == 1 ? (d + 1) & 3 : (d + 3) & 3;
  nextTile = neighbourTiles[kSlotOfDirection[way]];
  return true;
}

// travelBit follows the larger step, x winning ties: the shifted exit of piece 101 at (+2, +1)
// gives dx 2, dy 1 and so bit 2.
void Auto::EnterNextTile() {
  const int dx = nextTile.x - highwayTile.x, dy = nextTile.y - highwayTile.y;
  if ((dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy)) travelBit = dx > 0 ? 2 : 8;
  else travelBit = dy > 0 ? 4 : 1;
  const int x = nextTile.x, y = nextTile.y;
  const bool block = IsBlockAnchor(x, y);
  Fixedpoint cx = TileCentreX(x), cz = TileCentreZ(y);
  // All four tiles of a block take their entry points from one point, offset from the anchor
  // tile's centre.
  if (block) {
    cx = TileCentreX(x & ~1) + 32 * kFixedOne;
    cz = TileCentreZ(y & ~1) - 32 * kFixedOne;
  }
  const Fixedpoint back = block ? kBlockBack : kEdgeBack, side = block ? kBlockSide : kEdgeSide;
  Vec3 target{cx, CellCentre(x, y).y + kDeckHeight, cz};
  switch (travelBit) {
    case 2: target.x -= back, target.z -= side; break;
    case 8: target.x += back, target.z += side; break;
    case 4: target.z += back, target.x -= side; break;
    default: target.z -= back, target.x += side; break;
  }
  // Where a piece climbs, the entry point is one deck higher, so the direction vector also carries
  // the car upward.
  if (OnUpperDeck(TileIdAt(x, y), travelBit)) target.y += kDeckHeight;
  // Wrap-aware differences keep the step short across the world's edge; a zero-length step leaves
  // the orientation as it was.
  direction = {wrap32::Sub(target.x, dyObj.position.x), wrap32::Sub(target.y, dyObj.position.y),
               wrap32::Sub(target.z, dyObj.position.z)};
  distance = VecNormalize(direction);
  if (distance > 0) MatrixLookAlong(dyObj.orientation, direction);
}
