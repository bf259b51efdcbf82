/*
 * Tests the console's own window, a 200 by 200 window driven by sending it messages. The fixture
 * creates the window hidden, places it and sends WM_SIZE before each test, and it empties the
 * message queue afterwards. The tests cover where the window is placed beside the centred game
 * window, how it is shown and hidden, line editing with WM_CHAR, scrolling by keys and scroll-bar
 * messages, and the painted picture checked by pixel and row checksums.
 */
#include <gtest/gtest.h>

#include "Drovane/debug/DebugConsole.h"
#include "imagefiles/GamePalette.h"
#include "platform/display/SystemPalette.h"
#include "platform/input/VirtualKeys.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Window.h"
#include "support/ImageCheck.h"

using namespace platform;

namespace {

// A console with its window, 200 x 200 pixels, driven through the window's messages.
class DebugConsoleWindowTest : public testing::Test {
protected:
  // The palette is reset so the painted colours do not depend on an earlier test. WM_SIZE lets the
  // console lay itself out for the new bounds.
  void SetUp() override {
    ResetSystemPalette();
    ASSERT_EQ(console.CreateConsoleWindow("Debug Window"), 1);
    window = console.Window();
    SetWindowBounds(window, {640, 0, 840, 200});
    SendMessage(window, WM_SIZE, 0, 0);
  }
  void TearDown() override { ClearMessageQueue(); }

  void Type(const std::string& text) {
    // The cast through uint8_t keeps bytes above 0x7F from becoming negative parameters.
    for (char c : text) SendMessage(window, WM_CHAR, static_cast<uint8_t>(c), 0);
  }
  void Key(uintptr_t key) { SendMessage(window, WM_KEYDOWN, key, 0); }
  void AddLines(int count) {
    for (int i = 0; i < count; ++i) console.AddLine("line " + std::to_string(i) + "\n");
  }

  DebugConsole console;
  WindowHandle window = kNoWindow;
};

// The game's window is centred: 1024 by 768 puts it at (192, 144)-(832, 624).
TEST(DebugConsoleBoundsTest, StandsBesideTheCentredGameNeverOverIt) {
  const struct {
    int32_t width, height;
    Rect bounds;
  } cases[] = {
      {1920, 1080, {1280, 0, 1920, 1080}},
      {1024, 768, {832, 0, 1024, 768}},
      {800, 900, {0, 690, 800, 900}},
      {800, 600, {720, 0, 800, 600}},
      {641, 480, {640, 0, 641, 480}},
      {640, 480, {540, 0, 640, 480}},
  };
  for (const auto& c : cases) {
    const Rect bounds = ConsoleWindowBounds(c.width, c.height);
    EXPECT_EQ(bounds, c.bounds) << c.width << " x " << c.height;
    // The game window is 640 by 480 centred on the screen. "Apart" means the console lies wholly
    // right of it, left of it or below it. For 800 by 900 the game ends at y 690, so the console
    // starts there.
    const Rect game{c.width / 2 - 320, c.height / 2 - 240, c.width / 2 + 320, c.height / 2 + 240};
    const bool apart = bounds.left >= game.right || bounds.right <= game.left || bounds.top >= game.bottom;
    // At 640 wide there is no room beside the game, and the expected bounds overlap it, so only
    // wider screens are checked.
    if (c.width > 640) {
      EXPECT_TRUE(apart) << c.width << " x " << c.height;
    }
  }
}

TEST_F(DebugConsoleWindowTest, IsMadeOnceHiddenAndShownOrHiddenWithTheConsole) {
  EXPECT_EQ(console.CreateConsoleWindow("again"), 0);
  EXPECT_EQ(GetWindowText(window), "Debug Window");
  EXPECT_FALSE(GetWindowStyle(window) & WS_VISIBLE);
  console.Show();
  EXPECT_TRUE(GetWindowStyle(window) & WS_VISIBLE);
  // Closing hides the window but does not destroy it, and the console counts as hidden.
  SendMessage(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(GetWindowStyle(window) & WS_VISIBLE);
  EXPECT_TRUE(IsWindow(window));
  EXPECT_FALSE(console.IsShown());
}

TEST_F(DebugConsoleWindowTest, HelpTypedWithEnterAddsTheFourLines) {
  Type("helo");
  // A backspace removes the last typed character, turning "helo" into "hel".
  SendMessage(window, WM_CHAR, '\b', 0);
  Type("p");
  EXPECT_EQ(console.InputText(), "help");
  EXPECT_TRUE(console.Log().empty());
  // A carriage return ends the line, runs it and empties the input text.
  Type("\r");
  EXPECT_EQ(std::vector<std::string>(console.Log().begin(), console.Log().end()),
            (std::vector<std::string>{">help", "Current Commands:", "help", "*****************"}));
  EXPECT_EQ(console.InputText(), "");
}

TEST_F(DebugConsoleWindowTest, TheViewFollowsTheNewestLineUntilScrolledUp) {
  AddLines(100);
  const int32_t maximum = console.ScrollMaximum();
  EXPECT_GT(maximum, 80);
  // Adding lines while at the maximum keeps the view on the newest line.
  EXPECT_EQ(console.ScrollPosition(), maximum);
  AddLines(1);
  EXPECT_EQ(console.ScrollPosition(), maximum + 1);
  Key(VK_PRIOR);
  // Page Up moves 10 lines. Once scrolled up, new lines raise the maximum but leave the position
  // where it was.
  EXPECT_EQ(console.ScrollPosition(), maximum + 1 - 10);
  AddLines(1);
  EXPECT_EQ(console.ScrollPosition(), maximum + 1 - 10);
  EXPECT_EQ(console.ScrollMaximum(), maximum + 2);
  Key(VK_UP);
  EXPECT_EQ(console.ScrollPosition(), maximum - 10);
  Key(VK_NEXT);
  Key(VK_DOWN);
  // Up moves one line. Page Down and Down then add 11, giving maximum + 1.
  EXPECT_EQ(console.ScrollPosition(), maximum + 1);
  // The thumb position travels in the high word of the first parameter. A position of 60000 ends
  // at 0.
  SendMessage(window, WM_VSCROLL, SB_THUMBTRACK | 5u << 16, 0);
  EXPECT_EQ(console.ScrollPosition(), 5);
  SendMessage(window, WM_VSCROLL, SB_THUMBPOSITION | 60000u << 16, 0);
  EXPECT_EQ(console.ScrollPosition(), 0);
  for (int i = 0; i < 3; ++i) Key(VK_PRIOR);
  EXPECT_EQ(console.ScrollPosition(), 0);
}

// The picture's rows: text in black on white, the bar and the input line.
TEST_F(DebugConsoleWindowTest, PaintedRowsHaveChecksumsOfTheirOwn) {
  console.AddLine("Halvorine Startup...\n");
  // Bytes above 0x7F test how characters outside plain ASCII are drawn.
  console.AddLine("caf\xE9 \x80 5");
  Type("hel");
  SendMessage(window, WM_PAINT, 0, 0);
  WindowPicture picture;
  ASSERT_TRUE(GetWindowPicture(window, picture));
  ASSERT_EQ(picture.size, (Point{200, 200}));
  EXPECT_EQ(picture.colours[0], (Rgb{0, 0, 0}));
  EXPECT_EQ(picture.colours[255], (Rgb{255, 255, 255}));
  // The picture is 200 pixels wide, so row r, column c is at index r * 200 + c.
  const FrameView frame{picture.pixels.data(), 200, 200, 200};
  // The bar: the whole track is the thumb while everything fits.
  EXPECT_EQ(picture.pixels[10 * 200 + 195], 248);
  // The rule above the input line.
  EXPECT_EQ(picture.pixels[175 * 200 + 10], 0);
  EXPECT_TRUE(MatchesTextChecksum(frame, GamePalette(), "debug_console_window", 0x25FBA569));
}

}  // namespace
