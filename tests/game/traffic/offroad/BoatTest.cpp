/*
 * Tests boats on a small lake of one-tile channels at (40, 40), with open water to its east. It
 * covers the exits a boat counts from its travel bit and how a scripted draw picks among them. It
 * follows a boat down a channel, keeping its travel bit, and turning back at a dead end. It also
 * covers stopping for a thing ahead, moving a wanderer back into sight, and starting and sinking
 * the rescue boat. Each random draw comes from random.script, filled just before the call that
 * draws, so every outcome is fixed.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "OffroadWorld.h"
#include "game/traffic/offroad/Boat.h"
#include "game/traffic/offroad/BoatTable.h"
#include "game/world/WorldFrameTime.h"

namespace {

// A lake at (40, 40):
//   y 40  .  w  .  .  .
//   y 41  w  w  w  .  .
//   y 42  .  w  .  .  .
//   y 43  .  w  w  w  .
// and open water from (50, 40) to (56, 46).
const std::vector<std::string> kLake{
    ". w . . . . . . . . w w w w w w w",  //
    "w w w . . . . . . . w w w w w w w",  //
    ". w . . . . . . . . w w w w w w w",  //
    ". w w w . . . . . . w w w w w w w",  //
    ". . . . . . . . . . w w w w w w w",  //
    ". . . . . . . . . . w w w w w w w",  //
    ". . . . . . . . . . w w w w w w w"};

class Boats : public OffroadWorld {
protected:
  void SetUp() override {
    OffroadWorld::SetUp();
    StartCity(kLake, 40, 40, 45, 43);
  }
  // The wanderer placed on the tile (its start direction drawn by the script).
  Boat& PlacedAt(int x, int y, int startDraw = 0) {
    // Slot 1 holds the wanderer in these tests; the rescue tests find their boat in slot 0.
    Boat& boat = BoatAt(1);
    // Per the bend test, the draw picks among the tile's water neighbours in the order north,
    // south, east, west: at (41, 41), with all four water, 1 gives south.
    random.script.push_back(startDraw);
    EXPECT_EQ(boat.PlaceNearTile(x, y), 1);
    EXPECT_EQ(boat.tile, (TileXY{x, y}));
    return boat;
  }
};

// The code is a mask: 1 for straight on, 2 for the first side, 4 for the second, as the next test
// spells out. At (41, 41) every neighbour is water, so any set bit gives 7. At (44, 44), land with
// land all round, it gives 0. Bits 16 and 128 give the same codes here as 1 and 8.
TEST_F(Boats, ExitsAreCountedFromTheTravelBitTheBoatSetOffWith) {
  const struct {
    TileXY tile;
    int32_t travelBit;
    int32_t code;
  } cases[] = {
      {{41, 41}, 1, 7},  {{41, 41}, 16, 7}, {{41, 41}, 0, 0},   {{41, 42}, 2, 1}, {{41, 42}, 4, 6},
      {{41, 43}, 8, 4},  {{41, 43}, 2, 2},  {{41, 43}, 1, 5},   {{41, 43}, 128, 4}, {{44, 44}, 1, 0},
  };
  Boat& boat = PlacedAt(41, 41);
  for (const auto& c : cases) {
    boat.travelBit = c.travelBit;
    EXPECT_EQ(boat.AllowedDirections(c.tile), c.code) << c.tile.x << "," << c.tile.y << " bit " << c.travelBit;
  }
}

// With several exits the draw counts the set bits in order straight, first side, second side: code
// 3 with draw 1 gives west, and code 7 with draw 2 gives east. Only a side sets turning.
TEST_F(Boats, TheChoiceAmongExitsTurnsOnlyForASide) {
  // At (41, 41) travelling north: straight on north, the first side west, the second east.
  const TileXY north{41, 40}, west{40, 41}, east{42, 41};
  const struct {
    int32_t code;
    int32_t draw;
    TileXY next;
    uint8_t turning;
  } cases[] = {{1, 0, north, 0}, {2, 0, west, 1}, {3, 0, north, 0}, {3, 1, west, 1}, {4, 0, east, 1},
               {5, 0, north, 0}, {5, 1, east, 1}, {6, 0, east, 1},  {6, 1, west, 1}, {7, 0, north, 0},
               {7, 1, west, 1},  {7, 2, east, 1}};
  for (const auto& c : cases) {
    Boat& boat = PlacedAt(41, 41);
    boat.travelBit = kTravelNorth;
    boat.AllowedDirections(boat.tile);
    // PlaceNearTile has used the placing draw, so this is the one ChooseExit reads. Emptying the
    // script after each case stops any draw carrying over.
    random.script.push_back(c.draw);
    ASSERT_TRUE(boat.ChooseExit(c.code));
    EXPECT_EQ(boat.nextTile, c.next) << "code " << c.code << " draw " << c.draw;
    EXPECT_EQ(boat.turning, c.turning) << "code " << c.code;
    EXPECT_EQ(boat.travelBit, kTravelNorth);
    random.script.clear();
  }
  // With code 0 there is no exit, so ChooseExit fails and the boat is taken off.
  EXPECT_FALSE(BoatAt(1).ChooseExit(0));
  EXPECT_FALSE(BoatAt(1).placed);
}

TEST_F(Boats, KeepTheirTravelBitThroughABendAndUnplaceWhereNoWaterGoesOn) {
  // From (41, 41) south: at (41, 43) the first side of south is east, and at (43, 43) only
  // the second side (west) is water: back it goes.
  Boat& boat = PlacedAt(41, 41, 1);  // the water neighbours north, south, east, west: south
  ASSERT_EQ(boat.travelBit, kTravelSouth);
  random.script = {1, 0};  // east, then west at (42, 43), where both sides are water
  std::vector<TileXY> tiles;
  // The travel bit stays south, so at (42, 43) the sides are east (43, 43) and west (41, 43), both
  // water, and at (43, 43) only west, so the boat returns. The loop stops after six tile changes,
  // on unplacing, or after 3000 frames.
  for (int frame = 0; frame < 3000 && boat.placed && tiles.size() < 6; ++frame) {
    const TileXY before = boat.tile;
    boat.Tick();
    if (!(boat.tile == before)) tiles.push_back(boat.tile);
  }
  const std::vector<TileXY> expected{{41, 42}, {41, 43}, {42, 43}, {43, 43}, {42, 43}, {41, 43}};
  EXPECT_EQ(tiles, expected);
  EXPECT_EQ(boat.travelBit, kTravelSouth);
  EXPECT_TRUE(assertions.empty());
}

TEST_F(Boats, StopForWhatIsAheadAndSetOffAgainOnceTheWayIsClear) {
  Boat& boat = PlacedAt(52, 43, 0);  // north
  const Fixedpoint ahead = boat.dyObj.radius + 4 * kFixedOne;
  dyobj& car = Thing(kDyobjAuto, {boat.dyObj.position.x, boat.dyObj.position.y, boat.dyObj.position.z + ahead});
  boat.Tick();
  EXPECT_EQ(boat.speed, 0);
  const Vec3 stopped = boat.dyObj.position;
  boat.Tick();
  EXPECT_EQ(boat.dyObj.position, stopped);
  UnlinkFromCell(CellOfPoint(car.position.x, car.position.z), car);
  things.clear();
  boat.Tick();
  EXPECT_EQ(boat.speed, boat.wantedSpeed);
  EXPECT_NE(boat.dyObj.position, stopped);
}

TEST_F(Boats, AWandererOutOfViewIsMovedBackIntoSightUnseen) {
  Boat& boat = PlacedAt(52, 43);
  // Viewed from afar, one tick takes the wanderer off; with its timer at 11 seconds, the next tick
  // puts it back in view and zeroes the timer.
  ViewFrom(100, 100);
  boat.Tick();
  EXPECT_FALSE(boat.placed);
  ViewFrom(53, 52);  // looking north: ahead, 7 tiles on, lies the open water
  boat.timer = 11 * kFixedOne;
  random.script = {3, 0};
  boat.Tick();
  ASSERT_TRUE(boat.placed);
  EXPECT_EQ(boat.tile, (TileXY{53, 45}));
  EXPECT_EQ(boat.timer, 0);
}

TEST_F(Boats, TheRescueBoatSinksOnTimeWithItsPeopleAndIsNeverMovedForTheView) {
  random.script = {53, 43, 0, 1};  // near (53, 43), setting off north, four people aboard
  const dyobj* boat = P3StartBoatRescue(7);
  ASSERT_EQ(boat, &BoatAt(0).dyObj);
  EXPECT_EQ(BoatAt(0).tile, (TileXY{53, 43}));
  ASSERT_EQ(people.offers.size(), 4u);
  for (const auto& offer : people.offers) {
    EXPECT_EQ(offer.type, -1);
    EXPECT_EQ(offer.kind, 1);
    EXPECT_EQ(offer.onTopOf, boat);
    EXPECT_EQ(offer.missionId, 7);
  }
  ASSERT_EQ(Events(WorldEventKind::kPlace).size(), 1u);
  EXPECT_EQ(Events(WorldEventKind::kPlace)[0].x, 53);
  ASSERT_EQ(Events(WorldEventKind::kPeopleStranded).size(), 1u);
  EXPECT_EQ(Events(WorldEventKind::kPeopleStranded)[0].amount, 4);
  EXPECT_EQ(Events(WorldEventKind::kPeopleStranded)[0].flags, kEventNoAward);
  EXPECT_EQ(P3StartBoatRescue(8), nullptr);  // one rescue at a time

  ViewFrom(120, 120);
  // With a one-second frame step each tick is a second: the boat stays through 300 ticks, even out
  // of view, sinks on the 301st and stays off.
  FrameStep = kFixedOne;
  for (int second = 0; second < 300; ++second) P3BoatTickAll();
  EXPECT_TRUE(BoatAt(0).placed);
  EXPECT_TRUE(people.killed.empty());
  P3BoatTickAll();
  EXPECT_FALSE(BoatAt(0).placed);
  EXPECT_EQ(people.killed, std::vector<int32_t>{7});
  EXPECT_EQ(sounds.played, std::vector<int32_t>{15});
  for (int second = 0; second < 100; ++second) P3BoatTickAll();
  EXPECT_FALSE(BoatAt(0).placed);  // it never comes back of itself
}

TEST_F(Boats, TheRescueBoatNeedsSomebodyAboard) {
  // No offer is accepted. The last draw of 0 makes three offers where 1 made four, and with nobody
  // aboard nothing is placed or recorded.
  people.acceptFrom = SIZE_MAX;
  random.script = {41, 41, 0, 0};
  EXPECT_EQ(P3StartBoatRescue(7), nullptr);
  EXPECT_FALSE(BoatAt(0).placed);
  EXPECT_EQ(people.offers.size(), 3u);
  EXPECT_TRUE(recorder.events.empty());
}

TEST(SquareWalk, TestsTheSquareAroundTheStartLessItsLastCorner) {
  // Each legs value tests legs * (legs + 2) tiles: the whole square of side legs + 1, 7 * 7 = 49
  // for 6, less its north-west corner. The walk goes north first, then east, and returns a default
  // TileXY when nothing is accepted.
  for (const auto& [legs, tested] : {std::pair{6, 48}, std::pair{20, 440}, std::pair{30, 960}}) {
    std::vector<TileXY> seen;
    const TileXY found = SquareWalk({100, 100}, legs, [&](TileXY at) {
      seen.push_back(at);
      return false;
    });
    EXPECT_EQ(found, TileXY{});
    ASSERT_EQ(static_cast<int>(seen.size()), tested);
    EXPECT_EQ(seen[0], (TileXY{100, 100}));
    EXPECT_EQ(seen[1], (TileXY{100, 99}));
    EXPECT_EQ(seen[2], (TileXY{101, 99}));
    std::set<std::pair<int, int>> distinct;
    for (TileXY at : seen) {
      distinct.insert({at.x, at.y});
      EXPECT_LE(std::abs(at.x - 100), legs / 2);
      EXPECT_LE(std::abs(at.y - 100), legs / 2);
    }
    EXPECT_EQ(static_cast<int>(distinct.size()), tested);
    EXPECT_EQ(distinct.count({100 - legs / 2, 100 - legs / 2}), 0u);  // the north-west corner
  }
  // The walk returns the first tile the test accepts.
  EXPECT_EQ(SquareWalk({5, 5}, 6, [](TileXY at) { return at.x == 6 && at.y == 6; }), (TileXY{6, 6}));
}

}  // namespace
