/*
 * Shared motion steps for effects. FallingStep updates a record's speed and direction for one
 * frame and returns how far it moves, PointAhead turns that into the next point, and PlaceEffect
 * puts the object there while keeping its cell link current.
 */
#include "game/effects/EffectStep.h"

#include <algorithm>

#include "game/city/CellMap.h"
#include "game/effects/EffectPools.h"
#include "game/city/GroundHeight.h"
#include "pel3d/math/VectorMath.h"
#include "pel3d/math/Wrap32.h"

namespace {

constexpr Fixedpoint kDrag = 655;  // of 65536, each step
constexpr Fixedpoint kGravity = 40 * kFixedOne;

}  // namespace

Fixedpoint FallingStep(EffectRecord& record, Fixedpoint frameTime) {
  // 655/65536 is about 1%: a speed of 100 drops to about 99.
  record.speed -= FixMul(record.speed, kDrag);
  Vec3 velocity;
  for (int axis = 0; axis < 3; ++axis) velocity[axis] = FixMul(record.direction[axis], record.speed);
  velocity.y = wrap32::Sub(velocity.y, FixMul(kGravity, frameTime));
  // VecNormalize's result becomes the speed, so direction stays a unit vector.
  record.speed = VecNormalize(velocity);
  record.direction = velocity;
  return FixMul(record.speed, frameTime);
}

Vec3 PointAhead(const Vec3& from, const Vec3& direction, Fixedpoint length) {
  Vec3 point;
  for (int axis = 0; axis < 3; ++axis) point[axis] = wrap32::Add(from[axis], FixMul(direction[axis], length));
  return point;
}

void PlaceEffect(EffectRecord& record, const Vec3& to) {
  Vec3 placed = WrapPointToWorld(to);
  placed.y = std::max(placed.y, GroundHeight(to.x, to.z));
  record.object->position = placed;
  const int32_t cellX = CellXOfPoint(placed.x);
  const int32_t cellY = CellYOfPoint(placed.z);
  // Staying in the same cell skips the unlink and relink.
  if (cellX == record.cellX && cellY == record.cellY) return;
  UnlinkEffect(record);
  record.cellX = cellX;
  record.cellY = cellY;
  LinkEffect(record);
}
