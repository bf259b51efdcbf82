/*
 * Runs the FIRE mission. Start ignites the building at the tile under the mission's id. Each check
 * then scans the whole fire table for live flames that carry that id.
 */
#include "game/missions/FireMission.h"

#include "game/missions/MissionTable.h"
#include "game/fire/FireIgnition.h"
#include "game/fire/FireTable.h"

namespace {

constexpr int32_t kNoAward = 1;

}  // namespace

bool FireBurnsForMission(int32_t missionId) {
  for (const FireObject& fire : FireTable) {
    if ((fire.flags & kFireLive) && fire.missionId == missionId) return true;
  }
  return false;
}

bool StartFireMission(MissionRec& mission, int32_t x, int32_t y) {
  if (IgniteBuilding(nullptr, x, y, mission.id, kNoAward) <= 0) return false;
  mission.placeX = x;
  mission.placeY = y;
  return true;
}

MissionCheck CheckFireMission(MissionRec& mission) {
  const bool lit = MissionCount(mission, WorldEventKind::kFlameAdded) > 0;
  // A flame-added event must have been counted first, so a check made before any flame was
  // recorded keeps going. This type has no time limit.
  if (lit && !FireBurnsForMission(mission.id)) return MissionCheck::kDone;
  return MissionCheck::kGoesOn;
}

void RegisterFireMission() {
  MissionTypeHooks hooks;
  hooks.start = StartFireMission;
  hooks.check = CheckFireMission;
  SetMissionTypeHooks(kMissionFire, hooks);
}
