/*
 * Turns hits from the hit dispatch into hit points lost. The registered handler finds the
 * helicopter by the target's owner index, checks the target is one of its parts and passes the hit
 * code to HeliCollision, which scales the building damage by kind.
 */
#include "game/heli/body/HeliCollision.h"

#include <cstdint>

#include "game/heli/fleet/CheatFlags.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/fleet/HeliTweaks.h"
#include "game/heli/body/HeliWreckNotice.h"
#include "game/city/CellRecords.h"
#include "game/effects/HitDispatch.h"

namespace {

constexpr int32_t kDestroyingKind = 16;

// With d of 40, kind 0 costs 10, kinds 3, 6 and 9 cost 160, kind 15 costs 5, and any unlisted kind
// costs nothing.
int32_t Damage(int32_t kind, int32_t d) {
  switch (kind) {
    case 0:
      return d >> 2;
    case 3:
    case 6:
    case 9:
      return 4 * d;
    case 7:
    case 12:
      return d;
    case 15:
      return d >> 3;
    default:
      return 0;
  }
}

bool IsPartOf(const HeliRec& heli, const dyobj& target) {
  for (const dyobj* part : heli.parts)
    if (part == &target) return true;
  return false;
}

int32_t OnHeliHit(int32_t code, int32_t, dyobj& target, dyobj*, int32_t, int32_t) {
  HeliRec* heli = FindHeliByModel(target.ownerIndex);
  // 0 when the target is no part of the helicopter found, 1 once the hit is applied.
  if (heli == nullptr || !IsPartOf(*heli, target)) return 0;
  HeliCollision(*heli, code);
  return 1;
}

}  // namespace

void HeliCollision(HeliRec& heli, int32_t kind) {
  if (kind == kDestroyingKind) {
    // Set straight to -1 and recorded with INT32_MAX points, so no later hurt outweighs it; the
    // no-damage cheat is not consulted here.
    heli.hitPoints = -1;
    NoteHeliHurt(heli, kHurtHit, INT32_MAX);
    return;
  }
  const int32_t damage = Damage(kind, gHeliDamage.buildingDamage);
  // Neither hit points nor the hurt record change for a blocked or free hit.
  if (CheatOn(kCheatNoDamage) || damage == 0) return;
  heli.hitPoints -= damage;
  NoteHeliHurt(heli, kHurtHit, damage);
}

void RegisterHeliHitHandler() { RegisterHitHandler(kDyobjHelicopter, OnHeliHit); }
