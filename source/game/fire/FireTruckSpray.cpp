/*
 * Gives a fire truck one water-spray effect per call toward a flame or a burning object, with its
 * aim swinging from side to side by the draw-frame counter. Each call also answers whether the
 * truck should choose its target again.
 */
#include "game/fire/FireTruckSpray.h"

#include "Drovane/base/GameRandom.h"
#include "game/city/CellMap.h"
#include "game/city/CellRecords.h"
#include "game/effects/Effects.h"
#include "game/fire/FireTable.h"
#include "game/world/WorldFrameTime.h"
#include "pel3d/math/Trigonometry.h"
#include "pel3d/math/VectorMath.h"

namespace {

constexpr Fixedpoint kSprayValue = 15 * kFixedOne;
constexpr int32_t kSweepTenths = 100;  // 10 degrees either way
constexpr int32_t kSweepFrames = 60;  // one sweep across and back
constexpr int32_t kLookAgainOdds = 8;

// The aim turned about the vertical by the sweep's angle at this frame.
Vec3 SweptAim(const Vec3& aim) {
  const int32_t phase = static_cast<int32_t>(gDrawFrameCounter % static_cast<uint32_t>(kSweepFrames));
  const int32_t half = kSweepFrames / 2;
  // A triangle wave over 60 frames: phase 0 gives -100 tenths, 15 gives 0, 30 gives +100, and 45
  // gives 0 again.
  const int32_t tenths = (phase < half ? phase : kSweepFrames - phase) * 2 * kSweepTenths / half - kSweepTenths;
  Fixedpoint sine = 0, cosine = 0;
  SinCos(tenths * kFixedOne, sine, cosine);
  // Rotates x and z about the vertical and leaves y as it is.
  Vec3 swept{FixMul(aim.x, cosine) - FixMul(aim.z, sine), aim.y, FixMul(aim.x, sine) + FixMul(aim.z, cosine)};
  VecNormalize(swept);
  return swept;
}

void Spray(dyobj* truck, const Vec3& aim, int32_t missionId) {
  if (!truck) return;
  const Vec3& from = truck->position;
  StartEffect(kEffectWaterSpray, CellXOfPoint(from.x), CellYOfPoint(from.z), from, SweptAim(aim), 0, truck,
              kSprayValue, missionId);
}

// Returns 1 when the target is out, else 1 on a roll of one in eight.
int32_t Done(bool out) { return out || GameRand() % kLookAgainOdds == 0 ? 1 : 0; }

}  // namespace

int32_t FireTruckSprayFire(FireObject* fire, Fixedpoint /*distance: the aim reaches*/, dyobj* truck, const Vec3& aim) {
  // A null flame, or one that is no longer live, counts as out and gets no spray.
  const bool out = !fire || !(fire->flags & kFireLive);
  if (!out) Spray(truck, aim, fire->missionId);
  return Done(out);
}

int32_t FireTruckSprayDebris(dyobj* burning, Fixedpoint /*distance: the aim reaches*/, dyobj* truck, const Vec3& aim) {
  const bool out = !burning || !(burning->flags & kDyobjBurning);
  if (!out) Spray(truck, aim, -1);
  return Done(out);
}
