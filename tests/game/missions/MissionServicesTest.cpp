/*
 * Tests the mission services' global entry points: with no implementation installed, each call
 * falls back to a fixed default, and with one installed, each call is forwarded to it.
 */
#include "game/missions/MissionServices.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Recorder : public MissionServices {
 public:
  std::vector<WorldEvent> events;
  int32_t rounds = 0;
  void Report(const WorldEvent& event) override { events.push_back(event); }
  // Echoes the type bits and doubles the id, so the returned values prove the call reached this
  // object (3 gives 6).
  int32_t StartMissionAt(uint32_t typeBits, int32_t, int32_t) override { return static_cast<int32_t>(typeBits); }
  uint32_t MissionTypeBits(int32_t missionId) override { return static_cast<uint32_t>(missionId) * 2; }
  void TakeTeargasRound() override { ++rounds; }
};

TEST(MissionServicesTest, WithNothingInstalledCallsReachNothing) {
  InstallMissionServices(nullptr);
  ReportEvent(WorldEvent{WorldEventKind::kDebrisCreated, 3, 0, 0, 1, 0});
  TakeTeargasRound();
  EXPECT_EQ(StartMissionAt(1, 10, 10), -1);
  EXPECT_EQ(MissionTypeBits(3), 0u);
}

TEST(MissionServicesTest, TheInstalledServicesTakeEveryCall) {
  Recorder recorder;
  InstallMissionServices(&recorder);
  ReportEvent(WorldEvent{WorldEventKind::kDebrisCreated, 3, 4, 5, 1, kEventNoAward});
  TakeTeargasRound();
  EXPECT_EQ(StartMissionAt(1, 10, 10), 1);
  EXPECT_EQ(MissionTypeBits(3), 6u);
  // Uninstalls before the recorder leaves scope, so no later test calls a destroyed object.
  InstallMissionServices(nullptr);
  ASSERT_EQ(recorder.events.size(), 1u);
  EXPECT_EQ(recorder.events[0].kind, WorldEventKind::kDebrisCreated);
  EXPECT_EQ(recorder.events[0].flags, kEventNoAward);
  EXPECT_EQ(recorder.rounds, 1);
}

}  // namespace
