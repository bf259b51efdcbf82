/*
 * Runs the radar with gGameSwitches.radar3D set, over the started city viewed from a camera placed
 * above the crossing. SetUp lays out and starts the city with its view, turns the light off, sets
 * the tower burning, adds the missions and blips, and makes the helicopter current in chase mode.
 * TearDown restores the switches and radar globals before the viewed city's own teardown. One test
 * compares the 3-D radar image with a golden image; the other checks that drawing it leaves the
 * engine's view and frame buffer as they were.
 */
#include <gtest/gtest.h>

#include "RadarCity.h"
#include "game/GameSwitches.h"
#include "game/missions/MissionTable.h"
#include "game/radar/RadarCellColours.h"
#include "game/radar/RadarMap.h"
#include "game/world/ViewedCity.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"
#include "imagefiles/GamePalette.h"
#include "pel3d/math/View.h"
#include "pel3d/math/ViewFrameBuffer.h"
#include "support/ImageCheck.h"

namespace {

// The 3-D radar over the started city, with the flight's view set up around it.
class RadarView3DTest : public ViewedCity {
protected:
  void SetUp() override {
    ViewedCity::SetUp();
    radar_city::LayOut(*city);
    ASSERT_TRUE(StartAndView(37, radar_city::kCrossing.x, radar_city::kCrossing.y));
    Light(false);
    radar_city::SetTowerBurning();
    MissionReset();
    RadarMapStart();
    radar_city::AddMissions();
    radar_city::AddBlips();
    heli.groundHeight = Units(64);
    gCurrentHeli = &heli;
    gCameraMode = kCameraChase;
    gGameSwitches.radar3D = 1;
    PlaceCamera(CentreX(radar_city::kCrossing.x), 400, CentreZ(radar_city::kCrossing.y) - 300, 20);
  }
  void TearDown() override {
    // Restoring the default switches also clears radar3D, so tests that follow draw the flat map.
    gGameSwitches = GameSwitches();
    gCurrentHeli = nullptr;
    gRadarPhaseCounter = 0;
    MissionReset();
    ClearMapBlips();
    ViewedCity::TearDown();
  }

  HeliRec heli = radar_city::Helicopter();
};

TEST_F(RadarView3DTest, TheCitySeenFromAboveCarriesTheMarks) {
  // One zoom-in from the start gives zoom 2, which is checked below; phase 1 is odd, so the tick
  // draws.
  RadarMapZoomIn();
  gRadarPhaseCounter = 1;
  RadarMapTick();
  // The 3-D draw must record no world assertion.
  EXPECT_TRUE(assertions.empty());
  EXPECT_EQ(RadarMapFrame().centre, radar_city::kCrossing);
  EXPECT_EQ(RadarMapFrame().zoom, 2);
  const FrameView image{RadarMapImage().data(), kRadarWidth, kRadarHeight, kRadarWidth};
  EXPECT_TRUE(MatchesGoldenImage(image, GamePalette(), "radar-map-3d"));
}

TEST_F(RadarView3DTest, TheFlightsViewIsTheEnginesAgainAfterwards) {
  const ViewState before = gView;
  const ViewFrameBuffer buffer = gViewFrameBuffer;
  // Phases 1, 3 and 5 are all odd, so each tick draws the 3-D radar, and the view must match the
  // saved state after every draw, not just the first.
  for (uint32_t phase = 1; phase <= 5; phase += 2) {
    gRadarPhaseCounter = phase;
    RadarMapTick();
    EXPECT_EQ(gView.surface, before.surface);
    EXPECT_EQ(gView.rowOffsets, before.rowOffsets);
    EXPECT_EQ(gView.cameraPosition, before.cameraPosition);
    EXPECT_EQ(gView.cameraMatrix, before.cameraMatrix);
    EXPECT_EQ(gView.scaleX, before.scaleX);
    EXPECT_EQ(gView.clip.right, before.clip.right);
    EXPECT_EQ(gViewFrameBuffer.pixels, buffer.pixels);
    EXPECT_EQ(gViewFrameBuffer.renderWidth, buffer.renderWidth);
  }
}

}  // namespace
