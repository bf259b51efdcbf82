#include "game/fire/FireOut.h"

#include "game/city/CellMap.h"
#include "game/fire/FireCollapse.h"
#include "game/fire/FireEvents.h"
#include "game/fire/FireTable.h"
#include "game/missions/MissionServices.h"

namespace {

void UnlinkFlame(cell_info& cell, FireObject& fire) {
  for (StaticEntry** link = &cell.staticObjects; *link; link = &(*link)->next) {
    if (*link != fire.node) continue;
    *link = fire.node->next;
    break;
  }
  fire.node->next = nullptr;
}

// A mission placed at the building that burned out moves to another of its fires, so it
// stays where it burns; a mission placed elsewhere keeps its place.
void MoveMissionPlace(const FireObject& out) {
  int32_t x = 0, y = 0;
  if (out.missionId == MID_NOMISSION || !MissionPlace(out.missionId, x, y)) return;
  if (CellOfTile(x, y) != CellOfTile(out.cellX, out.cellY)) return;
  for (const FireObject& fire : FireTable) {
    if ((fire.flags & kFireLive) && fire.missionId == out.missionId) {
      ReportFireEvent(kEventPlace, out.missionId, fire.cellX, fire.cellY);
      return;
    }
  }
}

}  // namespace

void PutOutFire(FireObject& fire, bool doused) {
  if (!(fire.flags & kFireLive)) return;
  cell_info* cell = CellOfTile(fire.cellX, fire.cellY);
  if (cell) UnlinkFlame(*cell, fire);
  fire.flags &= ~kFireLive;
  BurningCell* entry = fire.burningCell;
  fire.burningCell = nullptr;
  if (entry) --entry->count;
  CountFire(-1);
  ReportFireEvent(doused ? kEventFlameDouse : kEventFlameOut, fire.missionId, fire.cellX, fire.cellY);
  if (entry && entry->count > 0) return;
  // The last flame: the entry is free for the next building at once.
  if (entry) *entry = {};
  if (cell) cell->flags &= ~kCellBurning;
  ReportFireEvent(doused ? kEventBuildingSaved : kEventBuildingDestroyed, fire.missionId, fire.cellX, fire.cellY);
  MoveMissionPlace(fire);
  if (!doused && cell) CollapseBuilding(*cell, fire.missionId);
}
