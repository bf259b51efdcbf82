/*
 * Tests the world-facing service calls: starting a mission at a tile, reading a mission's type
 * bits after an event has added one, and taking teargas rounds down to zero.
 */
#include "game/missions/MissionSystem.h"

#include <gtest/gtest.h>

#include "MissionFixture.h"

namespace {

using MissionSystemTest = MissionFixture;

TEST_F(MissionSystemTest, TheWorldStartsMissionsAndReadsTheirTypesThroughTheServices) {
  ScriptedStarter::Reset();
  MissionTypeHooks hooks;
  hooks.start = ScriptedStarter::Start;
  SetMissionTypeHooks(kMissionFire, hooks);
  const int32_t id = StartMissionAt(kMissionFire, 70, 80);
  ASSERT_EQ(id, 1);
  EXPECT_EQ(GetMission(id)->placeX, 70);
  // A debris event adds kMissionDebris to the fire's type bits. An unknown id or MID_NOMISSION
  // reads as no bits.
  ReportEvent(WorldEvent{WorldEventKind::kDebrisCreated, id, 0, 0, 1, 0});
  EXPECT_EQ(MissionTypeBits(id), kMissionFire | kMissionDebris);
  EXPECT_EQ(MissionTypeBits(2), 0u);
  EXPECT_EQ(MissionTypeBits(MID_NOMISSION), 0u);
}

TEST_F(MissionSystemTest, ATeargasRoundComesOffTheRecordNeverBelowZero) {
  SetTeargas(2);
  for (int i = 0; i < 3; ++i) TakeTeargasRound();
  EXPECT_EQ(GetTeargas(), 0);
}

}  // namespace
