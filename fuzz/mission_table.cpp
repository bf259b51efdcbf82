// The saved mission table on arbitrary bytes: what the reader accepts has counts that match its
// states and comes back unchanged through the writer; the game then ends every loaded mission,
// bonus and line included, without reading or writing out of bounds.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/missions/MissionChunk.h"
#include "game/missions/Missions.h"

namespace {

bool CountsMatchStates(const MissionTable& table) {
  int32_t active = 0;
  int32_t delayed = 0;
  for (const MissionRec& m : table.slots) {
    if (!m.InUse()) continue;
    if (m.state == kMissionRunning) {
      ++active;
    } else if (m.CountsAsDelayed()) {
      ++delayed;
    } else {
      return false;
    }
  }
  return active == table.activeCount && delayed == table.delayedCount;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MissionTable table;
  if (!DecodeMissionTable(data, size, table)) return 0;
  if (!CountsMatchStates(table)) std::abort();
  std::vector<uint8_t> bytes = EncodeMissionTable(table);
  MissionTable again;
  if (!DecodeMissionTable(bytes.data(), bytes.size(), again) || EncodeMissionTable(again) != bytes) std::abort();
  GetMissionTable() = table;
  SelectFirstActiveMission();
  for (int32_t slot = 0; slot < kMissionSlots; ++slot) {
    if (!GetMissionTable().slots[slot].InUse()) continue;
    if (slot % 2 == 0) {
      FinishMission(slot);
    } else {
      CancelMission(slot);
    }
  }
  if (GetMissionTable().activeCount != 0 || GetMissionTable().delayedCount != 0) std::abort();
  return 0;
}
