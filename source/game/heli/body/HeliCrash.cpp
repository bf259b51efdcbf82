#include "game/heli/body/HeliCrash.h"

#include "Drovane/base/GameRandom.h"
#include "game/heli/body/HeliFlash.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/flight/HeliServices.h"
#include "game/city/CellRecords.h"
#include "game/effects/Effects.h"
#include "game/world/WorldFrameTime.h"
#include "pel3d/math/Trigonometry.h"

namespace {

constexpr Fixedpoint kCrashCycle = 72089;  // 1.1 s
constexpr Fixedpoint kOneSecond = kFixedOne;
constexpr Fixedpoint kPointNine = 58982;
constexpr Fixedpoint kPointTwo = 13107;
constexpr Fixedpoint kPointOne = 6553;
constexpr int32_t kImpactFlashes = 6;
constexpr int32_t kDebrisOdds = 6;  // one flash in six throws a piece of debris
constexpr int32_t kDebrisLevel = 3;
constexpr int32_t kCrashSound = 4;
constexpr int32_t kDamageSound = 14;
constexpr int32_t kSmokyTicks = 8;  // a damaged helicopter smokes for the first ticks of each round
// A damaged helicopter's smoke leaves its engine behind the mast, at the rotor's hub, so that
// it climbs and trails away over the helicopter rather than through it.
constexpr Fixedpoint kExhaustBehindMast = 2 * kFixedOne;

// The crash's smoke by the cycle's time: black at its start, then grey, then light.
int32_t CrashPuffKind(Fixedpoint timer) {
  if (timer > kOneSecond) return 5;
  if (timer >= kPointNine) return 4;
  if (timer < kPointOne) return 2;
  if (timer < kPointTwo) return 1;
  return -1;
}

void CrashSmoke(HeliRec& heli, const dyobj& body) {
  heli.crashTimer -= FrameStep;
  if (heli.crashTimer < 0) heli.crashTimer = kCrashCycle;
  const int32_t kind = CrashPuffKind(heli.crashTimer);
  if (kind >= 0) GetHeliServices().AddPuff(heli.cellX, heli.cellY, body.position, kind);
}

// A piece thrown up steeply (65 to 85 degrees) in a random direction.
void ThrowDebris(HeliRec& heli, dyobj& body) {
  const Fixedpoint speed = (50 + GameRand() % 100) * kFixedOne;
  const Fixedpoint heading = (GameRand() % 3600) * kFixedOne;
  const Fixedpoint pitch = (650 + GameRand() % 200) * kFixedOne;
  Fixedpoint hs = 0, hc = 0, ps = 0, pc = 0;
  SinCos(heading, hs, hc);
  SinCos(pitch, ps, pc);
  const Vec3 direction{FixMul(hs, pc), ps, FixMul(hc, pc)};
  GetHeliServices().StartEffect(kEffectDebris, heli.cellX, heli.cellY, body.position, direction, kDebrisLevel,
                                &body, speed, kNoMission);
}

// The engine's exhaust: behind the mast along the heading, at the height of the main rotor's
// hub (the top of its part), or of the body's top without one.
Vec3 Exhaust(const HeliRec& heli, const dyobj& body) {
  const dyobj* rotor = heli.parts[kHeliPartMainRotor];
  const Fixedpoint up = rotor != nullptr ? rotor->height : body.height;
  return {body.position.x - FixMul(heli.heading.x, kExhaustBehindMast), body.position.y + up,
          body.position.z - FixMul(heli.heading.z, kExhaustBehindMast)};
}

// Damage smokes for a few ticks of each round and sounds its warning once the round, which
// is longer the more hit points are left, is over.
void DamageSmoke(HeliRec& heli, const HeliModel& model, const dyobj& body) {
  if (heli.hitPoints >= model.maxHitPoints || heli.state == kHeliLanded || heli.state == kHeliWrecked) return;
  heli.smokeCounter += 1;
  HeliServices& services = GetHeliServices();
  if (heli.smokeCounter < kSmokyTicks) services.AddPuff(heli.cellX, heli.cellY, Exhaust(heli, body), 1);
  if (heli.smokeCounter < heli.hitPoints / 8 + 7) return;
  if (!services.IsSoundPlaying(kDamageSound)) services.PlaySound(kDamageSound, body.position);
  heli.smokeCounter = 0;
}

}  // namespace

void HeliCrashImpact(HeliRec& heli) {
  dyobj* body = HeliBody(heli);
  if (body == nullptr) return;
  for (int32_t i = 0; i < kImpactFlashes; ++i) {
    FlashAtBody(heli, *body, GameRand() % 4 + 1);
    if (GameRand() % kDebrisOdds == 0) ThrowDebris(heli, *body);
  }
  GetHeliServices().PlaySound(kCrashSound, body->position);
}

void HeliCrash(HeliRec& heli) {
  dyobj* body = HeliBody(heli);
  const HeliModel* model = FindHeliModel(heli.model);
  if (body == nullptr || model == nullptr) return;
  if (heli.state == kHeliCrashing) CrashSmoke(heli, *body);
  DamageSmoke(heli, *model, *body);
}
