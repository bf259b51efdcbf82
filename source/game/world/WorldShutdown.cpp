#include "game/world/WorldShutdown.h"

#include "game/world/CityStart.h"
#include "game/world/DyobjArena.h"
#include "game/world/EffectPools.h"
#include "game/world/FireTable.h"
#include "game/world/Puffs.h"
#include "game/world/WorldStage.h"

void WorldShutdown() {
  if (WorldReady == 0) return;
  EffectsShutdown();
  CityStop();
  FireRelease();
  PuffsShutdown();
  DestroyDyobjArena();
  WorldReady = 0;
}
