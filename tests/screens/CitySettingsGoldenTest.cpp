/*
 * Draws the city settings window, centred in a 640 by 480 root and filled with fixed slider
 * values, and compares it with a golden image. Text rows are not part of that picture comparison.
 * Each text row is cut out of the screen and checked against its own checksum instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DataSetScreenFixture.h"
#include "Drovane/StringTableFixture.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "screens/CitySettingsWindow.h"

using platform::Rect;

namespace {

class CitySettingsGoldenTest : public DataSetScreenFixture {
protected:
  // Gives the two button captions and the eight labels that the window reads.
  ScopedStringTable strings{{{331, "OK"}, {332, "Cancel"}, {333, "Difficulty"}, {334, "Fire"}, {335, "Crime"},
                             {336, "Rescue"}, {337, "Riot"}, {338, "Traffic"}, {339, "Medical"}, {340, "Transport"}}};
};

TEST_F(CitySettingsGoldenTest, TheSlidersAtTheirValuesUnderAndOverTheirLabels) {
  auto root = std::make_unique<ContainerWindow>(Rect{0, 0, 640, 480}, 0, screen, nullptr, 1);
  manager.SetRootWindow(root.get());
  auto* window = new CitySettingsWindow({0, 0, 1, 1}, CitySettingsWindow::kWindowId, root.get(), nullptr, 1);
  window->Initialize();
  window->CenterInRect(*root);
  // Eight values between 0 and 100, passed to the window as one array.
  const CitySettingsWindow::Values values{2, 100, 75, 50, 25, 0, 60, 10};
  window->SetValues(values.data());
  // Initialize has resized the 1 by 1 window to 590 by 420. The text rectangles below depend on
  // that size.
  ASSERT_EQ(window->Width(), 590);
  ASSERT_EQ(window->Height(), 420);
  manager.DrawWindows();

  // The labels above the sliders, those below, and the buttons' captions.
  struct TextRow {
    const char* name;
    Rect area;
    uint32_t checksum;
  };
  const TextRow rows[] = {
      {"labels_above", {42, 47, 544, 70}, 0xEBB35B48},
      {"labels_below", {52, 327, 536, 350}, 0xB088897D},
      {"buttons", {130, 376, 444, 408}, 0x24B79D71},
  };
  // Each row's rectangle, moved to screen coordinates. The same index is later used to check that
  // row's checksum, so both steps rely on the order of rows.
  std::vector<Rect> leftOut;
  for (const TextRow& row : rows) leftOut.push_back(OnScreen(*window, row.area));
  EXPECT_TRUE(MatchesGoldenImage(*screen, GamePalette(), "city_settings", leftOut));
  // The frame needs the locked buffer's bits. Lock returning 0 means no access.
  ASSERT_GT(screen->Lock(), 0);
  const FrameView frame{screen->mpBits, screen->mWidth, screen->mHeight, screen->mStride};
  for (size_t i = 0; i < std::size(rows); ++i)
    EXPECT_TRUE(MatchesTextChecksum(FrameRegion(frame, leftOut[i]), GamePalette(),
                                    std::string("city_settings_") + rows[i].name, rows[i].checksum));
  screen->Unlock();
  // Removes the root from the manager before the root's unique_ptr is destroyed at the end of the
  // scope.
  manager.SetRootWindow(nullptr);
}

}  // namespace
