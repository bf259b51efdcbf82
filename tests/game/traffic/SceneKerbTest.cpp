#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServiceWorld.h"
#include "game/city/CellMap.h"
#include "game/traffic/RoadDirections.h"
#include "game/traffic/ServiceVehicles.h"

// A vehicle sent to the middle road's (45, 40) whose kerb there is taken by cars standing at
// it (as its own siren pulls them over) stops at the next free place within two tiles, or
// comes round the block; it never drives off with its siren on.
namespace scene_kerb_test {

constexpr int kFramesPerSecond = 30;
constexpr int kSceneX = 45, kSceneY = 40;

uint16_t Packed(GridLoc tile) { return static_cast<uint16_t>(tile.x | tile.y << 8); }

class SceneKerb : public ServiceWorld, public testing::WithParamInterface<ServiceKind> {
protected:
  EmergencyVehicle& Vehicle() { return static_cast<EmergencyVehicle&>(*gKindTables[GetParam()][0]); }
  bool Send() {
    return GetParam() == kKindAmbulance ? P3AmbulanceDispatch(2, 4, kSceneX, kSceneY) == 1
                                        : P3PoliceDispatch(4, 4, kSceneX, kSceneY) == 1;
  }
  // A civilian car standing at the kerb of each tile of the middle road from x0 to x1; the
  // test never ticks them, so they stand there until taken away.
  void TakeKerb(int x0, int x1) {
    for (int x = x0; x <= x1; ++x) {
      Auto& car = Car(static_cast<int>(standing.size()));
      Place(car, x, kSceneY, 1);
      car.flags |= kAutoStopped;
      car.speed = 0;
      standing.push_back(&car);
    }
  }
  void FreeKerb() {
    for (Auto* car : standing) car->Unplace();
    standing.clear();
  }
  int TilesFromScene() { return P3TileDistance(Packed(Vehicle().goal.gridLoc), Packed({kSceneX, kSceneY})); }

  std::vector<Auto*> standing;
};

TEST_P(SceneKerb, ATakenKerbAtTheSceneSendsItToTheNextFreePlace) {
  StartWithStations();
  TakeKerb(kSceneX, kSceneX);
  ASSERT_TRUE(Send());
  EmergencyVehicle& car = Vehicle();
  ASSERT_TRUE(RunUntil(car, 3000, [&] { return car.speedState != kStateToScene; }));
  EXPECT_GT(TilesFromScene(), 0);
  EXPECT_LE(TilesFromScene(), 2);
  EXPECT_TRUE(car.flags & (kAutoPullingOver | kAutoStopped));
  EXPECT_FALSE(car.flags & kAutoArrived);
  EXPECT_TRUE(assertions.empty());
}

TEST_P(SceneKerb, WithNoFreePlaceNearItComesRoundTheBlockUntilOneIsFree) {
  StartWithStations();
  TakeKerb(kSceneX - 2, kSceneX + 2);
  ASSERT_TRUE(Send());
  EmergencyVehicle& car = Vehicle();
  // Once at the scene it passes it, goes on to the next junction or dead end and comes back,
  // again and again, never far from the scene.
  int passes = 0, farthest = 0;
  bool onScene = false;
  for (int frame = 0; frame < 120 * kFramesPerSecond; ++frame) {
    car.Tick();
    ASSERT_EQ(car.speedState, kStateToScene) << "frame " << frame;
    const bool now = car.OnIconTile();
    passes += now && !onScene;
    onScene = now;
    if (passes > 0) farthest = std::max(farthest, TilesFromScene());
  }
  EXPECT_GE(passes, 2);
  EXPECT_LE(farthest, 5);
  FreeKerb();
  ASSERT_TRUE(RunUntil(car, 60 * kFramesPerSecond, [&] { return car.speedState != kStateToScene; }));
  EXPECT_LE(TilesFromScene(), 2);
  EXPECT_TRUE(assertions.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, SceneKerb, testing::Values(kKindAmbulance, kKindPoliceCar),
                         [](const testing::TestParamInfo<ServiceKind>& info) {
                           return std::string(info.param == kKindAmbulance ? "Ambulance" : "PoliceCar");
                         });

// Held on its scene's own road by a jam standing in its lane before the scene, a sent vehicle
// turns back after half a minute and comes to the scene from that road's far end, round the
// ring, instead of driving into the jam again from the same end.
class TurnedBackOnTheScenesRoad : public ServiceWorld {};

TEST_F(TurnedBackOnTheScenesRoad, ComesToTheSceneFromTheRoadsFarEnd) {
  Building(47, 41, kHospital);
  StartRing();
  P3CreateStationLists();
  // On the ring's north road, between its junction at (43, 40) and the bend down to the one at
  // (46, 43): the vehicle comes to it from the bend's end.
  constexpr GridLoc kScene{44, 40};
  Auto& jammed = Car(0);
  Place(jammed, kScene.x, kScene.y, 3);
  jammed.flags |= kAutoJammed;
  Ambulance& car = FirstAmbulance();
  Place(car, 46, 41, 0);
  car.speedState = kStateToScene;
  car.iconTile = kScene;
  ASSERT_TRUE(car.RouteTo(kScene));
  int turnedBack = 0;
  int previousHeading = car.goal.heading;
  const bool arrived = RunUntil(car, 150 * kFramesPerSecond, [&] {
    turnedBack += car.goal.heading != previousHeading && SameTileOf(car.goal.gridLoc, 45, 40);
    previousHeading = car.goal.heading;
    return car.OnIconTile();
  });
  EXPECT_TRUE(arrived) << "at " << int{car.goal.gridLoc.x} << ", " << int{car.goal.gridLoc.y} << " after turning back "
                       << turnedBack << " times";
  EXPECT_EQ(car.goal.heading, 1) << "came from the west";
  EXPECT_TRUE(assertions.empty());
}

// Held in a junction by a jam standing on the road it leads out of, a sent vehicle turns back
// out of the junction after half a minute; its new route keeps off that road and comes to the
// scene on it from the road's far end, instead of coming round the block into the junction
// and the jam again.
class TurnedBackInAJunction : public ServiceWorld {};

TEST_F(TurnedBackInAJunction, KeepsOffTheRoadItWasHeldOn) {
  Building(47, 41, kHospital);
  StartRing();
  P3CreateStationLists();
  // On the ring's middle N-S road, south of its crossing at (43, 43); the jam stands in the
  // southbound lane there.
  constexpr GridLoc kScene{43, 44};
  Auto& jammed = Car(0);
  Place(jammed, kScene.x, kScene.y, 2);
  jammed.flags |= kAutoJammed;
  Ambulance& car = FirstAmbulance();
  Place(car, 43, 42, 2);
  car.speedState = kStateToScene;
  car.iconTile = kScene;
  ASSERT_TRUE(car.RouteTo(kScene));
  int heldInTheJunction = 0;
  bool wasHeld = false;
  const bool arrived = RunUntil(car, 150 * kFramesPerSecond, [&] {
    const bool held = car.waitTime > 0 && SameTileOf(car.goal.gridLoc, 43, 43);
    heldInTheJunction += held && !wasHeld;
    wasHeld = held;
    return car.OnIconTile();
  });
  EXPECT_TRUE(arrived) << "at " << int{car.goal.gridLoc.x} << ", " << int{car.goal.gridLoc.y} << " after being held "
                       << heldInTheJunction << " times in the junction";
  EXPECT_EQ(heldInTheJunction, 1);
  EXPECT_EQ(car.goal.heading, 0) << "came from the south";
  EXPECT_TRUE(assertions.empty());
}

// A fire truck works at its scene for as long as the fire burns: it stands at the kerb there,
// and a car coming up behind it in its lane, another service vehicle as well, drives on past.
class FireTruckAtItsScene : public ServiceWorld {};

TEST_F(FireTruckAtItsScene, StandsAtTheKerbAndLetsTheCarBehindItPass) {
  StartWithStations();
  constexpr GridLoc kScene{46, 41};
  CellOfTile(kScene.x, kScene.y)->flags |= kCellBurning;
  Thing(kDyobjBurning, CellCentre(kScene.x, kScene.y));
  ASSERT_EQ(P3FireTruckDispatch(1, 4, kScene.x, kScene.y), 1);
  auto& truck = static_cast<EmergencyVehicle&>(*gKindTables[kKindFireTruck][0]);
  ASSERT_TRUE(RunUntil(truck, 3000, [&] { return truck.speedState != kStateToScene; }));
  ASSERT_EQ(truck.speedState, kStateAtScene);
  EXPECT_TRUE(truck.OnIconTile());
  EXPECT_TRUE(truck.flags & kAutoStopped);

  const GridLoc at = truck.goal.gridLoc;
  const int heading = truck.goal.heading & 3;
  Auto& car = Car(0);
  Place(car, at.x - kTileStepX[heading], at.y - kTileStepY[heading], heading);
  bool passed = false;
  for (int frame = 0; frame < 20 * kFramesPerSecond && !passed; ++frame) {
    car.Tick();
    truck.Tick();
    passed = !SameTileOf(car.goal.gridLoc, at.x - kTileStepX[heading], at.y - kTileStepY[heading]) &&
             !SameTileOf(car.goal.gridLoc, at.x, at.y);
  }
  EXPECT_TRUE(passed) << "the car waits " << car.waitTime / 65536.0 << " s at " << int{car.goal.gridLoc.x} << ", "
                      << int{car.goal.gridLoc.y};
  EXPECT_EQ(truck.speedState, kStateAtScene);
  EXPECT_TRUE(assertions.empty());
}

}  // namespace scene_kerb_test
