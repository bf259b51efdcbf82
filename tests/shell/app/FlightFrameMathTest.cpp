/*
 * Checks three pure layout functions of the flight screen against tables of cases, each with its
 * expected result and a label that is streamed into any failure. ChooseRenderMode picks the
 * full-size or reduced view from the screen width, the display setting, the current mode, the draw
 * time and the polygon count. GetScreenSizeForResolution turns a resolution index into a width and
 * height. EquipmentPanelPlaces turns the bits of owned equipment into panel rectangles.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/modes/CockpitScreen.h"
#include "shell/modes/FlightRenderMode.h"

namespace {

struct ModeCase {
  const char* name;
  int32_t screenWidth;
  int32_t setting;
  int32_t current;
  int32_t drawTime;
  int32_t polygonHundreds;
  int32_t mode;
};

// At 320 wide the view is full-size whatever the setting asks. A setting of full size, or an
// unknown one such as 7, gives full size. Half size gives reduced. Automatic switches to reduced
// once the draw time reaches 0x30000 or the polygon hundreds reach 100, and stays full at 0x2FFFF
// and 99; the current mode does not change the outcome.
TEST(FlightRenderModeTest, TheSettingAndTheLoadChooseTheMode) {
  constexpr int32_t kFull = kViewModeFullSize;
  constexpr int32_t kHalf = kViewModeReduced;
  const ModeCase cases[] = {
      {"narrow screen, half size asked", 320, kDisplayHalfSize, kHalf, 0, 0, kFull},
      {"narrow screen, automatic under load", 320, kDisplayAutomatic, kHalf, 0x40000, 200, kFull},
      {"half size", 640, kDisplayHalfSize, kFull, 0, 0, kHalf},
      {"full size", 640, kDisplayFullSize, kHalf, 0x40000, 200, kFull},
      {"any other setting", 800, 7, kHalf, 0, 0, kFull},
      {"automatic: both under", 640, kDisplayAutomatic, kHalf, 0x2FFFF, 99, kFull},
      {"automatic: time at its limit", 640, kDisplayAutomatic, kHalf, 0x30000, 0, kHalf},
      {"automatic: polygons at their limit", 640, kDisplayAutomatic, kHalf, 0, 100, kHalf},
      {"automatic: full size, time reaches", 640, kDisplayAutomatic, kFull, 0x30000, 0, kHalf},
      {"automatic: full size, polygons reach", 640, kDisplayAutomatic, kFull, 0, 100, kHalf},
      {"automatic: full size, both under", 640, kDisplayAutomatic, kFull, 0x2FFFF, 99, kFull},
  };
  for (const ModeCase& c : cases)
    EXPECT_EQ(ChooseRenderMode(c.screenWidth, c.setting, c.current, c.drawTime, c.polygonHundreds), c.mode) << c.name;
}

// Indexes 0 to 3 give 320x240 up to 1024x768. For 4 and -1 both outputs are expected to be -1, the
// value they start with.
TEST(FlightRenderModeTest, ScreenSizesOfTheResolutionIndexes) {
  const int32_t sizes[][3] = {{0, 320, 240}, {1, 640, 480}, {2, 800, 600}, {3, 1024, 768}, {4, -1, -1}, {-1, -1, -1}};
  for (const auto& size : sizes) {
    int32_t width = -1;
    int32_t height = -1;
    GetScreenSizeForResolution(size[0], width, height);
    EXPECT_EQ(width, size[1]) << size[0];
    EXPECT_EQ(height, size[2]) << size[0];
  }
}

// Sizes are width and height for the panels of bits 1, 2, 4 and 8. Each panel is right-aligned, so
// its left edge is 640 minus its width (640-130=510). Its top is the sum of the heights of the
// owned panels above it: for 0xF that gives 0, 44, 44+48=92 and 92+50=142. For owned 5, bit 2 is
// skipped, so bit 4's panel starts at 44.
TEST(EquipmentPanelPlacesTest, OwnedPanelsStackDownFromTheTopRight) {
  const EquipmentPanelSizes sizes{{{130, 44}, {110, 48}, {120, 50}, {105, 46}}};
  struct Case {
    uint32_t owned;
    std::vector<EquipmentPanelPlace> places;
  };
  const Case cases[] = {
      {0, {}},
      {1, {{1, {510, 0, 640, 44}}}},
      {8, {{8, {535, 0, 640, 46}}}},
      {5, {{1, {510, 0, 640, 44}}, {4, {520, 44, 640, 94}}}},
      {0xF, {{1, {510, 0, 640, 44}}, {2, {530, 44, 640, 92}}, {4, {520, 92, 640, 142}}, {8, {535, 142, 640, 188}}}},
      // Bits past the four panels have none.
      {0x30, {}},
  };
  for (const Case& c : cases) {
    const std::vector<EquipmentPanelPlace> places = EquipmentPanelPlaces(c.owned, 640, sizes);
    ASSERT_EQ(places.size(), c.places.size()) << c.owned;
    for (size_t i = 0; i < places.size(); ++i) {
      EXPECT_EQ(places[i].bit, c.places[i].bit) << c.owned;
      EXPECT_EQ(places[i].rect, c.places[i].rect) << c.owned << " panel " << i;
    }
  }
}

}  // namespace
