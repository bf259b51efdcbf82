#pragma once
#include <cstdint>

#include "pel3d/math/FixedPoint.h"

// The helicopters' tuning sections beside the model rows: landing, rope and water tools,
// damage. All are globals that the tuning file writes in place.

// "Heli Landing": the limits under which a helicopter may touch down, and the descent.
struct HeliLandingTweaks {
  Fixedpoint maxForward = 10 * kFixedOne;
  Fixedpoint maxSlide = 10 * kFixedOne;
  Fixedpoint maxActualSpeed = 10 * kFixedOne;
  Fixedpoint maxVertical = 5 * kFixedOne;
  Fixedpoint descentAcceleration = 10 * kFixedOne;
};

// "Heli Ropestuff": the rope, the bucket and the water cannon.
struct HeliRopeTweaks {
  int32_t fillPerTick = 30;  // water units a bucket under water takes in a tick
  int32_t waterPerShot = 10;  // a bucket drops this much a tick; the water cannon half of it
  int32_t ropeLength = 40;  // whole units from the hook to the end of the rope let fully down
  Fixedpoint ropeStepTime = 6553;  // 0.1 s between two steps of the rope counter
  int32_t ropePoints = 18;  // the points of the rope's line
  Fixedpoint waterJetSpeed = 9830400;  // 150.0
};

// "Heli Damage": the fire band that hurts a helicopter, the trade-in share and the unit of
// damage (integer hit points).
struct HeliDamageTweaks {
  Fixedpoint fireBandLow = -48 * kFixedOne;
  Fixedpoint fireBandHigh = 120 * kFixedOne;
  Fixedpoint tradeInShare = kFixedOne / 2;
  int32_t buildingDamage = 50;
};

extern HeliLandingTweaks gHeliLanding;
extern HeliRopeTweaks gHeliRope;
extern HeliDamageTweaks gHeliDamage;

// Registers one section per model ("Ranger" to "SCOUT520", 14 values each), then "Heli
// Landing", "Heli Ropestuff" and "Heli Damage". Returns false when the registry refused one.
bool RegisterHeliTweaks();
