/*
 * Ends missions held in the table's slots. Finishing pays and logs the bonus, handing on and
 * canceling log a line, and all three then free the slot through ReleaseMission. ReleaseMission
 * lowers the active or the delayed count to match. After a load, running missions whose placed or
 * stranded people were not saved are canceled along the same path, with the type's cancel hook run
 * first.
 */
#include <algorithm>
#include <cstdio>

#include "Drovane/debug/DebugLog.h"
#include "game/missions/MissionBonus.h"
#include "game/missions/MissionLedger.h"
#include "game/missions/MissionSounds.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"

namespace {

constexpr int32_t kSoundPoorBonus = 40;
constexpr int32_t kSoundBonus = 39;
constexpr size_t kLineBytes = 128;

}  // namespace

void MissionEndBonus(const MissionRec& mission) {
  MissionBonus bonus = ComputeMissionBonus(mission);
  PlayMissionSound(bonus.points < 1 ? kSoundPoorBonus : kSoundBonus);
  // The sound is chosen from the points alone; a negative money bonus is logged and paid as 0,
  // while the points are paid as computed.
  bonus.money = std::max(bonus.money, 0);
  char line[kLineBytes];
  // snprintf cuts a line longer than 127 characters instead of overrunning the buffer.
  std::snprintf(line, sizeof line, "%s:  Ended  Bonus award  %d Points  %d Dollars", mission.name, bonus.points,
                bonus.money);
  LogMissionLine(&mission, line, true);
  PayMissionAward(bonus.points, bonus.money);
}

void ReleaseMission(int32_t slot) {
  MissionTable& table = GetMissionTable();
  MissionRec& mission = table.slots[slot];
  // Releasing a free slot does nothing, so a second release cannot lower a count twice.
  if (!mission.InUse()) return;
  mission.flags &= ~kMissionInUse;
  // The count is picked by the state the mission has now, and the max keeps it at 0 or above if
  // the counts and states disagree.
  int32_t& count = mission.CountsAsDelayed() ? table.delayedCount : table.activeCount;
  count = std::max(count - 1, 0);
}

void FinishMission(int32_t slot) {
  MissionEndBonus(GetMissionTable().slots[slot]);
  ReleaseMission(slot);
}

// The people a mission placed itself or that its vehicle reported stranded.
bool PlacedPeople(const MissionRec& mission) {
  return MissionCount(mission, WorldEventKind::kPeopleStranded) > 0 ||
         MissionCount(mission, WorldEventKind::kPeoplePlaced) > 0;
}

void CancelMissionsOfUnsavedPeople() {
  MissionTable& table = GetMissionTable();
  for (int32_t slot = 0; slot < kMissionSlots; ++slot) {
    const MissionRec& mission = table.slots[slot];
    // Only running missions in use that have placed or stranded people are looked at; the type's
    // hooks then decide whether those people were left out of the save.
    if (!mission.InUse() || mission.state != kMissionRunning || !PlacedPeople(mission)) continue;
    if (!MissionTypeHooksAt(MissionBaseTypeRow(mission)).peopleUnsaved) continue;
    DebugPrintf("Missions: the people of %s are not in the saved game; the mission is canceled.\n", mission.name);
    CancelMission(slot);
  }
}

void HandOnMission(int32_t slot) {
  MissionRec& mission = GetMissionTable().slots[slot];
  char line[kLineBytes];
  std::snprintf(line, sizeof line, "%s:  Handed on to the fire.", mission.name);
  LogMissionLine(&mission, line, true);
  ReleaseMission(slot);
}

void CancelMission(int32_t slot) {
  MissionRec& mission = GetMissionTable().slots[slot];
  char line[kLineBytes];
  std::snprintf(line, sizeof line, "%s:  Canceled.", mission.name);
  LogMissionLine(&mission, line, true);
  const MissionTypeHooks& hooks = MissionTypeHooksAt(MissionBaseTypeRow(mission));
  // The hook runs while the slot is still in use, before ReleaseMission clears the flag and lowers
  // the count.
  if (hooks.cancel != nullptr) hooks.cancel(mission);
  ReleaseMission(slot);
}
