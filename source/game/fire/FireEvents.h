#pragma once
#include <cstdint>

#include "game/missions/MissionServices.h"

// World event kinds the fire reports.
enum FireEventKind : uint32_t {
  kEventPlace = 0,
  kEventFlameAdd = 1,
  kEventFlameDouse = 2,
  kEventFlameOut = 3,
  kEventBuildingDestroyed = 4,
  kEventBuildingIgnited = 5,
  kEventBuildingSaved = 6,
  // What a saved building earns the fire's mission at its end: points, and dollars.
  kEventSavedPoints = 34,
  kEventSavedMoney = 35,
  kEventFireSpread = 36,
};

// Tells the missions what the fire did at the cell.
inline void ReportFireEvent(uint32_t kind, int32_t missionId, int32_t x, int32_t y, uint32_t flags = 0,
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
