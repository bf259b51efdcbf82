#include "game/world/WorldShutdown.h"

#include "game/city/CityStart.h"
#include "game/world/DyobjArena.h"
#include "game/effects/EffectPools.h"
#include "game/world/WorldStage.h"

void WorldShutdown() {
  if (WorldReady == 0) return;
  EffectsShutdown();
  CityStop();
  DestroyDyobjArena();
  WorldReady = 0;
}
