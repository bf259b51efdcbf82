/*
 * Tests when an auto gets onto the road and when it leaves it. A new or unplaced auto places
 * itself on its own Tick near the viewer. A placed one far from the viewer is removed unless a
 * flag or its model keeps it. Reset or a world restart takes it off its cell. random.script feeds
 * the draws that placing uses, in order.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "game/city/CellMap.h"
#include "game/traffic/TrafficWorld.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/world/WorldReset.h"

namespace {

class AutoPlacing : public TrafficWorld {};

TEST_F(AutoPlacing, ANewAutoIsPlacedOnItsFirstTickAheadOfTheViewer) {
  StartGrid();
  random.script = {3, 0};  // ahead: 7 cells north of the viewer; then the ways tried
  Car(0).Tick();
  ASSERT_TRUE(Car(0).IsPlaced());
  EXPECT_EQ(Car(0).goal.gridLoc.x, 40);
  EXPECT_EQ(Car(0).goal.gridLoc.y, 38);
  EXPECT_EQ(Car(0).flags & kAutoHighway, 0u);
  EXPECT_GT(Car(0).speed, 0);
  // The placed car must be linked into its cell's object list exactly once.
  EXPECT_TRUE(LinkedOnceIntoItsCell(Car(0)));
  EXPECT_TRUE(assertions.empty());
}

TEST_F(AutoPlacing, AnAutoThatFoundNoRoadTriesAgainAfterThePlaceDelay) {
  StartGrid();
  ViewFrom(100, 100);
  Car(0).Tick();
  EXPECT_FALSE(Car(0).IsPlaced());
  // A failed try leaves the timer at zero, so the wait counted below starts from nothing.
  EXPECT_EQ(Car(0).timer, 0);
  ViewFrom(40, 45);
  Run(Car(0), 300);  // 300 frames of 1/30 s fall just short of 10.0 s in 16.16
  EXPECT_FALSE(Car(0).IsPlaced());
  // The 301st frame passes the 10 s place delay, so the auto tries again and now finds a road near
  // the viewer.
  Car(0).Tick();
  EXPECT_TRUE(Car(0).IsPlaced());
}

struct RangeCase {
  const char* name;
  uint32_t flags;
  int32_t model;
  bool removed;
};
// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.name; }

class OutOfRange : public AutoPlacing, public testing::WithParamInterface<RangeCase> {};

TEST_P(OutOfRange, FarAutosLeaveTheRoadUnlessProtected) {
  StartGrid();
  Place(Car(0), 40, 38, 2);
  Car(0).flags |= GetParam().flags;
  Car(0).incidentTimer = 120 * kFixedOne;  // a burning car burns on this frame
  if (GetParam().model) Car(0).model = GetParam().model;
  ViewFrom(51, 45);  // 2 x 11 + 7 = 29 > 13 + 6 + 2
  Car(0).Tick();
  EXPECT_EQ(Car(0).IsPlaced(), !GetParam().removed);
}

// The name generator gives each instance its case name, as in
// Autos/OutOfRange.FarAutosLeaveTheRoadUnlessProtected/Jammed.
INSTANTIATE_TEST_SUITE_P(Autos, OutOfRange,
                         testing::Values(RangeCase{"Civilian", 0, 0, true}, RangeCase{"MissionCar", kAutoMissionCar, 0, false},
                                         RangeCase{"Jammed", kAutoJammed, 0, false},
                                         RangeCase{"Burning", kAutoBurning, 0, false},
                                         RangeCase{"FireTruck", 0, kModelFireTruck, false}),
                         [](const testing::TestParamInfo<RangeCase>& info) { return info.param.name; });

TEST_F(AutoPlacing, AnAutoWithinRangeStays) {
  StartGrid();
  Place(Car(0), 40, 38, 2);
  ViewFrom(47, 45);  // 2 x 7 + 7 = 21
  Car(0).Tick();
  EXPECT_TRUE(Car(0).IsPlaced());
}

TEST_F(AutoPlacing, TenAutosPlacedInOneTickAroundOneCellStandOnTenTiles) {
  StartGrid();
  std::set<std::pair<int, int>> tiles;
  // Every slot gets the same script and so the same draws, yet the ten autos must still end on ten
  // different tiles.
  for (int slot = 0; slot < 10; ++slot) {
    random.script = {3, 0};
    Car(slot).Tick();
    ASSERT_TRUE(Car(slot).IsPlaced()) << slot;
    tiles.insert({Car(slot).goal.gridLoc.x, Car(slot).goal.gridLoc.y});
  }
  EXPECT_EQ(tiles.size(), 10u);
}

TEST_F(AutoPlacing, ResetLeavesTheAutoUnplacedWithoutAGoal) {
  StartGrid();
  Place(Car(0), 40, 38, 2);
  const GridLoc tile = Car(0).goal.gridLoc;
  Car(0).flags |= kAutoPullingOver | kAutoMissionCar;
  Car(0).Reset();
  // Reset must clear every flag except AUTO_INITIALIZED, including the pulling-over and mission
  // flags set just above.
  EXPECT_EQ(Car(0).flags, AUTO_INITIALIZED);
  EXPECT_EQ(Car(0).goal.pRGV, nullptr);
  // The tile held only this car, so its cell's list is empty once the car is unlinked.
  EXPECT_EQ(CellOfTile(tile.x, tile.y)->firstObjects, nullptr);
}

TEST_F(AutoPlacing, ARestartUnplacesEveryAutoBeforeItsCityGoes) {
  StartGrid();
  for (int slot = 0; slot < 10; ++slot) {
    random.script = {3, 0};
    Car(slot).Tick();
  }
  // After the restart each auto in the table must be back in its first state, with no goal
  // pointing into the old city's roads.
  WorldReset(1);
  for (const Auto* car : gAutoTable) {
    if (!car) continue;
    EXPECT_EQ(car->flags, AUTO_INITIALIZED);
    EXPECT_EQ(car->goal.pRGV, nullptr);
  }
}

}  // namespace
