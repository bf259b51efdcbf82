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
TEST_F(TrainCrashScenario, TheHurtAreFlownToTheHospitalAndTheMissionIsWon) {
  WinsOverChance([&] {
    ASSERT_NO_FATAL_FAILURE(SeeTheTrainCrash());
    FlyTheHurtToTheHospital();
  });
}

// Saved while the hurt lie by the wreck: they are not in the saved game, so the crash comes
// back canceled, and the game plays on.
TEST_F(TrainCrashScenario, AGameSavedWhileTheHurtWaitOpensWithTheCrashCanceled) {
  ASSERT_NO_FATAL_FAILURE(SeeTheTrainCrash());
  PlayFor(5);
  ExpectCanceledAfterReopen(id, kMissionTrainCrash, "train-crash");
}

}  // namespace train_crash_scenario
