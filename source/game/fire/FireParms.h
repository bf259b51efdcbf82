#pragma once
#include <cstdint>

#include "pel3d/math/FixedPoint.h"

// The tunable values of fire ("Fire Parms" of the tuning file, in this order) and what the
// game's difficulty level (1 to 4) makes of them.
struct FireParms {
  int32_t strengthBase = 64 * kFixedOne;  // raw: a flame's strength is base + 20 x level
  int32_t ignitionCount = 10;  // most flames lit on one building
  Fixedpoint burnTime = 200 * kFixedOne;
  Fixedpoint spreadInterval = 8 * kFixedOne + kFixedOne / 2;
  int32_t spreadOdds = 256;
  Fixedpoint ignitionSpread = 24 * kFixedOne;  // flames' offset from a wall's middle; reach of water and heat
};

extern FireParms gFireParms;

constexpr const char* kFireParmsSection = "Fire Parms";

// Registers "Fire Parms" with its six values, once per registry.
void RegisterFireParms();

// The switches' difficulty, kept to 1..4.
int32_t FireLevel();
// A flame's strength when lit, and what it grows back to.
int32_t FireStartStrength();
// How long a flame burns on one floor.
Fixedpoint FireBurnTime();
// How often a fire may spread.
Fixedpoint FireSpreadLimit();
// A spread happens once in this many tries; never below 1, whatever the tuning says.
int32_t FireSpreadOdds();
