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

// The hurt lie on the street across the level crossing from where the helicopter sets down,
// and towers stand between the rails and the hospital.
// Off until its pilot copes with the crash site the world's fixed step gives: the walk back
// to the helicopter with the second of the hurt does not reach it.
TEST_F(TrainCrashScenario, DISABLED_TheHurtAreFlownToTheHospitalAndTheMissionIsWon) {
  ASSERT_NO_FATAL_FAILURE(SeeTheTrainCrash());
  FlyTheHurtToTheHospital();
}

// Saved while the hurt lie by the wreck: they are not in the saved game, so the crash comes
// back canceled, and the game plays on.
TEST_F(TrainCrashScenario, AGameSavedWhileTheHurtWaitOpensWithTheCrashCanceled) {
  ASSERT_NO_FATAL_FAILURE(SeeTheTrainCrash());
  PlayFor(5);
  ExpectCanceledAfterReopen(id, kMissionTrainCrash, "train-crash");
}

}  // namespace train_crash_scenario
