#include <string>

#include "game/city/CellMap.h"
#include "game/city/CitySites.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "scenario/ScenarioGame.h"

namespace {

constexpr uint32_t kTransported = 17;
constexpr uint32_t kPlaced = 15;

class TransportScenario : public ScenarioGame {};

// People wait to be taken across the city: the player lands beside them, they climb
// aboard, and the player flies them to their destination and lands there.
TEST_F(TransportScenario, ThePassengersBoardAndAreLandedAtTheirDestination) {
  StartUserGame();
  const int32_t id = StartMissionNear(kMissionTransport, gCitySites.start.x + 2, gCitySites.start.y + 2);
  ASSERT_GE(id, 0);
  const MissionRec& mission = *GetMission(id);
  const std::string name = mission.name;
  const int32_t people = MissionCount(mission, kPlaced);
  const int32_t destX = mission.destX, destY = mission.destY;
  ASSERT_GT(people, 0);
  BoardAt(gCitySites.start.x, gCitySites.start.y);
  HeliRec& heli = Heli();
  ASSERT_TRUE(FlyToHeight(120 * kFixedOne));
  ASSERT_TRUE(FlyToTile(mission.placeX, mission.placeY, 24 * kFixedOne));
  ASSERT_TRUE(LandOnTile(mission.placeX, mission.placeY)) << HeliSummary();
  ASSERT_TRUE(Until([&] { return GetMission(id) == nullptr || MissionCount(*GetMission(id), kPickedUp) >= people; }, 900))
      << "they boarded";
  EXPECT_EQ(heli.cabin.Count(), people);
  ASSERT_TRUE(FlyToHeight(120 * kFixedOne));
  ASSERT_TRUE(FlyToTile(destX, destY, 24 * kFixedOne, 3000));
  ASSERT_TRUE(LandOnTile(destX, destY)) << HeliSummary();
  ASSERT_TRUE(Until([&] { return GetMission(id) == nullptr; }, 600)) << "they got off";
  ExpectWon(id);
  EXPECT_EQ(MissionCount(*LastSeen(id), kTransported), people);
  EXPECT_TRUE(Logged(name + ":  Person Transport Inc Money!  30 Dollars"));
  EXPECT_EQ(heli.cabin.Count(), 0);
}

}  // namespace
