#include <gtest/gtest.h>

#include "OffroadWorld.h"
#include "game/city/CellMap.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/traffic/offroad/Train.h"
#include "game/traffic/offroad/TrainRails.h"
#include "game/traffic/offroad/TrainTable.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"
#include "support/TileRowCity.h"

namespace {

class Trains : public OffroadWorld {
protected:
  // A north-south line of rail at x 50 from y 48 to 56, both ends dead.
  void StartLine() {
    std::vector<std::string> rows(9, "44");
    StartCity(rows, 50, 48, 52, 52);
  }
  // The train placed on the tile, its first way drawn by the script.
  Train& PlacedAt(int x, int y, std::deque<int32_t> draws) {
    Train& train = TheTrain();
    train.TakeOff();
    random.script = std::move(draws);
    EXPECT_EQ(train.PlaceNearTile(x, y), 1);
    EXPECT_EQ(train.EngineTile(), (TileXY{x, y}));
    random.script.clear();
    return train;
  }
  // The train's first way off the tile, chosen as a loaded train chooses it: on any piece,
  // without a search for a free one.
  Train& StartedOn(TileXY tile, std::deque<int32_t> draws) {
    Train& train = TheTrain();
    train.TakeOff();
    train.EngineTile() = tile;
    random.script = std::move(draws);
    train.ChooseStartWay(RailTileId(tile));
    random.script.clear();
    return train;
  }
};

TEST_F(Trains, SetOffByTheirPieceTheRailsAndTheTilesParity) {
  // Small tracks: a line of 44 whose north end is (20, 20); a lone 69 in an odd and an even
  // row; curve 50 with rails north and east; curve 51 with rails south only; junction 58
  // with rails all round; junction 54 with a rail east only.
  PlaceTileRows(*city, {"44", "44", "44"}, 20, 20);
  PlaceTileRows(*city, {"69"}, 30, 31);
  PlaceTileRows(*city, {"69"}, 30, 40);
  PlaceTileRows(*city, {"44 .", "50 45"}, 40, 19);
  PlaceTileRows(*city, {"51", "44"}, 40, 30);
  PlaceTileRows(*city, {". 44 .", "45 58 45", ". 44 ."}, 59, 59);
  PlaceTileRows(*city, {"54 45"}, 70, 70);
  // A pair of 45; curve 52 with rails west and south; curve 53 with rails north and west;
  // junctions 55, 56 and 57 with rails at each of their exits.
  PlaceTileRows(*city, {"45 45"}, 90, 10);
  PlaceTileRows(*city, {"45 52", ". 44"}, 89, 21);
  PlaceTileRows(*city, {". 44", "45 53"}, 89, 30);
  PlaceTileRows(*city, {"44", "55 45", "44"}, 100, 59);
  PlaceTileRows(*city, {"45 56 45", ". 44"}, 99, 70);
  PlaceTileRows(*city, {". 44", "45 57", ". 44"}, 99, 79);
  // Lone parity pieces, at odd and even x for the north-south ones, odd and even y for the
  // east-west ones.
  PlaceTileRows(*city, {"70"}, 111, 10);
  PlaceTileRows(*city, {"70"}, 110, 14);
  PlaceTileRows(*city, {"71"}, 113, 18);
  PlaceTileRows(*city, {"78"}, 110, 22);
  PlaceTileRows(*city, {"90"}, 113, 26);
  PlaceTileRows(*city, {"91"}, 110, 30);
  PlaceTileRows(*city, {"72"}, 110, 40);
  PlaceTileRows(*city, {"77"}, 110, 43);
  PlaceTileRows(*city, {"f90"}, 110, 46);
  PlaceTileRows(*city, {"f91"}, 110, 49);
  StartCity({}, 0, 0, 40, 40);
  const struct {
    TileXY tile;
    std::deque<int32_t> draws;
    int32_t word;
    TileXY next;
  } cases[] = {
      {{20, 20}, {1}, kRailSouth, {20, 21}},  // north leads off the rails: the other way
      {{20, 20}, {2}, kRailSouth, {20, 21}},
      {{20, 21}, {1}, kRailNorth, {20, 20}},
      {{30, 31}, {0}, kRailEast, {31, 31}},   // off the rails all the same
      {{30, 40}, {1}, kRailWest, {29, 40}},
      {{40, 20}, {1}, 9, {40, 19}},
      {{40, 20}, {0}, 6, {41, 20}},
      {{40, 30}, {1}, 12, {40, 31}},          // east leads off the rails
      {{60, 60}, {0}, kRailNorth, {60, 59}},
      {{60, 60}, {1}, kRailSouth, {60, 61}},
      {{60, 60}, {2}, kRailWest, {59, 60}},
      {{60, 60}, {3}, kRailEast, {61, 60}},
      {{70, 70}, {0, 1}, kRailEast, {71, 70}},  // north leads off: a new draw
      {{70, 70}, {2, 0}, kRailNorth, {70, 69}},  // west off; the second draw stands unchecked
      {{90, 10}, {1}, kRailEast, {91, 10}},   // west leads off the rails
      {{90, 10}, {0}, kRailEast, {91, 10}},
      {{91, 10}, {0}, kRailWest, {90, 10}},   // east leads off the rails
      {{90, 21}, {1}, 9, {89, 21}},
      {{90, 21}, {0}, 6, {90, 22}},
      {{90, 31}, {1}, 3, {90, 30}},
      {{90, 31}, {0}, 12, {89, 31}},
      {{100, 60}, {0}, kRailNorth, {100, 59}},
      {{100, 60}, {4}, kRailSouth, {100, 61}},  // by the draw mod 3
      {{100, 60}, {5}, kRailEast, {101, 60}},
      {{100, 70}, {0}, kRailSouth, {100, 71}},
      {{100, 70}, {1}, kRailEast, {101, 70}},
      {{100, 70}, {2}, kRailWest, {99, 70}},
      {{100, 80}, {3}, kRailNorth, {100, 79}},
      {{100, 80}, {1}, kRailSouth, {100, 81}},
      {{100, 80}, {2}, kRailWest, {99, 80}},
      {{111, 10}, {0}, kRailNorth, {111, 9}},  // by the tile alone, off the rails or not
      {{110, 14}, {1}, kRailSouth, {110, 15}},
      {{113, 18}, {0}, kRailNorth, {113, 17}},
      {{110, 22}, {1}, kRailSouth, {110, 23}},
      {{113, 26}, {0}, kRailNorth, {113, 25}},
      {{110, 30}, {1}, kRailSouth, {110, 31}},
      {{110, 40}, {1}, kRailWest, {109, 40}},
      {{110, 43}, {0}, kRailEast, {111, 43}},
      {{110, 46}, {1}, kRailWest, {109, 46}},
      {{110, 49}, {0}, kRailEast, {111, 49}},
  };
  for (const auto& c : cases) {
    Train& train = PlacedAt(c.tile.x, c.tile.y, c.draws);
    EXPECT_EQ(train.directionWord, c.word) << c.tile.x << "," << c.tile.y << " draw " << c.draws.front();
    EXPECT_EQ(train.NextTile(), c.next) << c.tile.x << "," << c.tile.y << " draw " << c.draws.front();
  }
  EXPECT_TRUE(assertions.empty());
}

TEST_F(Trains, SetOffThePiecesTheyAreNeverPlacedOnByTheSameRules) {
  // A north-south column 44 47 49 60 62 44, an east-west row 45 46 48 59 61 45, a lone 46.
  PlaceTileRows(*city, {"44", "47", "49", "60", "62", "44"}, 20, 90);
  PlaceTileRows(*city, {"45 46 48 59 61 45"}, 30, 100);
  PlaceTileRows(*city, {"46"}, 30, 110);
  StartCity({}, 0, 0, 40, 40);
  const struct {
    TileXY tile;
    int32_t draw;
    int32_t word;
    TileXY next;
  } cases[] = {
      {{20, 91}, 1, kRailNorth, {20, 90}}, {{20, 92}, 0, kRailSouth, {20, 93}},
      {{20, 93}, 3, kRailNorth, {20, 92}}, {{20, 94}, 2, kRailSouth, {20, 95}},
      {{31, 100}, 1, kRailWest, {30, 100}}, {{32, 100}, 0, kRailEast, {33, 100}},
      {{33, 100}, 5, kRailWest, {32, 100}}, {{34, 100}, 4, kRailEast, {35, 100}},
      {{30, 110}, 1, kRailEast, {31, 110}},  // west leads off the rails
  };
  for (const auto& c : cases) {
    Train& train = StartedOn(c.tile, {c.draw});
    EXPECT_EQ(train.directionWord, c.word) << c.tile.x << "," << c.tile.y << " draw " << c.draw;
    EXPECT_EQ(train.NextTile(), c.next) << c.tile.x << "," << c.tile.y << " draw " << c.draw;
  }
  EXPECT_TRUE(assertions.empty());
  // A piece the train does not know: no way, and the caller's fault reported.
  Train& lost = StartedOn({40, 40}, {0});
  EXPECT_EQ(lost.directionWord, 0);
  EXPECT_EQ(lost.NextTile(), (TileXY{40, 40}));
  EXPECT_FALSE(assertions.empty());
}

TEST_F(Trains, StandInALineBehindAnEngine30BehindItsTilesCentre) {
  StartLine();
  Train& train = PlacedAt(50, 52, {2});  // south
  const Vec3 centre = CellCentre(50, 52);
  EXPECT_EQ(train.cars[0].position, (Vec3{centre.x, centre.y, centre.z + 30 * kFixedOne}));
  const Fixedpoint r = train.cars[0].radius;
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(train.cars[i].radius, r);
    const Vec3& ahead = train.cars[i - 1].position;
    const Vec3 expected{ahead.x - FixMul(train.direction.x, 2 * r), ahead.y - FixMul(train.direction.y, 2 * r),
                        ahead.z - FixMul(train.direction.z, 2 * r)};
    EXPECT_EQ(train.cars[i].position, expected);
    EXPECT_EQ(train.tiles[i], TileOfPoint(expected));
    EXPECT_TRUE(IsInCell(CellOfTile(train.tiles[i].x, train.tiles[i].y), train.cars[i]));
  }
}

TEST_F(Trains, NeverStepPastTheirTarget) {
  StartLine();
  Train& train = PlacedAt(50, 52, {2});
  const Vec3 from = train.cars[0].position, way = train.direction;
  const Fixedpoint left = train.distanceLeft;
  train.speed = 5000 * kFixedOne;
  train.Update();
  EXPECT_EQ(train.cars[0].position,
            (Vec3{from.x + FixMul(way.x, left), from.y + FixMul(way.y, left), from.z + FixMul(way.z, left)}));
  EXPECT_EQ(train.EngineTile(), (TileXY{50, 53}));
  EXPECT_EQ(train.NextTile(), (TileXY{50, 54}));
}

TEST_F(Trains, TurnAboutAtADeadEndIn18UpdatesOf10Degrees) {
  StartLine();
  Train& train = PlacedAt(50, 54, {2});
  for (int frame = 0; frame < 600 && !train.reversing; ++frame) train.Update();
  ASSERT_TRUE(train.reversing);
  EXPECT_EQ(train.EngineTile(), (TileXY{50, 56}));
  EXPECT_EQ(train.afterReversing, kRailNorth);
  int turns = 0;
  while (train.reversing && turns < 30) {
    train.Update();
    ++turns;
  }
  EXPECT_EQ(turns, 19);  // 18 turns, and the update that sets off again
  EXPECT_EQ(train.NextTile(), (TileXY{50, 55}));
  EXPECT_EQ(train.directionWord, kRailNorth);
  EXPECT_GT(train.direction.z, 0);
  EXPECT_TRUE(assertions.empty());
}

TEST_F(Trains, StopForAPersonOnTheTrackAhead) {
  StartLine();
  Train& train = PlacedAt(50, 50, {2});
  train.Update();  // it gathers speed
  const dyobj& engine = train.cars[0];
  const Fixedpoint reach = engine.radius + 5 * kFixedOne;
  dyobj& person = Thing(kDyobjPerson, {engine.position.x + FixMul(train.direction.x, reach), engine.position.y,
                                       engine.position.z + FixMul(train.direction.z, reach)});
  EXPECT_EQ(train.LookAhead(), 3);
  const Vec3 stopped = engine.position;
  train.Update();
  EXPECT_EQ(train.speed, 0);
  EXPECT_EQ(engine.position, stopped);
  UnlinkFromCell(CellOfPoint(person.position.x, person.position.z), person);
  things.clear();
  train.Update();
  train.Update();
  EXPECT_NE(engine.position, stopped);
}

// The harness hanging from the player's helicopter is marked for shots to pass through it,
// yet the train stops short of it; what else carries that mark it runs through.
TEST_F(Trains, StopShortOfTheLoweredHarnessButRunThroughWhatShotsPassThrough) {
  StartLine();
  HeliRec heli;
  const struct {
    const char* what;
    bool harness;
    uint32_t type;
    int32_t found;
  } cases[] = {
      {"the harness", true, kDyobjHelicopter | kDyobjDrawn | kDyobjNotHit, 1},
      {"another of the helicopter's tools", false, kDyobjHelicopter | kDyobjDrawn | kDyobjNotHit, 0},
      {"a puff of smoke", false, kDyobjDrawn | kDyobjNotHit | kDyobjPuff, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Train& train = PlacedAt(50, 50, {2});
    train.Update();
    const dyobj& engine = train.cars[0];
    const Fixedpoint reach = engine.radius + 5 * kFixedOne;
    dyobj& thing = Thing(c.type, {engine.position.x + FixMul(train.direction.x, reach), engine.position.y,
                                  engine.position.z + FixMul(train.direction.z, reach)});
    heli.harness = c.harness ? &thing : nullptr;
    gCurrentHeli = &heli;
    EXPECT_EQ(train.LookAhead(), c.found);
    train.Update();
    EXPECT_EQ(train.speed == 0, c.found != 0);
    gCurrentHeli = nullptr;
    UnlinkFromCell(CellOfPoint(thing.position.x, thing.position.z), thing);
    things.clear();
  }
}

TEST_F(Trains, AMissionCrashesTheTrainOnlyWithinDistance21) {
  StartLine();
  Train& train = PlacedAt(50, 52, {2});
  ASSERT_EQ(P3StartTrainCrash(5), 1);
  EXPECT_EQ(P3StartTrainCrash(6), 0);
  ViewFrom(train.EngineTile().x + 9, train.EngineTile().y + 3);  // 21
  train.Update();
  EXPECT_FALSE(train.crashed);
  ViewFrom(train.EngineTile().x + 8, train.EngineTile().y + 4);  // 20
  train.Update();
  EXPECT_TRUE(train.crashed);
  EXPECT_FALSE(train.crashPending);
  for (int frame = 0; frame < 120 && train.placed; ++frame) train.Update();
  EXPECT_FALSE(train.placed);
  ASSERT_EQ(Events(WorldEventKind::kMissionState).size(), 1u);
  EXPECT_EQ(Events(WorldEventKind::kMissionState)[0].missionId, 5);
  EXPECT_EQ(Events(WorldEventKind::kMissionState)[0].amount, 0);
  EXPECT_EQ(sounds.played, std::vector<int32_t>{26});
}

TEST_F(Trains, ARescueThatRunsOutTurnsIntoACrash) {
  StartLine();
  PlacedAt(50, 50, {2});
  random.script = {1};  // two people
  ASSERT_EQ(P3StartTrainRescue(6, 2 * kFixedOne), 1);
  ASSERT_EQ(people.offers.size(), 2u);
  EXPECT_EQ(people.offers[0].kind, 1);
  EXPECT_EQ(people.offers[0].onTopOf, &TheTrain().cars[0]);
  ASSERT_EQ(Events(WorldEventKind::kPeopleStranded).size(), 1u);
  EXPECT_EQ(Events(WorldEventKind::kPeopleStranded)[0].amount, 2);
  EXPECT_EQ(P3StartTrainRescue(7, 2 * kFixedOne), 0);
  EXPECT_EQ(P3StartTrainCrash(8), 0) << "one mission at a time";
  Train& train = TheTrain();
  int frames = 0;
  for (; frames < 300 && train.placed; ++frames) train.Tick();
  EXPECT_FALSE(train.placed);
  EXPECT_GE(frames, 120);
  EXPECT_GE(Events(WorldEventKind::kPlace).size(), 2u);  // the stranded train's place, and each new tile
  ASSERT_EQ(Events(WorldEventKind::kMissionState).size(), 1u);
  EXPECT_EQ(people.killed, std::vector<int32_t>{6});
  EXPECT_FALSE(train.rescueActive);
}

TEST_F(Trains, IsPlacedOutOfSightAfter30Seconds) {
  StartLine();
  Train& train = TheTrain();
  ViewFrom(50, 58);  // looking north: 7 tiles ahead lies (50, 51)
  FrameStep = kFixedOne;
  for (int second = 0; second < 30; ++second) train.Tick();
  EXPECT_FALSE(train.placed);
  FrameStep = kFixedOne / 30;
  random.script = {3, 2};
  train.Tick();
  ASSERT_TRUE(train.placed);
  EXPECT_EQ(train.EngineTile(), (TileXY{50, 51}));
}

}  // namespace
