#include "game/missions/MissionTypes.h"
#include "game/traffic/offroad/Train.h"
#include "game/traffic/offroad/TrainTable.h"
#include "pel3d/math/FixedPoint.h"
#include "scenario/BoatRescueScenario.h"

namespace train_rescue_scenario {

constexpr Fixedpoint kRescueSeconds = 300 * kFixedOne;
constexpr int32_t kCrashFrames = 30;  // the stranded train's break-up
constexpr uint32_t kTrainRescue = kMissionTrainCrash | kMissionRescue;

// People stranded on the train's engine wait for the harness while the train runs on.
class TrainRescueScenario : public harness_rescue_scenario::HarnessRescueScenario {
protected:
  const Train& TheTrain() const { return *gTrainTable[0]; }
  const dyobj* Vehicle() const override { return TheTrain().placed ? &TheTrain().cars[0] : nullptr; }
  Vec3 VehicleVelocity() const override {
    const Train& train = TheTrain();
    return {FixMul(train.direction.x, train.speed), 0, FixMul(train.direction.z, train.speed)};
  }
  TileSite VehicleTile() const override { return {TheTrain().tiles[0].x, TheTrain().tiles[0].y}; }
};

// Nobody comes: when the rescue's time is up the train breaks up with its stranded, and
// the mission ends with the bonus its losses give.
TEST_F(TrainRescueScenario, TheTrainBreaksUpWithItsStrandedWhenNobodyComes) {
  ASSERT_NO_FATAL_FAILURE(StartRescue(kTrainRescue));
  ASSERT_TRUE(Until([&] { return GetMission(id) == nullptr; }, Units(kRescueSeconds) * 10 + kCrashFrames + 20))
      << "the train broke up";
  EXPECT_EQ(TheTrain().placed, 0);
  ExpectAllLost();
}

// Saved while the stranded wait on the engine: the rescue comes back canceled, and the
// train never breaks up over people who are not there.
TEST_F(TrainRescueScenario, AGameSavedDuringTheRescueOpensWithItCanceledAndPlaysOn) {
  ASSERT_NO_FATAL_FAILURE(StartRescue(kTrainRescue));
  Frames(100);
  ExpectCanceledAfterReopen(id, kTrainRescue, "train-rescue");
}

}  // namespace train_rescue_scenario
