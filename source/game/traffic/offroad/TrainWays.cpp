// The ways the train takes: the rails' exits around the engine, the choice at a junction,
// the turn about at a dead end, and the first way off a piece it is placed on.
#include <array>
#include <bit>

#include "Drovane/base/GameRandom.h"
#include "game/traffic/TrafficAssert.h"
#include "game/traffic/offroad/Train.h"
#include "game/traffic/offroad/TrainRails.h"

namespace {

constexpr const char* kFile = "P3train";

struct Ways {
  int32_t straight, left, right;
};

Ways WaysOf(int32_t heading) {
  switch (heading) {
    case kRailNorth: return {kRailNorth, kRailWest, kRailEast};
    case kRailSouth: return {kRailSouth, kRailEast, kRailWest};
    case kRailEast: return {kRailEast, kRailNorth, kRailSouth};
    default: return {kRailWest, kRailSouth, kRailNorth};
  }
}

// The way the train came into a piece with these exits: a one-way word itself; of a curve's
// two-way word the way whose opposite is an exit of the piece.
int32_t EntryHeading(int32_t word, int32_t exits) {
  if (std::popcount(static_cast<uint32_t>(word)) == 1) return word;
  for (int32_t bit : {kRailNorth, kRailEast, kRailSouth, kRailWest}) {
    if ((word & bit) && (exits & OppositeDirection(bit))) return bit;
  }
  return word & -word;  // the lowest way of the word
}

// One random number's parity picks between a piece's two ways.
struct StartWay {
  int32_t direction;
  int32_t word;
};

StartWay Plain(int32_t direction) { return {direction, direction}; }

template <typename Way, size_t N>
StartWay Among(const std::array<Way, N>& ways, int32_t draw) {
  return Plain(ways[static_cast<size_t>(draw) % N]);
}

// The first (first: true) or second choice of a piece, the junctions' second by a new draw;
// a direction of 0 for a piece the train does not know.
StartWay ChoiceOf(uint32_t id, int32_t draw, bool first, TileXY engine) {
  const bool odd = (draw & 1) == (first ? 1 : 0);
  const int32_t junctionDraw = first ? draw : GameRand();
  switch (id) {
    case 44: case 47: case 49: case 60: case 62: return Plain(odd ? kRailNorth : kRailSouth);
    case 45: case 46: case 48: case 59: case 61: return Plain(odd ? kRailWest : kRailEast);
    case 50: return odd ? StartWay{kRailNorth, 9} : StartWay{kRailEast, 6};
    case 51: return odd ? StartWay{kRailEast, 3} : StartWay{kRailSouth, 12};
    case 52: return odd ? StartWay{kRailWest, 9} : StartWay{kRailSouth, 6};
    case 53: return odd ? StartWay{kRailNorth, 3} : StartWay{kRailWest, 12};
    case 54: return Among(std::array{kRailNorth, kRailEast, kRailWest}, junctionDraw);
    case 55: return Among(std::array{kRailNorth, kRailSouth, kRailEast}, junctionDraw);
    case 56: return Among(std::array{kRailSouth, kRailEast, kRailWest}, junctionDraw);
    case 57: return Among(std::array{kRailNorth, kRailSouth, kRailWest}, junctionDraw);
    case 58: return Among(std::array{kRailNorth, kRailSouth, kRailWest, kRailEast}, junctionDraw);
    case 69: case 72: case 77: case 0x805A: case 0x805B: return Plain((engine.y & 1) ? kRailEast : kRailWest);
    case 70: case 71: case 78: case 90: case 91: return Plain((engine.x & 1) ? kRailNorth : kRailSouth);
    default: return {0, 0};
  }
}

}  // namespace

int32_t Train::AllowedDirections() {
  const TileXY engine = EngineTile();
  neighbours = {StepToward(engine, kRailNorth), StepToward(engine, kRailSouth), StepToward(engine, kRailEast),
                StepToward(engine, kRailWest)};
  if (!TRAFFIC_CHECK(directionWord != 0, "train with no direction of travel", kFile)) return 0;
  const uint32_t id = RailTileId(engine);
  const int32_t exits = RailExits(id);
  const int32_t heading = EntryHeading(directionWord, exits);
  // On a curve the word holds the way in and the way out.
  if (IsRailCurve(id)) directionWord = heading | (exits & ~OppositeDirection(heading));
  const Ways ways = WaysOf(heading);
  return (CanEnter(engine, ways.straight) ? 1 : 0) | (CanEnter(engine, ways.left) ? 2 : 0) |
         (CanEnter(engine, ways.right) ? 4 : 0);
}

bool Train::ChooseWay(int32_t mask) {
  if (mask == 0) {
    afterReversing = ReversedWord(directionWord);
    reversing = 1;
    turnCounter = 0;
    return false;
  }
  const Ways ways = WaysOf(EntryHeading(directionWord, RailExits(RailTileId(EngineTile()))));
  int32_t way = ways.straight;
  switch (mask) {
    case 1: way = ways.straight; break;
    case 2: way = ways.left; break;
    case 4: way = ways.right; break;
    case 3: way = GameRand() & 1 ? ways.left : ways.straight; break;
    case 5: way = GameRand() & 1 ? ways.right : ways.straight; break;
    case 6: way = GameRand() & 1 ? ways.left : ways.right; break;
    case 7: way = std::array{ways.straight, ways.left, ways.right}[static_cast<size_t>(GameRand() % 3)]; break;
    default: TRAFFIC_CHECK(false, "train with no way on", kFile); return false;
  }
  NextTile() = StepToward(EngineTile(), way);
  return true;
}

void Train::ChooseStartWay(uint32_t tileId) {
  const TileXY engine = EngineTile();
  NextTile() = engine;
  directionWord = 0;
  const int32_t draw = GameRand();
  StartWay way = ChoiceOf(tileId, draw, true, engine);
  if (!TRAFFIC_CHECK(way.direction != 0, "train start tile with no way out", kFile)) return;
  if (!IsRailTile(RailTileId(StepToward(engine, way.direction)))) way = ChoiceOf(tileId, draw, false, engine);
  directionWord = way.word;
  NextTile() = StepToward(engine, way.direction);
}
