#include "game/fire/FireOut.h"

#include <algorithm>

#include "game/city/CellMap.h"
#include "game/fire/FireCollapse.h"
#include "game/fire/FireEvents.h"
#include "game/fire/FireTable.h"
#include "game/missions/MissionServices.h"

namespace {

// What a saved building earns per tile of its lot, so that saving a large one pays more.
constexpr int32_t kSavedPointsPerTile = 50;
constexpr int32_t kSavedMoneyPerTile = 100;
constexpr int32_t kLargestBuilding = 4;  // tiles on a side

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
      ReportFireEvent(WorldEventKind::kPlace, out.missionId, fire.cellX, fire.cellY);
      return;
    }
  }
}

// The worth of the building the player saved, kept by its mission for the end's bonus; the
// building-saved event itself pays at once.
void ReportSavedWorth(const FireObject& fire, const cell_info* cell) {
  const int32_t side = cell ? std::clamp<int32_t>(cell->size, 1, kLargestBuilding) : 1;
  const int32_t tiles = side * side;
  ReportFireEvent(WorldEventKind::kSavedWorthPoints, fire.missionId, fire.cellX, fire.cellY, kEventNoAward,
                  kSavedPointsPerTile * tiles);
  ReportFireEvent(WorldEventKind::kSavedWorthMoney, fire.missionId, fire.cellX, fire.cellY, kEventNoAward,
                  kSavedMoneyPerTile * tiles);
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
  const WorldEventKind flame = doused ? WorldEventKind::kFlameDoused : WorldEventKind::kFlameOut;
  ReportFireEvent(flame, fire.missionId, fire.cellX, fire.cellY);
  if (entry && entry->count > 0) return;
  // The last flame: the entry is free for the next building at once.
  if (entry) *entry = {};
  if (cell) cell->flags &= ~kCellBurning;
  const WorldEventKind building = doused ? WorldEventKind::kBuildingSaved : WorldEventKind::kBuildingDestroyed;
  ReportFireEvent(building, fire.missionId, fire.cellX, fire.cellY);
  if (doused) ReportSavedWorth(fire, cell);
  MoveMissionPlace(fire);
  if (!doused && cell) CollapseBuilding(*cell, fire.missionId);
}
