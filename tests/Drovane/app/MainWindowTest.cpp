/*
 * Tests MainWindow on the platform window layer. It covers creation geometry and style, routing of
 * each message to a RecordingCommander, mouse capture, activation, destruction, size limits, a
 * registered live-tuning message, the cursor, style switches, and the mapping from flags to style.
 * Each test gets a fresh 640 × 480 window with an IdleApplication, running and active, as
 * gpApplication. TearDown pumps native events before and after deleting the window, then clears
 * the queue so nothing reaches the next test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drovane/app/Application.h"
#include "Drovane/app/MainWindow.h"
#include "RecordingCommander.h"
#include "platform/display/Display.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/NativeWindow.h"
#include "platform/input/VirtualKeys.h"
#include "platform/window/Window.h"

#include "IdleApplication.h"

using namespace platform;

namespace {

class MainWindowTest : public testing::Test {
protected:
  void SetUp() override {
    // Set before the window is made, since destroying the window changes this application's flags.
    gpApplication = &application;
    application.mFlags = kAppRunning | kAppActive;
    // Cleared first so that leftovers from earlier tests are not dispatched to this window.
    ClearMessageQueue();
    window = new MainWindow(640, 480, 0x1B, "Halvorine");
    ASSERT_NE(window->mWindow, kNoWindow);
    window->SetComander(&commander);
  }
  void TearDown() override {
    // Style switches enter and leave the desktop's full screen, which the window reports
    // through events of its own; none may reach the next test.
    std::vector<Message> pending;
    PumpNativeEvents(pending);
    delete window;
    PumpNativeEvents(pending);
    // Some tests leave the mouse captured after a button press.
    ReleaseCapture();
    ClearMessageQueue();
    gpApplication = nullptr;
  }

  // Posts a message to the window and runs the queue, as the message loop does.
  void Deliver(uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0) {
    // Dispatches everything queued, including messages the handler posts itself, before returning.
    PostMessage(window->mWindow, message, wParam, lParam);
    Message queued;
    while (PeekMessage(queued)) DispatchMessage(queued);
  }

  IdleApplication application;
  RecordingCommander commander;
  MainWindow* window = nullptr;
};

TEST_F(MainWindowTest, CreatesACentredWindowTitledAsAsked) {
  DesktopMode desktop = GetDesktopMode();
  // For example, a 1920 × 1080 desktop gives {640, 300, 1280, 780}.
  int32_t left = desktop.width / 2 - 320;
  int32_t top = desktop.height / 2 - 240;
  EXPECT_EQ(GetWindowText(window->mWindow), "Halvorine");
  EXPECT_EQ(window->mInitialRect, (Rect{left, top, left + 640, top + 480}));
  // Flags 0x1B map to WS_OVERLAPPEDWINDOW, as the style table below checks.
  EXPECT_EQ(GetWindowStyle(window->mWindow), static_cast<uint32_t>(WS_OVERLAPPEDWINDOW | WS_VISIBLE));
  int32_t width = 0, height = 0;
  EXPECT_EQ(window->GetClientSize(&width, &height), 0u);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
  EXPECT_EQ(window->Create(), 0x80000000u);  // the window exists already
}

struct RouteCase {
  const char* name;
  uint32_t message;
  uintptr_t wParam;
  intptr_t lParam;
  // The commander's calls in order, or empty when the message reaches nothing.
  std::vector<std::string> calls;
};

// Names the case in gtest's failure output.
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class MainWindowRouteTest : public MainWindowTest, public testing::WithParamInterface<RouteCase> {};

TEST_P(MainWindowRouteTest, HandsTheMessageToTheCommander) {
  const RouteCase& c = GetParam();
  Deliver(c.message, c.wParam, c.lParam);
  EXPECT_EQ(commander.calls, c.calls);
  EXPECT_TRUE(IsWindow(window->mWindow));  // nothing here closes the window by itself
}

// Alt+F4 pressed becomes a close request, and its release records nothing; other Alt keys and F10
// pass on as plain key events. Mouse coordinates outside the picture stay negative, unclipped.
// Each case name becomes the test name, so names must be unique letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Messages, MainWindowRouteTest,
    testing::Values(RouteCase{"KeyDown", WM_KEYDOWN, 'A', 1, {"KeyDown 65"}},
                    RouteCase{"KeyUp", WM_KEYUP, 'A', 1, {"KeyUp 65"}},
                    RouteCase{"Character", WM_CHAR, 'a', 1, {"Char 97"}},
                    RouteCase{"AltWithKey", WM_SYSKEYDOWN, 'X', kKeyAltHeld | 1, {"KeyDown 88"}},
                    RouteCase{"AltReleasedKey", WM_SYSKEYUP, 'X', kKeyAltHeld | 1, {"KeyUp 88"}},
                    RouteCase{"AltF4", WM_SYSKEYDOWN, VK_F4, kKeyAltHeld | 1, {"CloseRequest"}},
                    RouteCase{"AltF4Released", WM_SYSKEYUP, VK_F4, kKeyAltHeld | 1, {}},
                    RouteCase{"F10", WM_SYSKEYDOWN, VK_F10, 1, {"KeyDown 121"}},
                    RouteCase{"CloseBox", WM_CLOSE, 0, 0, {"CloseRequest"}},
                    RouteCase{"LeftDown", WM_LBUTTONDOWN, 0, MakeLParam(10, 20), {"LeftDown 10,20"}},
                    RouteCase{"LeftUp", WM_LBUTTONUP, 0, MakeLParam(639, 479), {"LeftUp 639,479"}},
                    RouteCase{"RightDown", WM_RBUTTONDOWN, 0, MakeLParam(1, 2), {"RightDown 1,2"}},
                    RouteCase{"RightUp", WM_RBUTTONUP, 0, MakeLParam(1, 2), {"RightUp 1,2"}},
                    RouteCase{"DragLeftOfThePicture", WM_LBUTTONUP, 0, MakeLParam(-5, 7), {"LeftUp -5,7"}},
                    RouteCase{"DragAboveThePicture", WM_MOUSEMOVE, 0, MakeLParam(3, -1), {"MouseMove 3,-1"}},
                    RouteCase{"FocusGained", WM_SETFOCUS, 0, 0, {"FocusLost"}},
                    RouteCase{"Activated", WM_ACTIVATE, WA_ACTIVE, 0, {"Activate"}},
                    RouteCase{"Deactivated", WM_ACTIVATE, WA_INACTIVE, 0, {"Deactivate"}},
                    RouteCase{"ApplicationActivated", WM_ACTIVATEAPP, 1, 0, {}},
                    RouteCase{"Moved", WM_MOVE, 0, 0, {}}),
    [](const testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, ButtonsCaptureTheMouseUntilReleased) {
  // The window takes capture on either button's press and gives it back on release.
  Deliver(WM_LBUTTONDOWN, 0, MakeLParam(1, 1));
  EXPECT_EQ(GetCapture(), window->mWindow);
  Deliver(WM_LBUTTONUP, 0, MakeLParam(1, 1));
  EXPECT_EQ(GetCapture(), kNoWindow);
  Deliver(WM_RBUTTONDOWN, 0, MakeLParam(1, 1));
  EXPECT_EQ(GetCapture(), window->mWindow);
  Deliver(WM_RBUTTONUP, 0, MakeLParam(1, 1));
  EXPECT_EQ(GetCapture(), kNoWindow);
}

TEST_F(MainWindowTest, ApplicationActivationLeavesTheActiveBitAlone) {
  // wParam 0 leaves the flags exactly as SetUp set them.
  Deliver(WM_ACTIVATEAPP, 0, 0);
  EXPECT_EQ(application.mFlags, kAppRunning | kAppActive);
}

TEST_F(MainWindowTest, DestructionByTheDesktopEndsTheRun) {
  // Destroying the window from outside clears the handle and kAppRunning; TearDown then deletes a
  // window that has no handle.
  DestroyWindow(window->mWindow);
  EXPECT_EQ(window->mWindow, kNoWindow);
  EXPECT_EQ(application.mFlags & kAppRunning, 0u);
}

TEST_F(MainWindowTest, SizeIsPinnedToTheCreationSize) {
  MinMaxInfo limits;
  // All tracking sizes are 640 × 480 so the window cannot be resized, and the maximized position
  // is the initial rectangle's top-left.
  SendMessage(window->mWindow, WM_GETMINMAXINFO, 0, reinterpret_cast<intptr_t>(&limits));
  EXPECT_EQ(limits.minTrackSize.x, 640);
  EXPECT_EQ(limits.minTrackSize.y, 480);
  EXPECT_EQ(limits.maxTrackSize.x, 640);
  EXPECT_EQ(limits.maxTrackSize.y, 480);
  EXPECT_EQ(limits.maxSize.x, 640);
  EXPECT_EQ(limits.maxPosition.x, window->mInitialRect.left);
  EXPECT_EQ(limits.maxPosition.y, window->mInitialRect.top);
}

TEST_F(MainWindowTest, LiveTuningMessageReloadsOncePerMessage) {
  // The id is assigned when the program runs, and the same name always gives the same id.
  uint32_t tuning = RegisterWindowMessage("VELKOTUNEBAY");
  int reloads = 0;
  window->SetLiveTuning(tuning, [&reloads] { ++reloads; });
  Deliver(tuning);
  EXPECT_EQ(reloads, 1);
  // The broadcast is queued too; delivering WM_NULL pumps the queue, which dispatches it.
  PostMessage(kBroadcastWindow, tuning, 0, 0);
  Deliver(WM_NULL);
  EXPECT_EQ(reloads, 2);
  // A sent message runs the handler directly and returns 0.
  EXPECT_EQ(SendMessage(window->mWindow, tuning, 0, 0), 0);
  EXPECT_EQ(reloads, 3);
  // The tuning message never reaches the commander.
  EXPECT_TRUE(commander.calls.empty());
}

TEST_F(MainWindowTest, PointerOverTheClientAreaIsTheArrow) {
  // Over the client area the message is handled (result 1) and the arrow cursor is chosen.
  EXPECT_EQ(SendMessage(window->mWindow, WM_SETCURSOR, window->mWindow, MakeLParam(HTCLIENT, WM_MOUSEMOVE)), 1);
  EXPECT_EQ(window->mhCursor, LoadArrowCursor());
}

TEST_F(MainWindowTest, StyleSwitches) {
  // The full-screen style is a bare popup at the origin with no style flags.
  window->SetFullScreenStyle();
  EXPECT_EQ(window->mStyleFlags, 0u);
  EXPECT_EQ(GetWindowStyle(window->mWindow), static_cast<uint32_t>(WS_POPUP | WS_VISIBLE));
  EXPECT_EQ(window->mInitialRect, (Rect{0, 0, 640, 480}));

  window->SetWindowedStyle();
  uint32_t style = GetWindowStyle(window->mWindow);
  EXPECT_EQ(style & WS_POPUP, 0u);
  EXPECT_EQ(style & (WS_VISIBLE | WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX),
            static_cast<uint32_t>(WS_VISIBLE | WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX));
  // Switching back recentres the initial rectangle as at creation and restores the 640 × 480
  // client area.
  Rect centred{0, 0, 640, 480};
  window->CenterRectOnScreen(centred);
  EXPECT_EQ(window->mInitialRect, centred);
  EXPECT_EQ(GetClientRect(window->mWindow), (Rect{0, 0, 640, 480}));
}

TEST_F(MainWindowTest, ScreenRectsFollowTheWindow) {
  window->UpdateScreenRects();
  EXPECT_EQ(window->mWindowRect.Width(), 640);
  EXPECT_EQ(window->mClientScreenRect, window->mWindowRect);
}

struct WindowStyleCase {
  uint32_t flags;
  uint32_t style;
};

void PrintTo(const WindowStyleCase& c, std::ostream* os) { *os << "flags " << c.flags; }

class MainWindowStyleTest : public testing::TestWithParam<WindowStyleCase> {};

TEST_P(MainWindowStyleTest, StyleFromTheFlags) { EXPECT_EQ(MainWindowStyle(GetParam().flags), GetParam().style); }

INSTANTIATE_TEST_SUITE_P(
    Flags, MainWindowStyleTest,
    testing::Values(WindowStyleCase{0, WS_POPUP}, WindowStyleCase{0x1B, WS_OVERLAPPEDWINDOW}, WindowStyleCase{4, WS_BORDER},
                    WindowStyleCase{5, WS_THICKFRAME}, WindowStyleCase{2, WS_POPUP | WS_CAPTION},
                    WindowStyleCase{8, WS_POPUP | WS_CAPTION | WS_SYSMENU},
                    WindowStyleCase{16, WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX}));

TEST(MainWindowLife, DeletingTheObjectDestroysTheWindowSilently) {
  RecordingCommander commander;
  auto* window = new MainWindow(320, 200, 0, nullptr);
  window->SetComander(&commander);
  WindowHandle handle = window->mWindow;
  // A null title leaves the window's text empty.
  EXPECT_EQ(GetWindowText(handle), "");
  delete window;
  EXPECT_FALSE(IsWindow(handle));
  EXPECT_TRUE(commander.calls.empty());
  // Deleting the object sends the commander nothing and detaches it from the window.
  EXPECT_EQ(commander.mpWindow, nullptr);
}

}  // namespace
