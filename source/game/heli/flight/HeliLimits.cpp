#include "game/heli/flight/HeliLimits.h"

#include <algorithm>
#include <cstdlib>

#include "Drovane/base/GameRandom.h"
#include "game/heli/flight/HeliBuffetHistory.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/flight/Orientation.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/city/CellRecords.h"
#include "game/effects/Effects.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"
#include "pel3d/math/Trigonometry.h"

namespace {

constexpr Fixedpoint kSlowFall = 3 * kFixedOne;  // a crash falling slower tumbles end over end
constexpr Fixedpoint kBoostCeiling = 150 * kFixedOne;  // below it near the ground flies faster
constexpr Fixedpoint kBankOverForward = 300 * kFixedOne;
constexpr Fixedpoint kHeadingDegreesPerSecond = 15 * kFixedOne;

// A tuned limit below 0 holds the value at 0.
Fixedpoint Limit(Fixedpoint value, Fixedpoint limit) {
  limit = std::max(limit, 0);
  return std::clamp(value, -limit, limit);
}

// A crash effect gone (freed) counts as one at rest.
void Tumble(HeliRec& heli, dyobj& body, Fixedpoint dt) {
  const EffectRecord* effect = heli.crashEffect;
  const Fixedpoint speed = effect ? effect->speed : 0;
  if (speed <= kSlowFall) {
    MatrixRotateX((GameRand() % 400 + 100) * dt, body.orientation);
    return;
  }
  const Fixedpoint angle = (GameRand() % 900 + 900) * dt;
  if (effect && effect->landed) {
    MatrixRotateZ(angle, body.orientation);
  } else {
    MatrixRotateY(angle, body.orientation);
  }
}

// Near the ground the forward limit rises by up to an eighth.
Fixedpoint ForwardBoost(const HeliRec& heli, Fixedpoint maxForward) {
  const Fixedpoint h = heli.heightAboveGround;
  if (h < 0 || h > kBoostCeiling) return 0;
  return FixMul(maxForward >> 3, kFixedOne - FixDiv(h, kBoostCeiling));
}

void LimitForwardAndBank(HeliRec& heli, const HeliModel& model) {
  if (heli.flags & kHeliPlayerControl) heli.forwardRate += gHeliBuffet[kBuffetForward].jitter;
  const Fixedpoint extra = ForwardBoost(heli, model.maxForward);
  const Fixedpoint limit =
      gCameraMode == kCameraChase ? model.maxForward + extra : (model.maxForward >> 1) + (extra >> 1);
  heli.forwardRate = Limit(heli.forwardRate, limit);
  heli.bankRate = Limit(heli.bankRate, model.maxBank);
  heli.bankRate = Limit(heli.bankRate, std::abs(heli.forwardRate) + kBankOverForward);
}

void LimitSlide(HeliRec& heli, const HeliModel& model) {
  if (heli.flags & kHeliPlayerControl) heli.slideRate += gHeliBuffet[kBuffetSlide].jitter;
  heli.slideRate = Limit(heli.slideRate, model.maxSlide);
}

// The buffet shakes this tick's turn but is not kept in the yaw rate. A held turn key
// stops the rate's decay, so a kept shake would add up tick after tick into a spin either
// way: in calm air, with a full bucket, held Left then turned the helicopter right about a
// third of the time.
void Turn(HeliRec& heli, const HeliModel& model, Fixedpoint dt) {
  Fixedpoint turnRate;
  if (heli.turnKeyHeld) {
    heli.yawRate = Limit(heli.yawRate, model.maxYaw);
    turnRate = Limit(heli.yawRate + gHeliBuffet[kBuffetYaw].jitter, model.maxYaw);
  } else {
    heli.yawRate = Limit(heli.yawRate + gHeliBuffet[kBuffetYaw].jitter, model.maxYaw);
    turnRate = heli.yawRate;
  }
  Fixedpoint heading = heli.headingAngle + FixMul(turnRate, FixMul(dt, kHeadingDegreesPerSecond));
  while (heading >= kAngleFullTurn) heading -= kAngleFullTurn;
  while (heading < 0) heading += kAngleFullTurn;
  heli.headingAngle = heading;
}

}  // namespace

void HeliLimits(HeliRec& heli) {
  dyobj* body = HeliBody(heli);
  const HeliModel* model = FindHeliModel(heli.model);
  if (body == nullptr || model == nullptr) return;
  if (heli.state == kHeliCrashing || heli.state == kHeliWrecked) {
    Tumble(heli, *body, FrameStep);
    return;
  }
  if (heli.state == kHeliLanded) {
    heli.forwardRate = heli.bankRate = heli.slideRate = heli.yawRate = 0;
  } else {
    LimitForwardAndBank(heli, *model);
    LimitSlide(heli, *model);
    Turn(heli, *model, FrameStep);
    if (std::abs(heli.slideRate) > std::abs(heli.bankRate)) heli.bankRate = heli.slideRate;
  }
  AnglesToMatrix(body->orientation, heli.headingAngle, heli.forwardRate, heli.bankRate);
}
