/*
 * Gathers the world-side calls that missions start and end with into one MissionStarters table of
 * function pointers. Another table can be installed in its place, and null brings the game's table
 * back. The rooftop fire and the road test are defined here.
 */
#include "game/missions/MissionStarters.h"

#include "game/city/CellMap.h"
#include "game/city/CityArrays.h"
#include "game/city/CityStart.h"
#include "game/fire/FireIgnition.h"
#include "game/fire/FireTable.h"
#include "game/traffic/autos/CriminalAuto.h"
#include "game/traffic/offroad/BoatTable.h"
#include "game/traffic/offroad/PlaneTable.h"
#include "game/traffic/offroad/TrainTable.h"
#include "game/traffic/roads/P3Road.h"

namespace {

constexpr int32_t kNoAward = 1;
constexpr int32_t kRooftopSize = 2;

bool SetRooftopFire(int32_t missionId, int32_t x, int32_t y) {
  const cell_info* cell = CellOfTile(x, y);
  // A missing cell or one smaller than 2 refuses, as does a tile that cannot burn or is already
  // burning.
  if (cell == nullptr || cell->size < kRooftopSize) return false;
  if (!IsFlammableTile(x, y) || BuildingBurningFlag(x, y)) return false;
  // Ignites under the mission's id with the no-award value; success needs a result above 0.
  return IgniteBuilding(nullptr, x, y, missionId, kNoAward) > 0;
}

bool IsRoadTile(int32_t x, int32_t y) {
  // A tile counts as a road when its tile id has any exits; without the city arrays no tile does.
  return gCityArrays != nullptr && P3RoadExits(CityTileId(*gCityArrays, x, y)) != 0;
}

// Filled by position, so the order must follow the fields of MissionStarters.
constexpr MissionStarters kGameStarters{P3StartBurningCar, P3StartTrafficJam, P3EndTrafficJam, P3JamFormersStuck,
                                        P3StartPlaneCrash, P3StartTrainCrash, P3StartTrainRescue,
                                        P3StartBoatRescue, P3StartCriminalCar, P3EndCriminalCar, SetRooftopFire,
                                        IsRoadTile};

const MissionStarters* gStarters = &kGameStarters;

}  // namespace

const MissionStarters& GameMissionStarters() { return kGameStarters; }

const MissionStarters& TheMissionStarters() { return *gStarters; }

void InstallMissionStarters(const MissionStarters* starters) { gStarters = starters ? starters : &kGameStarters; }
