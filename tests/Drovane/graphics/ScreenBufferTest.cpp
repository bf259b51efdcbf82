/*
 * Tests the screen buffer against an in-memory display. The tests cover the palette built around
 * the static colours in windowed and full-screen modes, and how Swap, FillRect, RollInRect and
 * BlitToWindow bring the back surface into the window picture. They also check that palette
 * messages and entry changes reach the front surface. The window, the screen made by MakeScreen
 * and the picture read back by Shown all come from ScreenFixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drovane/ScreenFixture.h"
#include "platform/display/MemoryDisplay.h"
#include "platform/display/StaticColours.h"
#include "support/ImageCheck.h"

using namespace platform;

namespace {

class ScreenBufferTest : public ScreenFixture {};

// Records what RollInRect composes: the source rows and where they go.
class RecordingBuffer : public CBackBuffer {
public:
  // One ComposeToWindow call: the source rectangle and the window point it went to.
  struct Composed {
    Rect source;
    Point at;
    bool operator==(const Composed&) const = default;
  };
  RecordingBuffer() : CBackBuffer(640, 480) {}
  // Records the call instead of drawing and always answers 0, so the steps of RollInRect can be
  // compared.
  uint32_t ComposeToWindow(WinWindow*, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t x,
                           int32_t y) override {
    composed.push_back({{left, top, right, bottom}, {x, y}});
    return 0;
  }
  std::vector<Composed> composed;
};

// Requires lpPalette to be a MemoryPalette made by the fixture's screen.
const MemoryPalette& ScreenPalette() { return *dynamic_cast<MemoryPalette*>(lpPalette); }

TEST_F(ScreenBufferTest, WindowedPaletteKeepsTheStaticColoursAsExplicitReferences) {
  const auto ramp = Ramp();
  MakeScreen(1, ramp.data());
  const auto& entries = ScreenPalette().Entries();
  // In windowed mode the first and last ten entries are explicit: red holds the system index, and
  // green and blue are 0.
  for (int32_t i : {0, 9, 246, 255}) {
    EXPECT_EQ(entries[i], (PaletteEntry{static_cast<uint8_t>(i), 0, 0, kPaletteExplicit})) << i;
  }
  // The other entries carry the game colour, marked reserved and not to be collapsed.
  EXPECT_EQ(entries[10], (PaletteEntry{10, 245, 5, kPaletteReserved | kPaletteNoCollapse}));
  EXPECT_EQ(entries[245], (PaletteEntry{245, 10, 122, kPaletteReserved | kPaletteNoCollapse}));
  // The window shows the explicit entries as the static colours they stand for.
  const WindowPicture shown = Shown();
  for (int32_t i : {0, 7, 246, 255}) EXPECT_EQ(shown.colours[i], StaticColour(i)) << i;
  EXPECT_EQ(shown.colours[100], (Rgb{100, 155, 50}));
}

TEST_F(ScreenBufferTest, FullScreenPaletteTakesTheStaticColoursFromTheSystemPalette) {
  const auto ramp = Ramp();
  MakeScreen(0, ramp.data());
  const auto& entries = ScreenPalette().Entries();
  const Rgb seven = StaticColour(7);
  // In full-screen mode the static entries hold the colour itself with no flags, and the game
  // colours are written through to the system palette with their flags dropped.
  EXPECT_EQ(entries[7], (PaletteEntry{seven.red, seven.green, seven.blue, 0}));
  EXPECT_EQ(entries[200], (PaletteEntry{200, 55, 100, kPaletteReserved | kPaletteNoCollapse}));
  PaletteEntry system[256];
  ASSERT_TRUE(GetSystemPaletteEntries(0, 256, system));
  EXPECT_EQ(system[200], (PaletteEntry{200, 55, 100, 0}));
}

TEST_F(ScreenBufferTest, NoEntriesReattachTheScreenPaletteOrAnswerZeroWithoutOne) {
  MakeScreen(1, nullptr);
  // With no entries and no screen palette, UsePalette answers 0 and attaches nothing; once a
  // palette exists, a null argument reattaches it and answers 1.
  EXPECT_EQ(screen->UsePalette(nullptr), 0);
  EXPECT_EQ(dynamic_cast<MemorySurface*>(screen->mpFrontSurface)->Palette(), nullptr);
  const auto ramp = Ramp();
  EXPECT_EQ(screen->UsePalette(ramp.data()), 1);
  EXPECT_EQ(screen->UsePalette(nullptr), 1);
  EXPECT_EQ(dynamic_cast<MemorySurface*>(screen->mpFrontSurface)->Palette(), lpPalette);
}

TEST_F(ScreenBufferTest, WindowedConstructionNeverFlips) {
  ScreenBuffer windowed(window, 640, 480, nullptr, 2, 1, 1);
  EXPECT_EQ(windowed.mPageFlip, 0);
}

TEST_F(ScreenBufferTest, SwapFillsTheWholePictureWhereverTheWindowStands) {
  MakeScreen(1, Ramp().data());
  SetWindowBounds(window->mWindow, {100, 50, 740, 530});
  window->UpdateScreenRects();
  // Moving the window to 100,50 moves mDisplayRect with it, yet Swap must still fill the whole 640
  // by 480 picture, not a part offset by the window position.
  EXPECT_EQ(screen->mDisplayRect, (Rect{100, 50, 740, 530}));
  screen->FillRect(33, nullptr);
  ASSERT_EQ(screen->Swap(nullptr, 0, 0), 1u);
  const WindowPicture shown = Shown();
  ASSERT_EQ(shown.size, (Point{640, 480}));
  EXPECT_EQ(std::count(shown.pixels.begin(), shown.pixels.end(), 33), 640 * 480);
}

TEST_F(ScreenBufferTest, FillRectWithoutARectangleFillsTheDisplaySize) {
  MakeScreen(1, nullptr);
  SetWindowBounds(window->mWindow, {100, 50, 740, 530});
  window->UpdateScreenRects();
  screen->FillRect(7, nullptr);
  // With no rectangle, FillRect covers the buffer from its own origin, 640 by 480, even though the
  // display rect sits at 100,50.
  ASSERT_GT(screen->Lock(), 0);
  int filled = 0;
  for (int32_t y = 0; y < 480; ++y) {
    for (int32_t x = 0; x < 640; ++x) filled += screen->mpBits[y * screen->mStride + x] == 7;
  }
  screen->Unlock();
  EXPECT_EQ(filled, 640 * 480);
}

TEST_F(ScreenBufferTest, RollInComposesInTenthsFromTheBottom) {
  RecordingBuffer buffer;
  window->SetBackBuffer(&buffer);
  ASSERT_EQ(window->RollInRect(0, 0, 640, 480), 0u);
  // The first step composes the top 48 rows, a tenth of 480, at y 432. Each later step adds 48
  // rows and moves up 48, until it reaches y 48 with 432 rows, and the last step composes all 480
  // rows at 0. The first step is sent twice, eleven calls in all.
  std::vector<RecordingBuffer::Composed> expected{{{0, 0, 640, 48}, {0, 432}}};
  for (int32_t offset = 48, y = 432; y > 0; offset += 48, y -= 48) expected.push_back({{0, 0, 640, offset}, {0, y}});
  expected.push_back({{0, 0, 640, 480}, {0, 0}});
  EXPECT_EQ(buffer.composed, expected);
  // A nine-row rectangle is refused with 0x80000000.
  EXPECT_EQ(window->RollInRect(0, 0, 640, 9), 0x80000000u);
  window->SetBackBuffer(nullptr);
}

TEST_F(ScreenBufferTest, RollInBringsTheBackSurfaceIntoThePicture) {
  MakeScreen(1, nullptr);
  screen->FillRect(12, nullptr);
  window->RollInRect(0, 0, 640, 480);
  const WindowPicture shown = Shown();
  EXPECT_EQ(std::count(shown.pixels.begin(), shown.pixels.end(), 12), 640 * 480);
}

TEST_F(ScreenBufferTest, BlitToWindowMovesARectangleOfThePicture) {
  MakeScreen(1, nullptr);
  const Rect square{10, 10, 20, 20};
  screen->FillRect(5, &square);
  screen->Swap(nullptr, 0, 0);
  // The square moves 100 right and 30 down: pixel 15,15 shows again at 115,45, while 125,45 lies
  // past its right edge.
  ASSERT_EQ(window->BlitToWindow(10, 10, 20, 20, 100, 30), 0u);
  const WindowPicture shown = Shown();
  EXPECT_EQ(shown.pixels[15 * 640 + 15], 5);
  EXPECT_EQ(shown.pixels[45 * 640 + 115], 5);
  EXPECT_EQ(shown.pixels[45 * 640 + 125], 0);
}

TEST_F(ScreenBufferTest, PaletteMessagesFromOtherWindowsReattachThePalette) {
  MakeScreen(1, Ramp().data());
  auto* front = dynamic_cast<MemorySurface*>(screen->mpFrontSurface);
  // A palette message from another window, mWindow + 1 here, makes the front surface take the
  // screen palette again.
  for (uint32_t message : {WM_ACTIVATEAPP, WM_QUERYNEWPALETTE, WM_PALETTECHANGED}) {
    front->SetPalette(nullptr);
    SendMessage(window->mWindow, message, window->mWindow + 1, 0);
    EXPECT_EQ(front->Palette(), lpPalette) << message;
  }
  front->SetPalette(nullptr);
  // WM_PALETTECHANGED sent by the window itself does not reattach the palette.
  SendMessage(window->mWindow, WM_PALETTECHANGED, window->mWindow, 0);
  EXPECT_EQ(front->Palette(), nullptr);
}

TEST_F(ScreenBufferTest, ChangedEntriesShowAtOnce) {
  MakeScreen(1, Ramp().data());
  screen->Swap(nullptr, 0, 0);
  const uint32_t colours[256] = {};
  // Entry 100, set to black, shows in the window without another Swap.
  window->SetPaletteEntries(100, 1, colours);
  EXPECT_EQ(Shown().colours[100], (Rgb{0, 0, 0}));
}

TEST_F(ScreenBufferTest, ComposedScreenReadsBackFromTheWindow) {
  std::array<uint32_t, 256> colours{};
  const GamePaletteColours& game = GamePalette();
  // Game palette entries are packed as 0xRRGGBB for MakeScreen.
  for (size_t i = 0; i < colours.size(); ++i) colours[i] = game[i].red << 16 | game[i].green << 8 | game[i].blue;
  MakeScreen(1, colours.data());
  SetWindowBounds(window->mWindow, {100, 50, 740, 530});
  window->UpdateScreenRects();
  screen->FillRect(58, nullptr);
  const Rect ground{0, 320, 640, 480};
  screen->FillRect(150, &ground);
  CBackBuffer box(200, 100);
  box.FillRect(21, nullptr);
  const Rect inner{10, 10, 190, 90};
  box.FillRect(100, &inner);
  box.Compose(screen, 220, 190, 0, 0, 200, 100);
  // The line is drawn in colour index 249, set beforehand, while the screen is locked.
  screen->mColorIndex = 249;
  ASSERT_GT(screen->Lock(), 0);
  screen->DrawPixelLine(0, 320, 639, 320, 2);
  screen->Unlock();
  ASSERT_EQ(screen->Swap(nullptr, 0, 0), 1u);
  const WindowPicture shown = Shown();
  const FrameView frame{shown.pixels.data(), shown.size.x, shown.size.y, shown.size.x};
  EXPECT_TRUE(MatchesGoldenImage(frame, shown.colours, "screen_buffer_swap"));
}

}  // namespace
