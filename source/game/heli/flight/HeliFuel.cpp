#include "game/heli/flight/HeliFuel.h"

#include "game/heli/fleet/CheatFlags.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/world/WorldFrameTime.h"

namespace {

constexpr int64_t kBurnScale = 17;  // raw 16.16 units per unit of the model's rate and second

}  // namespace

void HeliBurnFuel(HeliRec& heli) {
  const HeliModel* model = FindHeliModel(heli.model);
  if (model == nullptr || heli.state != kHeliFlying) return;
  const Fixedpoint dt = FrameStep;
  if (heli.fuel >= 1 && !CheatOn(kCheatUnlimitedFuel)) {
    // The rate x 17 raw x dt in one 64-bit product: two 16.16 products in turn would round
    // 17 x dt to 0 at any frame shorter than 0.059 s, and no fuel would burn.
    const int64_t burn = int64_t{model->fuelBurn} * kBurnScale * dt >> 32;
    heli.fuel = static_cast<Fixedpoint>(heli.fuel > burn ? heli.fuel - burn : 0);
  }
  heli.flightTime += dt;
}
