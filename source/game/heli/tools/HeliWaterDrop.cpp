/*
 * Fills and empties the bucket while it is out. The rope's end, RopeDepth below the body, decides
 * whether the bucket is in the water, and released water goes out as sprays from that point. Fill
 * runs before Drop, so a bucket held in water while released fills and drops in the same tick.
 */
#include "game/heli/tools/HeliWaterDrop.h"

#include <algorithm>

#include "game/city/CellRecords.h"
#include "game/effects/Effects.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/fleet/HeliTweaks.h"
#include "game/heli/flight/HeliServices.h"
#include "game/heli/tools/HeliWinch.h"
#include "game/missions/MissionTable.h"
#include "game/missions/Missions.h"

namespace {

constexpr Fixedpoint kSpraySpeed = 15 * kFixedOne;
constexpr int32_t kSprayLevel = 1;

int32_t CurrentMissionId() {
  const MissionRec* mission = GetCurrentMission();
  return mission != nullptr ? mission->id : kNoMission;
}

// Over open water (no roof above it) the water's surface is the ground there.
void Fill(HeliRec& heli, const HeliModel& model, Fixedpoint endY) {
  // An end below the ground height is under the water's surface.
  if (!heli.overWater || endY >= heli.groundHeight) return;
  // Clamped to the model's capacity.
  heli.water = std::clamp(heli.water + gHeliRope.fillPerTick, 0, model.waterCapacity);
}

void Drop(HeliRec& heli, const Vec3& end) {
  if (!heli.releaseWater || heli.water <= 0) return;
  // At least 1 a tick, so a drop tuned to 0 still empties the bucket.
  heli.water = std::max(heli.water - std::max(gHeliRope.waterPerShot, 1), 0);
  // Without a bucket part, the spray starts from the body.
  dyobj* bucket = heli.parts[kHeliPartBucket] != nullptr ? heli.parts[kHeliPartBucket] : HeliBody(heli);
  GetHeliServices().StartEffect(kEffectWaterSpray, heli.cellX, heli.cellY, end, Vec3{0, -kFixedOne, 0}, kSprayLevel,
                                bucket, kSpraySpeed, CurrentMissionId());
}

}  // namespace

void HeliWaterDrop(HeliRec& heli) {
  const HeliModel* model = FindHeliModel(heli.model);
  const dyobj* body = HeliBody(heli);
  if (heli.bucketStowed || model == nullptr || body == nullptr) return;
  const Vec3 end{body->position.x, body->position.y - RopeDepth(heli), body->position.z};
  Fill(heli, *model, end.y);
  Drop(heli, end);
}
