#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/city/CellMap.h"
#include "game/traffic/ServiceWorld.h"
#include "game/traffic/roads/RoadDirections.h"
#include "game/traffic/services/ServiceVehicles.h"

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

// Held by a jam standing in its lane before its scene, or by a person who stays there (a
// crowd at its scene stands as long as its mission lasts), a sent vehicle would never reach
// its scene: it turns back after half a minute and comes to the scene from the far end of the
// road the jam stands on, round the ring, instead of driving into the jam again from the same
// end: held on the scene's own road between two junctions, or in a junction whose road out
// the jam stands on (the new route keeps off that road, not only off the way back into the
// junction).
struct JamCase {
  const char* name;
  bool person;  // a person stands where the jammed car would
  GridLoc scene;  // the jam stands on it
  int jamHeading;
  GridLoc start;
  int startHeading;
  int arrivalHeading;
};

class TurnedBackFromAJam : public ServiceWorld, public testing::WithParamInterface<JamCase> {};

TEST_P(TurnedBackFromAJam, ComesToTheSceneFromTheJamsRoadsFarEnd) {
  const JamCase& jam = GetParam();
  Building(47, 41, kHospital);
  StartRing();
  P3CreateStationLists();
  Auto& jammed = Car(0);
  Place(jammed, jam.scene.x, jam.scene.y, jam.jamHeading);
  if (jam.person) {
    const Vec3 at = jammed.dyObj.position;
    jammed.Unplace();
    Thing(kDyobjPerson, at);
  } else {
    jammed.flags |= kAutoJammed;
  }
  Ambulance& car = FirstAmbulance();
  Place(car, jam.start.x, jam.start.y, jam.startHeading);
  car.speedState = kStateToScene;
  car.iconTile = jam.scene;
  ASSERT_TRUE(car.RouteTo(jam.scene));
  int timesHeld = 0;
  bool wasHeld = false;
  const bool arrived = RunUntil(car, 150 * kFramesPerSecond, [&] {
    const bool held = car.waitTime > 0;
    timesHeld += held && !wasHeld;
    wasHeld = held;
    return car.OnIconTile();
  });
  EXPECT_TRUE(arrived) << "at " << int{car.goal.gridLoc.x} << ", " << int{car.goal.gridLoc.y} << " after being held "
                       << timesHeld << " times";
  EXPECT_EQ(timesHeld, 1);
  EXPECT_EQ(car.goal.heading, jam.arrivalHeading);
  EXPECT_TRUE(assertions.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ring, TurnedBackFromAJam,
    testing::Values(
        // The ring's north road, between its junction at (43, 40) and the bend down to the one
        // at (46, 43): come to from the west.
        JamCase{"OnTheScenesRoad", false, {44, 40}, 3, {46, 41}, 0, 1},
        JamCase{"APersonOnTheScenesRoad", true, {44, 40}, 3, {46, 41}, 0, 1},
        // The middle N-S road south of its crossing at (43, 43), held in the crossing: come to
        // from the south.
        JamCase{"InTheJunctionBeforeIt", false, {43, 44}, 2, {43, 42}, 2, 0}),
    [](const testing::TestParamInfo<JamCase>& info) { return std::string(info.param.name); });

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
