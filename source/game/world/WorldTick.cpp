#include "game/world/WorldTick.h"

#include "game/heli/HeliTick.h"
#include "game/missions/MissionTick.h"
#include "game/traffic/AutoTable.h"
#include "game/heli/ParkedHelis.h"
#include "game/effects/EffectsTick.h"
#include "game/fire/FireTick.h"
#include "game/effects/Puffs.h"
#include "game/world/ViewGrid.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"

void WorldTick() {
  AdvanceWorldClock();
  // The player's helicopter flies unless the player is on foot.
  if (gCameraMode != CMODE_PERSON && gCurrentHeli) HeliTick(*gCurrentHeli);
  MissionTick();
  FireTick();
  P3AutoTickAll();
  TickParkedHelis();
  EffectsTick();
  // The smoke puffs and flashes, after the effects and the people that leave them.
  PuffsTick();
  // The visible cells: the grid follows the viewer before the frame draws it.
  CenterViewGrid();
}
