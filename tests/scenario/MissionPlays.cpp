#include "scenario/MissionPlays.h"

#include <cstdlib>

#include "game/city/CellMap.h"
#include "game/fire/FireTable.h"
#include "game/heli/HeliModel.h"
#include "game/missions/Missions.h"

namespace mission_plays {

constexpr uint32_t kPlaced = 15;
constexpr int32_t kBucketRuns = 30;

}  // namespace mission_plays

void MissionPlays::LowerBucket() {
  Hold(kCmdLowerBucket);
  Frames(20);
  Release(kCmdLowerBucket);
  ASSERT_EQ(Heli().bucketStowed, 0);
}

void MissionPlays::FillBucket(int32_t waterX, int32_t waterY) {
  ASSERT_TRUE(FlyToTile(waterX, waterY, 16 * kFixedOne)) << "reached the water";
  const int32_t load = FindHeliModel(Heli().model)->waterCapacity / 2;
  Hold(kCmdDescend);
  ASSERT_TRUE(Until([&] { return Heli().water >= load; }, 900)) << "the bucket filled, water " << Heli().water;
  Release(kCmdDescend);
  ASSERT_TRUE(FlyToHeight(kFireCruise));
}

bool MissionPlays::NearestFlameOf(int32_t missionId, const Vec3& from, Vec3& flame) {
  int64_t best = INT64_MAX;
  for (const FireObject& fire : FireTable) {
    if (!(fire.flags & kFireLive) || fire.missionId != missionId) continue;
    const int64_t dx = WrappedWay(from.x, fire.world.x) >> 8, dz = WrappedWay(from.z, fire.world.z) >> 8;
    if (dx * dx + dz * dz < best) best = dx * dx + dz * dz, flame = fire.world;
  }
  return best != INT64_MAX;
}

void MissionPlays::DropOnFlames(int32_t missionId) {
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

void MissionPlays::FightFire(int32_t missionId, int32_t waterX, int32_t waterY) {
  for (int32_t run = 0; run < mission_plays::kBucketRuns && GetMission(missionId) != nullptr; ++run) {
    SCOPED_TRACE(testing::Message() << "bucket " << run);
    ASSERT_NO_FATAL_FAILURE(FillBucket(waterX, waterY));
    ASSERT_NO_FATAL_FAILURE(DropOnFlames(missionId));
    Frames(30);
  }
  ASSERT_EQ(GetMission(missionId), nullptr) << "the fire is over";
}

void MissionPlays::PickUpPassengers(int32_t missionId) {
  const MissionRec& mission = *GetMission(missionId);
  const int32_t people = MissionCount(mission, mission_plays::kPlaced);
  ASSERT_GT(people, 0);
  ASSERT_TRUE(FlyToHeight(kTransportCruise));
  ASSERT_TRUE(FlyToTile(mission.placeX, mission.placeY, 24 * kFixedOne)) << HeliSummary();
  ASSERT_TRUE(LandOnTile(mission.placeX, mission.placeY)) << HeliSummary();
  ASSERT_TRUE(Until(
      [&] { return GetMission(missionId) == nullptr || MissionCount(*GetMission(missionId), kPickedUp) >= people; },
      900))
      << "they boarded";
}

void MissionPlays::DeliverPassengers(int32_t missionId) {
  const MissionRec* mission = GetMission(missionId);
  ASSERT_NE(mission, nullptr);
  const int32_t destX = mission->destX, destY = mission->destY;
  ASSERT_TRUE(FlyToHeight(kTransportCruise));
  ASSERT_TRUE(FlyToTile(destX, destY, 24 * kFixedOne, 3000)) << HeliSummary();
  ASSERT_TRUE(LandOnTile(destX, destY)) << HeliSummary();
  ASSERT_TRUE(Until([&] { return GetMission(missionId) == nullptr; }, 600)) << "they got off";
}
