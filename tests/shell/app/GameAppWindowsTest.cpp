/*
 * Tests the game application's window tree and its switching between windowed and full-screen
 * display, run on a memory display device through the PreparedGame fixture without the data set.
 * The tests check the root container, the text strip and how windows are torn down. They check
 * that keys, characters and clicks from the commander reach a window in the input list. They check
 * each outcome of the toggle: nothing when already windowed, refusal when the desktop has no room
 * or a switch is under way, and rollback when the cooperative level is refused. ShowsBlack reads
 * back the presented picture after each switch.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Drovane/graphics/DirectDrawObject.h"
#include "Drovane/toolkit/DisplayResolution.h"
#include "PreparedGameFixture.h"
#include "platform/display/MemoryDisplay.h"
#include "platform/window/Window.h"
#include "shell/app/GameAppCommands.h"
#include "shell/app/GameAppDisplay.h"
#include "shell/app/GameAppWindows.h"
#include "shell/commands/CommandTable.h"

using namespace platform;

namespace {

// Writes down what a window of the tree was given.
class InputWindow : public GraphicWindow {
public:
  InputWindow(GraphicWindow* parent, std::vector<std::vector<int32_t>>& log)
      : GraphicWindow({100, 100, 200, 200}, 5, parent, nullptr, 1), mLog(log) {
    // Joins the input list, through which the commander's keys and clicks are offered to this
    // window in the key and click test.
    AddToInputList(this);
  }
  // Each handler logs a kind code (1 key down, 2 key up, 3 character, 4 button down, 5 button up)
  // followed by its arguments.
  int32_t OnKeyDown(uint32_t key, uint32_t flags) override { return Log({1, int32_t(key), int32_t(flags)}); }
  int32_t OnKeyUp(uint32_t key, uint32_t flags) override { return Log({2, int32_t(key), int32_t(flags)}); }
  int32_t OnChar(uint32_t character) override { return Log({3, int32_t(character)}); }
  int32_t OnMouseDown(int32_t x, int32_t y, int32_t buttons) override { return Log({4, x, y, buttons}); }
  int32_t OnMouseUp(int32_t x, int32_t y, int32_t buttons) override { return Log({5, x, y, buttons}); }

private:
  // Returns 1 for every event. The log is held by reference, so the test's vector must outlive the
  // window.
  int32_t Log(std::vector<int32_t> entry) {
    mLog.push_back(std::move(entry));
    return 1;
  }
  std::vector<std::vector<int32_t>>& mLog;
};

// An application that tries a toggle from inside a switch.
class NestingApp : public CGameApp {
public:
  // Runs while a switch rebuilds the display buffers, so the nested toggle's result shows whether
  // a switch in progress refuses another. Startup also calls this, which is why the test clears
  // nestedResults after Prepare.
  int32_t CreateDisplayBuffers() override {
    nestedResults.push_back(ToggleScreenMode());
    return CGameApp::CreateDisplayBuffers();
  }
  std::vector<int32_t> nestedResults;
};

// A prepared game in a window (or full screen) on a desktop with room for a window.
class GameAppWindowsTest : public PreparedGame<CGameApp> {
protected:
  // Reaches the memory device's test hooks, cooperativeFlags and cooperativeLevelResult, through
  // lpDD.
  MemoryDisplayDevice& Display() { return *dynamic_cast<MemoryDisplayDevice*>(lpDD); }

  // True when the whole picture presented in the window is black.
  bool ShowsBlack() {
    // Presents the screen buffer to the main window first, so the picture read back is what the
    // window shows. A missing or empty picture counts as not black.
    app->Display().mpScreenBuffer->Swap(app->Display().mpMainWindow, 0, 0);
    WindowPicture shown;
    if (!GetWindowPicture(app->Display().mpMainWindow->mWindow, shown) || shown.pixels.empty()) return false;
    for (uint8_t pixel : shown.pixels) {
      // Pixels are palette indices, each looked up in the picture's colours.
      if (shown.colours[pixel] != Rgb{0, 0, 0}) return false;
    }
    return true;
  }
};

TEST_F(GameAppWindowsTest, StartUpSetsTheColourKeyAndTheResolution) {
  // Starting values 3 and -1 differ from what start-up sets, so the expectations prove that
  // Startup wrote 1 and 254.
  gResolution = 3;
  GraphicWindow::defaultTransparentIndex = -1;
  Prepare(false);
  EXPECT_EQ(gResolution, 1);
  EXPECT_EQ(GraphicWindow::defaultTransparentIndex, 254);
  EXPECT_EQ(app->Display().mSwitching, 0);
  EXPECT_EQ(theWindowManager, &app->Windows().mWindowManager);
}

TEST_F(GameAppWindowsTest, TheScreenHasARootContainerAndATextStrip) {
  Prepare(false);
  ContainerWindow* root = app->Windows().mpRootWindow;
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(theRootWindow, root);
  EXPECT_EQ(app->Windows().mWindowManager.mpRootWindow, root);
  EXPECT_EQ(root->mRect, (Rect{0, 0, 640, 480}));
  EXPECT_EQ(root->mpImage, app->Display().mpScreenBuffer);
  EXPECT_EQ(root->mOwnsImage, 0);
  EXPECT_EQ(root->mpNotify, static_cast<CommandReceiver*>(app.get()));
  ASSERT_NE(app->Display().mpTextStrip, nullptr);
  EXPECT_EQ(app->Display().mpTextStrip->mWidth, 640);
  EXPECT_EQ(app->Display().mpTextStrip->mHeight, 48);
  EXPECT_EQ(app->DoCommand(root, 2001, 1001, 0), 0);

  // Not kept by the test: FinishGame must delete it with the tree, which the empty
  // listValidWindows then confirms.
  new GraphicWindow({0, 0, 10, 10}, 1, root, nullptr, 1);
  EXPECT_EQ(app->FinishGame(), 0u);
  EXPECT_EQ(app->Windows().mpRootWindow, nullptr);
  EXPECT_EQ(theRootWindow, nullptr);
  EXPECT_EQ(app->Display().mpTextStrip, nullptr);
  EXPECT_TRUE(GraphicWindow::listValidWindows.empty());
}

TEST_F(GameAppWindowsTest, AWindowLeftOutOfTheTreeGoesWithTheScreen) {
  Prepare(false);
  // No parent, so only the screen buffer's teardown can reach this window.
  new GraphicWindow({0, 0, 10, 10}, 1, nullptr, nullptr, 1);
  EXPECT_EQ(app->DestroyScreenBuffer(), 1);
  EXPECT_TRUE(GraphicWindow::listValidWindows.empty());
}

TEST_F(GameAppWindowsTest, KeysCharactersAndClicksReachAWindowOfTheTree) {
  Prepare(false);
  std::vector<std::vector<int32_t>> log;
  new InputWindow(app->Windows().mpRootWindow, log);
  commander.OnKeyDown('A');
  commander.OnKeyUp('A');
  commander.OnChar('a');
  // The window's origin is (100,100), so the click at (150,160) is logged as (50,60). The right
  // button reports 2 and the left reports 1.
  commander.OnRightButtonDown(150, 160);
  commander.OnRightButtonUp(151, 161);
  commander.OnLeftButtonDown(110, 120);
  EXPECT_EQ(log, (std::vector<std::vector<int32_t>>{
                     {1, 'A', 0}, {2, 'A', 0}, {3, 'a'}, {4, 50, 60, 2}, {5, 51, 61, 2}, {4, 10, 20, 1}}));
}

TEST_F(GameAppWindowsTest, AlreadyWindowedChangesNothing) {
  Prepare(false);
  DisplaySurface* front = app->Display().mpScreenBuffer->mpFrontSurface;
  // Cleared so that any cooperative-level call during the switch would show as changed flags.
  Display().cooperativeFlags = 0;
  EXPECT_EQ(app->SwitchToWindowedMode(), 1);
  EXPECT_EQ(app->Display().mpScreenBuffer->mpFrontSurface, front);
  EXPECT_EQ(Display().cooperativeFlags, 0u);
  EXPECT_EQ(app->Display().mWindowed, 1);
}

TEST_F(GameAppWindowsTest, ADesktopWithoutRoomRefusesTheWindow) {
  // An empty command line, without -w, starts full screen. A 640 by 480 desktop is the game's own
  // size, so there is no room for a window.
  Prepare(false, "");
  ASSERT_EQ(app->Display().mWindowed, 0);
  app->Display().mDesktopMode = {640, 480, 8};
  EXPECT_EQ(app->SwitchToWindowedMode(), 0);
  EXPECT_EQ(app->ToggleScreenMode(), 0);
  EXPECT_EQ(app->Display().mWindowed, 0);
  // Already full screen, so this call succeeds without changing anything.
  EXPECT_EQ(app->SwitchToFullScreenMode(), 1);
}

TEST_F(GameAppWindowsTest, TheCommandSwitchesEachWayAndTheScreenStaysBlack) {
  Prepare(false);
  ASSERT_TRUE(app->Commands().mCommandTable.HasRow(kCommandToggleFullScreen));
  ASSERT_TRUE(ShowsBlack());
  WindowHandle window = app->Display().mpMainWindow->mWindow;

  app->ExecuteCommand(kCommandToggleFullScreen);
  EXPECT_EQ(app->Display().mWindowed, 0);
  EXPECT_EQ(Display().cooperativeFlags, kCooperativeExclusive | kCooperativeFullScreen);
  EXPECT_EQ(app->Display().mpScreenBuffer->mWindowed, 0);
  EXPECT_EQ(GetWindowStyle(window) & WS_POPUP, static_cast<uint32_t>(WS_POPUP));
  EXPECT_EQ(app->Display().mpScreenBuffer->mWidth, 640);
  EXPECT_EQ(app->Display().mpScreenBuffer->mHeight, 480);
  EXPECT_NE(app->Display().mpTextStrip, nullptr);
  EXPECT_EQ(app->Windows().mpRootWindow->mpImage, app->Display().mpScreenBuffer);
  EXPECT_TRUE(ShowsBlack());

  app->ExecuteCommand(kCommandToggleFullScreen);
  EXPECT_EQ(app->Display().mWindowed, 1);
  EXPECT_EQ(Display().cooperativeFlags, kCooperativeNormal);
  EXPECT_EQ(GetWindowStyle(window) & WS_CAPTION, static_cast<uint32_t>(WS_CAPTION));
  EXPECT_EQ(app->Display().mSwitching, 0);
  EXPECT_TRUE(ShowsBlack());
}

TEST_F(GameAppWindowsTest, AToggleFromInsideASwitchIsRefused) {
  auto nesting = std::make_unique<NestingApp>();
  NestingApp* raw = nesting.get();
  Prepare(false, "-w", std::move(nesting));
  raw->nestedResults.clear();
  EXPECT_EQ(app->ToggleScreenMode(), 1);
  EXPECT_EQ(raw->nestedResults, std::vector<int32_t>{0});
  EXPECT_EQ(app->Display().mWindowed, 0);
}

TEST_F(GameAppWindowsTest, ARefusedCooperativeLevelBringsBackThePreviousMode) {
  Prepare(false);
  auto* child = new GraphicWindow({10, 10, 20, 20}, 1, app->Windows().mpRootWindow, nullptr, 1);
  // Makes the next cooperative-level request fail, so the toggle must roll back to windowed, with
  // rebuilt surfaces and text strip and the child retargeted to the screen buffer.
  Display().cooperativeLevelResult = kDisplayGeneric;
  EXPECT_EQ(app->ToggleScreenMode(), 0);
  EXPECT_EQ(app->Display().mWindowed, 1);
  EXPECT_EQ(app->Display().mSwitching, 0);
  EXPECT_EQ(app->Display().mpScreenBuffer->mWindowed, 1);
  EXPECT_NE(app->Display().mpScreenBuffer->mpFrontSurface, nullptr);
  EXPECT_NE(app->Display().mpScreenBuffer->mpBackSurface, nullptr);
  EXPECT_NE(app->Display().mpTextStrip, nullptr);
  EXPECT_EQ(child->mpTarget, app->Display().mpScreenBuffer);
  EXPECT_EQ(Display().cooperativeFlags, kCooperativeNormal);
  EXPECT_TRUE(ShowsBlack());

  // With the device accepting again, the same toggle succeeds, so the failed attempt left no
  // switching state behind.
  Display().cooperativeLevelResult = kResultOk;
  EXPECT_EQ(app->ToggleScreenMode(), 1);
  EXPECT_EQ(app->Display().mWindowed, 0);
}

}  // namespace
