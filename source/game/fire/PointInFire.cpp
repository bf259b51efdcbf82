/*
 * Finds the live flame nearest a point on X and Z, within the ignition spread on each axis, and
 * measures how far the point stands above that flame's top. PointInFire keeps 0 for no flame near,
 * so every other answer is nonzero.
 */
#include "game/fire/PointInFire.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "game/fire/FireParms.h"
#include "game/fire/FireTable.h"

FireObject* NearestFlame(Fixedpoint x, Fixedpoint z) {
  const int64_t reach = gFireParms.ignitionSpread;
  FireObject* nearest = nullptr;
  int64_t best = INT64_MAX;
  for (FireObject& fire : FireTable) {
    if (!(fire.flags & kFireLive)) continue;
    const int64_t dx = std::llabs(int64_t{x} - fire.world.x), dz = std::llabs(int64_t{z} - fire.world.z);
    // The square box test drops far flames before any squaring, so only flames within reach on
    // both axes are compared.
    if (dx > reach || dz > reach) continue;
    const int64_t distance = dx * dx + dz * dz;
    if (distance < best) {
      best = distance;
      nearest = &fire;
    }
  }
  return nearest;
}

Fixedpoint PointInFire(Fixedpoint x, Fixedpoint y, Fixedpoint z) {
  const FireObject* fire = NearestFlame(x, z);
  if (!fire) return 0;
  const int64_t above = int64_t{y} - (int64_t{fire->world.y} + fire->topHeight);
  // 0 already means no flame, so a point exactly at the top is reported as 1 instead.
  if (above == 0) return 1;
  // Clamped to fit 32 bits; for example a point at y 10 over a top at 12 reads -2.
  return static_cast<Fixedpoint>(std::clamp<int64_t>(above, INT32_MIN + 1, INT32_MAX));
}
