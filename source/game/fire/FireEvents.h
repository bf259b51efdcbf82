#pragma once
#include <cstdint>

#include "game/missions/MissionServices.h"

// Tells the missions what the fire did at the cell.
inline void ReportFireEvent(WorldEventKind kind, int32_t missionId, int32_t x, int32_t y, uint32_t flags = 0,
                            int32_t amount = 1) {
  WorldEvent event;
  event.kind = kind;
  event.missionId = missionId;
  event.x = x;
  event.y = y;
  event.amount = amount;
  event.flags = flags;
  ReportEvent(event);
}
