#include "game/heli/flight/HeliTouchdown.h"

#include "game/people/PeopleServices.h"

#include <cstdlib>

#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/flight/HeliServices.h"
#include "game/heli/fleet/HeliTweaks.h"
#include "game/heli/body/HeliWreckNotice.h"
#include "game/city/CellRecords.h"
#include "game/world/WorldFrameTime.h"

namespace {

constexpr int32_t kTouchdownSound = 2;
constexpr int32_t kDryTouchdownSound = 22;  // out of fuel
constexpr int32_t kTakeOffSound = 3;
constexpr int32_t kTakeOffRotor = 300;
constexpr Fixedpoint kNear = kFixedOne;  // how close above a surface a touchdown begins
constexpr Fixedpoint kStandHeight = 78643;  // 1.2: the body stands this high over the surface

bool SlowEnough(const HeliRec& heli) {
  return std::abs(heli.forwardRate) <= gHeliLanding.maxForward &&
         std::abs(heli.verticalSpeed) <= gHeliLanding.maxVertical &&
         std::abs(heli.slideRate) <= gHeliLanding.maxSlide &&
         std::abs(heli.actualSpeed) <= gHeliLanding.maxActualSpeed;
}

// Whether this tick's step reached a roof's 2.0 window: the body is within 1.0 of the top,
// or the step began above that and ended below it. A long frame's step at a landing's speed
// (5.0 a second, 2.5 in half a second) passes over the window without ending in it; landing
// on a roof must not hang on the frame time.
bool ReachedRoof(const HeliRec& heli, Fixedpoint y) {
  const int64_t top = heli.topHeight;
  if (std::llabs(int64_t{y} - top) <= kNear) return true;
  const int64_t before = int64_t{y} - FixMul(heli.verticalSpeed, FrameStep);
  return y < top && before >= top - kNear;
}

// The surface the body comes down on: the ground when it is below ground + 1.0, else a roof
// whose window the step reached (not while a collision has taken the controls); false when
// none.
bool SurfaceBelow(const HeliRec& heli, const dyobj& body, Fixedpoint& surface) {
  const Fixedpoint y = body.position.y;
  if (y < heli.groundHeight + kNear) {
    surface = heli.groundHeight;
    return true;
  }
  if (heli.controlLossTimer <= 0 && ReachedRoof(heli, y)) {
    surface = heli.topHeight;
    return true;
  }
  return false;
}

void TouchDown(HeliRec& heli, const HeliModel& model, dyobj& body, Fixedpoint surface) {
  GetHeliServices().PlaySound(heli.fuel < 1 ? kDryTouchdownSound : kTouchdownSound, body.position);
  body.position.y = surface + kStandHeight;
  heli.state = kHeliLanded;
  P3PersonCheckAvatarNearHeli();
  heli.hitPoints = model.maxHitPoints;
  ForgetHeliHurts(heli);
}

void TakeOff(HeliRec& heli, const dyobj& body) {
  HeliServices& services = GetHeliServices();
  if (!services.IsSoundPlaying(kTakeOffSound)) services.PlaySound(kTakeOffSound, body.position);
  if (!(heli.flags & kHeliPlayerControl)) {
    heli.state = kHeliClimbingOff;
  } else if (heli.rotorSpeed >= kTakeOffRotor) {
    heli.state = kHeliFlying;
  }
}

}  // namespace

void HeliTouchdown(HeliRec& heli, const HeliModel& model, dyobj& body) {
  if (heli.state != kHeliLanded) {
    Fixedpoint surface = 0;
    const bool allowed = heli.landable && heli.state != kHeliClimbingOff && heli.verticalCommand != 1;
    if (allowed && SlowEnough(heli) && SurfaceBelow(heli, body, surface)) TouchDown(heli, model, body, surface);
    return;
  }
  if (heli.verticalCommand > 0) TakeOff(heli, body);
}
