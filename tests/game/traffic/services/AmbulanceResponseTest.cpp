// How long an ambulance takes to reach the player, sent from the default city's hospitals to
// streets spread over the whole city, one job at a time, through the traffic of the city
// around the helicopter waiting at the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Drovane/base/GameRandom.h"
#include "game/camera/Camera.h"
#include "game/city/CityArrays.h"
#include "game/city/CityStart.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/traffic/services/EmergencyVehicle.h"
#include "game/traffic/services/ServiceVehicles.h"
#include "game/world/DataSetWorld.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldInit.h"
#include "game/world/WorldTick.h"

namespace ambulance_response_test {

constexpr int kStepsPerSecond = 10;  // the game's frames in the scenarios
constexpr int kDispatches = 50;
constexpr int kLongestWait = 400;  // seconds; a job not reached by then counts as this long
constexpr uint32_t kStraightNorthSouth = 29;
constexpr uint32_t kStraightEastWest = 30;

struct Tile {
  int x, y;
};

uint32_t IdAt(int x, int y) { return x < 0 || y < 0 || x >= kCitySize || y >= kCitySize ? 0 : CityTileId(*gCityArrays, x, y); }

// Straight streets with straight pieces before and after, where a vehicle always finds room
// to pull over, drawn at random over the whole city.
std::vector<Tile> Scenes() {
  std::vector<Tile> streets;
  for (int x = 0; x < kCitySize; ++x) {
    for (int y = 0; y < kCitySize; ++y) {
      const uint32_t id = IdAt(x, y);
      const bool northSouth = id == kStraightNorthSouth && IdAt(x, y - 1) == id && IdAt(x, y + 1) == id;
      const bool eastWest = id == kStraightEastWest && IdAt(x - 1, y) == id && IdAt(x + 1, y) == id;
      if (northSouth || eastWest) streets.push_back({x, y});
    }
  }
  std::vector<Tile> scenes;
  for (int i = 0; i < kDispatches && !streets.empty(); ++i)
    scenes.push_back(streets[static_cast<size_t>(GameRand()) * 7 % streets.size()]);
  return scenes;
}

// The helicopter hangs over the scene: the city's traffic lives around it.
void ViewFrom(const Tile& tile) {
  const Vec3 eye{(tile.x * 64 - 8192 + 32) * kFixedOne, 300 * kFixedOne, (8192 - tile.y * 64 - 32) * kFixedOne};
  SetViewerPose(eye, 0, 0);
}

EmergencyVehicle* AmbulanceOnTheWay() {
  for (Auto* car : gKindTables[kKindAmbulance]) {
    auto* ambulance = static_cast<EmergencyVehicle*>(car);
    if (ambulance && ambulance->IsPlaced() && ambulance->speedState == kStateToScene) return ambulance;
  }
  return nullptr;
}

// Seconds from the call until the ambulance pulls over at the scene.
int SecondsToArrive(const Tile& scene) {
  ViewFrom(scene);
  if (P3AmbulanceDispatch(2, kStateToScene, scene.x, scene.y) != 1) return kLongestWait;
  EmergencyVehicle* ambulance = AmbulanceOnTheWay();
  if (!ambulance) return kLongestWait;
  int step = 0;
  for (; step < kLongestWait * kStepsPerSecond && ambulance->speedState == kStateToScene; ++step) WorldTick();
  // The job is done: back to its station for the next call.
  if (ambulance->IsPlaced()) ambulance->LeaveRoad();
  ambulance->UnlinkIcon();
  ambulance->speedState = kStateHome;
  return step / kStepsPerSecond;
}

class AmbulanceResponse : public DataSetWorld {};

TEST_F(AmbulanceResponse, HalfOfTheCallsAcrossTheCityAreReachedWithinAMinute) {
  GameSeedRand(74);
  ASSERT_EQ(WorldInit(), 1);
  FrameStep = kFixedOne / kStepsPerSecond;
  // A minute of traffic first, as a game that has run a while.
  ViewFrom({64, 64});
  for (int step = 0; step < 60 * kStepsPerSecond; ++step) WorldTick();
  std::vector<int> seconds;
  for (const Tile& scene : Scenes()) seconds.push_back(SecondsToArrive(scene));
  ASSERT_EQ(seconds.size(), static_cast<size_t>(kDispatches));
  std::vector<int> sorted = seconds;
  std::sort(sorted.begin(), sorted.end());
  std::string arrivals;
  for (int s : seconds) arrivals += " " + std::to_string(s);
  EXPECT_LT(sorted[kDispatches / 2], 60) << "arrivals in seconds:" << arrivals;
}

}  // namespace ambulance_response_test
