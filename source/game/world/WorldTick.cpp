#include "game/world/WorldTick.h"

#include "game/heli/flight/HeliTick.h"
#include "game/missions/MissionTick.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/traffic/services/SirenSounds.h"
#include "game/traffic/offroad/BoatTable.h"
#include "game/traffic/offroad/PlaneTable.h"
#include "game/traffic/offroad/TrainTable.h"
#include "game/heli/fleet/ParkedHelis.h"
#include "game/effects/EffectsTick.h"
#include "game/fire/FireTick.h"
#include "game/effects/Puffs.h"
#include "game/people/PeopleServices.h"
#include "game/radar/RadarMap.h"
#include "game/world/ViewGrid.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"

void WorldTick() {
  AdvanceWorldClock();
  // The radar map, redrawn on odd radar phases.
  RadarMapTick();
  // The player's helicopter flies unless the player is on foot.
  if (gCameraMode != CMODE_PERSON && gCurrentHeli) HeliTick(*gCurrentHeli);
  // The player's person walks in the helicopter's place, or rides along in it.
  P3PersonAvatarSimulate();
  MissionTick();
  FireTick();
  // The emergency vehicles among the autos bring their sounds' distances down.
  P3SirenSoundReset();
  P3AutoTickAll();
  P3SirenSoundUpdate();
  P3TrainTickAll();
  P3PlaneTickAll();
  P3BoatTickAll();
  // The autopilot's helicopter, unless it is the player's, which the first step ticked.
  if (gAutopilotHeli && gAutopilotHeli != gCurrentHeli) HeliTick(*gAutopilotHeli);
  TickParkedHelis();
  EffectsTick();
  P3PersonTick();
  // The smoke puffs and flashes, after the effects and the people that leave them.
  PuffsTick();
  // The visible cells: the grid follows the viewer before the frame draws it.
  CenterViewGrid();
}
