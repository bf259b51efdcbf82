/*
 * Turns the player's movement commands into one frame of the on-foot person's motion. NextSpeed
 * and NextTurnRate each look at the held commands first, then the command pair's value, and
 * otherwise let the value die away. AvatarControlStep clamps both and then turns the heading by
 * the clamped rate.
 */
#include "X/Objects/pool/AvatarControls.h"

#include <algorithm>

#include "Drovane/input/CommandQueries.h"
#include "Drovane/input/KeyboardState.h"
#include "game/GameCommandId.h"
#include "game/heli/fleet/CheatFlags.h"
#include "pel3d/math/Trigonometry.h"

namespace {

constexpr uint32_t kShiftModifier = 1;

constexpr Fixedpoint kWalkAcceleration = 10 * kFixedOne;
// 200/3, about 66.7 units per second each second, against 10 when walking.
constexpr Fixedpoint kRunAcceleration = 10 * 20 * kFixedOne / 3;
constexpr Fixedpoint kTurnAcceleration = 50 * kFixedOne;
constexpr int32_t kHeadingPerTurn = 15;

// Scales the value by 1 - 4dt: at dt 0.05, a speed of 20.0 falls to 16.0.
Fixedpoint Decay(Fixedpoint value, Fixedpoint dt) { return FixMul(value, kFixedOne - 4 * dt); }

Fixedpoint Clamp(Fixedpoint value, Fixedpoint limit) { return std::clamp(value, -limit, limit); }

Fixedpoint NextSpeed(Fixedpoint speed, bool running, Fixedpoint dt) {
  const Fixedpoint acceleration = running ? kRunAcceleration : kWalkAcceleration;
  const bool ahead = IsCommandActive(kCommandMoveForward);
  const bool back = IsCommandActive(kCommandMoveBackward);
  // Forward and back held together cancel out; held commands add dt times the acceleration with no
  // easing.
  if (ahead || back) {
    if (ahead) speed += FixMul(dt, acceleration);
    if (back) speed -= FixMul(dt, acceleration);
    return speed;
  }
  const int32_t axis = GetCommandPairValue(kCommandMoveBackward, kCommandMoveForward);
  // The pair's value sets a target of -3.0 times itself, and speed closes 2dt of the gap: at dt
  // 0.1, speed 0 and value -1 give 0.6.
  if (axis != 0) return speed + FixMul(-3 * kFixedOne * axis - speed, 2 * dt);
  return Decay(speed, dt);
}

Fixedpoint NextTurnRate(Fixedpoint rate, Fixedpoint dt) {
  const bool right = IsCommandActive(kCommandRotateRight);
  const bool left = IsCommandActive(kCommandRotateLeft);
  if (right || left) {
    if (right) rate += FixMul(dt, kTurnAcceleration);
    if (left) rate -= FixMul(dt, kTurnAcceleration);
    return rate;
  }
  const int32_t axis = GetCommandPairValue(kCommandRotateLeft, kCommandRotateRight);
  // Unlike speed, the turn rate jumps straight to the pair's value, 1.0 per unit of it.
  if (axis != 0) return axis * kFixedOne;
  return Decay(rate, dt);
}

Fixedpoint WrapHeading(Fixedpoint heading) {
  while (heading >= kAngleFullTurn) heading -= kAngleFullTurn;
  while (heading < 0) heading += kAngleFullTurn;
  return heading;
}

}  // namespace

bool AvatarRuns() { return CheatOn(kCheatFastClimb) && IsModifierDown(kShiftModifier) != 0; }

void AvatarControlStep(AvatarMotion& motion, bool running, Fixedpoint dt) {
  motion.speed = Clamp(NextSpeed(motion.speed, running, dt), running ? kAvatarRunSpeed : kAvatarWalkSpeed);
  motion.turnRate = Clamp(NextTurnRate(motion.turnRate, dt), kAvatarTurnLimit);
  // The heading moves after the clamps: a rate of 100.0 at dt 0.1 adds 150.0, then wraps into
  // 0..kAngleFullTurn.
  motion.heading = WrapHeading(motion.heading + FixMul(motion.turnRate, dt * kHeadingPerTurn));
}
