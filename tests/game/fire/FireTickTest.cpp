/*
 * Exercises the per-frame fire update in a FireWorld. Each test places blocks, starts the city,
 * ignites a building and clears the recorded events. It then drives FireTick through Tick with
 * chosen frame and smoothed steps, and checks the reported mission events, the fire table, the
 * burning-cell entries and the tile objects. The cases are a house burning out, a tower climbing
 * floors before it falls, strength regrowth, spread under a scripted roll, dousing with its
 * saved-worth events and a fire mission moving its place. A table check of the fire sound choice
 * closes the file.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FireWorld.h"
#include "game/city/CityStart.h"
#include "game/fire/FireEvents.h"
#include "game/fire/FireIgnition.h"
#include "game/fire/FireSound.h"
#include "game/fire/FireWater.h"
#include "game/city/TileObjects.h"

namespace {

using enum WorldEventKind;

using FireTick = FireWorld;

// Passed as the smoothed step while the frame step stays at a thirtieth of a second, so each Tick
// finishes one whole floor's burn.
constexpr Fixedpoint kFloorDone = 181 * kFixedOne;  // more than a floor's time at level 2

TEST_F(FireTick, ASizeOneBuildingBurnsOnceAndGoesOut) {
  Block(30, 30, 1, kHouse);
  ASSERT_TRUE(Start());
  // The value returned is the number of flames lit: two for a size-1 house here, six for the 3 x 3
  // tower below.
  ASSERT_EQ(IgniteBuilding(nullptr, 30, 30, 5, 0), 2);
  // Clearing the ignition's own events leaves only what the tick reports to compare.
  missions.events.clear();
  Tick(kFixedOne / 30, kFloorDone);
  // Two pieces of debris fly from a house's collapse.
  EXPECT_EQ(missions.Kinds(),
            (std::vector<WorldEventKind>{kFlameOut, kFlameOut, kBuildingDestroyed, kDebrisCreated, kDebrisCreated}));
  EXPECT_EQ(FireCount(), 0);
  EXPECT_FALSE(BuildingBurningFlag(30, 30));
  // Once the building is out, its burning-cell entry is handed out again first.
  EXPECT_EQ(FindFreeBurningCell(), &BurningCells[0]);
  EXPECT_EQ(tileObjID(30, 30), 1);  // rubble of size 1
}

// A 3 x 3 tower's flames climb two floors, then burn out; the tower falls to rubble that
// burns no more, and its burning-cell entry is free for the next building.
TEST_F(FireTick, ATowerClimbsTwoFloorsThenCollapses) {
  Block(30, 30, 3, kTower);
  ASSERT_TRUE(Start());
  ASSERT_EQ(IgniteBuilding(nullptr, 31, 31, 5, 0), 6);
  // Each floor climbed raises a flame's relative height by this step, so a zero step would make
  // the climb checks pass vacuously.
  const Fixedpoint step = FireTable[0].stepHeight;
  ASSERT_GT(step, 0);
  missions.events.clear();
  // Floor 1 puts each flame at one step up with one floor left, floor 2 at two steps with none
  // left, and each climb resets the burn timer to the full burn time.
  for (int floor = 1; floor <= 2; ++floor) {
    Tick(kFixedOne / 30, kFloorDone);
    for (FireObject* fire : LiveFires()) {
      EXPECT_EQ(fire->relative.y, floor * step);
      EXPECT_EQ(fire->floorsLeft, 2 - floor);
      EXPECT_EQ(fire->burnTimer, FireBurnTime());
    }
    EXPECT_EQ(FireCount(), 6);
  }
  // Climbing reports nothing; only the third tick below reports the burn-out and collapse.
  EXPECT_TRUE(missions.events.empty());
  Tick(kFixedOne / 30, kFloorDone);
  EXPECT_EQ(missions.Count(kFlameOut), 6u);
  EXPECT_EQ(missions.Count(kBuildingDestroyed), 1u);
  EXPECT_EQ(missions.Count(kDebrisCreated), 6u);  // two for each tile of its size
  // The events carry the mission given at ignition, 5.
  EXPECT_EQ(missions.events.back().missionId, 5);
  for (int x = 30; x < 33; ++x) {
    // Each of the nine tiles now holds 3, as the house's size-1 rubble held 1.
    for (int y = 30; y < 33; ++y) EXPECT_EQ(tileObjID(x, y), 3);
  }
  const cell_info& cell = *CellOfTile(30, 30);
  bool rubble = false;
  // Walks every static-object node in the tile's cell: none may still point at a fire, and at
  // least one must be drawn as rubble.
  for (const StaticObjectNode* node = FirstNode(cell); node; node = NextNode(*node)) {
    EXPECT_EQ(node->fire, nullptr);
    rubble |= node->drawFlags == kNodeRubble;
  }
  EXPECT_TRUE(rubble);
  // Rubble lights nothing, so the count is 0.
  EXPECT_EQ(IgniteBuilding(nullptr, 30, 30, -1, 0), 0);
  for (const BurningCell& entry : BurningCells) EXPECT_EQ(entry.cell, nullptr);
}

// Strength and timers are checked after a half-second tick and then after a tick of 3.0 frame and
// 1.0 smoothed.
TEST_F(FireTick, FlamesGrowBackAndSmokeTimerRunsOnHalfSeconds) {
  Block(30, 30, 1, kHouse);
  ASSERT_TRUE(Start());
  ASSERT_EQ(IgniteBuilding(nullptr, 30, 30, -1, 0), 2);
  // Starts 2.0 below full; the first half-second tick raises it by 0.5 to full minus 1.5.
  FireTable[0].strength = FireStartStrength() - 2 * kFixedOne;
  Tick(kFixedOne / 2, kFixedOne / 2);
  EXPECT_EQ(FireTable[0].strength, FireStartStrength() - 3 * kFixedOne / 2);
  EXPECT_EQ(FireTable[0].smokeTimer, kFixedOne / 2);
  // A 1.0 smoothed step would leave strength 0.5 short of full, so reaching full shows growth
  // follows the 3.0 frame step and stops at the start strength. The burn timer has lost 0.5 + 1.0
  // of smoothed time.
  Tick(3 * kFixedOne, kFixedOne);
  EXPECT_EQ(FireTable[0].strength, FireStartStrength());
  EXPECT_EQ(FireTable[0].burnTimer, FireBurnTime() - 3 * kFixedOne / 2);
}

// Two adjacent houses; one flame's spread clock is pushed past its threshold so the scripted roll
// decides the spread.
TEST_F(FireTick, SpreadsAtLevelTwoWhenTheRollFalls) {
  Block(30, 30, 1, kHouse);
  Block(29, 30, 1, kHouse);  // the neighbour toward x - 1, the first of the four
  ASSERT_TRUE(Start());
  ASSERT_EQ(IgniteBuilding(nullptr, 30, 30, 6, 0), 2);
  missions.events.clear();
  // The first flame's clock passes 4.5 s: the roll (0 mod 246) spreads, toward neighbour 0.
  random.script = {246, 0};
  // From -1.0 a 4.75 s tick only reaches 3.75, so only the first flame rolls.
  FireTable[1].spreadClock = -kFixedOne;  // the second flame's clock stays short of it
  // 4.75 s of frame time and a tiny smoothed step, so the spread clock moves while the burn barely
  // does.
  Tick(4 * kFixedOne + 3 * kFixedOne / 4, kFixedOne / 30);
  EXPECT_TRUE(BuildingBurningFlag(29, 30));
  EXPECT_EQ(missions.Count(kFireSpread), 1u);
  EXPECT_EQ(missions.events.back().kind, kFireSpread);
  EXPECT_EQ(missions.events.back().x, 29);
  EXPECT_EQ(missions.events.back().missionId, 6);
  // A spread restarts the flame's clock from 0.
  EXPECT_EQ(FireTable[0].spreadClock, 0);
}

TEST_F(FireTick, WaterDousesAFlameAndSavesTheBuilding) {
  Block(30, 30, 1, kHouse);
  ASSERT_TRUE(Start());
  ASSERT_EQ(IgniteBuilding(nullptr, 30, 30, 5, 0), 2);
  missions.events.clear();
  // A point one raw unit beyond the ignition spread on X must miss.
  const Vec3 far{FireTable[0].world.x + gFireParms.ignitionSpread + 1, FireTable[0].world.y, FireTable[0].world.z};
  EXPECT_FALSE(FireWaterHit(far));
  int hits = 0;
  while (FireTable[0].flags & kFireLive) {
    ASSERT_TRUE(FireWaterHit(FireTable[0].world));
    ++hits;
  }
  EXPECT_EQ(hits, 65);  // 64.0 and 40 raw of strength
  while (FireTable[1].flags & kFireLive) FireWaterHit(FireTable[1].world);
  // The two dousings come first, then the saved building with its points and money.
  EXPECT_EQ(missions.Kinds(), (std::vector<WorldEventKind>{kFlameDoused, kFlameDoused, kBuildingSaved, kSavedWorthPoints,
                                                           kSavedWorthMoney}));
  EXPECT_EQ(missions.events[3].amount, 50) << "a house's points";
  EXPECT_EQ(missions.events[4].amount, 100) << "a house's dollars";
  EXPECT_EQ(missions.events[4].flags, kEventNoAward) << "paid at the mission's end";
  EXPECT_FALSE(BuildingBurningFlag(30, 30));
  EXPECT_EQ(tileObjID(30, 30), kHouse);  // no collapse
  EXPECT_EQ(FindFreeBurningCell(), &BurningCells[0]);
}

// Three houses on one fire mission, two flames each: table entries 0-1, 2-3 and 4-5.
TEST_F(FireTick, AMissionPlacedAtTheBuildingThatWentOutMovesToItsOtherFire) {
  Block(30, 30, 1, kHouse);
  Block(40, 30, 1, kHouse);
  Block(50, 30, 1, kHouse);
  ASSERT_TRUE(Start());
  const int32_t mission = missions.fireMission;
  ASSERT_EQ(IgniteBuilding(nullptr, 30, 30, mission, 0), 2);
  ASSERT_EQ(IgniteBuilding(nullptr, 40, 30, mission, 0), 2);
  ASSERT_EQ(IgniteBuilding(nullptr, 50, 30, mission, 0), 2);
  missions.place = {50, 30};
  missions.events.clear();
  while (FireTable[0].flags & kFireLive) FireWaterHit(FireTable[0].world);
  while (FireTable[1].flags & kFireLive) FireWaterHit(FireTable[1].world);
  // Putting out the first house leaves the mission where it is, because its place, the third
  // house, is still burning.
  EXPECT_EQ(missions.Count(kPlace), 0u) << "its place still burns";
  // With the place now on the second house, putting that house out must move the mission to the
  // one still burning at 50, 30.
  missions.place = {40, 30};
  while (FireTable[2].flags & kFireLive) FireWaterHit(FireTable[2].world);
  while (FireTable[3].flags & kFireLive) FireWaterHit(FireTable[3].world);
  ASSERT_GE(missions.events.size(), 1u);
  EXPECT_EQ(missions.events.back().kind, kPlace);
  EXPECT_EQ(missions.events.back().x, 50);
}

// At 49 cells the sound starts, or is aimed when already playing; at 50 it is not started, or is
// stopped; with no fire at all a playing sound stops.
TEST(FireSound, PlaysBelowFiftyCellsAndStopsAtFifty) {
  const struct {
    bool anyFire;
    bool playing;
    int32_t nearest;
    FireSoundAction action;
  } cases[] = {
      {true, false, 49, FireSoundAction::kPlay}, {true, false, 50, FireSoundAction::kNone},
      {true, true, 49, FireSoundAction::kAim},   {true, true, 50, FireSoundAction::kStop},
      {false, true, 0, FireSoundAction::kStop},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseFireSound(c.anyFire, c.playing, c.nearest), c.action) << c.playing << " " << c.nearest;
  }
}

}  // namespace
