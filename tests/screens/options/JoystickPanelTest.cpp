/*
 * Tests the joystick panel against picture strips in which each piece has its own palette colour,
 * so the colour read at a point tells which piece of which strip was drawn there. SetUp writes the
 * strips and plugs one fake joystick. The tests set the joystick's axes and buttons and the
 * panel's control states, then draw and read pixels, hit-test points or check what a click reports
 * to the owner.
 */
#include "screens/options/JoystickPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "imagefiles/BmpWriter.h"
#include "screens/ControlsFixture.h"

using namespace platform;

namespace {

constexpr int32_t kPanelId = 6;
// Pictures whose piece n is filled with its own colour: buttons 10 + n, sliders 20 + n,
// handles 30 + n, and the axis marks' state columns 40 + column.
constexpr uint8_t kButtonColours = 10, kSliderColours = 20, kHandleColours = 30, kMarkColours = 40;

class JoystickPanelTest : public ControlsFixture {
protected:
  void SetUp() override {
    ControlsFixture::SetUp();
    gDataPaths.SetRoots(folder.Game("pictures"), folder.Game("none"));
    WriteStrip("joystick.bmp", 160, 188, 1, 1);
    WriteStrip("jbutton.bmp", 26, 23, 6, kButtonColours);
    WriteStrip("jslider.bmp", 29, 52, 9, kSliderColours);
    WriteStrip("jhandle.bmp", 40, 80, 9, kHandleColours);
    WriteStrip("jhbase.bmp", 24, 70, 3, kMarkColours);
    stick = PlugJoystick();
  }

  // Builds a strip pieces wide in the game palette, where column x takes colour first + x /
  // pieceWidth; for the buttons, 6 pieces 26 wide give colours 10 to 15.
  void WriteStrip(const std::string& name, int32_t pieceWidth, int32_t height, int32_t pieces, uint8_t first) {
    std::vector<uint8_t> pixels;
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < pieceWidth * pieces; ++x) pixels.push_back(static_cast<uint8_t>(first + x / pieceWidth));
    const GamePaletteColours& palette = GamePalette();
    const std::vector<uint8_t> bytes =
        WriteBmp(pieceWidth * pieces, height, pixels, std::vector<Rgb>(palette.begin(), palette.end()));
    folder.Write("pictures/bmp/" + name, std::string(bytes.begin(), bytes.end()));
  }

  JoystickPanel* Open() {
    auto* panel = new JoystickPanel({210, 10, 211, 11}, kPanelId, root.get(), &owner, 1);
    panel->Initialize();
    return panel;
  }

  int32_t stick = 0;
  PanelReports owner;
};

// Points of the panel inside one part only.
constexpr Point kButton0{35, 120};
constexpr Point kSliderZ{40, 100};
constexpr Point kHandle{35, 10};
constexpr Point kXMark{70, 90};
constexpr Point kYMark{85, 110};

// Piece numbers read from the colours: a button is 2 × state + pressed, and a slider is 3 × state
// + position. An axis mark's column is its state. The handle is 3 × vertical + horizontal, with 0
// for left or up, 1 centred and 2 right or down, so left-and-up is 0, centred is 4 and right is 5.
TEST_F(JoystickPanelTest, PartsShowTheirStateAndFollowTheStickInTheSameFrame) {
  joysticks.SetAxis(stick, 0, -32768);
  joysticks.SetAxis(stick, 1, -32768);
  joysticks.SetAxis(stick, 2, 32767);
  joysticks.SetButton(stick, 0, true);
  JoystickPanel* panel = Open();
  panel->SelectJoystick(0);
  panel->mControlStates[JoystickPanel::kXAxis] = JoystickPanel::kChosenCommand;
  panel->mControlStates[2] = JoystickPanel::kOtherCommand;
  panel->mControlStates[JoystickPanel::kFirstButton] = JoystickPanel::kChosenCommand;
  manager.DrawWindows();
  EXPECT_EQ(panel->GetHandlePiece(), 0) << "left and up";
  EXPECT_EQ(PixelOf(*panel, kHandle), kHandleColours + 0);
  EXPECT_EQ(PixelOf(*panel, kButton0), kButtonColours + 2 * 2 + 1) << "pressed, chosen";
  EXPECT_EQ(PixelOf(*panel, kSliderZ), kSliderColours + 1 * 3 + 2) << "down, another command's";
  EXPECT_EQ(PixelOf(*panel, kXMark), kMarkColours + 2) << "the third column for the chosen command";
  EXPECT_EQ(PixelOf(*panel, kYMark), kMarkColours + 0);

  // Later frames: the panel is no longer dirty and reads the joystick.
  joysticks.SetAxis(stick, 0, 32767);
  joysticks.SetAxis(stick, 1, 0);
  joysticks.SetButton(stick, 0, false);
  panel->Draw();
  EXPECT_EQ(PixelOf(*panel, kHandle), kHandleColours + 5) << "right, centred";
  EXPECT_EQ(PixelOf(*panel, kButton0), kButtonColours + 2 * 2);

  joysticks.SetAxis(stick, 0, 0);
  panel->Draw();
  EXPECT_EQ(PixelOf(*panel, kHandle), kHandleColours + 4) << "released";
}

TEST_F(JoystickPanelTest, AnAbsentJoystickShowsEverythingAtRest) {
  // Only one joystick is plugged, so number 3 has no device: the handle sits centred and button 0
  // shows unpressed although the plugged stick holds it down.
  joysticks.SetButton(stick, 0, true);
  JoystickPanel* panel = Open();
  panel->SelectJoystick(3);
  manager.DrawWindows();
  EXPECT_EQ(PixelOf(*panel, kHandle), kHandleColours + 4);
  EXPECT_EQ(PixelOf(*panel, kButton0), kButtonColours + 0);
}

TEST_F(JoystickPanelTest, ControlsAreFoundAxesFirstInHalfOpenRectangles) {
  JoystickPanel* panel = Open();
  // Each point is paired with the control it should hit. The X and Y marks are tested before the
  // sliders and buttons, and a rectangle's right edge lies outside it, as (102, 124) against (103,
  // 124) shows.
  struct Case {
    Point at;
    int32_t control;  // -1: none
  } cases[] = {
      {{68, 88}, 0},    {{86, 98}, 0},    {{87, 90}, -1},  {{120, 100}, 0},  // X before the slider under it
      {{103, 91}, 1},   {{103, 92}, 0},   {{82, 99}, 1},   {{102, 124}, 1},  {{103, 124}, -1},
      {{50, 60}, 2},    {{64, 60}, 3},    {{150, 100}, 5}, {{140, 90}, 4},
      {{22, 114}, 6},   {{47, 136}, 6},   {{48, 130}, -1}, {{100, 180}, 13}, {{5, 5}, -1},
  };
  for (const Case& c : cases) {
    int32_t control = -1;
    const bool found = panel->ControlAtPoint(c.at.x, c.at.y, control);
    EXPECT_EQ(found, c.control >= 0) << c.at.x << ", " << c.at.y;
    if (found) {
      EXPECT_EQ(control, c.control) << c.at.x << ", " << c.at.y;
    }
  }
}

TEST_F(JoystickPanelTest, AClickReportsItsControlAndTakesTheKeyboard) {
  // The X mark reports control 0 and button 0 reports control 6, while the click on empty panel at
  // (5, 5) reports nothing; clicking also moves the panel to the front of the input list.
  JoystickPanel* panel = Open();
  Click(*panel, kXMark);
  Click(*panel, {5, 5});
  Click(*panel, kButton0);
  EXPECT_EQ(GraphicWindow::listInputWindows.front(), panel);
  EXPECT_EQ(owner.reports, (std::vector<PanelReports::Report>{{kPanelId, kControlChanged, 0, 0},
                                                                {kPanelId, kControlChanged, 6, 0}}));
}

}  // namespace
