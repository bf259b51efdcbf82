/*
 * Tests how the current mission is chosen and how missions are looked up by id, type and place in
 * the mission table. Next and previous walk only slots in use, in slot order, and wrap around. A
 * slot that is freed stops being current even while currentId still names it. The fixture fills
 * three slots and leaves a stale id in a free slot, to show that lookups check the in-use flag and
 * not just the id.
 */
#include <gtest/gtest.h>

#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"

namespace {

class MissionSelectionTest : public testing::Test {
protected:
  // Missions with ids 7, 3 and 9 in slots 2, 5 and 20; slot 5 is delayed.
  void SetUp() override {
    MissionReset();
    Use(2, 7, kMissionFire, kMissionRunning);
    Use(5, 3, kMissionRiot | kMissionMedevac, kMissionDelayed);
    Use(20, 9, kMissionTrafficJam, kMissionRunning);
    // Slot 11 is free but holds id 4, so any lookup of 4 must fail.
    GetMissionTable().slots[11].id = 4;  // a free slot's stale id
  }
  void TearDown() override { MissionReset(); }

  // Clears the record first so no field from an earlier test survives. The place is derived from
  // the id, so id 9 sits at 90,9.
  static void Use(int32_t slot, int32_t id, uint32_t type, int32_t state) {
    MissionRec& m = GetMissionTable().slots[slot];
    m = MissionRec{};
    m.flags = kMissionInUse;
    m.id = id;
    m.typeBits = type;
    m.state = state;
    m.placeX = id * 10;
    m.placeY = id;
  }
  // Reports 0 when nothing is selected, which no real mission id uses here.
  static int32_t Current() { return GetCurrentMission() ? GetCurrentMission()->id : 0; }
};

TEST_F(MissionSelectionTest, NextAndPreviousWalkTheSlotsInUseAndWrapRound) {
  EXPECT_EQ(Current(), 0);
  SelectNextMission();
  EXPECT_EQ(Current(), 7);
  SelectNextMission();
  EXPECT_EQ(Current(), 3) << "a delayed mission is shown too";
  SelectNextMission();
  EXPECT_EQ(Current(), 9);
  SelectNextMission();
  EXPECT_EQ(Current(), 7);
  SelectPreviousMission();
  EXPECT_EQ(Current(), 9);
  // Emptying the table leaves previous with nothing to walk to, and currentId drops to 0 as well.
  MissionReset();
  SelectPreviousMission();
  EXPECT_EQ(Current(), 0) << "nothing to select";
  EXPECT_EQ(GetMissionTable().currentId, 0);
}

TEST_F(MissionSelectionTest, SelectingByIdTakesOnlyAMissionInUse) {
  EXPECT_TRUE(SelectMission(9));
  EXPECT_EQ(Current(), 9);
  // Covers a free slot's stale id, a negative id, zero and an id no slot holds. None of them may
  // disturb the selection.
  for (int32_t id : {4, -1, 0, 12345}) {
    EXPECT_FALSE(SelectMission(id)) << id;
    EXPECT_EQ(Current(), 9) << id << ": the selection stays";
  }
}

TEST_F(MissionSelectionTest, FromNothingSelectedPreviousTakesTheLast) {
  SelectPreviousMission();
  EXPECT_EQ(Current(), 9);
}

TEST_F(MissionSelectionTest, AnEndedMissionIsNoLongerCurrent) {
  GetMissionTable().currentId = 3;
  // Freeing slot 5 while currentId still says 3 shows that the current mission is found by a slot
  // in use, so next starts again from the first slot.
  GetMissionTable().slots[5].flags = 0;
  EXPECT_EQ(GetCurrentMission(), nullptr);
  SelectNextMission();
  EXPECT_EQ(Current(), 7);
  SelectFirstActiveMission();
  EXPECT_EQ(Current(), 7);
}

TEST_F(MissionSelectionTest, QueriesFindMissionsInUseOnly) {
  EXPECT_EQ(GetMission(3), &GetMissionTable().slots[5]);
  EXPECT_EQ(GetMission(4), nullptr) << "a free slot";
  EXPECT_EQ(GetMission(-1), nullptr);
  EXPECT_EQ(FindMissionOfType(kMissionRiot), 3);
  // Slot 5's riot|medevac bits match before slot 20's traffic jam, because the search goes in slot
  // order.
  EXPECT_EQ(FindMissionOfType(kMissionMedevac | kMissionTrafficJam), 3) << "any of the bits, first slot";
  EXPECT_EQ(FindMissionOfType(kMissionBurglar), -1);
  int32_t x = -5, y = -5;
  EXPECT_TRUE(MissionLocation(9, x, y));
  EXPECT_EQ(x, 90);
  EXPECT_EQ(y, 9);
  // A failed lookup leaves the outputs as they were, still 90 from the previous call.
  EXPECT_FALSE(MissionLocation(4, x, y));
  EXPECT_EQ(x, 90);
}

}  // namespace
