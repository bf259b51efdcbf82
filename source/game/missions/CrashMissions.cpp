#include "game/missions/CrashMissions.h"

#include "game/missions/FireMission.h"
#include "game/missions/MissionCrowd.h"
#include "game/missions/MissionStarters.h"
#include "game/missions/MissionTable.h"

namespace {

constexpr Fixedpoint kCrashLimit = 900 * kFixedOne;

bool StartDelayed(MissionRec& mission, int32_t x, int32_t y, int32_t (*crash)(int32_t)) {
  if (!crash(mission.id)) return false;
  mission.state = kMissionDelayed;
  mission.placeX = x;
  mission.placeY = y;
  return true;
}

// Placed as the mission becomes active, at the wreck the vehicle reported; again at each
// check while none could be placed (every person of the pool was busy). A wreck in the water
// or among tiles with no free spot has nowhere near it for the hurt to lie: they are looked
// for farther out, ring after ring, where the player still finds them by the wreck, rather
// than left nowhere, which would keep the mission from ever being won.
void PlaceVictims(MissionRec& mission) {
  constexpr int32_t kNearRings = 2;
  constexpr int32_t kFarthestRings = 6;
  int32_t placed = 0;
  for (int32_t rings = kNearRings; placed == 0 && rings <= kFarthestRings; ++rings) {
    placed = StartMissionPeopleNear(kKindVictim, mission.id, mission.placeX, mission.placeY, kCrashVictims, rings);
  }
  if (placed > 0) ReportMissionPeople(mission, placed);
}

}  // namespace

bool StartPlaneCrashMission(MissionRec& mission, int32_t x, int32_t y) {
  return StartDelayed(mission, x, y, TheMissionStarters().planeCrash);
}

bool StartTrainCrashMission(MissionRec& mission, int32_t x, int32_t y) {
  return StartDelayed(mission, x, y, TheMissionStarters().trainCrash);
}

MissionCheck CheckCrashMission(MissionRec& mission) {
  if (mission.state == kMissionHandedOn) return MissionCheck::kLeaves;
  if (mission.state == kMissionRunning) {
    if (MissionPeople(mission) == 0) PlaceVictims(mission);
    const int32_t accounted =
        MissionCount(mission, WorldEventKind::kPersonMedevaced) + MissionCount(mission, WorldEventKind::kPersonLost);
    if (!FireBurnsForMission(mission.id) && ReachesPeople(accounted, MissionPeople(mission))) {
      return MissionCheck::kDone;
    }
  }
  return MissionTimedOut(mission, kCrashLimit) ? MissionCheck::kCanceled : MissionCheck::kGoesOn;
}

void RegisterCrashMissions() {
  MissionTypeHooks plane;
  plane.start = StartPlaneCrashMission;
  plane.check = CheckCrashMission;
  plane.placeCrowd = PlaceVictims;
  plane.cancel = ReleaseMissionCrowd;
  plane.peopleUnsaved = true;
  SetMissionTypeHooks(kMissionPlaneCrash, plane);

  MissionTypeHooks train;
  train.start = StartTrainCrashMission;
  train.check = CheckCrashMission;
  train.placeCrowd = PlaceVictims;
  train.cancel = ReleaseMissionCrowd;
  train.peopleUnsaved = true;
  SetMissionTypeHooks(kMissionTrainCrash, train);
}
