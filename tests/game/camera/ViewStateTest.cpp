/*
 * Checks the view-state helpers: view depth as a grid size from 13 to 61 and its percentage, key
 * steps of four that clamp to that range, and day or night, which is always stored but reaches the
 * sky hook only once WorldReady is set.
 */
#include "game/camera/ViewState.h"

#include <gtest/gtest.h>

#include "Drovane/app/SkyDayNight.h"
#include "game/world/ViewDepth.h"
#include "game/world/WorldGlobals.h"
#include "game/world/WorldStage.h"

namespace {

TEST(ViewStateTest, GridSizesAndPercentsMapBothWays) {
  struct Case {
    int32_t size, percent;
  };
  // Percent is linear over the range, so 37 gives (37 - 13) / (61 - 13) = 24 / 48 = 50%.
  for (const Case& c : {Case{13, 0}, Case{61, 100}, Case{37, 50}}) EXPECT_EQ(ViewGridSizeToPercent(c.size), c.percent);
  struct SetCase {
    int32_t percent, size;
  };
  // Percentages below 0 or above 100 clamp to the ends of the range, 13 and 61.
  for (const SetCase& c : {SetCase{50, 37}, SetCase{0, 13}, SetCase{100, 61}, SetCase{-5, 13}, SetCase{250, 61}}) {
    SetViewDepthPercent(c.percent);
    EXPECT_EQ(GetViewGridSize(), c.size) << c.percent << "%";
  }
  SetViewDepth(kDefaultViewDepth);
}

TEST(ViewStateTest, KeyCommandsStepTheDepthByFourWithinItsRange) {
  SetViewDepth(15);
  // 15 - 4 = 11 is below the range, so the size clamps to 13.
  ViewDepthNearer();
  EXPECT_EQ(GetViewGridSize(), 13);
  ViewDepthNearer();
  EXPECT_EQ(GetViewGridSize(), 13);
  SetViewDepth(59);
  ViewDepthFarther();
  EXPECT_EQ(GetViewGridSize(), 61);
  ViewDepthFarther();
  EXPECT_EQ(GetViewGridSize(), 61);
  ViewDepthNearer();
  EXPECT_EQ(GetViewGridSize(), 57);
  SetViewDepth(kDefaultViewDepth);
}

TEST(ViewStateTest, DayAndNightAreStoredAndTheSkyFollowsOnlyABuiltWorld) {
  int skyCalls = 0;
  SetSkyDayNightHook([&skyCalls] { ++skyCalls; });
  WorldReady = 0;
  SetDayNight(1);
  EXPECT_EQ(GetDayNight(), 1);
  EXPECT_EQ(gNightFlag, 1);
  EXPECT_EQ(skyCalls, 0);
  // With WorldReady at 0, toggling changes the stored value without calling the hook.
  ToggleDayNight();
  EXPECT_EQ(GetDayNight(), 0);
  WorldReady = 1;
  ToggleDayNight();
  EXPECT_EQ(GetDayNight(), 1);
  EXPECT_EQ(skyCalls, 1);
  WorldReady = 0;
  SetDayNight(0);
  SetSkyDayNightHook({});
}

}  // namespace
