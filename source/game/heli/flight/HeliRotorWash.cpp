#include "game/heli/flight/HeliRotorWash.h"

#include "game/city/CellRecords.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/flight/HeliServices.h"
#include "game/world/WorldFrameTime.h"

namespace {

constexpr int32_t kWashRotorSpeed = 300;
constexpr Fixedpoint kWashHeight = 15 * kFixedOne;
constexpr Fixedpoint kWashInterval = kFixedOne / 4;
constexpr int32_t kDustPuff = 0;
constexpr int32_t kSprayPuff = 9;

}  // namespace

void HeliRotorWash(HeliRec& heli) {
  if (heli.washTimer > 0) heli.washTimer -= FrameStep;
  const dyobj* body = HeliBody(heli);
  if (body == nullptr || heli.rotorSpeed < kWashRotorSpeed) return;
  if (body->position.y - heli.topHeight >= kWashHeight || heli.washTimer > 0) return;
  heli.washTimer = kWashInterval;
  const Vec3 under{body->position.x, heli.topHeight, body->position.z};
  GetHeliServices().AddPuff(heli.cellX, heli.cellY, under, heli.overWater ? kSprayPuff : kDustPuff);
}
