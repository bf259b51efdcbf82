/*
 * Each tick reads the fire nearness f at the body and stores the player's height above it. It then
 * either shakes the shared buffet calmly, or burns the helicopter within the damage band and
 * shakes it by fire nearness and missing hit points.
 */
#include "game/heli/flight/HeliBuffet.h"

#include <algorithm>
#include <limits>

#include "game/heli/fleet/CheatFlags.h"
#include "game/heli/flight/HeliBuffetHistory.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/flight/HeliServices.h"
#include "game/heli/body/HeliWreckNotice.h"
#include "game/heli/fleet/HeliTweaks.h"
#include "game/city/CellRecords.h"

Fixedpoint gHeliFireClearance = 0;

namespace {

constexpr int32_t kFireSound = 16;
constexpr Fixedpoint kFireFar = 250 * kFixedOne;  // beyond it a fire does not shake
constexpr Fixedpoint kShakeLow = -48 * kFixedOne;
constexpr int32_t kCalmSpread = 3;

// Arithmetic shift of a 16.16 value rounds down, so -1.5 gives -2.
int32_t WholePart(Fixedpoint f) { return f >> 16; }

bool InDamageBand(Fixedpoint f) { return f >= gHeliDamage.fireBandLow && f <= gHeliDamage.fireBandHigh; }

// The fire's hurt this tick; a helicopter with no fire near (f = 0) takes none.
void BurnInBand(HeliRec& heli, Fixedpoint f, const Vec3& position) {
  if (f == 0 || !InDamageBand(f) || CheatOn(kCheatNoDamage)) return;
  // The hurt is 120 minus the whole part of f: f = 20.0 takes 100 points, f = 120.0 none, and f =
  // -48.0 takes 168.
  heli.hitPoints -= 120 - WholePart(f);
  NoteHeliHurt(heli, kHurtFire, 120 - WholePart(f));
  GetHeliServices().PlaySound(kFireSound, position);
}

// How widely the air shakes: near fire by its nearness, and more the more damage.
int32_t BuffetSpread(const HeliRec& heli, int32_t maximum, Fixedpoint f) {
  // The fire part is 250 minus f's whole part within -48..250, so f = 100.0 gives 150. Damage adds
  // one per 20 missing hit points. The clamp keeps the spread at least 1, as ShakeHeliBuffet's
  // modulo needs.
  const int32_t m = (f != 0 && f >= kShakeLow && f <= kFireFar) ? 250 - WholePart(f) : 0;
  const int64_t damage = (int64_t{maximum} - heli.hitPoints) / 20;
  return static_cast<int32_t>(std::clamp<int64_t>(m + damage, 1, std::numeric_limits<int32_t>::max()));
}

}  // namespace

void HeliBuffet(HeliRec& heli) {
  const dyobj* body = HeliBody(heli);
  const HeliModel* model = FindHeliModel(heli.model);
  if (body == nullptr || model == nullptr) return;
  const Fixedpoint f = GetHeliServices().PointInFire(body->position);
  // This is set before the calm return, so the panels get it in calm air too.
  if (heli.flags & kHeliPlayerControl) gHeliFireClearance = body->position.y - f;
  const bool undamaged = heli.hitPoints >= model->maxHitPoints;
  // A damaged helicopter goes past this check and shakes by its damage even with no fire near.
  if (undamaged && (f == 0 || f > kFireFar)) {
    ShakeHeliBuffet(kCalmSpread);
    return;
  }
  BurnInBand(heli, f, body->position);
  ShakeHeliBuffet(BuffetSpread(heli, model->maxHitPoints, f));
}
