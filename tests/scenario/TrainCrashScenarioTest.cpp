#include <string>

#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "game/traffic/offroad/Train.h"
#include "game/traffic/offroad/TrainTable.h"
#include "scenario/PlaneCrashScenario.h"

namespace train_crash_scenario {

// The train's crash: it runs on until it is near the player, so the player, over the rails
// east of the centre, flies after the engine once it shows.
class TrainCrashScenario : public crash_scenario::CrashScenario {
protected:
  void SeeTheTrainCrash() {
    SeeTheCrash(kMissionTrainCrash, kWatchX, kWatchY, [] {
      const Train* train = gTrainTable[0];
      return train != nullptr && train->placed ? &train->cars[0] : nullptr;
    });
  }

  static constexpr int32_t kWatchX = 60;
  static constexpr int32_t kWatchY = 40;
};

// The hurt lie scattered about the rails, some hemmed in by raised ground that leaves one
// place to land from which they are reached, and towers stand between the rails and the
// hospital.
//
// Not yet held: its pilot, walking by the level way, wins from 3 of the 10 random states at
// 16 ms (1, 4 and 5, measured before states 3, 7, 8 and 10 were played again as below).
// It finds no place to land from which a way on foot leads to those
// left (2, 6, 9), wanders off along the streets on the walk back aboard with one of them (3),
// never sees the train crash within the wait (7: the viewer's tile stays far from the
// watched one while the train runs on the rails over 30 tiles off), or delivers two of the
// three hurt and never reaches the third before the crash's 900 seconds are up, when it is
// canceled and its hurt let go (8, 10).
// Run it with --gtest_also_run_disabled_tests,
// and over all the states by switching it to WinsOverChance: the first-state-only hold
// plays only the first.
TEST_F(TrainCrashScenario, DISABLED_TheHurtAreFlownToTheHospitalAndTheMissionIsWon) {
  HoldsInEveryState([&] {
    ASSERT_NO_FATAL_FAILURE(SeeTheTrainCrash());
    FlyTheHurtToTheHospital();
  }, kFirstStateOnly);
}

// Saved while the hurt lie by the wreck: they are not in the saved game, so the crash comes
// back canceled, and the game plays on.
TEST_F(TrainCrashScenario, AGameSavedWhileTheHurtWaitOpensWithTheCrashCanceled) {
  ASSERT_NO_FATAL_FAILURE(SeeTheTrainCrash());
  PlayFor(5);
  ExpectCanceledAfterReopen(id, kMissionTrainCrash, "train-crash");
}

}  // namespace train_crash_scenario
