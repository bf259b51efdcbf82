/*
 * Runs the default city for ten simulated minutes while the viewer circles its middle. Once each
 * simulated second it checks that every placed auto stands on water or a listed road tile and is
 * linked exactly once into its tile's cell. At the end it walks each distinct cell, checking that
 * placed autos appear in one chain only and unplaced ones in none.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Drovane/base/GameRandom.h"
#include "game/camera/Camera.h"
#include "game/city/CellMap.h"
#include "game/city/CityArrays.h"
#include "game/city/CityStart.h"
#include "game/traffic/DefaultCityTraffic.h"
#include "game/traffic/autos/Auto.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/world/DyobjArena.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldInit.h"
#include "game/world/WorldTick.h"

namespace {

constexpr int kStepsPerSecond = 30;

// Any tile with a nonzero water field passes before the id is read; only the low byte of the tile
// id is compared against the four ranges.
bool IsRoadOrBridge(const Auto& car) {
  const GridLoc tile = car.CellTile();
  if (CityWaterField(*gCityArrays, tile.x, tile.y) != 0) return true;
  const uint32_t low = CityTileId(*gCityArrays, tile.x, tile.y) & 0xFF;
  return (low >= 29 && low <= 43) || (low >= 63 && low <= 70) || (low >= 73 && low <= 89) || (low >= 93 && low <= 107);
}

// Counts how often the car's own draw object appears in its cell's firstObjects chain: 0 means
// unlinked, 2 means linked twice.
int LinksOf(const Auto& car) {
  const GridLoc tile = car.CellTile();
  int count = 0;
  for (const DrawObject* o = CellOfTile(tile.x, tile.y)->firstObjects; o; o = o->nextFirst) count += o == &car.dyObj;
  return count;
}

// The viewer circles the middle of the city, 30 tiles out, once every two minutes.
void MoveViewer(int step) {
  // One full turn takes 120 * 30 = 3600 steps; at step 0 the angle is 0 and the viewer stands on
  // tile (94, 64).
  const double angle = step * 2 * 3.14159265358979 / (120.0 * kStepsPerSecond);
  const int x = 64 + static_cast<int>(30 * std::cos(angle)), y = 64 + static_cast<int>(30 * std::sin(angle));
  // Tile (94, 64) gives x = 94*64 - 8192 + 32 = -2144 and z = 8192 - 4096 - 32 = 4064, the centre
  // of a 64-unit tile, with z running against y. The heading passed is angle * 1800/pi, so 3600 of
  // its units make a turn.
  const Vec3 eye{(x * 64 - 8192 + 32) * kFixedOne, 300 * kFixedOne, (8192 - y * 64 - 32) * kFixedOne};
  SetViewerPose(eye, static_cast<Fixedpoint>(std::lround(angle * 1800 / 3.14159265358979)) * kFixedOne, 0);
}

class TrafficSoak : public DefaultCityTraffic {};

TEST_F(TrafficSoak, TenMinutesOnTheDefaultCityKeepEveryAutoOnTheRoadInItsCell) {
  GameSeedRand(54);
  ASSERT_EQ(WorldInit(), 1);
  ASSERT_NE(gCityArrays, nullptr);
  ASSERT_NE(gAutoTable[kCivilianAutoSlots - 1], nullptr);
  FrameStep = kFixedOne / kStepsPerSecond;
  int mostPlaced = 0;
  for (int step = 0; step < 10 * 60 * kStepsPerSecond; ++step) {
    MoveViewer(step);
    WorldTick();
    // Only every 30th step, once a simulated second, is checked.
    if (step % kStepsPerSecond != 0) continue;
    int placed = 0;
    for (const Auto* car : gAutoTable) {
      if (!car || !car->IsPlaced()) continue;
      ++placed;
      ASSERT_TRUE(IsRoadOrBridge(*car)) << "step " << step << " slot " << car->dyObj.ownerIndex;
      ASSERT_EQ(LinksOf(*car), 1) << "step " << step << " slot " << car->dyObj.ownerIndex;
    }
    mostPlaced = std::max(mostPlaced, placed);
  }
  EXPECT_GE(mostPlaced, 30);
  // No auto stands in any other cell as well.
  std::set<const cell_info*> seen;
  std::map<const DrawObject*, int> links;
  for (int x = 0; x < kMapSize; ++x) {
    for (int y = 0; y < kMapSize; ++y) {
      const cell_info* cell = OMAP[x][y];
      // Several tiles may share one cell pointer, and some may be null; each distinct cell is
      // walked once so no chain is counted twice.
      if (!cell || !seen.insert(cell).second) continue;
      for (const DrawObject* o = cell->firstObjects; o; o = o->nextFirst) ++links[o];
    }
  }
  for (const Auto* car : gAutoTable) {
    if (!car) continue;
    EXPECT_EQ(links[&car->dyObj], car->IsPlaced() ? 1 : 0) << "slot " << car->dyObj.ownerIndex;
  }
  // The message is only built when the check fails, so front() is never read from an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
