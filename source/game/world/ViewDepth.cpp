/*
 * Holds the view depth, the grid's side in cells, and derives the grid layout and the view
 * distance from it.
 */
#include "game/world/ViewDepth.h"

#include <algorithm>

#include "Drovane/debug/DebugLog.h"
#include "game/GameSwitches.h"
#include "game/city/CellMap.h"
#include "game/world/WorldResources.h"
#include "pel3d/draw/TerrainGrid.h"

namespace {

int32_t gViewDepth = kDefaultViewDepth;

}  // namespace

int32_t ViewRadius() { return gViewDepth; }

// The depth is halved with integer division and counted in cells, so depth 33 gives a distance of
// 16 cells.
Fixedpoint ViewDistanceOfDepth(int32_t depth) { return depth / 2 * kCellUnits * kFixedOne; }

bool SetViewDepth(int32_t depth) {
  gViewDepth = std::clamp(depth, kGridMinCells, kGridMaxCells);
  // The clamped depth stays stored even if GridInit fails, and the view distance is then set
  // anyway, keeping the current night choice.
  const bool laidOut = GridInit(gViewDepth) == 0;
  if (!laidOut) DebugPrintf("SetViewDepth: no memory for a grid of %d cells\n", gViewDepth);
  SetViewDistance(ViewDistanceOfDepth(gViewDepth), WorldViewLook(GetViewDistanceLook().night));
  return laidOut;
}

ViewDistanceLook WorldViewLook(bool night) { return {WorldBitmapGroup, night, gGameSwitches.fogOff != 0}; }
