#include "game/world/WorldShutdown.h"

#include "game/city/CityStart.h"
#include "game/people/PeopleServices.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/traffic/offroad/OffroadVehicles.h"
#include "game/traffic/services/StationList.h"
#include "game/world/DyobjArena.h"
#include "game/effects/EffectPools.h"
#include "game/world/WorldStage.h"

void WorldShutdown() {
  if (WorldReady == 0) return;
  // The people leave their cells first, while the cells still exist.
  P3PersonShutdown();
  // The effects leave their cells while the cells still exist; the arena's end finds none.
  EffectsShutdown();
  P3AutoResetAll();  // the autos leave the cells before the city goes
  P3OffroadResetAll();
  P3FreeStationLists();
  CityStop();
  DestroyDyobjArena();
  WorldReady = 0;
}
