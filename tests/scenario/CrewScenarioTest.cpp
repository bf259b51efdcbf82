#include <cstdint>
#include <string>

#include "game/people/PeopleServices.h"
#include "game/traffic/autos/Auto.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/traffic/services/EmergencyVehicle.h"
#include "game/traffic/services/ServiceVehicles.h"
#include "scenario/ScenarioGame.h"

// An ambulance sent to the player on foot, five times in a row, with the people's own
// paramedic: it waits at the kerb while the paramedic is out, and leaves within a few
// seconds once the paramedic is back aboard.
namespace crew_scenario_test {

constexpr double kLongestDrive = 400;  // seconds
constexpr double kLongestStop = 240;
constexpr double kFewSeconds = 3;
constexpr int32_t kJobs = 5;

class CrewScenario : public ScenarioGame {
protected:
  // The ambulance the last dispatch sent, or null.
  static EmergencyVehicle* SentAmbulance() {
    for (Auto* car : gKindTables[kKindAmbulance]) {
      auto* ambulance = static_cast<EmergencyVehicle*>(car);
      if (ambulance && ambulance->IsPlaced() && ambulance->speedState == kStateToScene) return ambulance;
    }
    return nullptr;
  }
};

TEST_F(CrewScenario, AnAmbulanceWaitsForItsParamedicFiveJobsInARow) {
  StartUserGame();
  const int32_t x = P3PersonAvatarCellX(), y = P3PersonAvatarCellY();
  ASSERT_GE(x, 0);
  for (int32_t job = 1; job <= kJobs; ++job) {
    SCOPED_TRACE("job " + std::to_string(job));
    P3DispatchEmergencyVehicle(2, 4, x, y);
    EmergencyVehicle* ambulance = SentAmbulance();
    ASSERT_NE(ambulance, nullptr);
    ASSERT_TRUE(Until([&] { return ambulance->speedState != kStateToScene; }, kLongestDrive));
    ASSERT_EQ(ambulance->speedState, kStateAtScene) << "no paramedic got out";
    // The paramedic treats whoever needs it, then walks back and tells the ambulance.
    ASSERT_TRUE(Until([&] { return ambulance->pendingTarget != 0 || !ambulance->IsPlaced(); }, kLongestStop));
    ASSERT_TRUE(ambulance->IsPlaced()) << "it left without its paramedic";
    EXPECT_EQ(ambulance->pendingValue, 1) << "the paramedic did not make it back";
    EXPECT_TRUE(Until([&] { return !ambulance->IsPlaced(); }, kFewSeconds)) << "it stood on with its paramedic aboard";
    PlayFor(1);
  }
  EXPECT_TRUE(boxes.empty()) << boxes.front();
}

}  // namespace crew_scenario_test
