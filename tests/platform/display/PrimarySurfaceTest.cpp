/*
 * Tests the in-memory display device and the picture conversion beside it. The fixture resets the
 * system palette, registers a class and creates a window at (100, 50)-(740, 530). It then sets the
 * normal cooperative level and creates the primary surface; teardown releases them in reverse
 * order. GetWindowPicture reads back the indices and colours the window shows. Further tests cover
 * the timed vertical blank and the conversion of 8-bit pictures to ARGB rows.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/display/MemoryDisplay.h"
#include "platform/display/PictureConversion.h"
#include "platform/display/StaticColours.h"
#include "platform/display/SystemPalette.h"
#include "platform/display/VerticalBlank.h"
#include "platform/system/Clock.h"
#include "platform/window/Window.h"

namespace platform {
namespace {

// A window procedure that handles nothing; it is needed only so the class can be registered.
intptr_t Ignore(WindowHandle, uint32_t, uintptr_t, intptr_t) { return 0; }

class PrimarySurfaceTest : public testing::Test {
protected:
  void SetUp() override {
    // Resetting in both SetUp and TearDown keeps reserved entries written by one test out of the
    // next.
    ResetSystemPalette();
    RegisterWindowClass("PrimaryTest", Ignore);
    window = CreateWindow("PrimaryTest", "", 0, {100, 50, 740, 530});
    ASSERT_NE(window, kNoWindow);
    ASSERT_EQ(display.SetCooperativeLevel(window, kCooperativeNormal), kResultOk);
    ASSERT_EQ(display.CreateSurface(0, 0, kSurfacePrimary, &primary), kResultOk);
  }
  void TearDown() override {
    primary->Release();
    DestroyWindow(window);
    ResetSystemPalette();
  }
  WindowPicture Shown() const {
    WindowPicture picture;
    EXPECT_TRUE(GetWindowPicture(window, picture));
    return picture;
  }

  MemoryDisplayDevice display;
  WindowHandle window = kNoWindow;
  DisplaySurface* primary = nullptr;
};

TEST_F(PrimarySurfaceTest, IsTheWindowsPictureAtItsClientOrigin) {
  int32_t width = 0, height = 0;
  primary->GetSize(width, height);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
  BltFx fx;
  fx.fillColor = 9;
  // The primary takes screen coordinates. Minus the client origin (100, 50), this rectangle fills
  // from picture pixel (10, 10), while (9, 9) keeps its 0.
  const Rect onScreen{110, 60, 120, 70};
  ASSERT_EQ(primary->Blt(&onScreen, nullptr, nullptr, kBltColorFill, &fx), kResultOk);
  const WindowPicture shown = Shown();
  EXPECT_EQ(shown.pixels[10 * 640 + 10], 9);
  EXPECT_EQ(shown.pixels[9 * 640 + 9], 0);
  // A rectangle past the picture is refused without a clipper and cut with one.
  const Rect across{700, 500, 800, 600};
  // In picture terms the rectangle runs from (600, 450) past 640 x 480. It is refused with no
  // clipper; once a clipper is attached it is cut, and the bottom-right pixel is filled.
  EXPECT_NE(primary->Blt(&across, nullptr, nullptr, kBltColorFill, &fx), kResultOk);
  DisplayClipper* clipper = nullptr;
  ASSERT_EQ(display.CreateClipper(&clipper), kResultOk);
  clipper->SetWindow(window);
  primary->SetClipper(clipper);
  // The clipper is released straight after attaching, yet the next blit still clips, so the
  // attachment keeps it in effect.
  clipper->Release();
  EXPECT_EQ(primary->Blt(&across, nullptr, nullptr, kBltColorFill, &fx), kResultOk);
  EXPECT_EQ(Shown().pixels[479 * 640 + 639], 9);
}

TEST_F(PrimarySurfaceTest, ShowsThroughItsPaletteOrElseTheSystemPalette) {
  BltFx fx;
  primary->Blt(nullptr, nullptr, nullptr, kBltColorFill, &fx);
  // With no palette attached, index 250 shows the system palette's static colour 250.
  EXPECT_EQ(Shown().colours[250], StaticColour(250));
  PaletteEntry entries[256] = {};
  // An explicit entry refers to a system palette index, so entry 3 shows static colour 250. A
  // reserved entry shows its own RGB and is copied into the system palette with its flags cleared.
  entries[3] = {250, 0, 0, kPaletteExplicit};
  entries[100] = {1, 2, 3, kPaletteReserved};
  DisplayPalette* palette = nullptr;
  ASSERT_EQ(display.CreatePalette(kPalette8Bit, entries, &palette), kResultOk);
  primary->SetPalette(palette);
  EXPECT_EQ(Shown().colours[3], StaticColour(250));
  EXPECT_EQ(Shown().colours[100], (Rgb{1, 2, 3}));
  PaletteEntry system[256];
  ASSERT_TRUE(GetSystemPaletteEntries(0, 256, system));
  EXPECT_EQ(system[100], (PaletteEntry{1, 2, 3, 0}));
  // Changing the attached palette shows at once.
  const PaletteEntry white{255, 255, 255, 0};
  // Editing the attached palette changes the shown colours without attaching it again.
  palette->SetEntries(100, 1, &white);
  EXPECT_EQ(Shown().colours[100], (Rgb{255, 255, 255}));
  palette->Release();
  // 250 + 7 runs one past the 256 entries, so the read fails.
  EXPECT_FALSE(GetSystemPaletteEntries(250, 7, system));
}

TEST(VerticalBlankTest, BeginsEverySixtiethOfASecond) {
  // Each clock read advances 1 ms from 1, so the wait's polling moves the clock forward and its
  // final value shows when the wait ended.
  ManualClock clock;
  clock.msStepPerRead = 1;
  clock.systemMs = 1;
  SetClockSource(&clock);
  WaitForVerticalBlankBegin();
  EXPECT_EQ(clock.systemMs, 18u);  // frame 1 begins at 16.7 ms: the read at 17 saw it
  EXPECT_FALSE(IsInVerticalBlank());
  clock.msStepPerRead = 0;
  // Frozen at 34 ms, just after frame 2 begins at 33.3 ms, the clock reads as inside the blank.
  clock.systemMs = 34;
  EXPECT_TRUE(IsInVerticalBlank());
  // Detaches the stack clock before it goes out of scope.
  SetClockSource(nullptr);
}

TEST(PictureConversionTest, EachPixelTakesItsColour) {
  std::array<Rgb, 256> colours{};
  colours[1] = {0x12, 0x34, 0x56};
  const uint8_t pixels[] = {1, 0, 9, 1, 1, 9};
  uint32_t out[4] = {};
  // The source pitch is 3 and the width 2, so the 9s are padding and are skipped. The rows are {1,
  // 0} and {1, 1}. The output pitch is 8 bytes, or 2 pixels. ToArgb gives alpha 0xFF followed by
  // R, G and B.
  ConvertPicture(pixels, 3, 2, 2, ToArgb(colours), out, 8);
  EXPECT_EQ(out[0], 0xFF123456u);
  EXPECT_EQ(out[1], 0xFF000000u);
  EXPECT_EQ(out[2], 0xFF123456u);
  EXPECT_EQ(out[3], 0xFF123456u);
}

// Rows whose widths are not whole runs of eight, with a pitch wider than the row: every
// colour index lands on its own pixel, and nothing past the row's end is written.
TEST(PictureConversionTest, RowsOfEveryWidthTakeEveryColour) {
  std::array<Rgb, 256> colours{};
  // The red byte equals the index, so every index maps to a distinct ARGB value.
  for (int i = 0; i < 256; ++i) colours[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 7)};
  const ArgbColours argb = ToArgb(colours);
  for (int32_t width : {1, 7, 8, 9, 15, 16, 17, 64, 257}) {
    SCOPED_TRACE(width);
    constexpr int32_t kRows = 3;
    // The pitch is 5 bytes wider than the row, and the output row is 3 pixels wider and filled
    // with a marker. A read of padding or a write past the row's end would show.
    const int32_t pitch = width + 5;
    std::vector<uint8_t> pixels(static_cast<size_t>(pitch) * kRows);
    // Multiplying by the odd number 37 steps through every byte value. The wider cases have at
    // least 256 pixels and so use every index.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 37 + 11);
    const int32_t outWidth = width + 3;
    std::vector<uint32_t> out(static_cast<size_t>(outWidth) * kRows, 0xDEADBEEFu);
    ConvertPicture(pixels.data(), pitch, width, kRows, argb, out.data(), outWidth * 4);
    for (int32_t y = 0; y < kRows; ++y) {
      for (int32_t x = 0; x < outWidth; ++x) {
        const uint32_t expected = x < width ? argb[pixels[static_cast<size_t>(y * pitch + x)]] : 0xDEADBEEFu;
        ASSERT_EQ(out[static_cast<size_t>(y * outWidth + x)], expected) << "at " << x << ", " << y;
      }
    }
  }
}

// The same picture converted through one set of colours and then another, as a palette
// fade does frame after frame: each conversion takes the colours it was given.
TEST(PictureConversionTest, ChangedColoursTakeEffectAtOnce) {
  const std::vector<uint8_t> pixels = {0, 1, 2, 3, 3, 2, 1, 0, 1, 1, 2, 2, 0, 0, 3, 3};
  std::vector<uint32_t> out(pixels.size());
  // Each pass rebuilds the table and converts into the same buffer, so a result left from the pass
  // before would show. One tint comes twice in a row, as when a fade holds.
  for (uint32_t tint : {0x00000000u, 0x00103050u, 0x00103050u, 0x00FFFFFFu}) {
    SCOPED_TRACE(tint);
    ArgbColours argb{};
    for (uint32_t i = 0; i < argb.size(); ++i) argb[i] = 0xFF000000u | (tint ^ i * 0x010203u);
    const auto width = static_cast<int32_t>(pixels.size());
    ConvertPicture(pixels.data(), width, width, 1, argb, out.data(), width * 4);
    for (std::size_t x = 0; x < pixels.size(); ++x) ASSERT_EQ(out[x], argb[pixels[x]]) << "at " << x;
  }
}

}  // namespace
}  // namespace platform
