/*
 * Starts missions. A slot is taken with the next id, and the type's start hook is tried at
 * positions from a position source. On success, CompleteStart names the mission, logs it, counts
 * it as active or delayed, resets the countdown to the next mission and queues its announcement. A
 * fixed place gets one try, a city tile up to 4000 tries over the rings around it, and a vehicle
 * start uses its own hook. A failed start frees the slot again without touching any count.
 */
#include <climits>
#include <cstdio>

#include "Drovane/debug/DebugLog.h"
#include "game/city/CityArrays.h"
#include "game/city/TileRings.h"
#include "game/missions/MissionAnnouncement.h"
#include "game/missions/MissionLedger.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "pel3d/math/Wrap32.h"

namespace {

// CompleteStart divides this by the difficulty's level: a level of 2 gives 300 s.
constexpr Fixedpoint kCountdownAfterStart = 600 * kFixedOne;
constexpr int32_t kGridCells = 256;
// The longest log line, with its zero.
constexpr size_t kLineBytes = 128;

int32_t FirstFreeSlot() {
  MissionTable& table = GetMissionTable();
  for (int32_t slot = 0; slot < kMissionSlots; ++slot) {
    if (!table.slots[slot].InUse()) return slot;
  }
  return -1;
}

// Takes the slot for a mission of the type, with the next id; the ids never run out of range.
MissionRec* TakeSlot(uint32_t typeBits) {
  MissionTable& table = GetMissionTable();
  int32_t slot = FirstFreeSlot();
  // The new id is furtherCount + 1, so at INT32_MAX the start is refused instead of overflowing.
  if (slot < 0 || table.furtherCount == INT32_MAX) return nullptr;
  MissionRec& mission = table.slots[slot];
  // The record is reset before use, so nothing from the slot's last mission remains.
  mission = MissionRec{};
  mission.flags = kMissionInUse;
  mission.typeBits = typeBits;
  mission.id = ++table.furtherCount;
  return &mission;
}

void NameMission(MissionRec& mission, int32_t row) {
  const MissionTypeRow& type = MissionTypeRowAt(row);
  // Each type row names a counter used by its name format; the counter wraps on overflow.
  int32_t& counter = GetMissionTable().nameCounters[type.nameCounter];
  std::snprintf(mission.name, sizeof mission.name, type.nameFormat, counter);
  counter = wrap32::Add(counter, 1);
}

// What every accepted start does: its name, line, count, countdown and announcement.
void CompleteStart(MissionRec& mission, int32_t row, const char* lineFormat) {
  MissionTable& table = GetMissionTable();
  NameMission(mission, row);
  char line[kLineBytes];
  // The second %s becomes "DELAYED" or empty, after the state the start hook left.
  std::snprintf(line, sizeof line, lineFormat, mission.name, mission.CountsAsDelayed() ? "DELAYED" : "");
  LogMissionLine(&mission, line, true);
  if (mission.CountsAsDelayed()) {
    ++table.delayedCount;
  } else {
    ++table.activeCount;
  }
  MissionCountdown() = kCountdownAfterStart / CurrentMissionWeights().level;
  QueueMissionAnnouncement(row, mission.placeX, mission.placeY);
  // A new mission is selected only when nothing valid is.
  if (GetCurrentMission() == nullptr) table.currentId = mission.id;
}

struct FixedPlace {
  int32_t x, y;
};

void GiveFixedPlace(void* context, int32_t& x, int32_t& y) {
  const FixedPlace* place = static_cast<const FixedPlace*>(context);
  x = place->x;
  y = place->y;
}

// From a centre on the city the rings cover all of it, far more tiles than the tries.
void GiveRingTile(void* context, int32_t& x, int32_t& y) {
  static_cast<TileRings*>(context)->Next(x, y);
}

}  // namespace

int32_t StartMissionTrying(uint32_t typeBits, MissionPositionSource nextPosition, void* context, int32_t tries) {
  int32_t row = FindMissionTypeRow(typeBits);
  const MissionTypeHooks& hooks = MissionTypeHooksAt(row);
  if (hooks.start == nullptr) return -1;
  MissionRec* mission = TakeSlot(typeBits);
  if (mission == nullptr) return -1;
  // The same record goes to every try; a position the hook refuses just moves on to the next.
  for (int32_t i = 0; i < tries; ++i) {
    int32_t x = 0;
    int32_t y = 0;
    nextPosition(context, x, y);
    if (!hooks.start(*mission, x, y)) continue;
    CompleteStart(*mission, row, "%s Started %s");
    return mission->id;
  }
  // No count has been raised yet, so clearing the flag is enough to free the slot; the id taken
  // from furtherCount stays used.
  mission->flags &= ~kMissionInUse;
  return -1;
}

int32_t StartMission(uint32_t typeBits, int32_t x, int32_t y) {
  // Checked against the 256-cell map, while StartMissionNear checks against the city's size.
  if (x < 0 || x >= kGridCells || y < 0 || y >= kGridCells) {
    DebugPrintf("StartMission: the place %d, %d lies off the map.\n", x, y);
    return -1;
  }
  FixedPlace place{x, y};
  return StartMissionTrying(typeBits, GiveFixedPlace, &place, 1);
}

int32_t StartMissionNear(uint32_t typeBits, int32_t tileX, int32_t tileY) {
  constexpr int32_t kTries = 4000;
  if (tileX < 0 || tileX >= kCitySize || tileY < 0 || tileY >= kCitySize) {
    DebugPrintf("StartMissionNear: the place %d, %d lies off the city.\n", tileX, tileY);
    return -1;
  }
  TileRings rings(tileX, tileY);
  return StartMissionTrying(typeBits, GiveRingTile, &rings, kTries);
}

int32_t StartMissionDirect(uint32_t typeBits, Auto& vehicle) {
  int32_t row = FindMissionTypeRow(typeBits);
  const MissionTypeHooks& hooks = MissionTypeHooksAt(row);
  if (hooks.startAtVehicle == nullptr) return -1;
  MissionRec* mission = TakeSlot(typeBits);
  if (mission == nullptr) return -1;
  if (!hooks.startAtVehicle(*mission, vehicle)) {
    mission->flags &= ~kMissionInUse;
    return -1;
  }
  CompleteStart(*mission, row, "%s Started Directly %s.");
  return mission->id;
}
