#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Drovane/DataPaths.h"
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

  platform::ManualClock clock;
  TempFolder folder;
  WindowManager manager;
  std::array<uint32_t, 256> colours{};

private:
  std::string mRootA;
  std::string mRootB;
};
