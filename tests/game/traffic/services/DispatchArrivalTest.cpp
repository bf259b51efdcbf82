#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drovane/base/GameRandom.h"
#include "game/traffic/DefaultCityTraffic.h"
#include "game/traffic/TrafficWorld.h"
#include "game/camera/Camera.h"
#include "game/missions/MissionTable.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/traffic/services/EmergencyVehicle.h"
#include "game/traffic/services/ServiceVehicles.h"
#include "game/world/ViewDepth.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldInit.h"
#include "game/world/WorldTick.h"

// Service vehicles sent into the traffic of the default city reach their scenes: each stops at
// the kerb within two tiles of its scene's road tile (the fire truck on it), whatever its own
// siren pulled over there.
namespace dispatch_arrival_test {

constexpr int kFramesPerSecond = 10;
constexpr int kDispatches = 50;
constexpr int kKerbReach = 2;  // tiles
constexpr int kLongestDrive = 400 * kFramesPerSecond;
constexpr Fixedpoint kHeldBack = 30000 * kFixedOne;

// The scene where cars pulled over by the vehicle's own siren used to take the whole kerb.
constexpr int kCrowdedX = 12, kCrowdedY = 40;

// The viewer 300.0 above the tile, looking north: the traffic is placed around it.
void ViewTile(int x, int y) {
  const Vec3 eye{(x * 64 - 8192 + 32) * kFixedOne, 300 * kFixedOne, (8192 - y * 64 - 32) * kFixedOne};
  SetViewerPose(eye, 0, 0);
}

// One world step with the city's own mission generator held back.
void Step() {
  MissionCountdown() = kHeldBack;
  WorldTick();
}

uint16_t Packed(GridLoc tile) { return static_cast<uint16_t>(tile.x | tile.y << 8); }

class DispatchArrival : public DefaultCityTraffic {
protected:
  DispatchArrival() { InstallPeopleServices(&crews); }
  ~DispatchArrival() override { InstallPeopleServices(nullptr); }

  static void Run(int frames) {
    for (int i = 0; i < frames; ++i) Step();
  }
  // The vehicle of the kind table that the last dispatch sent.
  static EmergencyVehicle* Sent(ServiceKind kind) {
    for (Auto* car : gKindTables[kind]) {
      auto* vehicle = static_cast<EmergencyVehicle*>(car);
      if (vehicle && vehicle->IsPlaced() && vehicle->speedState == kStateToScene) return vehicle;
    }
    return nullptr;
  }

  PeopleRecorder crews;  // every crew gets out
};

struct Arrival {
  bool stopped = false;
  int tilesOff = 0;
};

// Drives the vehicle until it is done with the way to its scene; where it stopped.
Arrival DriveToScene(EmergencyVehicle& vehicle) {
  for (int frame = 0; frame < kLongestDrive && vehicle.speedState == kStateToScene; ++frame) Step();
  Arrival arrival;
  arrival.stopped = vehicle.speedState != kStateToScene;
  arrival.tilesOff = P3TileDistance(Packed(vehicle.goal.gridLoc), Packed(vehicle.iconTile));
  return arrival;
}

TEST_F(DispatchArrival, FiftyDispatchesIntoTheTrafficAllReachTheirScenes) {
  GameSeedRand(74);
  // The traffic alone meets the dispatches: no mission of the city's own, whatever a test
  // before left running.
  MissionReset();
  FrameStep = kFixedOne / kFramesPerSecond;
  ViewTile(kCrowdedX, kCrowdedY);
  ASSERT_TRUE(SetViewDepth(kDefaultViewDepth));
  ASSERT_EQ(WorldInit(), 1);
  const ServiceKind kinds[] = {kKindAmbulance, kKindPoliceCar, kKindFireTruck};
  const int32_t requests[] = {2, 4, 1};  // the dispatch kinds of the three
  int sent = 0, arrived = 0;
  std::vector<std::string> missed;
  for (int i = 0; sent < kDispatches && i < 4 * kDispatches; ++i) {
    const int x = i == 0 ? kCrowdedX : (17 + 37 * i) % kCitySize;
    const int y = i == 0 ? kCrowdedY : (29 + 53 * i) % kCitySize;
    const size_t k = static_cast<size_t>(i) % 3;
    ViewTile(x, y);
    Run(20 * kFramesPerSecond);  // the traffic fills in around the viewer
    P3DispatchEmergencyVehicle(requests[k], 4, x, y);
    EmergencyVehicle* vehicle = Sent(kinds[k]);
    if (!vehicle) continue;  // no road reaches the tile: the request was refused
    ++sent;
    const Arrival arrival = DriveToScene(*vehicle);
    const bool reached = arrival.stopped && arrival.tilesOff <= (kinds[k] == kKindFireTruck ? 0 : kKerbReach);
    arrived += reached;
    if (!reached) {
      missed.push_back("(" + std::to_string(x) + ", " + std::to_string(y) + ") " +
                       (arrival.stopped ? std::to_string(arrival.tilesOff) + " tiles off" : "still driving"));
    }
    // Its crew comes back aboard and it goes.
    if (vehicle->IsPlaced()) P3AutoSetPendingTarget(vehicle->dyObj.ownerIndex, 1);
    for (int frame = 0; frame < 30 * kFramesPerSecond && vehicle->IsPlaced(); ++frame) Step();
    EXPECT_FALSE(vehicle->IsPlaced()) << "the vehicle sent to (" << x << ", " << y << ") stayed";
  }
  ASSERT_EQ(sent, kDispatches);
  EXPECT_EQ(arrived, kDispatches) << "missed: " << testing::PrintToString(missed);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace dispatch_arrival_test
