#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/city/CellMap.h"
#include "game/city/CitySites.h"
#include "game/fire/FireEvents.h"
#include "game/fire/FireTable.h"
#include "game/heli/HeliEquipment.h"
#include "game/heli/HeliModel.h"
#include "game/missions/FireMission.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "scenario/ScenarioGame.h"

namespace {

class FireScenario : public ScenarioGame {
protected:
  // Over the water with the bucket below its surface until it is half full (a full one
  // leaves the Trainer too little lift to climb away), then up again.
  void FillBucket(int32_t waterX, int32_t waterY) {
    ASSERT_TRUE(FlyToTile(waterX, waterY, 16 * kFixedOne)) << "reached the water";
    const int32_t load = FindHeliModel(Heli().model)->waterCapacity / 2;
    Hold(kCmdDescend);
    ASSERT_TRUE(Until([&] { return Heli().water >= load; }, 900)) << "the bucket filled, water " << Heli().water;
    Release(kCmdDescend);
    ASSERT_TRUE(FlyToHeight(kCruise));
  }
  // The mission's flame the player sees nearest; false when none burns.
  static bool NearestFlameOf(int32_t missionId, const Vec3& from, Vec3& flame) {
    int64_t best = INT64_MAX;
    for (const FireObject& fire : FireTable) {
      if (!(fire.flags & kFireLive) || fire.missionId != missionId) continue;
      const int64_t dx = WrappedWay(from.x, fire.world.x) >> 8, dz = WrappedWay(from.z, fire.world.z) >> 8;
      if (dx * dx + dz * dz < best) best = dx * dx + dz * dz, flame = fire.world;
    }
    return best != INT64_MAX;
  }
  // Over the flames the bucket is emptied onto them, the nearest flame first; the water
  // goes while the helicopter hangs over one.
  void DropOnFlames(int32_t missionId) {
    constexpr Fixedpoint kOver = 10 * kFixedOne;
    constexpr int32_t kLimit = 1200;
    Vec3 flame;
    for (int32_t i = 0; i < kLimit && Heli().water > 0 && NearestFlameOf(missionId, HeliPosition(), flame); ++i) {
      const Vec3 at = HeliPosition();
      const Fixedpoint dx = WrappedWay(at.x, flame.x), dz = WrappedWay(at.z, flame.z);
      SteerToward(flame.x, flame.z, 4 * kFixedOne);
      if (std::abs(dx) < kOver && std::abs(dz) < kOver) {
        Hold(kCmdReleaseBucket);
      } else {
        Release(kCmdReleaseBucket);
      }
      Frame();
    }
    ReleaseAll();
  }

  static constexpr Fixedpoint kCruise = 170 * kFixedOne;
};

// A fire in a building: the player lowers the bucket, fills it from the nearest water and
// drops it on the flames until they are out; the mission ends with its bonus.
TEST_F(FireScenario, TheBucketPutsTheFireOutAndTheMissionIsWon) {
  StartUserGame();
  Equip(kEquipmentBucket);
  int32_t waterX = 0, waterY = 0;
  ASSERT_TRUE(NearestWater(gCitySites.start.x, gCitySites.start.y, waterX, waterY));
  // The building nearest that water catches fire.
  const int32_t id = StartMissionNear(kMissionFire, waterX, waterY);
  ASSERT_GE(id, 0);
  const std::string name = GetMission(id)->name;
  BoardAt(gCitySites.start.x, gCitySites.start.y);
  ASSERT_TRUE(FlyToHeight(kCruise));
  Hold(kCmdLowerBucket);
  Frames(20);
  Release(kCmdLowerBucket);
  ASSERT_EQ(Heli().bucketStowed, 0);
  for (int32_t run = 0; run < 30 && GetMission(id) != nullptr; ++run) {
    SCOPED_TRACE(testing::Message() << "run " << run);
    ASSERT_NO_FATAL_FAILURE(FillBucket(waterX, waterY));
    ASSERT_NO_FATAL_FAILURE(DropOnFlames(id));
    Frames(30);
  }
  EXPECT_FALSE(FireBurnsForMission(id));
  ExpectWon(id);
  const MissionRec& last = *LastSeen(id);
  EXPECT_GT(MissionCount(last, kEventFlameDouse), 0);
  EXPECT_EQ(MissionCount(last, kEventBuildingSaved), 1) << "the building stands";
  EXPECT_EQ(MissionCount(last, kEventBuildingDestroyed), 0);
  EXPECT_TRUE(Logged(name + ":  Building Saved Inc Money!  100 Dollars"));
  EXPECT_TRUE(Logged(name + ":  Flame douse Inc Money!  50 Dollars"));
}

}  // namespace
