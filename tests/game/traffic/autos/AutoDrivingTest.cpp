#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "game/traffic/TrafficWorld.h"
#include "game/missions/MissionTable.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "game/WorldAssert.h"
#include "game/traffic/roads/LaneTables.h"
#include "game/traffic/roads/RoadDirections.h"
#include "game/world/WorldFrameTime.h"

namespace {

bool StartJamAtVehicle(MissionRec&, Auto&) { return true; }

class AutoDriving : public TrafficWorld {
protected:
  void SetUp() override {
    TrafficWorld::SetUp();
    ClearMissionTypeHooks();
    MissionReset();
    StartGrid();
  }
  void TearDown() override {
    ClearMissionTypeHooks();
    MissionReset();
    TrafficWorld::TearDown();
  }
  static void AllowJams() {
    MissionTypeHooks hooks;
    hooks.startAtVehicle = StartJamAtVehicle;
    SetMissionTypeHooks(kMissionTrafficJam, hooks);
  }
  // A car of slot 1 standing in car 0's lane just ahead of it.
  Auto& CarAhead(uint32_t flags) {
    Auto& other = Car(1);
    other.goal = Car(0).goal;
    other.direction = Car(0).direction;
    other.dyObj.position = Car(0).dyObj.position;
    other.dyObj.position.z -= 15 * kFixedOne;
    other.flags |= AUTO_PLACED | flags;
    other.LinkToCell(other.goal.gridLoc);
    return other;
  }
  int32_t Count(WorldEventKind kind) const {
    int32_t count = 0;
    for (const WorldEvent& event : missions.events) count += event.kind == kind;
    return count;
  }
};

TEST_F(AutoDriving, AStepLongerThanItsSegmentGoesOnInTheNext) {
  Place(Car(0), 40, 33, 2);
  Auto& car = Car(0);
  const Fixedpoint segment = gLaneTables.segmentLength[0][0][1];
  FrameStep = kFixedOne;
  car.speed = 3 * segment + kFixedOne;
  car.Drive();
  EXPECT_EQ(car.step, 3);
  EXPECT_EQ(car.distance, kFixedOne);
  EXPECT_EQ(car.goal.gridLoc.y, 33);
}

TEST_F(AutoDriving, AStepPastTheTileCarriesOnIntoTheNextTile) {
  Place(Car(0), 40, 33, 2);
  Auto& car = Car(0);
  Fixedpoint lane = 0;
  for (int s = 0; s < 10; ++s) lane += gLaneTables.segmentLength[0][s][1];
  FrameStep = kFixedOne;
  car.speed = lane + 5 * kFixedOne;
  car.Drive();
  EXPECT_EQ(car.goal.gridLoc.y, 34);
  EXPECT_EQ(car.step, 10);
  EXPECT_EQ(car.distance, 5 * kFixedOne);
  EXPECT_TRUE(LinkedOnceIntoItsCell(car));
  // 5.0 into the straight crossing of the next tile, on the west lane.
  EXPECT_EQ(car.dyObj.position.x, Units(CentreX(40) - 8));
  EXPECT_EQ(car.dyObj.position.z, Units(CentreZ(34) + 32 - 5));
}

TEST_F(AutoDriving, DrivesThroughJunctionsBendsSlopesAndBridgesStayingOnTheRoad) {
  Place(Car(0), 40, 33, 2);
  for (int frame = 0; frame < 30 * 120; ++frame) {
    ViewFrom(Car(0).goal.gridLoc.x, Car(0).goal.gridLoc.y);
    Car(0).Tick();
    ASSERT_TRUE(Car(0).IsPlaced()) << frame;
    ASSERT_TRUE(LinkedOnceIntoItsCell(Car(0))) << frame;
  }
  EXPECT_TRUE(assertions.empty()) << assertions.front();
}

class RingDrive : public TrafficWorld {};

// Every tile the car passes in two minutes, and that it stays on the road throughout.
TEST_F(RingDrive, CrossesBendsTheSlopeAndTheBridgeStayingOnTheRoad) {
  StartRing();
  Place(Car(0), 43, 42, 0);
  std::set<std::pair<int, int>> passed;
  for (int frame = 0; frame < 30 * 120; ++frame) {
    ViewFrom(Car(0).goal.gridLoc.x, Car(0).goal.gridLoc.y);
    Car(0).Tick();
    ASSERT_TRUE(Car(0).IsPlaced()) << frame;
    ASSERT_TRUE(LinkedOnceIntoItsCell(Car(0))) << frame;
    passed.insert({Car(0).goal.gridLoc.x, Car(0).goal.gridLoc.y});
  }
  EXPECT_TRUE(assertions.empty()) << assertions.front();
  for (const auto& tile : {std::pair{43, 41}, std::pair{44, 43}, std::pair{40, 40}, std::pair{46, 45}}) {
    EXPECT_TRUE(passed.count(tile)) << tile.first << ", " << tile.second;
  }
}

struct WaitCase {
  const char* name;
  uint32_t type;  // the thing in the way; 0 a car
  int32_t seconds;
  bool protectedWaits;  // a protected auto waits it out
};
void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.name; }

class Waits : public AutoDriving, public testing::WithParamInterface<WaitCase> {
protected:
  void Block() {
    Place(Car(0), 40, 33, 2);
    if (GetParam().type) {
      Vec3 at = Car(0).dyObj.position;
      at.z -= 14 * kFixedOne;
      Thing(GetParam().type, at);
    } else {
      CarAhead(0);
    }
    Car(0).waitTime = GetParam().seconds * kFixedOne - FrameStep;
  }
};

TEST_P(Waits, TurnBackFifteenTimesInSixteenOnceWaitedTooLong) {
  Block();
  Auto& car = Car(0);
  random.script = {1};  // no horn
  car.Drive();
  EXPECT_EQ(car.waitTime, GetParam().seconds * kFixedOne);
  EXPECT_EQ(car.goal.heading, 2);
  random.script = {1, 1};  // no horn, no jam
  car.Drive();
  EXPECT_EQ(car.goal.heading, 0);
  EXPECT_EQ(car.waitTime, 0);
  EXPECT_FALSE(car.flags & kAutoJammed);
}

TEST_P(Waits, StartAJamOneTimeInSixteen) {
  AllowJams();
  Block();
  Auto& car = Car(0);
  car.waitTime += FrameStep;
  random.script = {1, 16};  // no horn, a jam
  car.Drive();
  EXPECT_TRUE(car.flags & kAutoJammed);
  EXPECT_NE(car.missionId, -1);
  EXPECT_EQ(car.goal.heading, 2);
  EXPECT_EQ(Count(WorldEventKind::kCarJammed), 1);
}

// A speeder or a getaway car waits out debris ahead, but a crowd standing in its lane, or a car
// ahead that waits on one, holds it for as long as the crowd's mission lasts: it turns back
// from either, and never starts a jam.
TEST_P(Waits, AProtectedAutoWaitsOutDebrisAndTurnsBackFromAPersonOrACar) {
  const std::pair<const char*, void (*)(Auto&)> protectedCars[] = {
      {"speeder", [](Auto& car) { car.flags |= kAutoMissionCar; }},
      {"getaway car", [](Auto& car) { car.model = kModelCriminalCar; }},
  };
  for (const auto& [name, protect] : protectedCars) {
    SCOPED_TRACE(name);
    Block();
    Auto& car = Car(0);
    const int32_t model = car.model;
    protect(car);
    car.waitTime += 100 * kFixedOne;
    random.script = {1, 0};  // no horn; a jam would start on a 0
    car.Drive();
    EXPECT_EQ(car.goal.heading, GetParam().protectedWaits ? 2 : 0);
    EXPECT_FALSE(car.flags & kAutoJammed);
    EXPECT_EQ(Count(WorldEventKind::kCarJammed), 0);
    car.Unplace();
    if (Car(1).IsPlaced()) Car(1).Unplace();
    Car(1).flags &= ~kAutoKerbModes;  // the speeder, turned back, made it pull over
    car.flags &= ~kAutoMissionCar;
    car.model = model;
  }
}

INSTANTIATE_TEST_SUITE_P(Blockers, Waits,
                         testing::Values(WaitCase{"Person", kDyobjPerson, 60, false}, WaitCase{"Auto", 0, 70, false},
                                         WaitCase{"Debris", kDyobjDebris, 30, true}),
                         [](const testing::TestParamInfo<WaitCase>& info) { return info.param.name; });

// Held by a person or by a car (a jam, a burning car, another service vehicle, one standing),
// a service vehicle waits half a minute, then turns back, where another protected auto waits
// on.
struct HeldCase {
  const char* name;
  uint32_t person;  // a person in the way, or else a car with these flags
  uint32_t carFlags;
};
class ServiceVehicleHeld : public AutoDriving, public testing::WithParamInterface<HeldCase> {};

TEST_P(ServiceVehicleHeld, TurnsBackAfterHalfAMinute) {
  Place(Car(0), 40, 33, 2);
  Auto& car = Car(0);
  car.model = kModelPoliceCar;
  if (GetParam().person) {
    Vec3 at = car.dyObj.position;
    at.z -= 14 * kFixedOne;
    Thing(kDyobjPerson, at);
  } else {
    CarAhead(GetParam().carFlags);
  }
  car.waitTime = 30 * kFixedOne - FrameStep;
  random.script = {1};  // no horn
  car.Drive();
  EXPECT_EQ(car.goal.heading, 2) << "still waiting at half a minute";
  random.script = {1};
  car.Drive();
  EXPECT_EQ(car.goal.heading, 0);
  EXPECT_EQ(car.waitTime, 0);
  EXPECT_FALSE(car.flags & kAutoJammed);
}

INSTANTIATE_TEST_SUITE_P(Blockers, ServiceVehicleHeld,
                         testing::Values(HeldCase{"Person", 1, 0}, HeldCase{"JammedCar", 0, kAutoJammed},
                                         HeldCase{"BurningCar", 0, kAutoBurning}, HeldCase{"StandingCar", 0, 0}),
                         [](const testing::TestParamInfo<HeldCase>& info) { return info.param.name; });

// A car turned back halfway through a turn drives the figure the other way and leaves the
// junction by the side it came in from, on the road: from each way in, turning either way.
TEST_F(AutoDriving, TurnedBackInATurnItLeavesTheJunctionTheWayItCame) {
  std::vector<WorldAssertion> checks;
  SetWorldAssertRecorder([&checks](const WorldAssertion& check) { checks.push_back(check); });
  for (int cameIn = 0; cameIn < 4; ++cameIn) {
    for (int turn : {1, 2}) {
      Auto& car = Car(0);
      Place(car, 40, 40, TurnToDirection(turn, cameIn));
      car.travelDirection = cameIn;
      car.lane = turn;
      car.step = 3;
      car.distance = 0;
      car.SetSegmentLength(gLaneTables.segmentLength[turn][3][1]);
      car.TurnAround();
      EXPECT_EQ(car.goal.heading, ReverseDirection(cameIn)) << cameIn << " " << turn;
      EXPECT_EQ(TurnToDirection(car.lane, car.travelDirection), car.goal.heading) << cameIn << " " << turn;
      Run(car, 90);
      EXPECT_TRUE(car.IsPlaced()) << cameIn << " " << turn;
      car.Unplace();
    }
  }
  SetWorldAssertRecorder({});
  for (const WorldAssertion& check : checks) ADD_FAILURE() << check.expression;
}

TEST_F(AutoDriving, WithoutAMissionTheJamStartIsTriedAgain) {
  Place(Car(0), 40, 33, 2);
  Auto& car = Car(0);
  CarAhead(0);
  car.waitTime = 71 * kFixedOne;
  random.script = {1, 0};  // no horn; a jam, but no traffic-jam starter
  car.Drive();
  EXPECT_FALSE(car.flags & kAutoJammed);
  EXPECT_EQ(car.goal.heading, 2);
}

TEST_F(AutoDriving, AutosBehindARunningJamJoinItAfter20Seconds) {
  AllowJams();
  Place(Car(0), 40, 33, 2);
  Auto& jammed = CarAhead(0);
  const int32_t mission = StartMissionDirect(kMissionTrafficJam, jammed);
  ASSERT_NE(mission, -1);
  jammed.SetJammed(mission);
  Auto& car = Car(0);
  car.waitTime = 20 * kFixedOne - FrameStep;
  random.script = {1};
  car.Drive();
  EXPECT_FALSE(car.flags & kAutoJammed);
  random.script = {1};
  car.Drive();
  EXPECT_TRUE(car.flags & kAutoJammed);
  EXPECT_EQ(car.missionId, mission);
  EXPECT_EQ(Count(WorldEventKind::kCarJammed), 2);
}

// A car jammed under another mission's id (one set burning in its jam) is no jam to join:
// that mission's end never frees a queue.
TEST_F(AutoDriving, AutosBehindAJammedCarOfAnotherMissionDoNotJoinIt) {
  MissionTypeHooks hooks;
  hooks.startAtVehicle = StartJamAtVehicle;
  SetMissionTypeHooks(kMissionBurningCar | kMissionDebris, hooks);
  Place(Car(0), 40, 33, 2);
  Auto& jammed = CarAhead(kAutoJammed);
  jammed.missionId = StartMissionDirect(kMissionBurningCar | kMissionDebris, jammed);
  ASSERT_NE(jammed.missionId, -1);
  Auto& car = Car(0);
  car.waitTime = 25 * kFixedOne;
  random.script = {1};  // no horn
  car.Drive();
  EXPECT_FALSE(car.flags & kAutoJammed);
  EXPECT_EQ(Count(WorldEventKind::kCarJammed), 0);
}

TEST_F(AutoDriving, BehindAJamWhoseMissionEndedTurnBackAfter70Seconds) {
  AllowJams();
  Place(Car(0), 40, 33, 2);
  CarAhead(kAutoJammed).missionId = 5;  // no such mission runs any more
  Auto& car = Car(0);
  car.waitTime = 70 * kFixedOne - FrameStep;
  random.script = {1};  // no horn
  car.Drive();
  EXPECT_EQ(car.goal.heading, 2);
  random.script = {1, 1};  // no horn, no jam
  car.Drive();
  EXPECT_EQ(car.goal.heading, 0);
  EXPECT_FALSE(car.flags & kAutoJammed);
}

// A burning car stands in the junction at (40, 40): the car facing it, which would stand until
// the fire blew the car up two minutes on, turns back after half a minute, even a speeder or a
// getaway car that waits out anything else, and starts no jam.
class HeldJunction : public AutoDriving, public testing::WithParamInterface<uint32_t> {};

TEST_P(HeldJunction, TurnBackAfter30SecondsAndStartNoJam) {
  AllowJams();
  Place(Car(1), 40, 40, 1);
  Car(1).speed = 0;
  Car(1).flags |= kAutoBurning;
  Place(Car(0), 40, 38, 2);
  Auto& car = Car(0);
  random.script.assign(300, 1);  // no horn
  for (int frame = 0; frame < 300 && car.waitTime == 0; ++frame) car.Tick();
  dyobj* blocker = nullptr;
  ASSERT_EQ(car.LookAhead(0, blocker), kJunctionTaken);
  car.flags |= GetParam();
  car.waitTime = 30 * kFixedOne - FrameStep;
  random.script = {1};
  car.Drive();
  EXPECT_EQ(car.goal.heading, 2);
  random.script = {1, 0};  // no horn; a jam would start on a 0
  car.Drive();
  EXPECT_EQ(car.goal.heading, 0);
  EXPECT_FALSE(car.flags & kAutoJammed);
  EXPECT_EQ(Count(WorldEventKind::kCarJammed), 0);
}

INSTANTIATE_TEST_SUITE_P(Cars, HeldJunction, testing::Values(0u, kAutoMissionCar),
                         [](const testing::TestParamInfo<uint32_t>& info) {
                           return info.param ? std::string("Speeder") : std::string("Civilian");
                         });

TEST_F(AutoDriving, AJammedAutoHonksAndTellsItsMissionWhereItIs) {
  Place(Car(0), 40, 33, 2);
  Auto& car = Car(0);
  car.SetJammed(9);
  ASSERT_EQ(Count(WorldEventKind::kCarJammed), 1);
  const Vec3 at = car.dyObj.position;
  random.script = {16};  // the horn, one time in 16
  car.Drive();
  EXPECT_EQ(sounds.played, std::vector<int32_t>{car.randomWord});
  random.script = {1};
  car.Drive();
  EXPECT_EQ(sounds.played.size(), 1u);
  EXPECT_EQ(car.dyObj.position, at);
  EXPECT_EQ(car.incidentTimer, 120 * kFixedOne - 2 * FrameStep);
  ASSERT_EQ(Count(WorldEventKind::kPlace), 2);
  const WorldEvent& place = missions.events.back();
  EXPECT_EQ(place.missionId, 9);
  EXPECT_EQ(place.x, 40);
  EXPECT_EQ(place.y, 33);
}

TEST_F(AutoDriving, ACarOnWaterCannotBeJammed) {
  StartRoads({"43 w30 w30 w30 w30 43"}, 40, 40);
  Place(Car(0), 42, 40, 1);
  Car(0).SetJammed(3);
  EXPECT_FALSE(Car(0).flags & kAutoJammed);
  EXPECT_TRUE(missions.events.empty());
}

// Two service vehicles take the junction at (40, 40) at once, as their right of way lets them:
// one crossing it eastward, the other coming down from the north and turning left into the
// same road east. Halfway through, each stands in the other's way and neither gives way, as
// another car would: one of them turns back after its half minute, and both are soon gone.
TEST_F(AutoDriving, TwoServiceVehiclesInEachOthersWayInAJunctionDoNotWaitForGood) {
  Auto& east = Car(0);
  Auto& turning = Car(1);
  Place(east, 40, 40, 1);
  turning.goal = east.goal;
  turning.speed = east.speed;
  turning.flags |= AUTO_PLACED;
  turning.LinkToCell(east.goal.gridLoc);
  const auto midway = [](Auto& car, int cameIn, int turn) {
    car.model = kModelPoliceCar;
    car.travelDirection = cameIn;
    car.lane = turn;
    car.step = 5;
    car.distance = 0;
    car.goal.heading = car.goal.edge = TurnToDirection(turn, cameIn);
    car.SetSegmentLength(gLaneTables.segmentLength[turn][5][1]);
    car.SetPositionOnLane(0);
  };
  midway(east, 1, 0);
  midway(turning, 2, 2);
  dyobj* blocker = nullptr;
  ASSERT_EQ(east.LookAhead(0, blocker), kAutoAhead);
  ASSERT_EQ(blocker, &turning.dyObj);
  ASSERT_EQ(turning.LookAhead(0, blocker), kAutoAhead);
  ASSERT_EQ(blocker, &east.dyObj);
  ViewFrom(40, 40);
  random.script.assign(40000, 1);  // no horn
  const auto inTheJunction = [](const Auto& car) { return car.IsPlaced() && car.goal.gridLoc.x == 40 && car.goal.gridLoc.y == 40; };
  int frame = 0;
  for (; frame < 10 * 60 * 30 && (inTheJunction(east) || inTheJunction(turning)); ++frame) {
    east.Tick();
    turning.Tick();
  }
  EXPECT_FALSE(inTheJunction(east) || inTheJunction(turning)) << "both still wait after ten minutes";
  EXPECT_GT(frame, 30 * 30) << "one gave way before its half minute";
}

}  // namespace
