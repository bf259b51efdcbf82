/*
 * Holds the single mission table, the generator's countdown and the last-awarded id as file
 * globals reached through accessors, and maps event kinds to a record's counters. A compile-time
 * index turns a kind's number into its position in kEventCounterKinds, so a record's counters
 * follow that list's order rather than the kinds' numbers.
 */
#include "game/missions/MissionTable.h"

namespace {

MissionTable gMissionTable;
Fixedpoint gMissionCountdown = 0;
constexpr Fixedpoint kFirstCountdown = 180 * kFixedOne;
int32_t gLastAwardedMissionId = -1;

// Where each event kind's counter stands among the record's counters; -1 for none.
struct CounterIndex {
  int32_t index[kWorldEventKinds];
  // This is built at compile time. Kinds missing from kEventCounterKinds keep -1. For example,
  // kBuildingIgnited, number 5, gets 1 because it is second in the list.
  constexpr CounterIndex() : index() {
    for (int32_t& i : index) i = -1;
    for (int32_t i = 0; i < kMissionEventCounters; ++i) index[EventKindNumber(kEventCounterKinds[i])] = i;
  }
};
constexpr CounterIndex kCounterIndex;

}  // namespace

int32_t* MissionCounter(MissionRec& mission, WorldEventKind kind) {
  // The saved-worth kinds are not in kEventCounterKinds and have fields of their own, so they are
  // checked before the index.
  if (kind == WorldEventKind::kSavedWorthPoints) return &mission.savedWorthPoints;
  if (kind == WorldEventKind::kSavedWorthMoney) return &mission.savedWorthMoney;
  const uint32_t number = EventKindNumber(kind);
  if (number >= kWorldEventKinds || kCounterIndex.index[number] < 0) return nullptr;
  return &mission.counters[kCounterIndex.index[number]];
}

int32_t MissionCount(const MissionRec& mission, WorldEventKind kind) {
  const int32_t* counter = MissionCounter(const_cast<MissionRec&>(mission), kind);
  return counter ? *counter : 0;
}

MissionTable& GetMissionTable() { return gMissionTable; }

Fixedpoint& MissionCountdown() { return gMissionCountdown; }

int32_t& LastAwardedMissionId() { return gLastAwardedMissionId; }

int32_t FindMissionSlot(int32_t missionId) {
  if (missionId == -1) return -1;
  for (int32_t slot = 0; slot < kMissionSlots; ++slot) {
    const MissionRec& mission = gMissionTable.slots[slot];
    if (mission.InUse() && mission.id == missionId) return slot;
  }
  return -1;
}

void MissionReset() {
  MissionTable& table = GetMissionTable();
  // Only the in-use flag is cleared; the other fields of each record stay as they were.
  for (MissionRec& mission : table.slots) mission.flags &= ~kMissionInUse;
  table.activeCount = 0;
  table.delayedCount = 0;
  table.furtherCount = 0;
  table.currentId = 0;
  for (int32_t& counter : table.nameCounters) counter = 1;
  MissionCountdown() = kFirstCountdown;
  LastAwardedMissionId() = -1;
}
