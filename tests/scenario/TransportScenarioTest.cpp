#include <string>

#include "game/city/CitySites.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "scenario/MissionPlays.h"

namespace {

constexpr uint32_t kTransported = 17;
constexpr uint32_t kPlaced = 15;

class TransportScenario : public MissionPlays {};

// People wait to be taken across the city: the player lands beside them, they climb
// aboard, and the player flies them to their destination and lands there.
TEST_F(TransportScenario, ThePassengersBoardAndAreLandedAtTheirDestination) {
  StartUserGame();
  const int32_t id = StartMissionNear(kMissionTransport, gCitySites.start.x + 2, gCitySites.start.y + 2);
  ASSERT_GE(id, 0);
  const std::string name = GetMission(id)->name;
  const int32_t people = MissionCount(*GetMission(id), kPlaced);
  BoardAt(gCitySites.start.x, gCitySites.start.y);
  HeliRec& heli = Heli();
  ASSERT_NO_FATAL_FAILURE(PickUpPassengers(id));
  EXPECT_EQ(heli.cabin.Count(), people);
  ASSERT_NO_FATAL_FAILURE(DeliverPassengers(id));
  ExpectWon(id);
  EXPECT_EQ(MissionCount(*LastSeen(id), kTransported), people);
  EXPECT_TRUE(Logged(name + ":  Person Transport Inc Money!  30 Dollars"));
  EXPECT_EQ(heli.cabin.Count(), 0);
}

}  // namespace
