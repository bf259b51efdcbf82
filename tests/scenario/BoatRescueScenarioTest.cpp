#include "game/missions/MissionTypes.h"
#include "scenario/BoatRescueScenario.h"

namespace boat_rescue_scenario {

constexpr Fixedpoint kSinkSeconds = 300 * kFixedOne;
constexpr uint32_t kBoatRescue = kMissionBoat | kMissionRescue;

// Over the boat the player lowers the harness to its deck; a boater takes hold of it and
// climbs aboard as it is raised, one after another until all are rescued.
TEST_F(BoatRescueScenario, TheBoatersAreLiftedAboardOneByOneAndTheRescueIsWon) {
  WinsOverChance([&] {
    ASSERT_NO_FATAL_FAILURE(StartRescue(kBoatRescue));
    LiftEveryoneAboard();
  });
}

// Nobody comes: the boat sinks when its time is up, its people are lost, and the mission
// ends with the bonus its losses give.
TEST_F(BoatRescueScenario, TheBoatSinksWithItsPeopleWhenNobodyComes) {
  ASSERT_NO_FATAL_FAILURE(StartRescue(kBoatRescue));
  ASSERT_TRUE(Until([&] { return GetMission(id) == nullptr; }, Units(kSinkSeconds) + 5)) << "the boat sank";
  EXPECT_EQ(RescueBoat().placed, 0);
  ExpectAllLost();
}

// Saved while the boat floats with its people aboard: the rescue comes back canceled, and
// the boat never sinks on people who are not there.
TEST_F(BoatRescueScenario, AGameSavedDuringTheRescueOpensWithItCanceledAndPlaysOn) {
  ASSERT_NO_FATAL_FAILURE(StartRescue(kBoatRescue));
  PlayFor(10);
  ExpectCanceledAfterReopen(id, kBoatRescue, "boat");
}

}  // namespace boat_rescue_scenario
