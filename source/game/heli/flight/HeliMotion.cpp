/*
 * Each tick turns the helicopter's rates into a ground velocity and moves the body by it. The
 * horizontal heading comes from the body's orientation, the actual speed eases toward the forward
 * rate, and the slide rate adds a share across the heading; the step is velocity times the frame
 * time, scaled again.
 */
#include "game/heli/flight/HeliMotion.h"

#include "Drovane/input/CommandQueries.h"
#include "Drovane/input/KeyboardState.h"
#include "game/GameCommandId.h"
#include "game/heli/fleet/CheatFlags.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/city/CellMap.h"
#include "game/city/CellRecords.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"
#include "pel3d/math/VectorMath.h"

namespace {

constexpr Fixedpoint kSlideShare = 31981;  // 0.488
constexpr Fixedpoint kStepShare = 39976;  // 0.61
constexpr int32_t kFastClimbFactor = 10;

// The horizontal part of the body's forward axis, as a unit vector.
Vec3 HeadingOf(const Matrix& orientation) {
  Vec3 heading{orientation[2], 0, orientation[10]};
  VecNormalize(heading);
  return heading;
}

Fixedpoint FollowForward(const HeliRec& heli) {
  // Outside the chase camera the speed closes a 32nd of its gap to the forward rate each tick:
  // from 0 toward 32.0 it rises to 1.0.
  if (gCameraMode != kCameraChase) return heli.actualSpeed + (heli.forwardRate - heli.actualSpeed) / 32;
  // The chase camera aims at twice the forward rate, speeding up by a 32nd of the gap and slowing
  // by a 16th.
  const Fixedpoint gap = 2 * heli.forwardRate - heli.actualSpeed;
  return heli.actualSpeed + (gap > 0 ? gap / 32 : gap / 16);
}

void FollowRates(HeliRec& heli, Fixedpoint dt) {
  const Fixedpoint before = heli.actualSpeed;
  if (heli.controlLossTimer > 0) {
    heli.controlLossTimer -= dt;
    // While control is lost the speed is held at an eighth of the forward rate.
    heli.actualSpeed = heli.forwardRate / 8;
  } else {
    heli.actualSpeed = FollowForward(heli);
  }
  if (heli.state == kHeliLanded) heli.actualSpeed = 0;
  heli.actualSpeedChange = heli.actualSpeed - before;
}

bool FastFlight() {
  return CheatOn(kCheatFastClimb) && IsModifierDown(kModifierShift) &&
         (IsCommandActive(kCommandMoveForward) || GetCommandPairValue(kCommandMoveBackward, kCommandMoveForward) != 0);
}

}  // namespace

void HeliMotion(HeliRec& heli) {
  dyobj* body = HeliBody(heli);
  if (body == nullptr) return;
  const Fixedpoint dt = FrameStep;
  heli.heading = HeadingOf(body->orientation);
  FollowRates(heli, dt);
  const Fixedpoint speed = FastFlight() ? heli.actualSpeed * kFastClimbFactor : heli.actualSpeed;
  const Fixedpoint across = FixMul(heli.slideRate, kSlideShare);
  // Across the heading, toward the body's right.
  const Vec3 right{heli.heading.z, 0, -heli.heading.x};
  heli.velocityX = FixMul(heli.heading.x, speed) + FixMul(right.x, across);
  heli.velocityZ = FixMul(heli.heading.z, speed) + FixMul(right.z, across);
  heli.speed = VecLength(Vec3{heli.velocityX, 0, heli.velocityZ});
  // Velocity times dt, then 0.61: an X velocity of 10.0 over a 0.08 s frame steps 0.8 x 0.61 =
  // 0.488.
  heli.stepX = FixMul(FixMul(heli.velocityX, dt), kStepShare);
  heli.stepZ = FixMul(FixMul(heli.velocityZ, dt), kStepShare);
  // On past an edge of the world the flight carries on over the opposite one.
  body->position.x = WrapToWorld(wrap32::Add(body->position.x, heli.stepX));
  body->position.z = WrapToWorld(wrap32::Add(body->position.z, heli.stepZ));
}
