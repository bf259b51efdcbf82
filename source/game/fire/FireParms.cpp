/*
 * Holds the fire tuning, registers it once, and scales it by the difficulty level.
 */
#include "game/fire/FireParms.h"

#include <algorithm>

#include "game/GameSwitches.h"
#include "game/P3Tweak.h"

FireParms gFireParms;

void RegisterFireParms() {
  const TweakVariable values[] = {
      TweakVar(gFireParms.strengthBase),   TweakVar(gFireParms.ignitionCount), TweakVar(gFireParms.burnTime),
      TweakVar(gFireParms.spreadInterval), TweakVar(gFireParms.spreadOdds),    TweakVar(gFireParms.ignitionSpread),
  };
  TweakRegisterSectionOnce(values, static_cast<int32_t>(std::size(values)), kFireParmsSection);
}

int32_t FireLevel() { return std::clamp(gGameSwitches.difficulty, 1, 4); }

int32_t FireStartStrength() { return gFireParms.strengthBase + 20 * FireLevel(); }

// Level 3 turns the default 200.0 into 160.0.
Fixedpoint FireBurnTime() { return gFireParms.burnTime - 20 * kFixedOne * (FireLevel() - 1); }

// At level 4 the default 8.5 less 12.0 is -3.5, so SpreadClock rolls every frame.
Fixedpoint FireSpreadLimit() { return gFireParms.spreadInterval - 4 * kFixedOne * (FireLevel() - 1); }

// The default 256 at level 4 gives 226.
int32_t FireSpreadOdds() { return std::max(gFireParms.spreadOdds - 10 * (FireLevel() - 1), 1); }
