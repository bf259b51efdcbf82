#pragma once
#include <cstdint>

#include "game/missions/WorldEventKind.h"

// What a part of the simulation tells the mission system happened: built by the reporter on
// its stack and handed to `ReportEvent`.
struct WorldEvent {
  WorldEventKind kind = WorldEventKind::kPlace;
  int32_t missionId = -1;  // MID_NOMISSION when the event belongs to no mission
  int32_t x = 0;  // grid position, for the place kinds
  int32_t y = 0;
  int32_t amount = 0;  // added to the mission's counter; kMissionState: the mission's new state
  uint32_t flags = 0;
};

constexpr int32_t MID_NOMISSION = -1;
// The award step is skipped; the mission's counters are still updated.
constexpr uint32_t kEventNoAward = 0x1;
