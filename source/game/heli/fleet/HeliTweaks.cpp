/*
 * Registers the tuning sections the tweak file fills: one per helicopter model over 14 fields of
 * its row in gHeliModels, then the landing, rope and damage sections over the global tweak
 * structs. The registered variables are the globals themselves, so values read later land directly
 * in them.
 */
#include "game/heli/fleet/HeliTweaks.h"

#include <array>

#include "game/P3Tweak.h"
#include "game/heli/fleet/HeliModel.h"

HeliLandingTweaks gHeliLanding;
HeliRopeTweaks gHeliRope;
HeliDamageTweaks gHeliDamage;

namespace {

// Section names indexed by model number, so their order must follow the model table.
constexpr const char* kModelSectionNames[kHeliModelCount] = {
    "Ranger", "Scout 500", "Warhawk", "Twin 212", "Trainer 300", "Swift", "Dolphin", "EXPLORER", "SCOUT520",
};

// A positive result from TweakRegisterSectionOnce counts as success; zero or below counts as
// failure.
bool Register(const TweakVariable* values, size_t count, const char* name) {
  return TweakRegisterSectionOnce(values, static_cast<int32_t>(count), name) > 0;
}

bool RegisterModelSection(int32_t model) {
  HeliModel& row = gHeliModels[static_cast<size_t>(model)];
  // Fourteen of the row's fields, listed in an order unlike the struct's (waterCapacity ninth,
  // maxYaw tenth); seats, the tail-rotor fields and the two prices are not tuned here.
  const std::array<TweakVariable, 14> values = {
      TweakVar(row.maxBank),           TweakVar(row.maxSlide),          TweakVar(row.maxForward),
      TweakVar(row.forwardAcceleration), TweakVar(row.yawAcceleration), TweakVar(row.bankAcceleration),
      TweakVar(row.slideAcceleration), TweakVar(row.climbAcceleration), TweakVar(row.waterCapacity),
      TweakVar(row.maxYaw),            TweakVar(row.fuelBurn),          TweakVar(row.price),
      TweakVar(row.maxHitPoints),      TweakVar(row.fuelCapacity),
  };
  return Register(values.data(), values.size(), kModelSectionNames[model]);
}

bool RegisterLanding() {
  const std::array<TweakVariable, 5> values = {
      TweakVar(gHeliLanding.maxForward), TweakVar(gHeliLanding.maxSlide), TweakVar(gHeliLanding.maxActualSpeed),
      TweakVar(gHeliLanding.maxVertical), TweakVar(gHeliLanding.descentAcceleration),
  };
  return Register(values.data(), values.size(), "Heli Landing");
}

bool RegisterRope() {
  const std::array<TweakVariable, 6> values = {
      TweakVar(gHeliRope.fillPerTick),  TweakVar(gHeliRope.waterPerShot), TweakVar(gHeliRope.ropeLength),
      TweakVar(gHeliRope.ropeStepTime), TweakVar(gHeliRope.ropePoints),   TweakVar(gHeliRope.waterJetSpeed),
  };
  return Register(values.data(), values.size(), "Heli Ropestuff");
}

bool RegisterDamage() {
  const std::array<TweakVariable, 4> values = {
      TweakVar(gHeliDamage.fireBandLow), TweakVar(gHeliDamage.fireBandHigh), TweakVar(gHeliDamage.tradeInShare),
      TweakVar(gHeliDamage.buildingDamage),
  };
  return Register(values.data(), values.size(), "Heli Damage");
}

}  // namespace

bool RegisterHeliTweaks() {
  bool all = true;
  // Each register call comes before && all, so one failed section never short-circuits the ones
  // after it; the result is true only if every section registered.
  for (int32_t model = 0; model < kHeliModelCount; ++model) all = RegisterModelSection(model) && all;
  all = RegisterLanding() && all;
  all = RegisterRope() && all;
  return RegisterDamage() && all;
}
