#include "game/heli/flight/HeliRotorWash.h"

#include "game/city/CellMap.h"
#include "game/city/CellRecords.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/flight/HeliServices.h"
#include "game/world/WorldFrameTime.h"
#include "pel3d/math/Trigonometry.h"

namespace {

constexpr int32_t kWashRotorSpeed = 300;
constexpr Fixedpoint kWashHeight = 15 * kFixedOne;
constexpr Fixedpoint kWashInterval = kFixedOne / 4;
constexpr int32_t kDustPuff = 0;
constexpr int32_t kSprayPuff = 9;
// Each step turns the point where the wash strikes by the golden angle (137.5 degrees), so
// that the puffs ring the helicopter evenly without a draw of the game's random numbers.
constexpr int64_t kWashTurnPerStep = 1375;
constexpr int64_t kFullTurn = 3600;

// Where the downdraught strikes the top under the helicopter: under the main rotor's rim,
// blown out from under the body, so that the dust rises round it rather than over it.
Vec3 WashPoint(const HeliRec& heli, const dyobj& body) {
  const dyobj* rotor = heli.parts[kHeliPartMainRotor];
  const Fixedpoint rim = rotor != nullptr ? rotor->radius : body.radius;
  Fixedpoint sine = 0, cosine = 0;
  SinCos(static_cast<Fixedpoint>(gDrawFrameCounter * kWashTurnPerStep % kFullTurn) * kFixedOne, sine, cosine);
  return {WrapToWorld(body.position.x + FixMul(sine, rim)), heli.topHeight,
          WrapToWorld(body.position.z + FixMul(cosine, rim))};
}

}  // namespace

void HeliRotorWash(HeliRec& heli) {
  if (heli.washTimer > 0) heli.washTimer -= FrameStep;
  const dyobj* body = HeliBody(heli);
  if (body == nullptr || heli.rotorSpeed < kWashRotorSpeed) return;
  if (body->position.y - heli.topHeight >= kWashHeight || heli.washTimer > 0) return;
  heli.washTimer = kWashInterval;
  const Vec3 wash = WashPoint(heli, *body);
  GetHeliServices().AddPuff(CellXOfPoint(wash.x), CellYOfPoint(wash.z), wash, heli.overWater ? kSprayPuff : kDustPuff);
}
