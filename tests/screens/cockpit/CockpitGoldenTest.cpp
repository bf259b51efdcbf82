/*
 * Draws the compass and dashboard panels from fixed helicopter, money, points and radio values,
 * and puts two message lines over the view. The root window is then compared with the golden image
 * cockpit_panels, with a region named notices. SetUp saves helicopter model 0 and resets the game
 * state and dashboard counters. TearDown clears the current helicopter and record 0 and restores
 * the model, so the values set here do not reach other tests.
 */
#include <gtest/gtest.h>

#include "screens/DataSetScreenFixture.h"

#include <array>
#include <memory>
#include <string>

#include "Drovane/files/DataPaths.h"
#include "Drovane/ScreenFixture.h"
#include "Drovane/text/LanguageStrings.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "Drovane/toolkit/WindowManager.h"
#include "StringIds.h"
#include "game/career/GameState.h"
#include "game/city/CellRecords.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/world/WorldGlobals.h"
#include "imagefiles/GamePalette.h"
#include "platform/system/Clock.h"
#include "platform/system/Process.h"
#include "screens/cockpit/CompassWindow.h"
#include "screens/cockpit/DashboardWindow.h"
#include "screens/cockpit/MessageLines.h"
#include "sound/Radio.h"
#include "support/ImageCheck.h"
#include "support/TempFolder.h"

using platform::Rect;

namespace {

// Two of the notices the game shows over the view.

// Both panels on the generated data set over a 640 x 480 screen, the way the cockpit places
// them, with two notices over the view.
class CockpitGoldenTest : public DataSetScreenFixture {
protected:
  void SetUp() override {
    DataSetScreenFixture::SetUp();
    // The test overwrites model 0's maxHitPoints and fuelCapacity; this copy restores them.
    savedModel = gHeliModels[0];
    ResetGameState();
    ResetDashboardCounters();
  }
  void TearDown() override {
    // heli.parts points at a body local to the test; clearing the current helicopter and record 0
    // leaves no global pointing at it after the test.
    gCurrentHeli = nullptr;
    gHeliRecs[0] = HeliRec{};
    gHeliModels[0] = savedModel;
    ResetGameState();
    DataSetScreenFixture::TearDown();
  }

  HeliModel savedModel;
};

// Fuel 50 percent, altitude 250, airspeed 12, hit points 60 percent, money -1234, 400
// points, the spotlight's mark up and to the left, heading 45 degrees, the second of four
// stations at volume 8000.
TEST_F(CockpitGoldenTest, BothPanelsAndTwoNotices) {
  gHeliModels[0].maxHitPoints = 100;
  // A capacity of 100 with 50 in the tank gives the fuel gauge value of 50 asserted below.
  gHeliModels[0].fuelCapacity = 100 * kFixedOne;
  HeliRec& heli = gHeliRecs[0];
  heli = HeliRec{};
  dyobj body;
  heli.parts[kHeliPartBody] = &body;
  heli.fuel = 50 * kFixedOne;
  // The altitude is the body's height above groundHeight, so 250 units above it.
  body.position.y = heli.groundHeight + 250 * kFixedOne;
  heli.actualSpeed = 12 << 20;
  heli.hitPoints = 60;
  heli.headingAngle = 450 * kFixedOne;
  heli.spotlightHorizontal = 500 * kFixedOne;
  heli.spotlightVertical = 500 * kFixedOne;
  gCurrentHeli = &heli;
  SetMoney(-1234);
  SetPoints(400);
  Radio radio;
  // Each of the four stations is built with the radio as its parent; index 1 selects the second.
  for (int i = 0; i < 4; ++i) radio.mStations.emplace_back(&radio);
  radio.mStationIndex = 1;
  radio.mVolume = 8000;

  // The whole screen gets index 58 and the band of rows 352 to 480 gets 46, so pixels the panels
  // leave uncovered have fixed values.
  screen->FillRect(58, nullptr);
  const Rect panels{0, 352, 640, 480};
  screen->FillRect(46, &panels);
  auto root = std::make_unique<ContainerWindow>(Rect{0, 0, 640, 480}, 0, screen, nullptr, 1);
  manager.SetRootWindow(root.get());
  // The zero-size rect only sets the corner; the compass takes the radio for its station display,
  // and its size comes from Initialize, checked below.
  auto* compass = new CompassWindow({0, 355, 0, 355}, 1, root.get(), &radio, nullptr, 1);
  ASSERT_EQ(compass->Initialize(), 1);
  auto* dashboard = new DashboardWindow({0, 398, 0, 398}, 2, root.get(), nullptr, nullptr, 1);
  ASSERT_EQ(dashboard->Initialize(), 1);
  // The sizes are asserted so a layout change fails here with a clear message instead of only as
  // an image mismatch.
  ASSERT_EQ(dashboard->Width(), 456);
  ASSERT_EQ(compass->Height(), 43);
  // The image is compared only after repeated draws leave the fuel gauge holding 50.
  for (int i = 0; i < 16; ++i) manager.DrawWindows();
  ASSERT_EQ(dashboard->mGauges[dashboard::kFuelGauge].value, 50);

  MessageLines lines;
  lines.AllocateLines();
  lines.AddMessage(LocalizedString(kStringGraduated));
  lines.AddMessage(LocalizedString(kStringReturnToHangar));
  // The notices are drawn straight onto the screen after the last DrawWindows, so they lie over
  // the panels in the compared image.
  lines.DrawAndExpire(screen);

  EXPECT_TRUE(MatchesWindowGolden(*root, "cockpit_panels", {{"notices", {20, 20, 440, 62}}}));
  // The root is detached before its unique_ptr destroys it at the end of scope.
  manager.SetRootWindow(nullptr);
}

}  // namespace
