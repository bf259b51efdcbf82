#include "game/missions/IncidentMissions.h"

#include "game/missions/MissionCrowd.h"
#include "game/missions/MissionStarters.h"
#include "game/missions/MissionTable.h"
#include "game/traffic/autos/Auto.h"

namespace {

constexpr Fixedpoint kBurningCarLimit = 180 * kFixedOne;
constexpr Fixedpoint kTrafficJamLimit = 300 * kFixedOne;

void PlaceAt(MissionRec& mission, const IncidentTile& tile) {
  mission.placeX = tile.x;
  mission.placeY = tile.y;
}

}  // namespace

bool StartBurningCarMission(MissionRec& mission, int32_t, int32_t) {
  IncidentTile tile;
  if (!TheMissionStarters().burningCar(mission.id, tile)) return false;
  PlaceAt(mission, tile);
  return true;
}

MissionCheck CheckBurningCarMission(MissionRec& mission) {
  const int32_t putOut = MissionCount(mission, WorldEventKind::kCarDoused);
  if (putOut + MissionCount(mission, WorldEventKind::kCarBurned) > 0) return MissionCheck::kDone;
  return MissionTimedOut(mission, kBurningCarLimit) ? MissionCheck::kCanceled : MissionCheck::kGoesOn;
}

// The jam waits, delayed, for its cars: the first is counted as it is set, so the mission
// is delayed before the traffic is asked.
bool StartTrafficJamMission(MissionRec& mission, int32_t, int32_t) {
  mission.state = kMissionDelayed;
  IncidentTile tile;
  if (!TheMissionStarters().trafficJam(mission.id, tile)) {
    mission.state = kMissionRunning;
    return false;
  }
  PlaceAt(mission, tile);
  return true;
}

bool StartTrafficJamAtVehicle(MissionRec& mission, Auto& vehicle) {
  mission.state = kMissionDelayed;
  const GridLoc tile = vehicle.PositionTile();
  mission.placeX = tile.x;
  mission.placeY = tile.y;
  return true;
}

// The jam the player is sent to is the cars that stood in it when it was reported: once
// the player has freed them it is cleared, and the cars that queued behind them since drive
// on with them. On a busy road cars join the queue faster than anyone could free them all.
// Only a jam that formed ends by its cars, and only once the player has freed one of them:
// first cars that left it otherwise (set burning) win nothing. One still waiting runs out
// of time.
MissionCheck CheckTrafficJamMission(MissionRec& mission) {
  const bool freedSome = MissionCount(mission, WorldEventKind::kCarFreed) > 0;
  if (mission.state == kMissionRunning && freedSome && TheMissionStarters().jamFormersStuck(mission.id) == 0) {
    TheMissionStarters().endTrafficJam(mission.id);
    return MissionCheck::kDone;
  }
  return MissionTimedOut(mission, kTrafficJamLimit) ? MissionCheck::kCanceled : MissionCheck::kGoesOn;
}

void CancelTrafficJamMission(MissionRec& mission) { TheMissionStarters().endTrafficJam(mission.id); }

void RegisterIncidentMissions() {
  MissionTypeHooks burning;
  burning.start = StartBurningCarMission;
  burning.check = CheckBurningCarMission;
  SetMissionTypeHooks(kMissionBurningCar | kMissionDebris, burning);

  MissionTypeHooks jam;
  jam.start = StartTrafficJamMission;
  jam.startAtVehicle = StartTrafficJamAtVehicle;
  jam.check = CheckTrafficJamMission;
  jam.cancel = CancelTrafficJamMission;
  SetMissionTypeHooks(kMissionTrafficJam, jam);
}
