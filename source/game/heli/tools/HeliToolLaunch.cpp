/*
 * Turns this tick's tool action into one effect, started 3.0 above the body along its nose. Water
 * jets (cannon or spray) take half a shot of water and start as the water-cannon effect; the other
 * actions pass their own value as the effect kind.
 */
#include "game/heli/tools/HeliToolLaunch.h"

#include <algorithm>

#include "game/heli/fleet/HeliRec.h"
#include "game/heli/flight/HeliServices.h"
#include "game/heli/fleet/HeliTweaks.h"
#include "game/city/CellRecords.h"
#include "game/effects/Effects.h"

namespace {

constexpr Fixedpoint kLaunchUp = 3 * kFixedOne;

Fixedpoint LaunchSpeed(int32_t action) {
  switch (action) {
    case kHeliToolMissile:
      return 450 * kFixedOne;
    case kHeliToolGun:
      return 600 * kFixedOne;
    case kHeliToolTeargas:
      return 100 * kFixedOne;
    default:
      // Only the two water-jet actions reach the default here.
      return gHeliRope.waterJetSpeed;
  }
}

bool IsWaterJet(int32_t action) { return action == kHeliToolWaterCannon || action == kHeliToolWaterSpray; }

}  // namespace

void HeliLaunchTool(HeliRec& heli) {
  const int32_t action = heli.toolAction;
  dyobj* body = HeliBody(heli);
  if (action == kHeliToolNone || body == nullptr) return;
  // Any other action value launches nothing.
  if (action != kHeliToolMissile && action != kHeliToolGun && action != kHeliToolTeargas && !IsWaterJet(action)) {
    return;
  }
  // E.g. 10 water per shot takes 5 each tick, never below 0.
  if (IsWaterJet(action)) heli.water = std::max(heli.water - gHeliRope.waterPerShot / 2, 0);
  const Vec3 origin{body->position.x, body->position.y + kLaunchUp, body->position.z};
  // The body's orientation turns its nose, the fixed forward vector (0, 0, 1.0).
  const Matrix& m = body->orientation;
  // The third column of the orientation, which is the forward direction.
  const Vec3 direction{m[2], m[6], m[10]};
  const int32_t kind = IsWaterJet(action) ? kEffectWaterCannon : action;
  GetHeliServices().StartEffect(kind, heli.cellX, heli.cellY, origin, direction, 1, body, LaunchSpeed(action),
                                kNoMission);
}
