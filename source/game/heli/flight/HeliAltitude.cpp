#include "game/heli/flight/HeliAltitude.h"

#include <algorithm>

#include "Drovane/input/CommandQueries.h"
#include "Drovane/input/KeyboardState.h"
#include "game/GameCommandId.h"
#include "game/heli/fleet/CheatFlags.h"
#include "game/heli/flight/HeliBuffetHistory.h"
#include "game/heli/flight/HeliHeights.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/flight/HeliTouchdown.h"
#include "game/heli/fleet/HeliTweaks.h"
#include "game/city/CellRecords.h"
#include "game/city/GroundHeight.h"
#include "game/city/TerrainMaps.h"
#include "game/world/WorldFrameTime.h"

namespace {

constexpr int32_t kFastClimbFactor = 10;
constexpr int32_t kTakeOffRotor = 300;  // the rotor speed a climb needs
constexpr Fixedpoint kCeiling = 800 * kFixedOne;  // above the ground no climb goes on
constexpr Fixedpoint kHoldRise = 3276;  // a rising helicopter keeps 95 percent a tick
constexpr Fixedpoint kHoldFall = 6553;  // a falling one 90 percent

bool FastClimb() {
  return CheatOn(kCheatFastClimb) && IsModifierDown(kModifierShift) &&
         (IsCommandActive(kCommandIncreaseAltitude) || IsCommandActive(kCommandDecreaseAltitude));
}

// Ground, roofs, water: over water (a cell of kind below 10 with no roof above its ground)
// nothing may land; elsewhere the ground may where it lies level.
void MeasureHeights(HeliRec& heli, const dyobj& body) {
  int32_t level = 0;
  GroundHeight(body.position.x, body.position.z, &level);
  heli.groundHeight = HeliGroundHeight(heli);
  heli.topHeight = HeliRoofHeight(heli);
  heli.landable = level;
  heli.overWater = TerrainKind(heli.cellX, heli.cellY) < kKindLand && heli.groundHeight >= heli.topHeight;
  if (heli.overWater) heli.landable = 0;
}

// The speed is kept only in the open air: above the roofs and the ground and not landed.
Fixedpoint InTheAir(const HeliRec& heli, const dyobj& body, Fixedpoint speed) {
  const bool open = body.position.y > heli.topHeight && body.position.y > heli.groundHeight;
  return open && heli.state != kHeliLanded ? speed : 0;
}

void Climb(HeliRec& heli, const HeliModel& model, Fixedpoint dt) {
  Fixedpoint cap = FixMul(4 * model.climbAcceleration, heli.liftMargin);
  if (FastClimb()) cap *= kFastClimbFactor;
  if (heli.rotorSpeed >= kTakeOffRotor) {
    heli.verticalSpeed += FixMul(model.climbAcceleration, 2 * dt);
  } else {
    heli.rotorSpeed += (heli.flags & kHeliPlayerControl) ? 24 : 4;
    heli.verticalSpeed = 0;
  }
  heli.verticalSpeed = std::min(heli.verticalSpeed, cap);
  if (heli.heightAboveGround > kCeiling) heli.verticalSpeed = 0;
}

void Hold(HeliRec& heli, const dyobj& body) {
  Fixedpoint v = heli.verticalSpeed;
  if (v > 0) v = std::max(v - FixMul(v, kHoldRise), 0);
  if (v < 0) v = std::min(v - FixMul(v, kHoldFall), 0);
  heli.verticalSpeed = InTheAir(heli, body, v);
}

// Out of fuel the helicopter sinks faster as it slows; the fast-climb descent is ten times
// as deep and keeps its sign.
void Descend(HeliRec& heli, const dyobj& body, Fixedpoint dt) {
  Fixedpoint floor = -4 * gHeliLanding.descentAcceleration;
  if (FastClimb()) floor *= kFastClimbFactor;
  Fixedpoint v = std::max(heli.verticalSpeed - FixMul(gHeliLanding.descentAcceleration, 2 * dt), floor);
  if (heli.fuel == 0 && heli.actualSpeed > 0 && heli.actualSpeedChange < 0) {
    v = std::min(v - 2 * heli.actualSpeedChange, 0);
  }
  heli.verticalSpeed = InTheAir(heli, body, v);
}

void Vertical(HeliRec& heli, const HeliModel& model, const dyobj& body, Fixedpoint dt) {
  if (heli.verticalCommand > 0) {
    Climb(heli, model, dt);
  } else if (heli.verticalCommand == 0) {
    Hold(heli, body);
  } else {
    Descend(heli, body, dt);
  }
}

}  // namespace

void HeliAltitude(HeliRec& heli) {
  dyobj* body = HeliBody(heli);
  const HeliModel* model = FindHeliModel(heli.model);
  if (body == nullptr || model == nullptr) return;
  const Fixedpoint dt = FrameStep;
  MeasureHeights(heli, *body);
  heli.verticalSpeed -= gHeliBuffet[kBuffetForward].jitter >> 2;
  // A crash falls along its trajectory; a wreck lies where it fell.
  const bool falling = heli.state == kHeliCrashing || heli.state == kHeliWrecked;
  if (!falling) {
    Vertical(heli, *model, *body, dt);
    body->position.y += FixMul(heli.verticalSpeed, dt);
  }
  heli.heightAboveGround = body->position.y - heli.groundHeight;
  if (!falling) HeliTouchdown(heli, *model, *body);
}
