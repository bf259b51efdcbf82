#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/city/CellMap.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/traffic/ServiceWorld.h"
#include "game/traffic/services/ServiceVehicles.h"
#include "game/traffic/services/SirenSounds.h"
#include "game/world/WorldGlobals.h"

namespace {

class PoliceJob : public ServiceWorld {
protected:
  void TearDown() override {
    gCurrentHeli = nullptr;
    ServiceWorld::TearDown();
  }
  // The first civilian car, a mission's speeder, standing on the tile heading east.
  Auto& StandingSpeeder(int x, int y) {
    Auto& speeder = Car(0);
    Place(speeder, x, y, 1);
    speeder.flags |= kAutoMissionCar;
    speeder.speed = 0;
    return speeder;
  }
  // A pursuit sent from the station with the helicopter over (40, 63), by the N-S road's
  // south end, and no suspect anywhere.
  void StartPursuitUnderTheHelicopter() {
    StartWithStations();
    heli.cellX = 40;
    heli.cellY = 63;
    gCurrentHeli = &heli;
    ASSERT_EQ(P3PoliceDispatch(3, 3, 45, 30), 1);
  }

  HeliRec heli;
};

}  // namespace

// At the scene the police car finds the speeder standing near, lets its crew take over and,
// leaving, marks the speeder stopped by the police, whose next step reports the speeder caught.
TEST_F(PoliceJob, AStoppedSpeederIsMarkedAndReported) {
  StartWithStations();
  Auto& speeder = StandingSpeeder(42, 50);
  ASSERT_EQ(P3PoliceDispatch(4, 4, 40, 47), 1);
  PoliceCar& police = FirstPoliceCar();
  ASSERT_TRUE(RunUntil(police, 3000, [&] { return police.speedState != kStateToScene; }));
  ASSERT_EQ(police.speedState, kStateAtScene);
  EXPECT_EQ(police.suspect, &speeder.dyObj);
  ASSERT_FALSE(people.offers.empty());
  EXPECT_EQ(people.offers.back().type, 14);
  EXPECT_EQ(people.offers.back().kind, 8);
  police.pendingTarget = 1;
  police.pendingValue = 1;
  police.exitTime = kFixedOne / 60;
  ASSERT_TRUE(RunUntil(police, 100, [&] { return !police.IsPlaced(); }));
  EXPECT_EQ(police.speedState, kStateHome);
  EXPECT_EQ(gPoliceList->stationList[0].quanVehiclesDispatched, 0);
  EXPECT_TRUE(speeder.flags & kAutoStoppedByPolice);
  speeder.speed = kFixedOne;
  speeder.Tick();
  ASSERT_FALSE(missions.events.empty());
  EXPECT_EQ(missions.events.back().kind, WorldEventKind::kSpeederCaught);
  EXPECT_FALSE(speeder.flags & (kAutoMissionCar | kAutoStoppedByPolice));
}

// In a pursuit the car plans at each junction toward the suspect's tile by the greedy search;
// sent to a tile three from the suspect, it sees it on the way.
TEST_F(PoliceJob, APursuitReplansTowardTheSuspectAtEachJunction) {
  StartWithStations();
  StandingSpeeder(42, 50);
  ASSERT_EQ(P3PoliceDispatch(3, 3, 40, 47), 1);
  PoliceCar& police = FirstPoliceCar();
  EXPECT_EQ(police.dispatchKind, 3);
  // Down the N-S road it sees the speeder within three tiles, and its icon follows it.
  ASSERT_TRUE(RunUntil(police, 3000, [&] { return SameTileOf(police.iconTile, 42, 50) || !police.IsPlaced(); }));
  EXPECT_TRUE(InCellOf(police.dispatchIcon, {42, 50}));
  EXPECT_TRUE(InCellOf(police.dispatchIcon, {42, 50}));
  // At the junction it turns east, toward the suspect, off its route south.
  ASSERT_TRUE(RunUntil(police, 3000, [&] { return police.goal.gridLoc.y == 50 && police.goal.gridLoc.x > 40; }));
  EXPECT_EQ(police.travelDirection, 1);
}

// With no suspect in sight the pursuit heads for the road nearest the helicopter: above
// (40, 63) that is the N-S road's south end, so at the middle junction the car turns south,
// off its route north.
TEST_F(PoliceJob, APursuitWithNoSuspectHeadsForTheRoadNearestTheHelicopter) {
  ASSERT_NO_FATAL_FAILURE(StartPursuitUnderTheHelicopter());
  PoliceCar& police = FirstPoliceCar();
  police.Tick();
  EXPECT_EQ(police.pursuitFlag, 1);
  EXPECT_TRUE(SameTileOf(police.iconTile, 40, 60));
  EXPECT_TRUE(InCellOf(police.dispatchIcon, {40, 60}));
  ASSERT_TRUE(RunUntil(police, 3000, [&] { return police.goal.gridLoc.x == 40 && police.goal.gridLoc.y != 40; }));
  EXPECT_GT(police.goal.gridLoc.y, 40);
  EXPECT_EQ(police.travelDirection, 2);
  ASSERT_TRUE(RunUntil(police, 3000, [&] { return police.OnIconTile(); }));
  EXPECT_EQ(police.speedState, kStateUrgent);
  EXPECT_TRUE(assertions.empty());
}

// A pursuit that sees no suspect for a minute ends: the car turns its siren and light bar
// off, takes its icon in and drives home along a route, leaving the road at its station.
TEST_F(PoliceJob, APursuitWithNoSuspectForAMinuteGoesHomeWithItsSirenOff) {
  constexpr int kFramesPerSecond = 30;
  StartWithStations();
  ASSERT_EQ(P3PoliceDispatch(3, 3, 45, 30), 1);
  PoliceCar& police = FirstPoliceCar();
  const GridLoc home = police.homeTile;
  const auto tick = [&] {
    gSirenDistances[kSirenPolice] = 1920 * kFixedOne;
    police.Tick();
  };
  for (int frame = 0; frame < 59 * kFramesPerSecond; ++frame) {
    tick();
    ASSERT_EQ(police.speedState, kStateUrgent) << "frame " << frame;
    ASSERT_LT(gSirenDistances[kSirenPolice], 1920 * kFixedOne);
  }
  for (int frame = 0; frame < 2 * kFramesPerSecond && police.speedState == kStateUrgent; ++frame) tick();
  ASSERT_EQ(police.speedState, kStateHome);
  EXPECT_FALSE(police.IconLinked());
  for (int frame = 0; frame < 200 * kFramesPerSecond && police.IsPlaced(); ++frame) {
    tick();
    ASSERT_EQ(gSirenDistances[kSirenPolice], 1920 * kFixedOne) << "frame " << frame;
  }
  EXPECT_FALSE(police.IsPlaced());
  EXPECT_TRUE(SameTileOf(police.goal.gridLoc, home.x, home.y));
  EXPECT_EQ(gPoliceList->stationList[0].quanVehiclesDispatched, 0);
  EXPECT_TRUE(assertions.empty());
}

// Led by the helicopter towards a road far off, the pursuit outlasts the minute: the player
// is bringing the car to a suspect it cannot see yet. Come to the helicopter's road and
// seeing nobody there, the car goes home a minute later.
TEST_F(PoliceJob, APursuitLedByTheHelicopterEndsOnlyAMinuteAfterItReachesTheHelicoptersRoad) {
  constexpr int kFramesPerSecond = 30;
  ASSERT_NO_FATAL_FAILURE(StartPursuitUnderTheHelicopter());
  PoliceCar& police = FirstPoliceCar();
  police.iconTime = 59 * kFixedOne;
  for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) {
    police.Tick();
    ASSERT_LT(police.goal.gridLoc.y + 3, 60) << "the car came within sight of the road at frame " << frame;
    ASSERT_EQ(police.speedState, kStateUrgent) << "frame " << frame;
  }
  police.iconTime = 0;
  ASSERT_TRUE(RunUntil(police, 3000, [&] { return police.OnIconTile(); }));
  ASSERT_EQ(police.speedState, kStateUrgent);
  for (int frame = 0; frame < 61 * kFramesPerSecond && police.speedState == kStateUrgent; ++frame) police.Tick();
  EXPECT_EQ(police.speedState, kStateHome);
  EXPECT_TRUE(assertions.empty());
}

// A suspect in sight starts the minute again: a speeder three tiles from the station's road.
TEST_F(PoliceJob, ASuspectInSightKeepsThePursuitGoing) {
  StartWithStations();
  Auto& speeder = StandingSpeeder(41, 40);
  ASSERT_EQ(P3PoliceDispatch(3, 3, 45, 30), 1);
  PoliceCar& police = FirstPoliceCar();
  police.iconTime = 59 * kFixedOne;
  police.Tick();
  EXPECT_EQ(police.suspect, &speeder.dyObj);
  EXPECT_EQ(police.speedState, kStateUrgent);
  EXPECT_EQ(police.iconTime, 0);
}

// A pursued car that already stands at the kerb when the police car comes up to it: the
// police car stops close behind it too and lets its crew out to take it over, instead of
// waiting in the lane beside its icon with its crew aboard until the crime runs out.
TEST_F(PoliceJob, APursuitComingUpToASuspectStandingAtTheKerbStopsAndLetsItsCrewOut) {
  constexpr Fixedpoint kCloseBehind = 2 * 64 * kFixedOne;  // two tiles
  StartWithStations();
  Auto& speeder = StandingSpeeder(42, 50);
  speeder.flags |= kAutoStopped;
  ASSERT_EQ(P3PoliceDispatch(3, 3, 40, 47), 1);
  PoliceCar& police = FirstPoliceCar();
  ASSERT_TRUE(RunUntil(police, 3000, [&] { return police.speedState != kStateUrgent || !police.IsPlaced(); }))
      << "the police car waits at (" << int{police.goal.gridLoc.x} << ", " << int{police.goal.gridLoc.y}
      << ") with flags " << police.flags;
  EXPECT_EQ(police.speedState, kStateAtScene);
  EXPECT_EQ(police.suspect, &speeder.dyObj);
  ASSERT_FALSE(people.offers.empty());
  EXPECT_EQ(people.offers.back().type, 14);
  EXPECT_LT(std::abs(WrappedWay(police.dyObj.position.x, speeder.dyObj.position.x)), kCloseBehind);
  EXPECT_LT(std::abs(WrappedWay(police.dyObj.position.z, speeder.dyObj.position.z)), kCloseBehind);
  EXPECT_TRUE(assertions.empty());
}

namespace {

struct SuspectOnFoot {
  const char* where;
  int x, y;
};

class PoliceJobOnFoot : public PoliceJob, public testing::WithParamInterface<SuspectOnFoot> {};

}  // namespace

// A suspect on foot, pursued: the car heads for the kerb nearest the suspect (its own tile
// when it stands on the road), pulls over there and lets its crew out. Off the road, the
// suspect's tile has no way along the roads for the plan at the junctions to head for.
TEST_P(PoliceJobOnFoot, APursuitOfASuspectOnFootStopsAtTheKerbNearestItAndLetsItsCrewOut) {
  constexpr Fixedpoint kNear = 3 * 64 * kFixedOne;  // three tiles
  StartWithStations();
  people.suspectOnFoot = &Thing(kDyobjPerson, CellCentre(GetParam().x, GetParam().y));
  ASSERT_EQ(P3PoliceDispatch(3, 3, 40, 47), 1);
  PoliceCar& police = FirstPoliceCar();
  ASSERT_TRUE(RunUntil(police, 3000, [&] { return police.speedState != kStateUrgent || !police.IsPlaced(); }))
      << "the police car waits at (" << int{police.goal.gridLoc.x} << ", " << int{police.goal.gridLoc.y}
      << ") with flags " << police.flags << (assertions.empty() ? "" : ", the check " + assertions.front());
  EXPECT_TRUE(assertions.empty()) << assertions.front();
  EXPECT_EQ(police.speedState, kStateAtScene);
  EXPECT_EQ(police.suspect, people.suspectOnFoot);
  EXPECT_TRUE(IsStationRoadTile(*city, police.goal.gridLoc.x, police.goal.gridLoc.y));
  ASSERT_FALSE(people.offers.empty());
  EXPECT_EQ(people.offers.back().type, 14);
  EXPECT_LT(std::abs(WrappedWay(police.dyObj.position.x, people.suspectOnFoot->position.x)), kNear);
  EXPECT_LT(std::abs(WrappedWay(police.dyObj.position.z, people.suspectOnFoot->position.z)), kNear);
}

// A crew that cannot get out beside a suspect on foot (nobody free to send, no free spot
// around the car) cannot take the suspect over: the car gives the pursuit up, with no check,
// stands at the kerb as after a job and then leaves the road, back to its station.
TEST_P(PoliceJobOnFoot, APursuitWhoseCrewCannotGetOutGivesUpAndLeavesTheRoad) {
  StartWithStations();
  people.suspectOnFoot = &Thing(kDyobjPerson, CellCentre(GetParam().x, GetParam().y));
  people.acceptFrom = SIZE_MAX;
  ASSERT_EQ(P3PoliceDispatch(3, 3, 40, 47), 1);
  PoliceCar& police = FirstPoliceCar();
  ASSERT_TRUE(RunUntil(police, 3000, [&] { return police.speedState != kStateUrgent || !police.IsPlaced(); }));
  EXPECT_TRUE(assertions.empty()) << assertions.front();
  EXPECT_FALSE(people.offers.empty()) << "the crew was asked to get out";
  EXPECT_EQ(police.speedState, kStateCruise);
  EXPECT_TRUE(police.IsPlaced()) << "it stands at the kerb first";
  EXPECT_FALSE(police.IconLinked());
  ASSERT_TRUE(RunUntil(police, 3000, [&] { return !police.IsPlaced(); }));
  EXPECT_EQ(police.speedState, kStateHome);
  EXPECT_EQ(gPoliceList->stationList[0].quanVehiclesDispatched, 0);
  EXPECT_TRUE(assertions.empty()) << assertions.front();
}

INSTANTIATE_TEST_SUITE_P(Places, PoliceJobOnFoot,
                         testing::Values(SuspectOnFoot{"OffTheRoadTwoTilesNorthOfTheSouthRoad", 43, 48},
                                         SuspectOnFoot{"OnTheSouthRoad", 43, 50}),
                         [](const testing::TestParamInfo<SuspectOnFoot>& info) { return std::string(info.param.where); });
