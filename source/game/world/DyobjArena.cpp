/*
 * Owns the one dynamic-object arena, -1 when there is none. Create destroys any previous arena.
 * Destroy shuts down the listed systems that take objects from the arena before it frees the
 * arena.
 */
#include "game/world/DyobjArena.h"

#include "Drovane/base/Arena.h"
#include "game/heli/body/HeliParts.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/traffic/offroad/OffroadVehicles.h"
#include "game/effects/EffectPools.h"
#include "game/fire/FireTable.h"
#include "game/effects/Puffs.h"

int DyobjArena = -1;

namespace {

constexpr uint32_t kFirstBlock = 65536;

}  // namespace

void DestroyDyobjArena() {
  if (DyobjArena < 0) return;
  EffectsShutdown();
  FireRelease();
  FreeHeliParts();
  P3AutoDestroyAll();
  P3OffroadDestroyAll();
  PuffsShutdown();
  ArenaDestroy(DyobjArena);
  DyobjArena = -1;
}

bool CreateDyobjArena() {
  DestroyDyobjArena();
  DyobjArena = ArenaCreate(kFirstBlock);
  return DyobjArena >= 0;
}
