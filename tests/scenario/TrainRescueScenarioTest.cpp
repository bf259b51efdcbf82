#include "game/traffic/offroad/TrainTable.h"
#include "scenario/TrainRescueScenario.h"

namespace train_rescue_scenario {

// The player heads the running train off with the harness hanging over the rails ahead of
// it: one riding the engine's roof takes hold of it as the train runs under, and for one
// standing beside the engine it hangs low in the train's way, the train stops short of it
// and that one walks to it. The cabin full, the next one rides the raised harness to the
// landing where the rescued are set down, and climbs aboard there; the rescue is won.
TEST_F(TrainRescueScenario, TheStrandedAreLiftedOffTheRunningTrainAndTheRescueIsWon) {
  WinsOverChance([&] {
    ASSERT_NO_FATAL_FAILURE(StartRescue(kTrainRescue));
    LiftEveryoneInTime();
  });
}

// Nobody comes: when the rescue's time is up the train breaks up with its stranded, and
// the mission ends with the bonus its losses give. The train may come back onto the rails
// soon after as a new train: it is watched leaving them.
TEST_F(TrainRescueScenario, TheTrainBreaksUpWithItsStrandedWhenNobodyComes) {
  ASSERT_NO_FATAL_FAILURE(StartRescue(kTrainRescue));
  bool leftTheRails = false;
  ASSERT_TRUE(Until(
      [&] {
        leftTheRails = leftTheRails || TheTrain().placed == 0;
        return GetMission(id) == nullptr;
      },
      Units(kRescueSeconds) + kCrashSeconds + 2))
      << "the train broke up";
  EXPECT_TRUE(leftTheRails);
  ExpectAllLost();
}

// Saved while the stranded wait on the engine: the rescue comes back canceled, and the
// train never breaks up over people who are not there.
TEST_F(TrainRescueScenario, AGameSavedDuringTheRescueOpensWithItCanceledAndPlaysOn) {
  ASSERT_NO_FATAL_FAILURE(StartRescue(kTrainRescue));
  PlayFor(10);
  ExpectCanceledAfterReopen(id, kTrainRescue, "train-rescue");
}

}  // namespace train_rescue_scenario
