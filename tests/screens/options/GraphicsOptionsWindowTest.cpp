/*
 * Drives the graphics options window through the window manager with clicks on its check boxes and
 * choice buttons, drags on its fog slider, keys and a fake clock. It then reads back the window's
 * settings, the picture names its preview would use, its sky offset and the commands its owner
 * received. SetUp writes every picture the window loads at the size it needs, then builds the
 * window with settings {1, 1, 1, 0, 40}.
 */
#include "screens/options/GraphicsOptionsWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "Drovane/toolkit/ButtonWindow.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "platform/input/VirtualKeys.h"
#include "screens/ScreensFixture.h"

using platform::Rect;

namespace {

class GraphicsOptionsWindowTest : public ScreensFixture {
protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    WritePlainBitmap("render.bmp", 540, 390, 21);
    WritePlainBitmap("rendscrl.bmp", 10, 20, 30);
    WritePlainBitmap("sliderbh.bmp", 192, 32, 40);  // the fog slider's track sets its size
    WriteNumberedStrip("rendchk.bmp", 6, 6, 4, 110);  // the three check boxes
    for (const char* name : {"skycool.bmp", "skygray.bmp"}) WritePlainBitmap(name, 400, 66, 90);
    // There are four ground and four building pictures, one for each pair of detail (hi or lo) and
    // texture (tx or no); the preview file functions pick among these names.
    for (const char* detail : {"hi", "lo"}) {
      for (const char* texture : {"tx", "no"}) {
        WritePlainBitmap(std::string("grnd") + detail + texture + ".bmp", 200, 60, 150);
        WritePlainBitmap(std::string("bldg") + detail + texture + ".bmp", 60, 72, 200);
      }
    }
    root = std::make_unique<ContainerWindow>(Rect{0, 0, 640, 480}, 0, &screen, nullptr, 1);
    manager.SetRootWindow(root.get());
    window = new GraphicsOptionsWindow({0, 0, 1, 1}, GraphicsOptionsWindow::kWindowId, root.get(), &owner, 1);
    window->Initialize();
    window->CenterInRect(*root);
    window->SetSettings({1, 1, 1, 0, 40});
  }
  void TearDown() override {
    manager.SetRootWindow(nullptr);
    root.reset();
    ScreensFixture::TearDown();
  }
  GraphicsSettings Settings() const {
    GraphicsSettings settings;
    window->GetSettings(settings);
    return settings;
  }
  std::string Preview() const {
    const GraphicsSettings s = Settings();
    return PreviewSkyFile(s) + " " + PreviewGroundFile(s) + " " + PreviewBuildingFile(s);
  }
  // Presses and releases in the middle of the child with that id, wherever that child sits on
  // screen.
  void Click(int32_t childId) { ClickMiddleOf(window->FindChild(childId)); }

  CBackBuffer screen{640, 480};
  std::unique_ptr<ContainerWindow> root;
  RecordingReceiver owner;
  GraphicsOptionsWindow* window = nullptr;
};

// Traced from the starting settings: 5 toggles the sky between gray and cool, 4 toggles the ground
// textures and 3 the building ones. Controls 8 and 9 both give hi detail and 7 gives lo. None of
// these clicks sends the owner a command.
TEST_F(GraphicsOptionsWindowTest, EachClickChangesThePreviewsNames) {
  const struct {
    int32_t control;
    const char* preview;
  } steps[] = {
      {5, "skygray.bmp grndlotx.bmp bldglotx.bmp"}, {4, "skygray.bmp grndlono.bmp bldglotx.bmp"},
      {3, "skygray.bmp grndlono.bmp bldglono.bmp"}, {8, "skygray.bmp grndhino.bmp bldghino.bmp"},
      {9, "skygray.bmp grndhino.bmp bldghino.bmp"}, {7, "skygray.bmp grndlono.bmp bldglono.bmp"},
      {5, "skycool.bmp grndlono.bmp bldglono.bmp"},
  };
  for (const auto& step : steps) {
    Click(step.control);
    EXPECT_EQ(Preview(), step.preview) << "after control " << step.control;
  }
  EXPECT_TRUE(owner.commands.empty());
}

TEST_F(GraphicsOptionsWindowTest, DraggingTheFogSliderChangesOnlyTheFog) {
  GraphicWindow* fog = window->FindChild(10);
  ASSERT_NE(fog, nullptr);
  // These are the slider's first and last columns at its middle height, turned into root
  // coordinates; right is shifted by the same amount as left.
  int32_t left = 0, y = fog->Height() / 2, right = fog->Width() - 1;
  fog->GetRootWindow(&left, &y);
  right += left;
  const struct {
    int32_t from, to, fog;
  } drags[] = {{left, right, 100}, {right, left, 0}};
  for (const auto& drag : drags) {
    manager.OnMouseDown(drag.from, y, 1);
    manager.OnMouseMove(drag.to, y);
    manager.OnMouseUp(drag.to, y, 1);
    const GraphicsSettings s = Settings();
    EXPECT_EQ(s.fogCloseness, drag.fog);
    EXPECT_EQ(std::tuple(s.buildingTextures, s.groundTextures, s.skyAndClouds, s.resolutionPolicy),
              std::tuple(1, 1, 1, 0));
  }
  EXPECT_TRUE(owner.commands.empty());
}

TEST_F(GraphicsOptionsWindowTest, SettingsOutOfRangeAreHeldAndShown) {
  // Policy 5 and fog 300 come back limited to 2 and 100, but a building value of 7 is kept as
  // given; buttons 9 and 3 both show state 2.
  window->SetSettings({7, 0, 0, 5, 300});
  const GraphicsSettings s = Settings();
  EXPECT_EQ(s.buildingTextures, 7);
  EXPECT_EQ(s.resolutionPolicy, 2);
  EXPECT_EQ(s.fogCloseness, 100);
  EXPECT_EQ(dynamic_cast<ButtonWindow&>(*window->FindChild(9)).GetState(), 2);
  EXPECT_EQ(dynamic_cast<ButtonWindow&>(*window->FindChild(3)).GetState(), 2);
}

// The sky moves one pixel only once more than 150 ms have passed since its last move. Its offset
// runs 0 through 200, and the next step wraps it to 0.
TEST_F(GraphicsOptionsWindowTest, TheSkyDriftsAPixelAfterMoreThan150MsAndWraps) {
  manager.DrawWindows();
  EXPECT_EQ(window->SkyOffset(), 0);
  clock.systemMs += 150;
  manager.DrawWindows();
  EXPECT_EQ(window->SkyOffset(), 0);
  clock.systemMs += 1;
  manager.DrawWindows();
  EXPECT_EQ(window->SkyOffset(), 1);
  clock.systemMs += 150;  // counted from the last step, not from the opening
  manager.DrawWindows();
  EXPECT_EQ(window->SkyOffset(), 1);
  for (int32_t step = 2; step <= 200; ++step) {
    clock.systemMs += 151;
    manager.DrawWindows();  // no input: the window keeps itself dirty
    ASSERT_EQ(window->SkyOffset(), step);
  }
  clock.systemMs += 151;
  manager.DrawWindows();
  EXPECT_EQ(window->SkyOffset(), 0);
}

TEST_F(GraphicsOptionsWindowTest, EscapeCancelsOkReportsAndOtherKeysAreSwallowed) {
  // A plain key is consumed without a report. Escape reports 1002 but leaves the window open, so
  // the OK click after it still reports 1001 with the window's id.
  EXPECT_EQ(manager.OnKeyDown('Q', 0), 1);
  EXPECT_TRUE(owner.commands.empty());
  EXPECT_EQ(manager.OnKeyDown(platform::VK_ESCAPE, 0), 1);
  Click(1);
  ASSERT_EQ(owner.commands.size(), 2u);
  EXPECT_EQ(owner.commands[0].code, 1002);
  EXPECT_EQ(owner.commands[1].code, 1001);
  EXPECT_EQ(owner.commands[1].id, GraphicsOptionsWindow::kWindowId);
}

}  // namespace
