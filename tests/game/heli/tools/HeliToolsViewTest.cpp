/*
 * Golden-image tests of the helicopter's tools as drawn in a viewed city: the bucket hanging on
 * its rope, and the night spotlight on the ground. Assembled places the body, the rotors and the
 * listed wreck parts in cell (40, 40) heading east and links them there. The tool itself is then
 * placed by its own step, HeliRope or HeliSpotlight. Draw clears the frame and draws the visible
 * cells, and the result must raise no assertions and match the named image.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "game/city/CellMap.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/flight/Orientation.h"
#include "game/heli/tools/HeliRope.h"
#include "game/heli/tools/HeliSpotlight.h"
#include "game/world/DrawVisibleCells.h"
#include "game/world/ViewedCity.h"
#include "game/world/WorldGlobals.h"
#include "imagefiles/GamePalette.h"
#include "pel3d/bodies/Body.h"
#include "pel3d/math/View.h"
#include "support/ImageCheck.h"

namespace {

// The player's helicopter over cell (40, 40), heading east, its fuselage, rotors and doors
// placed and linked as the tick leaves them; the tools are left to their own steps.
class HeliToolsView : public ViewedCity {
protected:
  HeliRec& Assembled(int height) {
    HeliRec& heli = gHeliRecs[1];
    heli.flags = kHeliPlayerControl;
    // 900 tenths is 90°, the heading that AnglesToMatrix turns toward +x, matching the heading
    // vector.
    heli.headingAngle = 900 * kFixedOne;
    heli.heading = Vec3{kFixedOne, 0, 0};
    heli.cellX = heli.cellY = 40;
    Matrix orientation;
    AnglesToMatrix(orientation, heli.headingAngle, 0, 0);
    // The height is counted from 32.0.
    const Vec3 at{Units(CentreX(40)), Units(32 + height), Units(CentreZ(40))};
    Vec3 tail;
    // The tail offset is turned by the orientation, so the tail rotor sits behind the turned
    // fuselage.
    TransformVertex(gHeliModels[1].tailRotorOffset, tail, orientation);
    for (int32_t slot : {int32_t{kHeliPartBody}, int32_t{kHeliPartMainRotor}, int32_t{kHeliPartTailRotor},
                         int32_t{kHeliPartWreckFirst},
                         int32_t{kHeliPartWreckFirst + 1}, int32_t{kHeliPartWreckLast}}) {
      dyobj& part = *heli.parts[static_cast<std::size_t>(slot)];
      part.orientation = orientation;
      part.position = at;
      if (slot == kHeliPartTailRotor) part.position = {at.x + tail.x, at.y + tail.y, at.z + tail.z};
      // Every part must link into the cell, or the drawing would miss it.
      EXPECT_TRUE(LinkToCell(CellOfTile(40, 40), part));
    }
    gCurrentHeli = &heli;
    return heli;
  }
  void Draw() {
    std::fill(frame.begin(), frame.end(), static_cast<uint8_t>(GetClearColour()));
    DrawVisibleCells(Bitmaps());
  }
  // The current helicopter and the night flag are globals, so they are reset before the city is
  // torn down, leaving them clear for later tests.
  void TearDown() override {
    gCurrentHeli = nullptr;
    gNightFlag = 0;
    ViewedCity::TearDown();
  }
};

TEST_F(HeliToolsView, TheBucketHangsOnItsRopeUnderTheHelicopter) {
  ASSERT_TRUE(StartAndView(13, 40, 46));
  Light(false);
  HeliRec& heli = Assembled(45);
  heli.bucketStowed = 0;
  // An unstowed bucket with rope counter 3 hangs fully let down.
  heli.ropeCounter = 3;
  HeliRope(heli);
  PlaceCamera(CentreX(40), 58, CentreZ(40) - 100, 0);
  Draw();
  EXPECT_TRUE(assertions.empty());
  // The frame is compared as 560 × 400 pixels with rows 640 bytes apart.
  EXPECT_TRUE(MatchesGoldenImage(FrameView{frame.data(), 560, 400, 640}, GamePalette(), "heli-bucket-on-rope"));
}

TEST_F(HeliToolsView, TheSpotlightLightsTheGroundAheadByNight) {
  ASSERT_TRUE(StartAndView(13, 40, 46));
  gNightFlag = 1;
  Light(true);
  HeliRec& heli = Assembled(60);
  heli.rotorBlurShown = 1;
  // A vertical aim of 60.0 puts the spot on the ground ahead of the helicopter.
  heli.spotlightVertical = Units(60);
  HeliSpotlight(heli);
  PlaceCamera(CentreX(40), 120, CentreZ(40) - 100, 30);
  Draw();
  EXPECT_TRUE(assertions.empty());
  EXPECT_TRUE(MatchesGoldenImage(FrameView{frame.data(), 560, 400, 640}, GamePalette(), "heli-spotlight-night"));
}

}  // namespace
