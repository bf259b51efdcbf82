#include <string>

#include "game/city/CitySites.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "scenario/ScenarioGame.h"

namespace {

class RiotScenario : public ScenarioGame {};

// Save Game As about 30 s into a user game over Pengland while RIOT 1 runs: the saved game
// opens with the riot canceled (its rioters are not in it) and plays on, with no box.
TEST_F(RiotScenario, AGameSavedWhileARiotRunsOpensWithTheRiotCanceledAndPlaysOn) {
  StartUserGame();
  const int32_t id = StartMissionNear(kMissionRiot, gCitySites.start.x + 4, gCitySites.start.y + 4);
  ASSERT_GE(id, 0);
  const std::string name = GetMission(id)->name;
  EXPECT_EQ(name, "RIOT 1");
  PlayFor(30);
  ASSERT_NE(GetMission(id), nullptr) << "the riot still runs";
  SaveAndReopen("riot");
  EXPECT_EQ(GetMission(id), nullptr);
  EXPECT_TRUE(Logged(name + ":  Canceled."));
  PlayFor(30);
  EXPECT_EQ(FindMissionOfType(kMissionRiot), -1);
}

}  // namespace
