#include "scenario/MedevacScenario.h"

namespace medevac_scenario {

// Hurt people lie in the street: the player flies out from the start pad, lands beside
// them, steps out and carries each one into the helicopter, stepping out again after each,
// boards, flies them to the hospital and sets down on its roof, where they get off; the
// mission ends with its bonus.
TEST_F(MedevacScenario, TheHurtAreCarriedAboardAndFlownToTheHospitalRoof) {
  WinsOverChance([&] {
    ASSERT_NO_FATAL_FAILURE(StartTheMedevac());
    const int32_t people = MissionCount(*GetMission(id), WorldEventKind::kPeoplePlaced);
    ASSERT_GT(people, 0);
    ASSERT_EQ(static_cast<int32_t>(Waiting(id).size()), people);
    ASSERT_NO_FATAL_FAILURE(BoardAt(gCitySites.start.x, gCitySites.start.y));
    ASSERT_NO_FATAL_FAILURE(FlyOutToTheHurt(id));
    HeliRec& heli = Heli();
    ASSERT_NO_FATAL_FAILURE(CarryThemAllAboard(id, people));
    EXPECT_EQ(heli.cabin.Count(), people);
    EXPECT_EQ(MissionCount(*GetMission(id), WorldEventKind::kPersonPickedUp), people);
    EXPECT_TRUE(Logged(name + ":  Person Pickup Inc Money!  10 Dollars"));
    EXPECT_EQ(MoneyNow() - startMoney, 10 * people);
    ASSERT_NO_FATAL_FAILURE(FlyThemToTheHospital(id));
    ExpectWon(id);
    EXPECT_EQ(MissionCount(*LastSeen(id), WorldEventKind::kPersonMedevaced), people);
    EXPECT_TRUE(Logged(name + ":  Person Medevac Inc Money!  70 Dollars"));
    EXPECT_EQ(heli.cabin.Count(), 0);
  });
}

// Save Game As while the hurt wait, one of them already aboard: the saved game holds none of
// the people, so the game opens with the medevac canceled, logged as such, and plays on with
// no box and no medevac left.
TEST_F(MedevacScenario, AGameSavedWithTheHurtWaitingOpensWithTheMedevacCanceled) {
  ASSERT_NO_FATAL_FAILURE(StartTheMedevac());
  ASSERT_NO_FATAL_FAILURE(BoardAt(gCitySites.start.x, gCitySites.start.y));
  ASSERT_NO_FATAL_FAILURE(FlyOutToTheHurt(id));
  bool reached = false;
  ASSERT_NO_FATAL_FAILURE(CarryOneAboard(id, reached));
  ASSERT_TRUE(reached) << "the hurt one reached";
  PlayFor(2);
  ASSERT_NE(GetMission(id), nullptr) << "the medevac still runs";
  SaveAndReopen("medevac");
  EXPECT_EQ(GetMission(id), nullptr);
  EXPECT_TRUE(Logged(name + ":  Canceled."));
  PlayFor(30);
  EXPECT_EQ(FindMissionOfType(kMissionMedevac), -1);
  EXPECT_EQ(Heli().cabin.Count(), 0) << "nobody of the saved game rides unseen";
}

}  // namespace medevac_scenario
