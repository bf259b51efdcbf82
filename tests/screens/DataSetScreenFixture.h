#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Drovane/files/DataPaths.h"
#include "Drovane/ScreenFixture.h"
#include "Drovane/toolkit/GraphicWindow.h"
#include "Drovane/toolkit/WindowManager.h"
#include "imagefiles/GamePalette.h"
#include "platform/Clock.h"
#include "platform/Process.h"
#include "support/ImageCheck.h"
#include "support/TempFolder.h"

// A screen buffer in the game's palette, a window manager and a manual clock, with the
// pictures read from the generated data set: for golden images of the game's windows as
// the player sees them.
class DataSetScreenFixture : public ScreenFixture {
protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    platform::SetClockSource(&clock);
    mRootA = gDataPaths.RootA();
    mRootB = gDataPaths.RootB();
    gDataPaths.SetRoots(folder.Game("program"), platform::ToGamePath(HALVORINE_DATA_SET));
    GraphicWindow::defaultTransparentIndex = 254;
    colours = PaletteWords(GamePalette());
    MakeScreen(1, colours.data());
  }
  void TearDown() override {
    GraphicWindow::defaultTransparentIndex = -1;
    gDataPaths.SetRoots(mRootA, mRootB);
    platform::SetClockSource(nullptr);
    ScreenFixture::TearDown();
  }

  // Where a rectangle of a window lies on the screen.
  static platform::Rect OnScreen(GraphicWindow& window, const platform::Rect& r) {
    int32_t x = 0, y = 0;
    window.GetRootWindow(&x, &y);
    return {x + r.left, y + r.top, x + r.right, y + r.bottom};
  }

  // A text of a window drawn by the TrueType service: its place in the window and its
  // checksum.
  struct TextRow {
    const char* name;
    platform::Rect area;
    uint32_t checksum;
  };
  // The screen against tests/golden/<name>.png with the window's text rows left out, then
  // each text row against its own checksum ("<name>_<row>").
  testing::AssertionResult MatchesWindowGolden(GraphicWindow& window, const std::string& name,
                                               const std::vector<TextRow>& rows) {
    std::vector<platform::Rect> leftOut;
    for (const TextRow& row : rows) leftOut.push_back(OnScreen(window, row.area));
    testing::AssertionResult result = MatchesGoldenImage(*screen, GamePalette(), name, leftOut);
    if (!result) return result;
    if (screen->Lock() == 0) return testing::AssertionFailure() << name << ": the screen does not lock";
    const FrameView frame{screen->mpBits, screen->mWidth, screen->mHeight, screen->mStride};
    for (size_t i = 0; i < rows.size() && result; ++i)
      result = MatchesTextChecksum(FrameRegion(frame, leftOut[i]), GamePalette(), name + "_" + rows[i].name, rows[i].checksum);
    screen->Unlock();
    return result;
  }

  platform::ManualClock clock;
  TempFolder folder;
  WindowManager manager;
  std::array<uint32_t, 256> colours{};

private:
  std::string mRootA;
  std::string mRootB;
};
