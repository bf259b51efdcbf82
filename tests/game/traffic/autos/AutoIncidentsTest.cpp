#include <gtest/gtest.h>

#include <algorithm>

#include "game/city/CellMap.h"
#include "game/city/CityArrays.h"
#include "game/city/CityStart.h"
#include "game/effects/EffectPools.h"
#include "game/effects/Effects.h"
#include "game/effects/EffectsTick.h"
#include "game/effects/HitDispatch.h"
#include "game/effects/ParticleRecords.h"
#include "game/traffic/TrafficWorld.h"
#include "game/traffic/autos/AutoIncidents.h"
#include "game/traffic/autos/AutoTable.h"

namespace {

constexpr int32_t kMission = 7;

class AutoIncidents : public TrafficWorld {
protected:
  int CountEvents(WorldEventKind kind) const {
    return static_cast<int>(std::count_if(missions.events.begin(), missions.events.end(),
                                          [&](const WorldEvent& event) { return event.kind == kind; }));
  }
  static const EffectRecord* LiveDebris() {
    const EffectPool& pool = GetEffectPool(kPoolDebris);
    for (int32_t i = 0; i < pool.size; ++i) {
      if (pool.records[i].typeWord & kEffectDebrisBit) return &pool.records[i];
    }
    return nullptr;
  }
  static int LiveFlashes() {
    return static_cast<int>(std::count_if(gFlashes.begin(), gFlashes.end(), [](const ParticleRecord& r) { return r.inUse; }));
  }
};

TEST_F(AutoIncidents, ABurningCarTellsItsPlaceEveryFrameAndExplodesAfter120Seconds) {
  StartGrid();
  Auto& car = Car(0);
  Place(car, 40, 45, 0);
  Run(car, 5);
  car.SetBurning(kMission);
  EXPECT_TRUE(car.flags & kAutoBurning);
  EXPECT_TRUE(car.dyObj.flags & kDyobjBurning);
  ASSERT_EQ(missions.events.size(), 1u);
  EXPECT_EQ(missions.events[0].kind, WorldEventKind::kCarBurning);
  EXPECT_EQ(missions.events[0].missionId, kMission);
  EXPECT_EQ(missions.events[0].amount, 1);
  missions.events.clear();
  int frames = 0;
  while (car.IsPlaced() && frames < 4000) {
    car.Tick();
    ++frames;
  }
  // 120.0 s in frames of 2184 / 65536 s: 3600 frames with time left, the next explodes.
  EXPECT_EQ(frames, 3601);
  EXPECT_EQ(CountEvents(WorldEventKind::kPlace), 3600);
  EXPECT_EQ(CountEvents(WorldEventKind::kCarBurned), 1);
  EXPECT_EQ(missions.events.back().kind, WorldEventKind::kCarBurned);
  EXPECT_EQ(missions.events.front().x, 40);
  EXPECT_EQ(missions.events.front().y, 45);
  const EffectRecord* debris = LiveDebris();
  ASSERT_NE(debris, nullptr);
  EXPECT_EQ(debris->level, 1);
  EXPECT_EQ(debris->missionId, kMission);
  EXPECT_EQ(debris->owner, &car.dyObj);
  EXPECT_EQ(LiveFlashes(), 1);
  EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), 4), 1);
  EXPECT_FALSE(car.flags & (kAutoBurning | AUTO_PLACED));
}

TEST_F(AutoIncidents, WaterPutsOutAFireOrFreesAJam) {
  StartGrid();
  struct Case {
    uint32_t incident;
    WorldEventKind event;
    bool placedAfter;
  };
  const Case cases[] = {{kAutoBurning, WorldEventKind::kCarDoused, false}, {kAutoJammed, WorldEventKind::kCarFreed, true}};
  for (const Case& c : cases) {
    Auto& car = Car(0);
    Place(car, 40, 45, 0);
    if (c.incident == kAutoBurning) car.SetBurning(kMission);
    if (c.incident == kAutoJammed) car.SetJammed(kMission);
    car.waitTime = 3 * kFixedOne;
    missions.events.clear();
    sounds.played.clear();
    DispatchObjectHit(kHitWater, 0, car.dyObj, nullptr, -1, 0);
    EXPECT_FALSE(car.flags & c.incident) << EventKindNumber(c.event);
    EXPECT_FALSE(car.dyObj.flags & kDyobjBurning) << EventKindNumber(c.event);
    EXPECT_EQ(car.IsPlaced(), c.placedAfter) << EventKindNumber(c.event);
    ASSERT_EQ(missions.events.size(), 1u) << EventKindNumber(c.event);
    EXPECT_EQ(missions.events[0].kind, c.event);
    EXPECT_EQ(missions.events[0].missionId, kMission);
    EXPECT_EQ(sounds.played, std::vector<int32_t>{15});
    if (c.placedAfter) {
      EXPECT_EQ(car.waitTime, 0);
    }
    car.Unplace();
  }
  Place(Car(0), 40, 45, 0);
  missions.events.clear();
  DispatchObjectHit(kHitWater, 0, Car(0).dyObj, nullptr, -1, 0);
  EXPECT_TRUE(missions.events.empty());
  EXPECT_TRUE(Car(0).IsPlaced());
}

// The bucket's water falls on one of two cars a few units apart on the N-S road: a burning
// one listed under tile (40, 45) and a passing one listed under (40, 44). A car is listed
// under the tile it drives for, so it may stand a little across that tile's edge. The water
// wide enough to reach both puts out the burning car when it falls on it, whichever tile
// lists which; falling on the passing car, it is spent there.
TEST_F(AutoIncidents, WaterFallingOnABurningCarPutsItOutWhicheverTileListsIt) {
  struct Case {
    const char* what;
    int burningZ, passingZ, waterZ;  // units north of the edge between tiles (40, 45) and (40, 44)
    bool doused;
  };
  const Case cases[] = {
      {"burning car across the edge, on the passing car's tile", 2, 26, 2, true},
      {"burning car on its own tile", -2, 22, -2, true},
      {"water on the passing car", 2, 26, 26, false},
  };
  StartGrid();
  const Fixedpoint edgeZ = TileCentreZ(45) + 32 * kFixedOne;
  ASSERT_EQ(CellYOfPoint(edgeZ + kFixedOne), 44);
  ASSERT_EQ(CellYOfPoint(edgeZ - kFixedOne), 45);
  for (const Case& c : cases) {
    Auto& burning = Car(0);
    Auto& passing = Car(1);
    Place(burning, 40, 45, 0);
    Place(passing, 40, 44, 0);
    burning.SetBurning(kMission);
    burning.dyObj.position.z = edgeZ + c.burningZ * kFixedOne;
    passing.dyObj.position.z = edgeZ + c.passingZ * kFixedOne;
    missions.events.clear();
    const Vec3 water{burning.dyObj.position.x, burning.dyObj.position.y + 10 * kFixedOne, edgeZ + c.waterZ * kFixedOne};
    ASSERT_NE(StartEffect(kEffectWaterSpray, CellXOfPoint(water.x), CellYOfPoint(water.z), water, {0, -kFixedOne, 0},
                          1, nullptr, 15 * kFixedOne, kMission),
              nullptr);
    for (int frame = 0; frame < 30; ++frame) EffectsTick();
    EXPECT_EQ(CountEvents(WorldEventKind::kCarDoused), c.doused ? 1 : 0) << c.what;
    EXPECT_EQ(burning.IsPlaced(), !c.doused) << c.what;
    EffectsReset();
    burning.Unplace();
    passing.Unplace();
  }
}

TEST_F(AutoIncidents, ReleaseFreesAJamAndPullsAHailedSpeederOver) {
  StartGrid();
  Auto& jammed = Car(0);
  Place(jammed, 40, 45, 0);
  jammed.SetJammed(kMission);
  missions.events.clear();
  DispatchObjectHit(kHitRelease, 0, jammed.dyObj, nullptr, -1, 0);
  EXPECT_FALSE(jammed.flags & kAutoJammed);
  ASSERT_EQ(missions.events.size(), 1u);
  EXPECT_EQ(missions.events[0].kind, WorldEventKind::kCarFreed);
  EXPECT_EQ(sounds.played, std::vector<int32_t>{8});

  Auto& speeder = Car(1);
  Place(speeder, 40, 35, 0);
  speeder.flags |= kAutoMissionCar;
  speeder.hailCount = 2;
  DispatchObjectHit(kHitRelease, 0, speeder.dyObj, nullptr, -1, 1);  // a flag keeps it going
  EXPECT_FALSE(speeder.flags & kAutoKerbModes);
  DispatchObjectHit(kHitRelease, 0, speeder.dyObj, nullptr, -1, 0);
  EXPECT_TRUE(speeder.flags & kAutoPullingOver);
}

TEST_F(AutoIncidents, TheMessageTable) {
  StartGrid();
  Auto& car = Car(0);
  struct Case {
    int32_t code;
    int32_t model;
    bool burns;
  };
  const Case cases[] = {{3, 125, true},  {3, 284, true},  {7, 125, true},  {15, 286, true},
                        {7, 284, false}, {7, 285, false}, {15, 287, false}, {1, 125, false},
                        {5, 125, false}, {16, 125, false}, {0, 125, false}};
  for (const Case& c : cases) {
    Place(car, 40, 45, 0);
    const int32_t model = car.model;
    car.model = c.model;
    DispatchObjectHit(c.code, 0, car.dyObj, nullptr, kMission, 0);
    EXPECT_EQ((car.flags & kAutoBurning) != 0, c.burns) << c.code << " " << c.model;
    if (c.burns) {
      EXPECT_EQ(car.missionId, kMission);
    }
    car.model = model;
    car.Unplace();
  }
}

TEST_F(AutoIncidents, HailingRaisesTheCountByTwoUpToTen) {
  StartGrid();
  Auto& car = Car(0);
  Place(car, 40, 45, 0);
  for (int hail = 0; hail < 6; ++hail) DispatchObjectHit(kHitHail, 0, car.dyObj, nullptr, -1, 0);
  EXPECT_EQ(car.hailCount, 10);
  car.hailCount = 9;
  DispatchObjectHit(kHitHail, 0, car.dyObj, nullptr, -1, 0);
  EXPECT_EQ(car.hailCount, 11);
  DispatchObjectHit(kHitHail, 0, car.dyObj, nullptr, -1, 0);
  EXPECT_EQ(car.hailCount, 11);
}

TEST_F(AutoIncidents, TheStartsTakeTheFirstCarThatCanBeSetAndSkipCarsOnWater) {
  StartRing();
  IncidentTile tile;
  EXPECT_EQ(P3StartBurningCar(kMission, tile), 0);
  EXPECT_EQ(P3StartTrafficJam(kMission, tile), 0);
  EXPECT_TRUE(missions.events.empty());
  Place(Car(0), 44, 43, 1);  // on the bridge
  Car(0).SetBurning(kMission);
  Car(0).SetJammed(kMission);
  EXPECT_FALSE(Car(0).flags & (kAutoBurning | kAutoJammed));
  EXPECT_EQ(P3StartBurningCar(kMission, tile), 0);
  EXPECT_TRUE(missions.events.empty());

  Place(Car(1), 41, 45, 3);
  Place(Car(2), 46, 42, 0);
  Run(Car(1), 5);  // inside their tiles: the incidents take the tile of the position
  Run(Car(2), 5);
  ASSERT_EQ(P3StartBurningCar(kMission, tile), 1);
  EXPECT_TRUE(Car(1).flags & kAutoBurning);
  EXPECT_EQ(tile.x, 41);
  EXPECT_EQ(tile.y, 45);
  ASSERT_EQ(P3StartTrafficJam(kMission + 1, tile), 1);
  EXPECT_TRUE(Car(2).flags & kAutoJammed);
  EXPECT_EQ(Car(2).missionId, kMission + 1);
  EXPECT_EQ(tile.x, 46);
  EXPECT_EQ(tile.y, 42);
  EXPECT_EQ(P3StartTrafficJam(kMission, tile), 0);
}

// A car on the highway is passed over: no car queues behind it to join a jam, and the raised
// carriageway keeps the water off a burning one.
TEST_F(AutoIncidents, TheStartsPassOverACarOnTheHighway) {
  ASSERT_NO_FATAL_FAILURE(StartCarOnTheHighway());
  IncidentTile tile;
  EXPECT_EQ(P3StartTrafficJam(kMission, tile), 0);
  EXPECT_EQ(P3StartBurningCar(kMission, tile), 0);
  EXPECT_FALSE(Car(0).flags & (kAutoBurning | kAutoJammed));
  EXPECT_TRUE(missions.events.empty());
}

// A car that stands on a highway piece without walking the highway (one was met driving its
// lanes under the junction's upper deck) stands on the raised carriageway all the same: no
// water falls on it there, and it is passed over.
TEST_F(AutoIncidents, TheStartsPassOverACarOnAHighwayPieceOffTheHighwayWalk) {
  StartGrid();
  Place(Car(0), 40, 37, 0);
  ASSERT_FALSE(Car(0).flags & kAutoHighway);
  // The tile under it a highway piece's, as the car stands.
  ASSERT_NE(gCityArrays, nullptr);
  const GridLoc at = Car(0).PositionTile();
  gCityArrays->auxPtr1[at.x][at.y] = 100;
  IncidentTile tile;
  EXPECT_EQ(P3StartBurningCar(kMission, tile), 0);
  EXPECT_EQ(P3StartTrafficJam(kMission, tile), 0);
  EXPECT_FALSE(Car(0).flags & (kAutoBurning | kAutoJammed));
  EXPECT_TRUE(missions.events.empty());
}

// A freed car's wait is over: kept, the queue gave up at once when it moved on, turning
// back or starting the next jam.
TEST_F(AutoIncidents, EndingAJamFreesOnlyThatMissionsCars) {
  StartGrid();
  Place(Car(0), 40, 45, 0);
  Place(Car(1), 40, 35, 0);
  Car(0).SetJammed(kMission);
  Car(1).SetJammed(kMission + 1);
  Car(0).waitTime = Car(1).waitTime = 80 * kFixedOne;
  P3EndTrafficJam(kMission);
  EXPECT_FALSE(Car(0).flags & kAutoJammed);
  EXPECT_EQ(Car(0).missionId, -1);
  EXPECT_EQ(Car(0).waitTime, 0);
  EXPECT_TRUE(Car(1).flags & kAutoJammed);
  EXPECT_EQ(Car(1).missionId, kMission + 1);
  EXPECT_EQ(Car(1).waitTime, 80 * kFixedOne);
}

// A jammed car set on fire burns instead of standing in its jam: left jammed, its queue
// joined the burning car's mission as a jam that nothing ended.
TEST_F(AutoIncidents, AJammedCarSetBurningLeavesItsJam) {
  StartGrid();
  Place(Car(0), 40, 45, 0);
  Car(0).SetJammed(kMission);
  Car(0).SetBurning(kMission + 1);
  EXPECT_TRUE(Car(0).flags & kAutoBurning);
  EXPECT_FALSE(Car(0).flags & kAutoJammed);
  EXPECT_EQ(Car(0).missionId, kMission + 1);
}

// The burning car is not a car stalled in a jam: both starts take the first car they can, so
// the fire took the jam's own car, and the jam, left without it, waited for cars that never
// joined until its time was up.
TEST_F(AutoIncidents, TheBurningCarStartPassesOverAJammedCar) {
  StartGrid();
  Place(Car(0), 40, 45, 0);
  Place(Car(1), 40, 35, 0);
  IncidentTile tile;
  ASSERT_EQ(P3StartTrafficJam(kMission, tile), 1);
  ASSERT_TRUE(Car(0).flags & kAutoJammed);
  ASSERT_EQ(P3StartBurningCar(kMission + 1, tile), 1);
  EXPECT_TRUE(Car(0).flags & kAutoJammed);
  EXPECT_FALSE(Car(0).flags & kAutoBurning);
  EXPECT_EQ(Car(0).missionId, kMission);
  EXPECT_TRUE(Car(1).flags & kAutoBurning);
  EXPECT_EQ(Car(1).missionId, kMission + 1);
  EXPECT_EQ(tile.x, Car(1).PositionTile().x);
  EXPECT_EQ(tile.y, Car(1).PositionTile().y);
}

// Only dousing cleared the object's burning bit: a car placed again after its explosion
// stayed a burning object for the fire truck.
TEST_F(AutoIncidents, ACarPlacedAgainAfterItsExplosionIsNoBurningObject) {
  StartGrid();
  Auto& car = Car(0);
  Place(car, 40, 45, 0);
  car.SetBurning(kMission);
  car.incidentTimer = -1;
  car.Tick();
  ASSERT_FALSE(car.IsPlaced());
  EXPECT_FALSE(car.dyObj.flags & kDyobjBurning);
  Place(car, 40, 45, 0);
  EXPECT_FALSE(car.dyObj.flags & kDyobjBurning);
  EXPECT_FALSE(car.flags & kAutoBurning);
}

}  // namespace
