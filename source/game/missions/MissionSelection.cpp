/*
 * Finds missions by id or type and keeps the table's currentId, the selected mission, where 0
 * means none. Next and previous step through the slots with wrap-around from the selected slot.
 * With nothing selected they start just outside the table, so forward begins at slot 0 and
 * backward at the last slot.
 */
#include "game/missions/Missions.h"

namespace {

// The slot of the selected mission, or -1.
int32_t CurrentSlot() {
  MissionTable& table = GetMissionTable();
  // An id that is not found also gives -1.
  return table.currentId == 0 ? -1 : FindMissionSlot(table.currentId);
}

// Selects the first mission in use met stepping from the slot (wrapping round), or none.
void SelectStepping(int32_t from, int32_t step) {
  MissionTable& table = GetMissionTable();
  for (int32_t i = 1; i <= kMissionSlots; ++i) {
    // The second modulo fixes negative steps: from slot 0 with step -1, (0 - 1) % n is -1, and (-1
    // + n) % n is n - 1. The selected slot itself comes last, so a lone mission stays selected.
    int32_t slot = ((from + step * i) % kMissionSlots + kMissionSlots) % kMissionSlots;
    if (table.slots[slot].InUse()) {
      table.currentId = table.slots[slot].id;
      return;
    }
  }
  table.currentId = 0;
}

}  // namespace

MissionRec* GetMission(int32_t missionId) {
  int32_t slot = FindMissionSlot(missionId);
  return slot < 0 ? nullptr : &GetMissionTable().slots[slot];
}

MissionRec* GetCurrentMission() {
  int32_t slot = CurrentSlot();
  return slot < 0 ? nullptr : &GetMissionTable().slots[slot];
}

int32_t FindMissionOfType(uint32_t typeBits) {
  for (const MissionRec& mission : GetMissionTable().slots) {
    // Any one of the given bits matches; the lowest slot wins.
    if (mission.InUse() && (mission.typeBits & typeBits) != 0) return mission.id;
  }
  return -1;
}

bool MissionLocation(int32_t missionId, int32_t& x, int32_t& y) {
  const MissionRec* mission = GetMission(missionId);
  if (mission == nullptr) return false;
  x = mission->placeX;
  y = mission->placeY;
  return true;
}

void SelectNextMission() {
  int32_t slot = CurrentSlot();
  SelectStepping(slot < 0 ? -1 : slot, 1);
}

void SelectPreviousMission() {
  int32_t slot = CurrentSlot();
  SelectStepping(slot < 0 ? kMissionSlots : slot, -1);
}

void SelectFirstActiveMission() {
  MissionTable& table = GetMissionTable();
  // Cleared first, so no running mission leaves nothing selected.
  table.currentId = 0;
  for (const MissionRec& mission : table.slots) {
    if (mission.InUse() && mission.state == kMissionRunning) {
      table.currentId = mission.id;
      return;
    }
  }
}

bool SelectMission(int32_t missionId) {
  if (GetMission(missionId) == nullptr) return false;
  GetMissionTable().currentId = missionId;
  return true;
}
