#include "scenario/RooftopRescueScenario.h"

namespace rooftop_rescue_scenario {

// People stand on a burning roof: the player hangs over it, clear of the flames, with the
// harness lowered to them; one at a time they take hold and are winched up into the cabin,
// and when it is full the player sets them down in a street and comes back. With everyone
// rescued the mission ends with its bonus.
TEST_F(RooftopRescueScenario, TheHarnessLiftsEveryoneOffTheBurningRoof) {
  WinsOverChance([&] {
    StartUserGame();
    BuyInTheCatalog(kEquipmentHarness);
    const int32_t id = StartMissionNear(kRooftopRescue, gCitySites.start.x + 3, gCitySites.start.y + 3);
    ASSERT_GE(id, 0);
    const MissionRec& mission = *GetMission(id);
    const std::string name = mission.name;
    const int32_t people = MissionCount(mission, WorldEventKind::kPeoplePlaced);
    ASSERT_GT(people, 0);
    const int32_t roofX = mission.placeX, roofY = mission.placeY;
    BoardAt(gCitySites.start.x, gCitySites.start.y);
    ASSERT_NO_FATAL_FAILURE(RescueEveryoneOnTheRoof(id, roofX, roofY, people));
    ExpectWon(id);
    EXPECT_EQ(MissionCount(*LastSeen(id), WorldEventKind::kPersonRescued), people);
    EXPECT_TRUE(Logged(name + ":  Person Rescued Inc Money!  50 Dollars"));
    EXPECT_FALSE(HasDataSetFault()) << DataSetFaultText();
  });
}

// Save Game As while the people wait on the burning roof: the saved game holds none of them,
// so the game opens with the rescue canceled, logged as such, and plays on with no box.
TEST_F(RooftopRescueScenario, AGameSavedWhileTheRoofBurnsOpensWithTheRescueCanceled) {
  StartUserGame();
  const int32_t id = StartMissionNear(kRooftopRescue, gCitySites.start.x + 3, gCitySites.start.y + 3);
  ASSERT_GE(id, 0);
  const std::string name = GetMission(id)->name;
  PlayFor(30);
  ASSERT_NE(GetMission(id), nullptr) << "the rescue still runs";
  SaveAndReopen("rooftop");
  EXPECT_EQ(GetMission(id), nullptr);
  EXPECT_TRUE(Logged(name + ":  Canceled."));
  PlayFor(30);
  EXPECT_EQ(FindMissionOfType(kRooftopRescue), -1);
  EXPECT_FALSE(HasDataSetFault()) << DataSetFaultText();
}

}  // namespace rooftop_rescue_scenario
