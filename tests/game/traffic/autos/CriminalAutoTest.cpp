#include <gtest/gtest.h>

#include <climits>

#include "game/city/CityStart.h"
#include "game/effects/ParticleRecords.h"
#include "game/effects/PuffTable.h"
#include "game/effects/Puffs.h"
#include "game/traffic/TrafficWorld.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/traffic/autos/CriminalAuto.h"

namespace {

constexpr int32_t kChaseMission = 21;

class CriminalCar : public TrafficWorld {
protected:
  void SetUp() override {
    TrafficWorld::SetUp();
    InstallPeopleServices(&people);
  }
  void TearDown() override {
    InstallPeopleServices(nullptr);
    TrafficWorld::TearDown();
  }
  PeopleRecorder people;
  static int TyreSmokePuffs() {
    int count = 0;
    for (const ParticleRecord& puff : gPuffs) count += puff.inUse && puff.kind == kPuffExhaust;
    return count;
  }
  static CriminalAuto& Getaway(int i) { return static_cast<CriminalAuto&>(*gKindTables[kKindCriminalCar][i]); }
  // The first criminal car started north of the grid's middle junction, heading north.
  CriminalAuto& Started(int32_t kind = 0) {
    random.script = {3};  // SeekGoal's first way: north
    EXPECT_EQ(P3StartCriminalCar(kChaseMission, kind, 40, 49), 1);
    CriminalAuto& car = Getaway(0);
    EXPECT_EQ(car.goal.heading, 0);
    return car;
  }
  // Ticks until the state is reached; the frames it took, or -1.
  static int RunUntilState(CriminalAuto& car, int32_t state, int frames) {
    for (int i = 1; i <= frames; ++i) {
      car.Tick();
      if (car.state == state) return i;
    }
    return -1;
  }
};

TEST_F(CriminalCar, FiveGetawayCarsFollowTheServiceVehiclesUnplaced) {
  for (int i = 0; i < 5; ++i) {
    const CriminalAuto& car = Getaway(i);
    const int slot = kCivilianAutoSlots + 3 * kKindSlots + i;
    EXPECT_EQ(car.model, kModelCriminalCar);
    EXPECT_EQ(car.dyObj.ownerIndex, slot);
    EXPECT_EQ(gAutoTable[static_cast<size_t>(slot)], &car);
    EXPECT_FALSE(car.IsPlaced());
  }
  StartGrid();
  for (int frame = 0; frame < 2000; ++frame) P3AutoTickAll();
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Getaway(i).IsPlaced()) << "only a mission places a getaway car";
}

TEST_F(CriminalCar, AMissionStartsTheFreeCarsOneByOne) {
  StartGrid();
  CriminalAuto& first = Started(2);
  EXPECT_TRUE(first.IsPlaced());
  EXPECT_EQ(first.state, CriminalAuto::kDrivingOff);
  EXPECT_EQ(first.kind, 2);
  EXPECT_EQ(first.missionId, kChaseMission);
  EXPECT_GE(first.stateTimer, 100 * kFixedOne);
  EXPECT_LT(first.stateTimer, 700 * kFixedOne);
  ASSERT_EQ(missions.events.size(), 1u);
  EXPECT_EQ(missions.events[0].kind, WorldEventKind::kDestination);
  EXPECT_EQ(missions.events[0].x, 40);
  EXPECT_EQ(missions.events[0].y, 49);
  for (int i = 1; i < 5; ++i) {
    EXPECT_EQ(P3StartCriminalCar(kChaseMission + i, 0, 40, 25 + 2 * i), 1);
    EXPECT_TRUE(Getaway(i).IsPlaced());
  }
  EXPECT_EQ(P3StartCriminalCar(kChaseMission, 0, 40, 45), 0);
  Getaway(4).Unplace();
  EXPECT_EQ(P3StartCriminalCar(kChaseMission, 5, 40, 45), 0);  // no such kind of crime
  EXPECT_EQ(P3StartCriminalCar(kChaseMission, 0, 100, 100), 0);  // no road near
  EXPECT_FALSE(Getaway(4).IsPlaced());
}

TEST_F(CriminalCar, TheStateTimerIs100SecondsAndUpTo600More) {
  CriminalAuto& car = Getaway(0);
  for (int32_t draw : {0, 16384, 32767}) {
    random.script = {draw};
    car.Start(kChaseMission, 0);
    EXPECT_EQ(car.stateTimer, 100 * kFixedOne + static_cast<Fixedpoint>(int64_t{draw} * 600 * kFixedOne / 32768));
  }
}

TEST_F(CriminalCar, AHailedCarFleesAtTwiceItsSpeedUntil20SecondsAfterTheLastHail) {
  StartGrid();
  CriminalAuto& car = Started();
  car.hailCount = 2;
  car.Tick();
  EXPECT_EQ(car.state, CriminalAuto::kFleeing);
  EXPECT_EQ(car.speed, 2 * car.slowSpeed);
  EXPECT_EQ(sounds.played, std::vector<int32_t>{48});
  for (int frame = 0; frame < 90; ++frame) {
    car.hailCount = 2;  // hailed on and on
    car.Tick();
  }
  EXPECT_EQ(car.state, CriminalAuto::kFleeing);
  // The count runs out over two frames, then 20.0 s of frames of 2184 / 65536 s.
  EXPECT_EQ(RunUntilState(car, CriminalAuto::kDrivingOff, 700), 2 + 601);
  EXPECT_EQ(car.speed, car.slowSpeed);
}

// The tyres' smoke is the world's: it does not wait on the sound, whose end the wall clock decides.
TEST_F(CriminalCar, AHailedCarSmokesItsTyresWhileTheirSoundStillPlays) {
  StartGrid();
  ASSERT_GT(PuffsInit(), 0);  // the puffs take their objects from the started world's arena
  for (bool soundStillPlays : {false, true}) {
    SCOPED_TRACE(soundStillPlays ? "the tyres still sound" : "the tyres are quiet");
    CriminalAuto& car = Started();
    sounds.playing = soundStillPlays;
    const int smokeBefore = TyreSmokePuffs();
    car.hailCount = 2;
    car.Tick();
    EXPECT_EQ(car.state, CriminalAuto::kFleeing);
    EXPECT_EQ(TyreSmokePuffs(), smokeBefore + 1);
    car.Unplace();
  }
  PuffsShutdown();
}

TEST_F(CriminalCar, ItLooksForItsTargetAfterTheStateTimer) {
  StartGrid();
  CriminalAuto& car = Started();
  car.stateTimer = 0;
  car.Tick();
  EXPECT_EQ(car.state, CriminalAuto::kDrivingOff);
  car.Tick();
  EXPECT_EQ(car.state, CriminalAuto::kLookingForTarget);
  EXPECT_GE(car.stateTimer, 100 * kFixedOne);
}

struct TargetCase {
  int32_t kind;
  uint8_t building;
};

class CriminalTargets : public CriminalCar, public testing::WithParamInterface<TargetCase> {};

// A building of its kind three tiles off the road stops the car; one of the next kind not.
TEST_P(CriminalTargets, ABuildingOfItsKindNearbyStopsTheCar) {
  const TargetCase c = GetParam();
  StartGrid();
  gCityArrays->auxPtr1[43][48] = c.building;
  for (int32_t kind : {(c.kind + 1) % CriminalAuto::kKinds, c.kind}) {
    CriminalAuto& car = Started(kind);
    car.state = CriminalAuto::kLookingForTarget;
    car.Tick();
    EXPECT_EQ((car.flags & kAutoPullingOver) != 0, kind == c.kind) << kind;
    car.Unplace();
  }
  EXPECT_TRUE(IsCriminalTarget(c.kind, c.building));
}

INSTANTIATE_TEST_SUITE_P(EachKind, CriminalTargets,
                         testing::Values(TargetCase{0, 112}, TargetCase{0, 255}, TargetCase{1, 125}, TargetCase{1, 247},
                                         TargetCase{2, 144}, TargetCase{2, 184}, TargetCase{3, 128}, TargetCase{3, 242},
                                         TargetCase{4, 198}, TargetCase{4, 250}));

TEST_F(CriminalCar, AtItsTargetTheDriverGetsOutOrTheCarIsDone) {
  StartGrid();
  for (size_t acceptFrom : {size_t{0}, SIZE_MAX}) {
    CriminalAuto& car = Started();
    car.state = CriminalAuto::kLookingForTarget;
    car.flags |= kAutoStopped;
    people.acceptFrom = acceptFrom;
    people.offers.clear();
    car.Tick();
    if (acceptFrom == 0) {
      EXPECT_EQ(car.state, CriminalAuto::kDriverOut);
      EXPECT_EQ(car.exitTime, 120 * kFixedOne);
      EXPECT_EQ(car.pendingTarget, 0);
      ASSERT_FALSE(people.offers.empty());
      EXPECT_EQ(people.offers[0].type, 15);
      EXPECT_EQ(people.offers[0].kind, 10);
    } else {
      EXPECT_EQ(car.state, CriminalAuto::kDone);
    }
    car.Unplace();
  }
}

TEST_F(CriminalCar, TheDriverComingBackSendsTheCarOffAgainOrEndsIt) {
  StartGrid();
  CriminalAuto& car = Started();
  car.state = CriminalAuto::kDriverOut;
  car.flags |= kAutoStopped;
  car.exitTime = 120 * kFixedOne;
  car.Tick();
  EXPECT_EQ(car.state, CriminalAuto::kDriverOut);  // waiting
  ASSERT_EQ(P3AutoSetPendingTarget(car.dyObj.ownerIndex, 1), 1);
  EXPECT_GT(RunUntilState(car, CriminalAuto::kDrivingOff, 300), 0);
  EXPECT_FALSE(car.flags & kAutoKerbModes);

  car.state = CriminalAuto::kDriverOut;
  car.flags |= kAutoStopped;
  ASSERT_EQ(P3AutoSetPendingTarget(car.dyObj.ownerIndex, 0), 1);
  car.Tick();
  EXPECT_EQ(car.state, CriminalAuto::kDone);
}

TEST_F(CriminalCar, ADoneCarLeavesOnceOutOfRange) {
  StartGrid();
  CriminalAuto& car = Started();
  car.state = CriminalAuto::kDone;
  car.Tick();
  EXPECT_TRUE(car.IsPlaced());
  ViewFrom(100, 100);
  car.Tick();
  EXPECT_FALSE(car.IsPlaced());
}

// Until then it drives on with the traffic: standing in its lane it would block the road for
// as long as the viewer stays near.
TEST_F(CriminalCar, ADoneCarInRangeDrivesOn) {
  StartGrid();
  CriminalAuto& car = Started();
  P3EndCriminalCar(kChaseMission);
  const Vec3 from = car.dyObj.position;
  for (int i = 0; i < 30; ++i) car.Tick();
  EXPECT_TRUE(car.IsPlaced());
  EXPECT_NE(car.dyObj.position.z, from.z) << "heading north, it moves along z";
}

// A crime given up: only its own car is done with it (and drops its id); the other mission's
// car drives on.
TEST_F(CriminalCar, EndingAMissionLeavesOnlyItsCarDone) {
  StartGrid();
  CriminalAuto& ended = Started();
  ASSERT_EQ(P3StartCriminalCar(kChaseMission + 1, 1, 40, 27), 1);
  CriminalAuto& other = Getaway(1);
  P3EndCriminalCar(kChaseMission);
  EXPECT_EQ(ended.state, CriminalAuto::kDone);
  EXPECT_EQ(ended.missionId, -1);
  EXPECT_EQ(other.state, CriminalAuto::kDrivingOff);
  EXPECT_EQ(other.missionId, kChaseMission + 1);
}

// Its driver out on foot is not in a saved game: loaded, the car takes it as back aboard and
// drives off again with its mission.
TEST_F(CriminalCar, ACarSavedWithItsDriverOutDrivesOnWhenLoaded) {
  StartGrid();
  CriminalAuto& car = Started();
  car.state = CriminalAuto::kDriverOut;
  car.pendingTarget = 0;
  car.exitTime = 100 * kFixedOne;
  AutoRecord record{};
  car.SaveRecord(record);
  car.LoadRecord(record);
  EXPECT_EQ(car.pendingTarget, 1);
  EXPECT_EQ(car.pendingValue, 1);
  EXPECT_GT(RunUntilState(car, CriminalAuto::kDrivingOff, 10), 0);
  EXPECT_EQ(car.missionId, kChaseMission);
}

}  // namespace
