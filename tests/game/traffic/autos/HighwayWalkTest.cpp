/*
 * Drives cars onto and along a two-tile-wide highway laid out by StartHighway and checks each step
 * of their walk. SeekGoal puts a car on a ramp tile. ClassifyExits then fills its four neighbour
 * tiles, ExitCode and ChooseExit pick the next tile, and EnterNextTile aims the car at that tile's
 * entry point on the deck. The parameterised suites fix neighbours and entry points case by case.
 * The last test runs a car end to end: it must stay linked once into its cell every frame and
 * leave when the highway ends.
 */
#include <gtest/gtest.h>

#include "game/city/CellMap.h"
#include "game/traffic/TrafficWorld.h"
#include "game/world/ViewDepth.h"

namespace {

// Narrows grid coordinates to GridLoc's byte-wide fields; the layouts here stay well inside that
// range.
GridLoc Tile(int x, int y) { return {static_cast<uint8_t>(x), static_cast<uint8_t>(y)}; }

// A highway two tiles wide running north and south: ramps from y 38, a 2 x 2 piece at
// (40, 42), ramps again below; its west tiles (even x) carry the southbound carriageway.
class HighwayWalk : public TrafficWorld {
protected:
  // Rows are laid from tile (40, 38) downward, two tiles each, so the block code lands on rows 42
  // and 43 and the ramps on rows 38 to 41 and 44 to 45. SetViewDepth(13) must succeed before the
  // roads are started.
  void StartHighway(const char* block = "98") {
    const std::string b = block;
    ASSERT_TRUE(SetViewDepth(13));
    StartRoads({"73 73", "73 73", "73 73", "73 73", b + " " + b, b + " " + b, "73 73", "73 73"}, 40, 38);
  }
  // A cell's height is the y of its centre; deck heights are counted in steps of 31.0 above it.
  Fixedpoint CellHeight(int x, int y) const { return CellCentre(x, y).y; }
};

struct ParityCase {
  int x;
  int travelBit;
  int nextY;
};

TEST_F(HighwayWalk, ARampIsEnteredOnItsCarriagewaysSide) {
  StartHighway();
  // The west tile x 40 takes the southbound side, with travel bit 4 and next row 41. The east tile
  // x 41 takes the northbound side, with travel bit 1 and next row 39.
  for (const ParityCase& c : {ParityCase{40, 4, 41}, ParityCase{41, 1, 39}}) {
    Auto& car = Car(c.x - 40);
    random.script = {0};
    // The goal packs the tile into 16 bits, x in the low byte and y in the high byte: (40, 40)
    // becomes 40 | 10240 = 10280.
    ASSERT_TRUE(car.SeekGoal(static_cast<uint16_t>(c.x | 40 << 8)));
    EXPECT_TRUE(car.flags & kAutoHighway);
    EXPECT_EQ(car.goal.pRGV, nullptr);
    EXPECT_EQ(car.highwayTile.x, c.x);
    EXPECT_EQ(car.highwayTile.y, 40);
    EXPECT_EQ(car.travelBit, c.travelBit);
    EXPECT_EQ(car.nextTile.y, c.nextY);
    EXPECT_EQ(car.speed, car.fastSpeed);
    EXPECT_TRUE(LinkedOnceIntoItsCell(car));
  }
  // Southbound from the west side: on the north edge, 13.0 west of the middle, the deck
  // 31.0 up; the entry point of the next tile lies a whole tile south.
  const Auto& south = Car(0);
  EXPECT_EQ(south.dyObj.position.x, Units(CentreX(40) - 13));
  EXPECT_EQ(south.dyObj.position.z, Units(CentreZ(40) + 30));
  EXPECT_EQ(south.dyObj.position.y, CellHeight(40, 40) + Units(31));
  EXPECT_EQ(south.distance, Units(64));
  EXPECT_EQ(south.direction, (Vec3{0, 0, -kFixedOne}));
}

TEST_F(HighwayWalk, ATakenRampIsPassedOver) {
  StartHighway();
  random.script = {0};
  ASSERT_TRUE(Car(0).SeekGoal(static_cast<uint16_t>(40 | 40 << 8)));
  // The second car gets two draws: the ramp at (40, 40) already holds the first car, so that tile
  // must be passed over for another.
  random.script = {0, 0};
  ASSERT_TRUE(Car(1).SeekGoal(static_cast<uint16_t>(40 | 40 << 8)));
  EXPECT_FALSE(Car(1).highwayTile.x == 40 && Car(1).highwayTile.y == 40);
}

// Neighbours run north, south, east, west, as the ramp case shows: from (40, 39) they are (40,
// 38), (40, 40), (41, 39) and (39, 39).
struct NeighbourCase {
  const char* name;
  const char* block;
  int x, y;
  GridLoc neighbours[4];
};
void PrintTo(const NeighbourCase& c, std::ostream* out) { *out << c.name; }

class HighwayExits : public HighwayWalk, public testing::WithParamInterface<NeighbourCase> {};

TEST_P(HighwayExits, LieBeyondTheTwoByTwoPiece) {
  StartHighway(GetParam().block);
  Auto& car = Car(0);
  car.highwayTile = Tile(GetParam().x, GetParam().y);
  car.ClassifyExits();
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(car.neighbourTiles[i].x, GetParam().neighbours[i].x) << i;
    EXPECT_EQ(car.neighbourTiles[i].y, GetParam().neighbours[i].y) << i;
  }
}

// Inside the 2 x 2 piece, north and south neighbours skip to the ramps beyond it at rows 41 and
// 44, and east and west ones lie just outside at x 42 and x 39. The bend codes move some of these
// exits to the other row or column.
INSTANTIATE_TEST_SUITE_P(
    Pieces, HighwayExits,
    testing::Values(NeighbourCase{"Ramp", "98", 40, 39, {{40, 38}, {40, 40}, {41, 39}, {39, 39}}},
                    NeighbourCase{"BlockNorthWest", "98", 40, 42, {{40, 41}, {40, 44}, {42, 42}, {39, 42}}},
                    NeighbourCase{"BlockSouthEast", "98", 41, 43, {{41, 41}, {41, 44}, {42, 43}, {39, 43}}},
                    NeighbourCase{"Bend101", "101", 40, 42, {{40, 41}, {40, 44}, {42, 43}, {39, 42}}},
                    NeighbourCase{"Bend102", "102", 41, 42, {{41, 41}, {40, 44}, {42, 42}, {39, 42}}},
                    NeighbourCase{"Bend103", "103", 41, 43, {{41, 41}, {41, 44}, {42, 43}, {39, 42}}},
                    NeighbourCase{"Bend104", "104", 40, 43, {{41, 41}, {40, 44}, {42, 43}, {39, 43}}}),
    [](const testing::TestParamInfo<NeighbourCase>& info) { return info.param.name; });

TEST_F(HighwayWalk, ExitCodesAndTheirChoice) {
  StartHighway();
  Auto& car = Car(0);
  car.highwayTile = Tile(40, 42);
  car.ClassifyExits();
  // From the piece's north-west tile, travel bit 4 (southbound) gives code 1 toward the ramp at
  // (40, 44); with no travel bit set there is no exit and ChooseExit fails.
  car.travelBit = 4;
  EXPECT_EQ(car.ExitCode(), 1u);  // straight on to the ramp below
  EXPECT_TRUE(car.ChooseExit());
  EXPECT_EQ(car.nextTile.x, 40);
  EXPECT_EQ(car.nextTile.y, 44);
  car.travelBit = 0;
  EXPECT_EQ(car.ExitCode(), 0u);
  EXPECT_FALSE(car.ChooseExit());
  car.highwayTile = Tile(40, 45);  // the last ramp: nothing beyond
  car.ClassifyExits();
  car.travelBit = 4;
  EXPECT_EQ(car.ExitCode(), 0u);
}

// A move from one tile to the next: the travel bit expected and where the entry point lies
// relative to the target tile.
struct EntryCase {
  const char* name;
  int fromX, fromY, toX, toY;
  int travelBit;
  int dx, dz;  // from the middle of the tile or block, whole units
  int decks;   // 31.0 each above the cell's height
};
void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.name; }

class EntryPoints : public HighwayWalk, public testing::WithParamInterface<EntryCase> {};

TEST_P(EntryPoints, LieBackAndAsideOnTheDeck) {
  StartHighway();
  const EntryCase& c = GetParam();
  Auto& car = Car(0);
  car.highwayTile = Tile(c.fromX, c.fromY);
  car.nextTile = Tile(c.toX, c.toY);
  car.dyObj.position = {Units(CentreX(c.fromX)), 0, Units(CentreZ(c.fromY))};
  car.EnterNextTile();
  EXPECT_EQ(car.travelBit, c.travelBit);
  // Rows 42 and 43 belong to the piece, so their targets are measured from the middle of the whole
  // piece: 32 east and 32 south of the centre of (40, 42).
  const bool block = c.toY >= 42 && c.toY <= 43;
  const int midX = block ? CentreX(40) + 32 : CentreX(c.toX), midZ = block ? CentreZ(42) - 32 : CentreZ(c.toY);
  const Vec3 target{Units(midX + c.dx), CellHeight(c.toX, c.toY) + c.decks * Units(31), Units(midZ + c.dz)};
  // The car's segment ends at its position plus direction times distance, so that is the point
  // compared with the target.
  const Vec3 reached{car.dyObj.position.x + FixMul(car.direction.x, car.distance),
                     car.dyObj.position.y + FixMul(car.direction.y, car.distance),
                     car.dyObj.position.z + FixMul(car.direction.z, car.distance)};
  EXPECT_NEAR(reached.x, target.x, 256);  // the unit direction rounds
  EXPECT_NEAR(reached.y, target.y, 256);  // the unit direction rounds
  EXPECT_NEAR(reached.z, target.z, 256);  // the unit direction rounds
}

INSTANTIATE_TEST_SUITE_P(Ways, EntryPoints,
                         testing::Values(EntryCase{"South", 40, 39, 40, 40, 4, -13, 30, 1},
                                         EntryCase{"North", 41, 40, 41, 39, 1, 13, -30, 1},
                                         EntryCase{"East", 40, 39, 41, 39, 2, -30, -13, 1},
                                         EntryCase{"West", 41, 39, 40, 39, 8, 30, 13, 1},
                                         EntryCase{"SouthOntoThePiece", 40, 41, 40, 42, 4, -45, 62, 2},
                                         EntryCase{"NorthOntoThePiece", 41, 44, 41, 43, 1, 45, -62, 1}),
                         [](const testing::TestParamInfo<EntryCase>& info) { return info.param.name; });

TEST_F(HighwayWalk, AutosWalkTheHighwayAndLeaveAtItsEnd) {
  StartHighway();
  Auto& car = Car(0);
  random.script = {0};
  ASSERT_TRUE(car.SeekGoal(static_cast<uint16_t>(40 | 38 << 8)));
  bool reachedBlock = false;
  // Up to 600 frames; the loop also stops once the car is no longer placed.
  for (int frame = 0; frame < 30 * 20 && car.IsPlaced(); ++frame) {
    car.Tick();
    if (!car.IsPlaced()) break;
    ASSERT_TRUE(LinkedOnceIntoItsCell(car)) << frame;
    // Heading south from (40, 38), the car must pass through the piece's row 42 on the way.
    reachedBlock = reachedBlock || car.highwayTile.y == 42;
  }
  EXPECT_TRUE(reachedBlock);
  EXPECT_FALSE(car.IsPlaced());  // the highway ends at y 45
  EXPECT_TRUE(assertions.empty());
}

}  // namespace
