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
  WinsOverChance([&] {
    int32_t id = -1;
    ASSERT_NO_FATAL_FAILURE(PickUpATransport(id));
    const std::string name = GetMission(id)->name;
    const int32_t people = MissionCount(*GetMission(id), kPlaced);
    HeliRec& heli = Heli();
    EXPECT_EQ(heli.cabin.Count(), people);
    ASSERT_NO_FATAL_FAILURE(DeliverPassengers(id));
    ExpectWon(id);
    EXPECT_EQ(MissionCount(*LastSeen(id), kTransported), people);
    EXPECT_TRUE(Logged(name + ":  Person Transport Inc Money!  30 Dollars"));
    EXPECT_EQ(heli.cabin.Count(), 0);
  });
}

}  // namespace
