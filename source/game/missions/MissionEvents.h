#pragma once
#include <cstdint>

#include "game/missions/WorldEvent.h"

// What a reported world event does: its award first, then its effect on the mission it names.

// Pays and logs the kind's award (none with the no-award flag, none for a delayed mission);
// gives back the slot of the event's mission, or -1.
void AwardEvent(const WorldEvent& event, int32_t& slot);
// The whole report: the award, then the kind's effect on the mission in use it names.
void MissionReportEvent(const WorldEvent& event);

// The award of one unit of an event kind, and its name in the log.
struct EventAward {
  const char* name = nullptr;
  int32_t money = 0;
  int32_t points = 0;
};
EventAward EventAwardOf(WorldEventKind kind);
