#include <string>

#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "scenario/PlaneCrashScenario.h"

namespace plane_crash_scenario {

// The airliner's crash, watched from over the south-east of the wide open ground in the
// city's west: the airliner is placed around the viewer heading for it, and dives from
// wherever it flies when its crash is called, some tiles past the viewer: the crash is called
// once the player watches. Seen from here its dive ends on open ground or a street, clear of
// the buildings that would take its crash over as a fire, and more than a few tiles from the
// hospital east of that ground, whose paramedic would treat the hurt.
class PlaneCrashScenario : public crash_scenario::CrashScenario {
protected:
  void SeeThePlaneComeDown() {
    StartUserGame();
    ASSERT_NO_FATAL_FAILURE(FlyOutToWatch(kWatchX, kWatchY));
    ASSERT_NO_FATAL_FAILURE(StartTheCrash(kMissionPlaneCrash, kWatchX, kWatchY));
    ASSERT_NO_FATAL_FAILURE(WaitForTheCrash(nullptr));
  }

  static constexpr int32_t kWatchX = 28;
  static constexpr int32_t kWatchY = 31;
};

// The airliner comes down on a street where the player sees it; its hurt lie by the wreck.
// The player lands near them where the way to them is level, carries them aboard as many as
// the cabin seats, flies them to the hospital and sets down on its roof, where they get off,
// until all are delivered and the mission ends with its bonus.
TEST_F(PlaneCrashScenario, TheHurtAreFlownToTheHospitalAndTheMissionIsWon) {
  WinsOverChance([&] {
    ASSERT_NO_FATAL_FAILURE(SeeThePlaneComeDown());
    FlyTheHurtToTheHospital();
  });
}

// Nobody flies the hurt out: once the crash has waited its time the mission is canceled
// with no bonus; only what its debris cost was paid.
TEST_F(PlaneCrashScenario, TheHurtLeftLyingCancelTheMissionWhenItsTimeIsUp) {
  ASSERT_NO_FATAL_FAILURE(SeeThePlaneComeDown());
  ASSERT_NO_FATAL_FAILURE(LandByTheWreck());
  ASSERT_TRUE(Until([&] { return GetMission(id) == nullptr; }, 910)) << "canceled after 900 s";
  const MissionLedgerLines ledger = Ledger(name);
  EXPECT_TRUE(ledger.canceled);
  EXPECT_FALSE(ledger.ended);
  EXPECT_EQ(MissionCount(*LastSeen(id), WorldEventKind::kPersonMedevaced), 0);
  // A fire the city starts on its own in the long wait costs points outside any mission.
  const int32_t outsideAnyMission = Ledger("NO MISSION").awardPoints;
  EXPECT_EQ(PointsNow() - startPoints, ledger.awardPoints + outsideAnyMission);
  EXPECT_EQ(MoneyNow() - startMoney, ledger.awardMoney);
}

// Saved while the hurt lie by the wreck: they are not in the saved game, so the crash comes
// back canceled, and the game plays on.
TEST_F(PlaneCrashScenario, AGameSavedWhileTheHurtWaitOpensWithTheCrashCanceled) {
  ASSERT_NO_FATAL_FAILURE(SeeThePlaneComeDown());
  PlayFor(5);
  ExpectCanceledAfterReopen(id, kMissionPlaneCrash, "plane");
}

}  // namespace plane_crash_scenario
