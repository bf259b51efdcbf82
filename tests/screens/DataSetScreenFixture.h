#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Drovane/files/DataPaths.h"
#include "Drovane/StringTableFixture.h"
#include "Drovane/ScreenFixture.h"
#include "Drovane/toolkit/GraphicWindow.h"
#include "Drovane/toolkit/WindowManager.h"
#include "imagefiles/GamePalette.h"
#include "platform/system/Clock.h"
#include "platform/system/Process.h"
#include "support/ImageCheck.h"
#include "support/TempFolder.h"

// A screen buffer in the game's palette, a window manager and a manual clock, with the
// pictures and the strings of the generated data set: for golden images of the game's
// windows as the player sees them.
class DataSetScreenFixture : public ScreenFixture {
protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    platform::SetClockSource(&clock);
    mRootA = gDataPaths.RootA();
    mRootB = gDataPaths.RootB();
    gDataPaths.SetRoots(folder.Game("program"), platform::ToGamePath(HALVORINE_DATA_SET));
    ASSERT_TRUE(gStringTable.Load(platform::ToGamePath(HALVORINE_DATA_SET "/strings.tbl")));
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

  // A text of a window drawn by the TrueType service: its name and its place in the window.
  struct TextRow {
    const char* name;
    platform::Rect area;
  };
  // The screen, texts included, against tests/golden/<name>.png; the window's text rows are
  // compared loosely, as font library updates move a pixel here and there; the left-out
  // rectangles of the window (what differs from run to run) are not compared.
  testing::AssertionResult MatchesWindowGolden(GraphicWindow& window, const std::string& name,
                                               const std::vector<TextRow>& rows,
                                               const std::vector<platform::Rect>& leftOut = {}) {
    std::vector<TextRegion> texts;
    for (const TextRow& row : rows) texts.push_back({row.name, OnScreen(window, row.area)});
    std::vector<platform::Rect> hidden;
    for (const platform::Rect& r : leftOut) hidden.push_back(OnScreen(window, r));
    if (screen->Lock() == 0) return testing::AssertionFailure() << name << ": the screen does not lock";
    const FrameView frame{screen->mpBits, screen->mWidth, screen->mHeight, screen->mStride};
    testing::AssertionResult result = MatchesGoldenImageWithText(frame, GamePalette(), name, texts, hidden);
    screen->Unlock();
    return result;
  }

  platform::ManualClock clock;
  ScopedStringTable strings{{}};  // filled with the data set's strings
  TempFolder folder;
  WindowManager manager;
  std::array<uint32_t, 256> colours{};

private:
  std::string mRootA;
  std::string mRootB;
};
