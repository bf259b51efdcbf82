#include "game/world/WorldReset.h"

#include "game/camera/Camera.h"
#include "game/heli/fleet/HeliBoarding.h"
#include "game/heli/fleet/HeliReset.h"
#include "game/heli/fleet/StartOnFoot.h"
#include "game/missions/MissionTable.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/traffic/roads/LaneTables.h"
#include "game/traffic/roads/RoadGraph.h"
#include "game/traffic/offroad/OffroadVehicles.h"
#include "game/traffic/services/StationList.h"
#include "game/city/CitySites.h"
#include "game/city/CityStart.h"
#include "game/people/PeopleServices.h"
#include "game/effects/EffectPools.h"
#include "game/fire/FireTable.h"
#include "game/effects/Puffs.h"
#include "game/radar/RadarBlips.h"
#include "game/world/ViewGrid.h"
#include "game/world/WorldCity.h"
#include "game/world/WorldGlobals.h"
#include "game/world/WorldLighting.h"
#include "game/world/WorldStage.h"

namespace {

// The player's person wakes aboard the helicopter at the start site and, on foot, stands
// behind it facing it.
void WakePlayerAtStart() {
  const TileSite start = gCitySites.start;
  const StartOnFoot onFoot = PlayerStartOnFoot();
  P3PersonAvatarWake(start.x, start.y, onFoot.offsetX, onFoot.offsetZ);
  if (gCameraMode == CMODE_PERSON) P3PersonUserAppear(onFoot.place, onFoot.heading);
}

}  // namespace

int32_t WorldReset(int32_t restart) {
  if (restart) WorldStageMask = 0;
  BeginWorldStage(kStageCity);
  gCameraMode = CMODE_PERSON;
  // The previous game's moving things leave the old city's cells before the city goes.
  if (restart) {
    EffectsReset();
    PuffsReset();
    P3PersonSleepAll();
    // The vehicles start again at home: none of their blips may outlive the old game.
    ClearMapBlips();
    P3AutoResetAll();
    P3OffroadResetAll();
  }
  // The stations are the old city's; a city that does not start has none.
  P3FreeStationLists();
  FireReset();  // the flames' nodes go with the old city's cells
  MissionReset();
  const bool started = CityStart(WorldCityPath());
  InvalidateViewGrid();
  BeginWorldStage(kStageRoads);
  if (started) {
    P3BuildRoadGraph();
    P3CreateStationLists();
    P3BuildLaneTables();
  }
  P3AutoSetHeadlights(gNightFlag == 1 ? 1 : 0);
  WorldLighting(gNightFlag);
  HeliWorldReset();
  if (started) ParkHelicoptersAtStart(restart);
  BeginWorldStage(kStageViewer);
  if (started) {
    CameraReset();
    WakePlayerAtStart();
  }
  HandPlayerControls();
  return started ? 1 : 0;
}
