/*
 * Lists the mission types as rows of type bits, name format and name counter, and keeps each row's
 * hooks in a parallel array filled by the types' register calls. Lookups go by exact bits or by
 * name words. MissionBaseTypeRow maps a running mission, whose bits events may have grown, back to
 * the row it started as. MissionTypeHooksAt gives empty hooks for a row outside the table.
 */
#include "game/missions/MissionTypes.h"

#include <cstring>

#include "game/missions/MissionTable.h"

namespace {

// Name counters: fire, crashes, medevac, transport, rescues, crimes, burning cars, jams,
// riots, speeders.
constexpr MissionTypeRow kRows[kMissionTypeRows] = {
    {kMissionFire, "FIRE %d", 0},
    {kMissionSpeeder, "", 9},
    {kMissionPlaneCrash, "PLANE CRASH %d", 1},
    {kMissionMedevac, "MEDEVAC %d", 2},
    {kMissionTransport, "TRANSPORT %d", 3},
    {kMissionBoat | kMissionRescue, "BOAT RESCUE %d", 4},
    {kMissionTrainCrash, "TRAIN CRASH %d", 1},
    {kMissionTrainCrash | kMissionRescue, "TRAIN RESCUE %d", 4},
    {kMissionRobber, "ROBBER %d", 5},
    {kMissionBurningCar | kMissionDebris, "BURNING CAR %d", 6},
    {kMissionTrafficJam, "TRAFFIC JAM %d", 7},
    {kMissionRiot, "RIOT %d", 8},
    {kMissionArsonist, "ARSONIST %d", 5},
    {kMissionBurglar, "BURGLAR %d", 5},
    {kMissionMugger, "MUGGER %d", 5},
    {kMissionRooftop | kMissionRescue, "ROOFTOP RESCUE %d", 4},
};

constexpr uint32_t kAddedByEvents = kMissionDebris | kMissionMedevac | kMissionTransport;

MissionTypeHooks gHooks[kMissionTypeRows];
const MissionTypeHooks kNoHooks;

}  // namespace

const MissionTypeRow& MissionTypeRowAt(int32_t row) { return kRows[row]; }

int32_t FindMissionTypeRow(uint32_t bits) {
  for (int32_t row = 0; row < kMissionTypeRows; ++row) {
    if (kRows[row].bits == bits) return row;
  }
  return -1;
}

int32_t FindMissionTypeRowNamed(std::string_view words) {
  constexpr std::string_view kNumberSuffix = " %d";
  // Checked first so that the speeder's empty format, which has no suffix to strip, can never
  // match.
  if (words.empty()) return -1;
  for (int32_t row = 0; row < kMissionTypeRows; ++row) {
    std::string_view format = kRows[row].nameFormat;
    if (format.ends_with(kNumberSuffix)) format.remove_suffix(kNumberSuffix.size());
    if (format == words) return row;
  }
  return -1;
}

int32_t MissionBaseTypeRow(const MissionRec& mission) {
  uint32_t core = mission.typeBits & ~kAddedByEvents;
  if (core != 0) {
    int32_t row = FindMissionTypeRow(core);
    // A burning car starts as 0x408 and loses its debris bit here, leaving 0x400, which no row
    // holds; adding kMissionDebris back finds BURNING CAR. A fire that gained debris, 0x9, becomes
    // 0x1 and finds FIRE at once.
    return row >= 0 ? row : FindMissionTypeRow(core | kMissionDebris);
  }
  bool medevac = (mission.typeBits & kMissionMedevac) != 0;
  bool transport = (mission.typeBits & kMissionTransport) != 0;
  // A mission holding both bits counts as a transport only when its name starts with TRANSPORT;
  // otherwise it counts as a medevac.
  if (medevac && transport) transport = std::strncmp(mission.name, "TRANSPORT", 9) == 0;
  if (transport) return FindMissionTypeRow(kMissionTransport);
  return medevac ? FindMissionTypeRow(kMissionMedevac) : -1;
}

void SetMissionTypeHooks(uint32_t bits, const MissionTypeHooks& hooks) {
  int32_t row = FindMissionTypeRow(bits);
  if (row >= 0) gHooks[row] = hooks;
}

const MissionTypeHooks& MissionTypeHooksAt(int32_t row) {
  return row >= 0 && row < kMissionTypeRows ? gHooks[row] : kNoHooks;
}

void ClearMissionTypeHooks() {
  for (MissionTypeHooks& hooks : gHooks) hooks = MissionTypeHooks{};
}
