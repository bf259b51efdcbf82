/*
 * Keeps the day/night flag and the view depth. SetDayNight stores the flag at once, but lights the
 * world, the autos' headlights and the sky only when WorldReady is set. The depth calls map
 * percents and 4-cell steps onto the grid size, held within kGridMinCells..kGridMaxCells.
 */
#include "game/camera/ViewState.h"

#include <algorithm>

#include "Drovane/app/SkyDayNight.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/world/ViewDepth.h"
#include "game/world/WorldGlobals.h"
#include "game/world/WorldLighting.h"
#include "game/world/WorldStage.h"
#include "pel3d/draw/TerrainGrid.h"

namespace {

constexpr int32_t kDepthRange = kGridMaxCells - kGridMinCells;  // 48
constexpr int32_t kDepthStep = 4;

}  // namespace

void SetDayNight(int32_t night) {
  gNightFlag = night;
  if (WorldReady == 0) return;
  WorldLighting(night);
  P3AutoSetHeadlights(night == 1 ? 1 : 0);
  UpdateSkyDayNight();
}

int32_t GetDayNight() { return gNightFlag; }

void ToggleDayNight() { SetDayNight(gNightFlag == 1 ? 0 : 1); }

int32_t GetViewGridSize() { return ViewRadius(); }

// Integer division rounds down, so a round trip can drift: 28 cells gives 1500 / 48 = 31 percent,
// and 31 percent gives 13 + 1488 / 100 = 27 cells.
int32_t ViewGridSizeToPercent(int32_t size) { return (size - kGridMinCells) * 100 / kDepthRange; }

void SetViewDepthPercent(int32_t percent) {
  SetViewDepth(kGridMinCells + std::clamp(percent, 0, 100) * kDepthRange / 100);
}

void ViewDepthNearer() { SetViewDepth(std::max(ViewRadius() - kDepthStep, kGridMinCells)); }

void ViewDepthFarther() { SetViewDepth(std::min(ViewRadius() + kDepthStep, kGridMaxCells)); }
