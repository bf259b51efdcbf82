#include <gtest/gtest.h>

#include <vector>

#include "game/city/CellMap.h"
#include "game/traffic/ServiceWorld.h"
#include "game/traffic/roads/RoadGraph.h"
#include "game/traffic/services/DispatchFailSound.h"
#include "game/traffic/services/ServiceVehicles.h"
#include "game/traffic/services/SirenSounds.h"
#include "game/traffic/services/StationDispatch.h"
#include "game/world/ViewDepth.h"
#include "pel3d/bodies/Body.h"

namespace {

struct StationCase {
  const char* name;
  int x, y;  // the building's first tile
  bool found;
  int access;
  GridLoc road;
};

class StationBuilder : public ServiceWorld, public testing::WithParamInterface<std::vector<StationCase>> {};

bool SameTile(GridLoc a, GridLoc b) { return a.x == b.x && a.y == b.y; }

}  // namespace

// The hospitals of the grid, listed by their first row, then their column; the road tile
// first tried lies (cx + cy) mod 4 ways round from north.
TEST_P(StationBuilder, ListsTheStationsThatReachARoad) {
  for (const StationCase& c : GetParam()) Building(c.x, c.y, kHospital);
  StartGrid();
  P3CreateStationLists();
  ASSERT_NE(gAmbulanceList, nullptr);
  std::vector<StationCase> expected;
  for (const StationCase& c : GetParam()) {
    if (c.found) expected.push_back(c);
  }
  ASSERT_EQ(gAmbulanceList->stationList.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const StationRecord& station = gAmbulanceList->stationList[i];
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(station.centre.x, expected[i].x + 1);
    EXPECT_EQ(station.centre.y, expected[i].y + 1);
    EXPECT_EQ(station.accessDirection, expected[i].access);
    EXPECT_TRUE(SameTile(station.road, expected[i].road));
    EXPECT_NE(station.stationGoal1.pRGV, nullptr);
    EXPECT_EQ(station.quanVehiclesDispatched, 0);
  }
  EXPECT_TRUE(gPoliceList->stationList.empty());
  EXPECT_TRUE(gFireList->stationList.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Grid, StationBuilder,
    testing::Values(std::vector<StationCase>{
        // In the list's order: rows 22, 31, 35 (x 37 before x 41).
        {"row 22", 41, 22, true, 3, {40, 23}},
        {"row 31, north to the road", 37, 31, true, 0, {38, 30}},
        {"row 35, west of the road", 37, 35, true, 1, {40, 36}},
        {"row 35, east of the road", 41, 35, true, 3, {40, 36}},
        {"no road two out", 43, 44, false, 0, {}},
        {"at the map's east edge", 126, 10, false, 0, {}},
        {"in the map's corner", 126, 126, false, 0, {}},
    }),
    [](const testing::TestParamInfo<std::vector<StationCase>>&) { return std::string("Hospitals"); });

class Dispatch : public ServiceWorld {
protected:
  int32_t SendAmbulance(int x, int y, int state = 4) { return P3AmbulanceDispatch(2, state, x, y); }
  static int BlipsOf(int32_t owner) {
    int count = 0;
    for (const MapBlip& blip : MapBlips()) count += blip.owner == owner;
    return count;
  }
};

TEST_F(Dispatch, SendsTheNearestStationsVehicleAlongTheRoute) {
  StartWithStations();
  const int failures = DispatchFailures();
  ASSERT_EQ(SendAmbulance(45, 40), 1);  // on the middle E-W road
  Ambulance& car = FirstAmbulance();
  EXPECT_TRUE(car.IsPlaced());
  EXPECT_EQ(car.speedState, kStateToScene);
  EXPECT_EQ(car.dispatchKind, 2);
  EXPECT_EQ(gAmbulanceList->stationList[0].quanVehiclesDispatched, 1);
  EXPECT_TRUE(SameTile(car.homeTile, {40, 36}));
  EXPECT_TRUE(SameTile(car.iconTile, {45, 40}));
  EXPECT_TRUE(SameTile(car.goal.gridLoc, {40, 36}));
  // Down its own road to the junction (index 1 passed the first edge), then east.
  EXPECT_EQ(car.goal.heading, 2);
  ASSERT_EQ(car.path.length, 2);
  EXPECT_EQ(car.path.dispatchPathIndex, 1);
  EXPECT_EQ(car.path.directions[0], 2);
  EXPECT_EQ(car.path.directions[1], 1);
  EXPECT_TRUE(InCellOf(car.dispatchIcon, {45, 40}));
  EXPECT_TRUE(LinkedOnceIntoItsCell(car));
  EXPECT_EQ(BlipsOf(car.dyObj.ownerIndex), 1);
  EXPECT_EQ(DispatchFailures(), failures);
}

TEST_F(Dispatch, AnAmbulanceDoesItsWholeJobAndGivesItselfBack) {
  StartWithStations();
  ASSERT_EQ(SendAmbulance(45, 40), 1);
  Ambulance& car = FirstAmbulance();
  ASSERT_TRUE(RunUntil(car, 3000, [&] { return car.speedState != kStateToScene; }));
  EXPECT_TRUE(SameTile(car.goal.gridLoc, {45, 40}));
  ASSERT_EQ(car.speedState, kStateAtScene);
  ASSERT_FALSE(people.offers.empty());
  EXPECT_EQ(people.offers[0].type, 12);
  EXPECT_EQ(people.offers[0].kind, 5);
  EXPECT_FALSE(car.IconLinked());
  EXPECT_EQ(car.exitTime, 240 * kFixedOne);
  // The crew is out and does not answer: the ambulance waits for it until its stop time is
  // up, then leaves.
  ASSERT_FALSE(RunUntil(car, 200, [&] { return car.speedState != kStateAtScene || !car.IsPlaced(); }));
  car.exitTime = kFixedOne / 60;
  ASSERT_TRUE(RunUntil(car, 10, [&] { return !car.IsPlaced(); }));
  EXPECT_EQ(car.speedState, kStateHome);
  EXPECT_EQ(gAmbulanceList->stationList[0].quanVehiclesDispatched, 0);
  EXPECT_EQ(BlipsOf(car.dyObj.ownerIndex), 0);
}

TEST_F(Dispatch, AFireTruckFindingNoFireGoesHome) {
  StartWithStations();
  ASSERT_EQ(P3FireTruckDispatch(1, 4, 46, 41), 1);
  FireTruck& truck = FirstFireTruck();
  ASSERT_TRUE(RunUntil(truck, 3000, [&] { return truck.speedState != kStateToScene; }));
  EXPECT_EQ(truck.speedState, kStateHome);
  EXPECT_FALSE(truck.IsPlaced());
  EXPECT_EQ(truck.dispatchKind, 0);
  EXPECT_EQ(gFireList->stationList[0].quanVehiclesDispatched, 0);
  EXPECT_TRUE(people.offers.empty());
}

// A fire beside the scene: the truck stops there, sprays while it burns, and once it is out
// finds no other, takes its crew back aboard and goes home; its station counts it out once
// and back once.
TEST_F(Dispatch, AFireTruckSpraysTheFireUntilItIsOutThenGoesHome) {
  StartWithStations();
  CellOfTile(46, 41)->flags |= kCellBurning;
  dyobj& wreck = Thing(kDyobjBurning, CellCentre(46, 41));
  ASSERT_EQ(P3FireTruckDispatch(1, 4, 46, 41), 1);
  FireTruck& truck = FirstFireTruck();
  const int& out = gFireList->stationList[0].quanVehiclesDispatched;
  std::vector<int> counts{out};
  const auto tick = [&] {
    truck.Tick();
    if (out != counts.back()) counts.push_back(out);
  };
  for (int frame = 0; frame < 3000 && truck.speedState == kStateToScene; ++frame) tick();
  ASSERT_EQ(truck.speedState, kStateAtScene);
  EXPECT_TRUE(SameTile(truck.goal.gridLoc, {46, 40}));
  EXPECT_EQ(truck.currentDyObjFire, &wreck);
  ASSERT_FALSE(people.offers.empty());
  EXPECT_EQ(people.offers[0].type, 13);
  EXPECT_EQ(people.offers[0].kind, 9);
  EXPECT_FALSE(truck.IconLinked());
  // It keeps at it while the wreck burns, looking again now and then and finding it again.
  for (int frame = 0; frame < 100; ++frame) {
    gSirenDistances[kSirenSpray] = 1920 * kFixedOne;
    tick();
    ASSERT_EQ(truck.speedState, kStateAtScene) << "frame " << frame;
    EXPECT_LT(gSirenDistances[kSirenSpray], 1920 * kFixedOne);
  }
  EXPECT_TRUE(truck.IsPlaced());
  wreck.flags &= ~kDyobjBurning;
  // The fire is out: the truck waits for its firefighter to tell it it is beside it.
  for (int frame = 0; frame < 10; ++frame) tick();
  ASSERT_TRUE(truck.IsPlaced());
  ASSERT_EQ(P3AutoSetPendingTarget(truck.dyObj.ownerIndex, 1), 1);
  for (int frame = 0; frame < 10 && truck.IsPlaced(); ++frame) tick();
  EXPECT_FALSE(truck.IsPlaced());
  EXPECT_EQ(truck.speedState, kStateHome);
  EXPECT_EQ(truck.dispatchKind, 0);
  EXPECT_EQ(BlipsOf(truck.dyObj.ownerIndex), 0);
  for (int frame = 0; frame < 10; ++frame) tick();
  EXPECT_EQ(counts, (std::vector<int>{1, 0}));
  EXPECT_TRUE(assertions.empty());
}

// The nearest road tile to the scene lies on a stretch that reaches no junction either way:
// nothing could drive there, so the next nearest road tile is the destination.
TEST_F(Dispatch, ADeadStretchNearestTheSceneGivesWayToTheNextRoadTile) {
  for (int x = 39; x <= 41; ++x) city->auxPtr1[x][62] = 30;
  StartWithStations();
  RoadGoal goal1, goal2, passed;
  gRoadGraph.GoalsForTile({40, 62}, {40, 62}, goal1, goal2, passed);
  ASSERT_EQ(goal1.pRGV, nullptr);
  const int failures = DispatchFailures();
  ASSERT_EQ(SendAmbulance(40, 63), 1);
  Ambulance& car = FirstAmbulance();
  EXPECT_TRUE(SameTile(car.iconTile, {40, 60}));
  EXPECT_TRUE(InCellOf(car.dispatchIcon, {40, 60}));
  EXPECT_EQ(DispatchFailures(), failures);
  ASSERT_TRUE(RunUntil(car, 3000, [&] { return car.speedState != kStateToScene; }));
  EXPECT_EQ(car.speedState, kStateAtScene);
  EXPECT_TRUE(SameTile(car.goal.gridLoc, {40, 60}));
}

// No auto pulls over on a junction: a vehicle sent there would drive through and on.
TEST_F(Dispatch, ASceneOnAJunctionIsServedFromTheRoadBesideIt) {
  StartWithStations();
  ASSERT_EQ(SendAmbulance(40, 40), 1);
  Ambulance& car = FirstAmbulance();
  EXPECT_TRUE(SameTile(car.iconTile, {40, 39}));
  ASSERT_TRUE(RunUntil(car, 3000, [&] { return car.speedState != kStateToScene; }));
  EXPECT_EQ(car.speedState, kStateAtScene);
  EXPECT_TRUE(SameTile(car.goal.gridLoc, {40, 39}));
}

TEST_F(Dispatch, ASecondRequestTakesTheNextStationOrAVehicleOnTheRoad) {
  StartWithStations();
  ASSERT_EQ(SendAmbulance(45, 40), 1);
  // The only hospital has a vehicle out: a second request finds no station.
  const int failures = DispatchFailures();
  EXPECT_EQ(SendAmbulance(45, 40), 0);
  EXPECT_EQ(DispatchFailures(), failures + 1);
  EXPECT_FALSE(Vehicle<Ambulance>(kKindAmbulance, 1).IsPlaced());
}

TEST_F(Dispatch, AReSentVehicleTakesItsIconToTheNewScene) {
  StartWithStations();
  ASSERT_EQ(SendAmbulance(45, 40), 1);
  Ambulance& car = FirstAmbulance();
  car.Tick();
  car.speedState = kStateHome;  // on the road, free to be re-sent
  // Every other ambulance stands in for one out on the road.
  std::vector<uint32_t> kept;
  for (int i = 1; i < kKindSlots; ++i) {
    Ambulance& other = Vehicle<Ambulance>(kKindAmbulance, i);
    kept.push_back(other.flags);
    other.flags |= AUTO_PLACED;
    other.speedState = kStateAtScene;
  }
  EXPECT_EQ(SendAmbulance(40, 47), 1);
  EXPECT_EQ(car.speedState, kStateToScene);
  EXPECT_TRUE(SameTile(car.iconTile, {40, 47}));
  EXPECT_TRUE(InCellOf(car.dispatchIcon, {40, 47}));
  EXPECT_FALSE(InCellOf(car.dispatchIcon, {45, 40}));
  EXPECT_EQ(BlipsOf(car.dyObj.ownerIndex), 1);
  for (int i = 1; i < kKindSlots; ++i) Vehicle<Ambulance>(kKindAmbulance, i).flags = kept[static_cast<size_t>(i - 1)];
}

struct GoalCase {
  const char* name;
  GridLoc hospital;  // the building's first tile
  GridLoc scene;
  int heading;  // of the goal it sets off on
  int index;
  std::vector<uint8_t> path;
};

class GoalChoice : public Dispatch, public testing::WithParamInterface<GoalCase> {};

// The grid with its north junction a T closed to the north (tile 41), so that a station north
// of it has the junction itself for its road tile.
TEST_P(GoalChoice, SetsOffTheRightWayWithThePathAndIndexThatLeadThere) {
  const GoalCase& c = GetParam();
  Building(c.hospital.x, c.hospital.y, kHospital);
  for (int y = 31; y <= 60; ++y) city->auxPtr1[40][y] = 29;
  for (int y : {30, 40, 50}) {
    for (int x = 30; x <= 50; ++x) city->auxPtr1[x][y] = 30;
  }
  city->auxPtr1[40][30] = 41;
  city->auxPtr1[40][40] = city->auxPtr1[40][50] = 43;
  ASSERT_TRUE(SetViewDepth(13));
  StartRoads({}, 40, 45);
  P3CreateStationLists();
  ASSERT_EQ(gAmbulanceList->stationList.size(), 1u);
  ASSERT_EQ(SendAmbulance(c.scene.x, c.scene.y), 1);
  Ambulance& car = FirstAmbulance();
  EXPECT_EQ(car.goal.heading, c.heading);
  EXPECT_EQ(car.path.dispatchPathIndex, c.index);
  EXPECT_EQ(std::vector<uint8_t>(car.path.directions, car.path.directions + car.path.length), c.path);
  // And the route does take it there.
  ASSERT_TRUE(RunUntil(car, 3000, [&] { return car.speedState != kStateToScene; }));
  EXPECT_EQ(car.speedState, kStateAtScene);
  EXPECT_TRUE(SameTile(car.goal.gridLoc, c.scene));
  EXPECT_TRUE(assertions.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Starts, GoalChoice,
    testing::Values(
        // From (40, 36) south along its own road to (40, 40), which the index has passed, then east.
        GoalCase{"AlongItsOwnRoad", {41, 35}, {45, 40}, 2, 1, {2, 1}},
        // From (40, 36) north to the T, where the scene's road leaves east.
        GoalCase{"TowardItsFirstJunction", {41, 35}, {45, 30}, 0, 0, {1}},
        // From the T itself: off south along the route's first edge at once.
        GoalCase{"FromAJunction", {39, 27}, {45, 40}, 2, 1, {2, 1}},
        // From (40, 55), a road with one way out (south ends dead): the route's one edge,
        // (40, 50) to (40, 40), passes the scene, so the path ends at (40, 50)'s turn north.
        GoalCase{"ToTheRoutesLastEdge", {41, 54}, {40, 45}, 2, 0, {0}}),
    [](const testing::TestParamInfo<GoalCase>& info) { return std::string(info.param.name); });

struct FailureCase {
  const char* name;
  bool withHospital;
  bool withRoads;
  bool allOut;
};

class DispatchFailure : public Dispatch, public testing::WithParamInterface<FailureCase> {};

// No vehicle free, no road near the destination, no station with a route: "menu.wav" and
// nothing changed.
TEST_P(DispatchFailure, PlaysTheSoundAndChangesNothing) {
  const FailureCase& c = GetParam();
  if (c.withHospital) Building(41, 35, kHospital);
  if (c.withRoads) {
    StartGrid();
  } else {
    ASSERT_TRUE(SetViewDepth(13));
    StartRoads({}, 40, 45);
  }
  P3CreateStationLists();
  for (int i = 0; i < kKindSlots && c.allOut; ++i) {
    Ambulance& car = Vehicle<Ambulance>(kKindAmbulance, i);
    car.flags |= AUTO_PLACED;
    car.speedState = kStateToScene;
  }
  const int failures = DispatchFailures();
  EXPECT_EQ(SendAmbulance(45, 40), 0);
  EXPECT_EQ(DispatchFailures(), failures + 1);
  for (int i = 0; i < kKindSlots; ++i) {
    Ambulance& car = Vehicle<Ambulance>(kKindAmbulance, i);
    EXPECT_EQ(car.IsPlaced(), c.allOut);
    EXPECT_FALSE(car.IconLinked());
    if (c.allOut) car.flags = AUTO_INITIALIZED;
  }
  for (const StationRecord& station : gAmbulanceList->stationList) EXPECT_EQ(station.quanVehiclesDispatched, 0);
  EXPECT_EQ(BlipsOf(FirstAmbulance().dyObj.ownerIndex), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DispatchFailure,
                         testing::Values(FailureCase{"NoVehicle", true, true, true},
                                         FailureCase{"NoRoad", true, false, false},
                                         FailureCase{"NoHospital", false, true, false}),
                         [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

struct ChoiceCase {
  const char* name;
  int32_t limit;
  std::vector<int32_t> states;  // 0: at its station, else placed in that state
  int expected;  // the index chosen, -1 none
};

class VehicleChoice : public ServiceWorld, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(VehicleChoice, TakesAStationsVehicleFirstThenTheLeastBusy) {
  const ChoiceCase& c = GetParam();
  std::vector<EmergencyVehicle*> table;
  for (size_t i = 0; i < c.states.size(); ++i) {
    Ambulance& car = Vehicle<Ambulance>(kKindAmbulance, static_cast<int>(i));
    car.speedState = c.states[i] == 0 ? kStateHome : c.states[i];
    if (c.states[i] != 0) car.flags |= AUTO_PLACED;
    table.push_back(&car);
  }
  EmergencyVehicle* chosen = P3ChooseDispatchVehicle(c.limit, table.data(), static_cast<int32_t>(table.size()));
  EXPECT_EQ(chosen, c.expected < 0 ? nullptr : table[static_cast<size_t>(c.expected)]);
  for (EmergencyVehicle* car : table) car->flags = AUTO_INITIALIZED;
}

INSTANTIATE_TEST_SUITE_P(
    States, VehicleChoice,
    testing::Values(ChoiceCase{"AtStationFirst", 4, {1, 2, 0}, 2}, ChoiceCase{"State1BeforeState2", 4, {2, 1, 3}, 1},
                    ChoiceCase{"ThenState2", 4, {3, 2, 4}, 1}, ChoiceCase{"NeverState3", 4, {3, 4, 5}, -1},
                    ChoiceCase{"UrgentTakesState1Only", 3, {2, 3, 1}, 2}, ChoiceCase{"UrgentNotState2", 3, {2, 2}, -1}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

struct SpeedCase {
  int32_t state;
  Fixedpoint factor;  // of the Auto speed; 0 stops
};

class SpeedStates : public ServiceWorld, public testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedStates, ScaleTheAutoSpeed) {
  Ambulance& car = FirstAmbulance();
  car.speedState = kStateCruise;
  car.ComputeTargetSpeed();
  const Fixedpoint base = car.speed;
  car.speedState = GetParam().state;
  car.ComputeTargetSpeed();
  EXPECT_EQ(car.speed, FixMul(base, GetParam().factor));
}

INSTANTIATE_TEST_SUITE_P(States, SpeedStates,
                         testing::Values(SpeedCase{kStateUrgent, 117964}, SpeedCase{kStateToScene, 0x14000},
                                         SpeedCase{kStateAtScene, 0}, SpeedCase{kStateHome, kFixedOne}));

// Over the land around the city the player hears that nothing can be sent.
TEST(ServiceDispatch, ATileOutsideTheMapSendsNothingAndSoundsTheFailure) {
  const int failures = DispatchFailures();
  P3DispatchEmergencyVehicle(2, 4, 128, 5);
  P3DispatchEmergencyVehicle(2, 4, -1, 5);
  EXPECT_EQ(DispatchFailures(), failures + 2);
}

// Police cars in slots 50-54, fire trucks 55-59, ambulances 60-64: unplaced, state 1, their
// icons made and their light bars off.
TEST_F(Dispatch, TheWorldMakesTheServiceVehiclesInTheirSlots) {
  const struct {
    ServiceKind kind;
    int32_t model;
    int firstSlot;
  } groups[] = {{kKindPoliceCar, kModelPoliceCar, 50}, {kKindFireTruck, kModelFireTruck, 55}, {kKindAmbulance, kModelAmbulance, 60}};
  for (const auto& group : groups) {
    for (int i = 0; i < kKindSlots; ++i) {
      const EmergencyVehicle& car = Vehicle<EmergencyVehicle>(group.kind, i);
      EXPECT_EQ(gAutoTable[static_cast<size_t>(group.firstSlot + i)], &car);
      EXPECT_EQ(car.model, group.model);
      EXPECT_FALSE(car.IsPlaced());
      EXPECT_EQ(car.speedState, kStateCruise);
      ASSERT_NE(car.dispatchIcon.body, nullptr);
      EXPECT_EQ(car.dispatchIcon.flags, 33u);
      int lamps = 0;
      const Face* face = car.dyObj.body->faces;
      for (int32_t f = 0; f < car.dyObj.body->faceCount; ++f, face = face->next) {
        if (face->type != 25) continue;
        ++lamps;
        EXPECT_TRUE(face->flags & kFaceSwitchedOff);
      }
      EXPECT_GT(lamps, 0);
    }
  }
}
