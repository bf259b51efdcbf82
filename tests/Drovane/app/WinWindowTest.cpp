/*
 * Tests of the base window handler: a popup window of the shared class is bound to a `WinWindow`
 * through its user data, and a recording receiver is attached. Messages sent to the handle reach
 * `WinWindowProc`, which updates the application flags and mouse capture and forwards input to the
 * receiver. Further tests cover client size, cursor loading and the two-way binding between
 * `WinWindow` and `Comander`.
 */
#include <gtest/gtest.h>

#include "Drovane/app/Application.h"
#include "Drovane/app/Comander.h"
#include "RecordingCommander.h"
#include "Drovane/app/WinWindow.h"
#include "platform/window/Window.h"

#include "IdleApplication.h"

using namespace platform;

namespace {

// A top-level window answered by the base handler alone.
class WinWindowTest : public testing::Test {
protected:
  void SetUp() override {
    // The handler changes flags through the global, so it must point at this fixture's application
    // before any message is sent.
    gpApplication = &application;
    // Class registration outlives each test, so it is done only the first time.
    if (!IsWindowClassRegistered(kWindowClassName)) RegisterWindowClass(kWindowClassName, WinWindowProc);
    window.mWindow = CreateWindow(kWindowClassName, "base", WS_POPUP, {0, 0, 100, 80});
    // Lets `WinWindowProc` find the `WinWindow` object from the handle it receives.
    SetWindowUserData(window.mWindow, &window);
    window.SetComander(&commander);
  }
  void TearDown() override {
    // Releases capture so that a test ending with a button still held does not affect the next
    // one.
    ReleaseCapture();
    gpApplication = nullptr;
  }

  IdleApplication application;
  RecordingCommander commander;
  // Declared last, so it is destroyed first, before the receiver and application it refers to.
  WinWindow window;
};

TEST_F(WinWindowTest, ActivationGoesToTheCommander) {
  SendMessage(window.mWindow, WM_ACTIVATE, WA_ACTIVE, 0);
  SendMessage(window.mWindow, WM_ACTIVATE, WA_INACTIVE, 0);
  EXPECT_EQ(commander.calls, (std::vector<std::string>{"Activate", "Deactivate"}));
}

TEST_F(WinWindowTest, ApplicationActivationSetsAndClearsTheActiveBit) {
  SendMessage(window.mWindow, WM_ACTIVATEAPP, 1, 0);
  // `WM_ACTIVATEAPP` with a nonzero `wParam` adds the active bit, and with zero it removes it; the
  // running bit is never touched.
  EXPECT_EQ(application.mFlags, kAppRunning | kAppActive);
  SendMessage(window.mWindow, WM_ACTIVATEAPP, 0, 0);
  EXPECT_EQ(application.mFlags, kAppRunning);
}

TEST_F(WinWindowTest, ButtonsHoldTheirBitsAndTheCapture) {
  SendMessage(window.mWindow, WM_LBUTTONDOWN, 0, MakeLParam(4, 5));
  EXPECT_EQ(application.mFlags & kAppLeftButtonHeld, kAppLeftButtonHeld);
  EXPECT_EQ(GetCapture(), window.mWindow);
  SendMessage(window.mWindow, WM_RBUTTONDOWN, 0, MakeLParam(4, 5));
  EXPECT_EQ(application.mFlags & kAppRightButtonHeld, kAppRightButtonHeld);
  // The release at x = -2 lies outside the window but still arrives as "MouseUp -2,5", so
  // coordinates keep their sign.
  SendMessage(window.mWindow, WM_LBUTTONUP, 0, MakeLParam(-2, 5));
  SendMessage(window.mWindow, WM_RBUTTONUP, 0, MakeLParam(4, 5));
  // After both buttons are up, only the running bit is left, and capture is released.
  EXPECT_EQ(application.mFlags, kAppRunning);
  EXPECT_EQ(GetCapture(), kNoWindow);
  EXPECT_EQ(commander.calls,
            (std::vector<std::string>{"MouseDown 4,5", "MouseDown 4,5", "MouseUp -2,5", "MouseUp 4,5"}));
}

TEST_F(WinWindowTest, KeysAndMovesGoToTheCommander) {
  SendMessage(window.mWindow, WM_KEYDOWN, 'K', 3);
  SendMessage(window.mWindow, WM_MOUSEMOVE, 0, MakeLParam(7, 8));
  // 'K' is 75, and `lParam` 3 arrives as the second argument of the two-argument `OnKeyDown`.
  EXPECT_EQ(commander.calls, (std::vector<std::string>{"KeyDownData 75,3", "MouseMove 7,8"}));
}

TEST_F(WinWindowTest, CloseEndsTheRunAndDestroysTheWindow) {
  WindowHandle handle = window.mWindow;
  SendMessage(handle, WM_CLOSE, 0, 0);
  EXPECT_EQ(application.mFlags & kAppRunning, 0u);
  // The handler also resets `mWindow` to `kNoWindow`, so the object does not keep a dead handle.
  EXPECT_EQ(window.mWindow, kNoWindow);
  EXPECT_FALSE(IsWindow(handle));
}

TEST_F(WinWindowTest, ClientSizeNeedsAWindowAndBothPointers) {
  int32_t width = -1, height = -1;
  // A null height pointer makes the call fail even though a window exists.
  EXPECT_EQ(window.GetClientSize(&width, nullptr), 0x80000000u);
  WinWindow empty;
  EXPECT_EQ(empty.GetClientSize(&width, &height), 0x80000000u);
  // A window-less object fails too, and reports a size of 0 by 0.
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
}

TEST_F(WinWindowTest, ArrowPointerSucceedsEvenAsTheFirstPointer) {
  EXPECT_EQ(window.SetCursorResource(0), 0u);
  EXPECT_EQ(window.SetCursorResource(0), 0u);
  EXPECT_EQ(window.mhCursor, LoadArrowCursor());
  EXPECT_EQ(window.SetCursorResource(131), 0x80000007u);
  // A failed load leaves no cursor at all, rather than keeping the arrow that was loaded before.
  EXPECT_EQ(window.mhCursor, nullptr);
}

TEST_F(WinWindowTest, SetComanderBindsOnceAndUnbindsThePrevious) {
  RecordingCommander other;
  EXPECT_EQ(window.SetComander(&commander), nullptr);  // already bound: nothing changes
  EXPECT_EQ(commander.mpWindow, &window);
  EXPECT_EQ(window.SetComander(&other), &commander);
  EXPECT_EQ(commander.mpWindow, nullptr);
  EXPECT_EQ(other.mpWindow, &window);
  window.SetComander(&commander);  // the window must not outlive its receiver
}

TEST(Comander, SetWindowReturnsThePreviousWindowOnce) {
  Comander commander;
  WinWindow first, second;
  EXPECT_EQ(commander.SetWindow(&first), nullptr);
  // Binding the same window again returns null and changes nothing.
  EXPECT_EQ(commander.SetWindow(&first), nullptr);
  EXPECT_EQ(commander.SetWindow(&second), &first);
  EXPECT_EQ(commander.mpWindow, &second);
}

TEST(Comander, ActivationWithoutAWindowDoesNothing) {
  Comander commander;
  EXPECT_EQ(commander.mpWindow, nullptr);
  EXPECT_EQ(commander.Activate(), 0);
  EXPECT_EQ(commander.mpWindow, nullptr);
}

TEST(Comander, DefaultsIgnoreInputAndActivationShowsTheArrow) {
  Comander commander;
  WinWindow window;
  commander.SetWindow(&window);
  EXPECT_EQ(commander.OnKeyDown(65, 1), 0);
  EXPECT_EQ(commander.OnMouseDown(1, 2), 0);
  EXPECT_EQ(commander.OnMouseUp(1, 2), 0);
  EXPECT_EQ(commander.OnMouseMove(1, 2), 0);
  EXPECT_EQ(commander.Deactivate(), 0);
  EXPECT_EQ(commander.OnCloseRequest(), 0);
  EXPECT_EQ(window.mhCursor, nullptr);
  EXPECT_EQ(commander.Activate(), 0);
  // The default handlers leave the cursor alone; only `Activate` sets the arrow, and only when a
  // window is bound.
  EXPECT_EQ(window.mhCursor, LoadArrowCursor());
}

}  // namespace
