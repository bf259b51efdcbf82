/*
 * Limits the missile and gun rate with one countdown the two weapons share. It runs down each
 * tick, and an action let through restarts it at its weapon's interval.
 */
#include "game/heli/tools/HeliTurret.h"

#include "game/heli/fleet/HeliRec.h"
#include "game/world/WorldFrameTime.h"

namespace {

constexpr Fixedpoint kMissileInterval = kFixedOne / 2;
constexpr Fixedpoint kBulletInterval = 6554;  // 0.1 s

Fixedpoint Interval(int32_t action) {
  switch (action) {
    case kHeliToolMissile: return kMissileInterval;
    case kHeliToolGun: return kBulletInterval;
    default: return 0;
  }
}

}  // namespace

void HeliTurret(HeliRec& heli) {
  // Shared timer: a gun shot right after a missile waits out the 0.5 s.
  if (heli.turretTimer > 0) heli.turretTimer -= FrameStep;
  const Fixedpoint interval = Interval(heli.toolAction);
  // Other actions pass and leave the timer as it is.
  if (interval == 0) return;
  if (heli.turretTimer > 0) {
    heli.toolAction = kHeliToolNone;
    return;
  }
  heli.turretTimer = interval;
}
