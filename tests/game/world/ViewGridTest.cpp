/*
 * Checks the terrain grid laid around ViewerCell. CenterViewGrid puts the grid origin on the
 * viewer cell's north-west corner at y 0, sets every corner's height from GroundHeight, and
 * returns true only when it laid the grid out again. SetViewDepth sizes the grid, the far clip and
 * the fog. The fixture gives a hilly block and raised tiles at the map's corners. TearDown puts
 * ViewerCell and the depth back, since both outlive the test.
 */
#include <gtest/gtest.h>

#include "StartedCity.h"
#include "game/GameSwitches.h"
#include "game/city/GroundHeight.h"
#include "game/world/ViewDepth.h"
#include "game/world/ViewGrid.h"
#include "game/world/ViewerCell.h"
#include "pel3d/draw/DrawSettings.h"
#include "pel3d/draw/TerrainGrid.h"
#include "pel3d/math/View.h"

namespace {

// A started city with hills, and a grid laid out over it.
class ViewGrid : public StartedCity {
protected:
  void SetUp() override {
    for (int x = 30; x < 50; ++x) {
      // Altitudes 0 to 4 vary from cell to cell, so corners differ from flat ground and a wrong
      // height shows.
      for (int y = 30; y < 50; ++y) SetAltitude(x, y, (x * 3 + y * 7) % 5);
    }
    SetAltitude(0, 0, 4);
    SetAltitude(127, 3, 2);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(SetViewDepth(13));
  }
  void TearDown() override {
    ViewerCell = {};
    SetViewDepth(kDefaultViewDepth);
  }

  // Whether every corner of the grid stands on the ground as GroundHeight gives it.
  static testing::AssertionResult CornersOnTheGround() {
    // A grid of n cells has n + 1 corners a side, stored row by row.
    const int32_t side = gGrid.cells + 1;
    for (int32_t k = 0; k < side * side; ++k) {
      const Vec3& corner = gGrid.positions[k];
      const Fixedpoint ground = GroundHeight(gGrid.origin.x + corner.x, gGrid.origin.z + corner.z);
      if (corner.y != ground) {
        return testing::AssertionFailure() << "corner " << k << " at " << corner.y << ", ground " << ground;
      }
    }
    return testing::AssertionSuccess();
  }
  static int32_t RaisedCorners() {
    int32_t raised = 0;
    const int32_t side = gGrid.cells + 1;
    // Flat ground at altitude 0 stands at 32 units, so only the hills count.
    for (int32_t k = 0; k < side * side; ++k) raised += gGrid.positions[k].y > Units(32);
    return raised;
  }
};

TEST_F(ViewGrid, CentresTheViewerCellOnTheWorldsCells) {
  ViewerCell = {40, 37};
  ASSERT_TRUE(CenterViewGrid());
  EXPECT_EQ(gGrid.origin.x, CellWest(40));
  EXPECT_EQ(gGrid.origin.z, CellNorth(37));
  EXPECT_EQ(gGrid.origin.y, 0);
  // With depth 13 the viewer sits at grid cell (6, 6): 40 - 6 = 34 and 37 - 6 = 31.
  EXPECT_EQ(ViewGridFirstCell(), (MapCell{34, 31}));
  // The viewer cell is grid cell (6, 6): its first corner is the cell's north-west corner.
  const Vec3& corner = gGrid.positions[6 * 14 + 6];
  EXPECT_EQ(gGrid.origin.x + corner.x, CellWest(40));
  EXPECT_EQ(gGrid.origin.z + corner.z, CellNorth(37));
  EXPECT_TRUE(CornersOnTheGround());
  EXPECT_GT(RaisedCorners(), 20);
}

TEST_F(ViewGrid, CornersFollowTheGroundAcrossTheMapsEdge) {
  for (MapCell viewer : {MapCell{0, 0}, MapCell{255, 2}, MapCell{3, 250}, MapCell{127, 3}}) {
    ViewerCell = viewer;
    ASSERT_TRUE(CenterViewGrid());
    EXPECT_TRUE(CornersOnTheGround()) << viewer.x << ", " << viewer.y;
  }
  // The last viewer, (127, 3), leaves a first cell of (121, -3): the first cell keeps a negative
  // row rather than wrapping it.
  EXPECT_EQ(ViewGridFirstCell(), (MapCell{121, -3}));
}

TEST_F(ViewGrid, ACellOutsideTheMapIsTakenOnIt) {
  // The cell is taken modulo 256: 296 is 40 and -219 is 37.
  ViewerCell = {256 + 40, -256 + 37};
  ASSERT_TRUE(CenterViewGrid());
  EXPECT_EQ(gGrid.origin.x, CellWest(40));
  EXPECT_EQ(gGrid.origin.z, CellNorth(37));
  EXPECT_TRUE(CornersOnTheGround());
}

TEST_F(ViewGrid, RecentresOnlyWhenTheCellOrTheGridChanged) {
  ViewerCell = {40, 40};
  ASSERT_TRUE(CenterViewGrid());
  struct Step {
    const char* what;
    void (*change)();
    bool recentred;
  } steps[] = {
      {"nothing", [] {}, false},
      {"another cell", [] { ViewerCell = {41, 40}; }, true},
      {"the same cell again", [] { ViewerCell = {41, 40}; }, false},
      {"another depth", [] { SetViewDepth(15); }, true},
      {"the same depth laid out again", [] { SetViewDepth(15); }, true},
      {"the terrain rebuilt", [] { InvalidateViewGrid(); }, true},
      {"nothing after all that", [] {}, false},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_EQ(CenterViewGrid(), step.recentred) << step.what;
    EXPECT_TRUE(CornersOnTheGround()) << step.what;
  }
}

TEST_F(ViewGrid, DepthSetsTheGridAndTheViewDistance) {
  struct Case {
    int32_t asked;
    int32_t depth;
    int32_t distance;
  } cases[] = {{13, 13, 384}, {5, 13, 384}, {14, 14, 448}, {37, 37, 1152}, {61, 61, 1920}, {62, 61, 1920}};
  for (const Case& c : cases) {
    SetViewDepth(c.asked);
    EXPECT_EQ(ViewRadius(), c.depth) << c.asked;
    EXPECT_EQ(gGrid.cells, c.depth) << c.asked;
    EXPECT_EQ(GetFarClip(), Units(c.distance)) << c.asked;
    EXPECT_EQ(gDrawSettings.fogThreshold, ThresholdsOfViewDistance(Units(c.distance), false).fog) << c.asked;
  }
}

TEST_F(ViewGrid, FogOffPutsTheFogAtTheViewDistance) {
  // The switch is read while SetViewDepth runs and is turned off at once, so other tests see fog
  // as usual.
  gGameSwitches.fogOff = 1;
  SetViewDepth(37);
  gGameSwitches.fogOff = 0;
  // With fog off, fog starts at the view distance, 37 → 1152, and spans just 1 unit.
  EXPECT_EQ(gDrawSettings.fogThreshold, Units(1152));
  EXPECT_EQ(gDrawSettings.fogRange, Units(1));
}

}  // namespace
