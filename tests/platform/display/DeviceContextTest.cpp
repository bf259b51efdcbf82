/*
 * Tests for DeviceContext drawing onto an 8-bit memory surface through the system palette, and for
 * the weighted nearest-colour search it relies on. The fixture resets the palette and fills a 40
 * by 30 surface with index 7. Changed() then gives the exact set of pixels a test touched, and
 * Pixel() reads their indices straight from surface memory. Most tests draw inside an inner block
 * so that the context is destroyed before the pixels are checked.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/display/DeviceContext.h"
#include "platform/display/MemoryDisplay.h"
#include "platform/display/ScreenColours.h"
#include "platform/display/StaticColours.h"
#include "platform/display/SystemPalette.h"

namespace platform {
namespace {

// Colours are written 0x00RRGGBB, so this is pure red.
constexpr uint32_t kRed = 0x00FF0000;
constexpr uint8_t kRedIndex = 249;
constexpr uint8_t kWhiteIndex = 255;

// A 40 x 30 memory surface filled with index 7, drawn on through the system palette.
class DeviceContextTest : public testing::Test {
protected:
  void SetUp() override {
    ResetSystemPalette();
    ASSERT_EQ(display.CreateSurface(40, 30, kSurfaceOffscreenPlain | kSurfaceSystemMemory, &surface), kResultOk);
    BltFx fx;
    fx.fillColor = 7;
    // fillColor is a palette index, so every pixel starts at 7 and Changed() can treat 7 as
    // untouched.
    surface->Blt(nullptr, nullptr, nullptr, kBltColorFill, &fx);
  }
  void TearDown() override { surface->Release(); }

  uint8_t Pixel(int32_t x, int32_t y) const {
    const auto* memory = static_cast<MemorySurface*>(surface);
    // Rows are Pitch() bytes apart, which can be more than the 40-pixel width.
    return memory->Pixels()[y * memory->Pitch() + x];
  }
  // The points that do not hold index 7 any more.
  std::set<std::pair<int32_t, int32_t>> Changed() const {
    std::set<std::pair<int32_t, int32_t>> points;
    for (int32_t y = 0; y < 30; ++y) {
      for (int32_t x = 0; x < 40; ++x) {
        if (Pixel(x, y) != 7) points.insert({x, y});
      }
    }
    return points;
  }

  MemoryDisplayDevice display;
  DisplaySurface* surface = nullptr;
};

TEST(NearestColourTest, TakesTheDistanceOfThePaletteSearchAndTheFirstOnTies) {
  ResetSystemPalette();
  const std::array<uint32_t, 256> colours = ShownScreenColours();
  struct Case {
    uint32_t rgb;
    int32_t index;
  };
  // Each input maps to the index of its nearest shown colour. 0xF00000 goes to red at 249, and
  // 0x101010 falls to black at 0.
  for (const Case& c : {Case{0x000000, 0}, Case{0xFFFFFF, 255}, Case{0xF00000, 249}, Case{0x800000, 1},
                        Case{0x0000FF, 252}, Case{0x00FF00, 250}, Case{0xC0C0C0, 7}, Case{0x101010, 0}}) {
    EXPECT_EQ(NearestColourIndex(colours.data(), 256, c.rgb), c.index) << std::hex << c.rgb;
  }
  // Green weighs most: a green error of 30 loses to a red one of 34 (3 x 34² < 4 x 30²).
  const uint32_t two[] = {0x00001E00, 0x00220000};
  // Searching from black, the weighted distances are 3 × 34² = 3468 for red and 4 × 30² = 3600 for
  // green, so index 1 wins.
  EXPECT_EQ(NearestColourIndex(two, 2, 0), 1);
}

TEST_F(DeviceContextTest, SetPixelTakesTheNearestIndexAndGetPixelReadsItsColour) {
  DeviceContext context(surface);
  ASSERT_TRUE(context.IsValid());
  // SetPixel returns the colour actually stored, so 0xF00000 comes back as the palette's pure red.
  EXPECT_EQ(context.SetPixel(3, 4, 0xF00000), kRed);
  EXPECT_EQ(context.GetPixel(3, 4), kRed);
  // x 40 is one past the last column, and -1 is before the first. Both fall outside the surface
  // and give 0xFFFFFFFF.
  EXPECT_EQ(context.SetPixel(40, 0, kRed), 0xFFFFFFFFu);
  EXPECT_EQ(context.GetPixel(-1, 0), 0xFFFFFFFFu);
  EXPECT_EQ(Pixel(3, 4), kRedIndex);
}

TEST_F(DeviceContextTest, OneContextAtATime) {
  DeviceContext first(surface);
  // While first is alive, the surface refuses a second context.
  DeviceContext second(surface);
  EXPECT_TRUE(first.IsValid());
  EXPECT_FALSE(second.IsValid());
}

TEST_F(DeviceContextTest, ThinPenLeavesOutTheEndPoint) {
  {
    DeviceContext context(surface);
    Pen pen(1, kRed);
    context.SelectPen(&pen);
    context.MoveTo(1, 1);
    // From (1, 1) to (5, 1) draws x 1 to 4, and the diagonal from (10, 10) to (13, 13) stops at
    // (12, 12).
    context.LineTo(5, 1);
    context.MoveTo(10, 10);
    context.LineTo(13, 13);
  }
  const std::set<std::pair<int32_t, int32_t>> expected = {{1, 1}, {2, 1}, {3, 1}, {4, 1},
                                                          {10, 10}, {11, 11}, {12, 12}};
  EXPECT_EQ(Changed(), expected);
  EXPECT_EQ(Pixel(1, 1), kRedIndex);
}

TEST_F(DeviceContextTest, WidePenDrawsASquareOnEveryPointClipped) {
  {
    DeviceContext context(surface);
    Pen pen(3, kRed);
    context.SelectPen(&pen);
    context.MoveTo(5, 5);
    // Unlike the thin pen, the end point is drawn too: 3 by 3 squares at (5, 5) and (6, 5) cover x
    // 4 to 7 and y 4 to 6.
    context.LineTo(6, 5);
    context.MoveTo(0, 29);
    // A zero-length line still stamps one square. Centred on (0, 29) and clipped to the surface,
    // it leaves only x 0 to 1 and y 28 to 29.
    context.LineTo(0, 29);
  }
  std::set<std::pair<int32_t, int32_t>> expected;
  for (int32_t y = 4; y <= 6; ++y) {
    for (int32_t x = 4; x <= 7; ++x) expected.insert({x, y});
  }
  expected.insert({0, 28});
  expected.insert({1, 28});
  expected.insert({0, 29});
  expected.insert({1, 29});
  EXPECT_EQ(Changed(), expected);
}

TEST_F(DeviceContextTest, GlyphPixelsTakeTheColourOrStayAsTheyWere) {
  std::unique_ptr<TextFont> font = TextFont::Create({"Arial", 20});
  ASSERT_TRUE(font);
  Rect rect{0, 0, 40, 30};
  {
    DeviceContext context(surface);
    context.SelectFont(font.get());
    context.SetTextColor(kRed);
    context.DrawText("W", rect, DT_WORDBREAK);
  }
  const auto changed = Changed();
  EXPECT_FALSE(changed.empty());
  // Every touched pixel must hold exactly the red index, with no blended shades.
  for (const auto& [x, y] : changed) EXPECT_EQ(Pixel(x, y), kRedIndex) << x << ", " << y;
}

// Every neighbour of the ink is ink or edge, and every edge pixel touches ink: a one-pixel
// black ring round the letters, clipped to the surface only.
TEST_F(DeviceContextTest, EdgedTextRingsItsInkWithOneBlackPixel) {
  std::unique_ptr<TextFont> font = TextFont::Create({"Arial", 20});
  ASSERT_TRUE(font);
  Rect rect{1, 1, 40, 30};
  {
    DeviceContext context(surface);
    context.SelectFont(font.get());
    context.SetTextColor(kRed);
    context.SetTextEdged(true);
    context.DrawText("Wx", rect, DT_WORDBREAK);
  }
  // The edge index is looked up the same way the context picks it, as the colour nearest
  // kTextEdgeColour.
  const auto black = static_cast<uint8_t>(NearestColourIndex(ShownScreenColours().data(), 256, kTextEdgeColour));
  const auto inside = [](int32_t x, int32_t y) { return x >= 0 && x < 40 && y >= 0 && y < 30; };
  int32_t inkPixels = 0, edgePixels = 0;
  for (const auto& [x, y] : Changed()) {
    const uint8_t pixel = Pixel(x, y);
    ASSERT_TRUE(pixel == kRedIndex || pixel == black) << x << ", " << y;
    bool touchesInk = false;
    for (int32_t dy = -1; dy <= 1; ++dy) {
      for (int32_t dx = -1; dx <= 1; ++dx) {
        // Neighbours off the surface are skipped, since the ring is clipped there.
        if (!inside(x + dx, y + dy)) continue;
        const uint8_t next = Pixel(x + dx, y + dy);
        touchesInk = touchesInk || next == kRedIndex;
        if (pixel == kRedIndex) {
          // An ink pixel may touch only ink or edge, never the background index 7.
          EXPECT_NE(next, 7) << "beside the ink at " << x << ", " << y;
        }
      }
    }
    if (pixel == kRedIndex) {
      ++inkPixels;
    } else {
      ++edgePixels;
      EXPECT_TRUE(touchesInk) << "an edge pixel away from the ink at " << x << ", " << y;
    }
  }
  EXPECT_GT(inkPixels, 0);
  // A ring round the letters must have more than half as many pixels as the ink inside it.
  EXPECT_GT(edgePixels, inkPixels / 2);
}

TEST_F(DeviceContextTest, OpaqueTextFillsItsLineWithWhiteAndClipsToTheRectangle) {
  std::unique_ptr<TextFont> font = TextFont::Create({"Arial", 20});
  ASSERT_TRUE(font);
  Rect rect{2, 3, 12, 30};
  {
    DeviceContext context(surface);
    context.SelectFont(font.get());
    context.SetBackgroundOpaque(true);
    context.DrawText("MMMM", rect, DT_WORDBREAK);
  }
  for (const auto& [x, y] : Changed()) {
    // Every touched pixel lies inside the rectangle, from x 2 to 11, and within the first line's
    // height from y 3.
    EXPECT_TRUE(x >= 2 && x < 12 && y >= 3 && y < 3 + font->CellHeight()) << x << ", " << y;
    // An opaque background paints white, and the text is drawn in the default colour, index 0.
    EXPECT_TRUE(Pixel(x, y) == kWhiteIndex || Pixel(x, y) == 0) << x << ", " << y;
  }
  EXPECT_EQ(Pixel(2, 3), kWhiteIndex);
  // (12, 3) is the first column past the rectangle, so it keeps the background index 7.
  EXPECT_EQ(Pixel(12, 3), 7);
}

TEST_F(DeviceContextTest, MeasuresWithoutASurface) {
  std::unique_ptr<TextFont> font = TextFont::Create({"Arial", 20});
  ASSERT_TRUE(font);
  // A context with no surface is still valid for measuring.
  DeviceContext screen(nullptr);
  ASSERT_TRUE(screen.IsValid());
  screen.SelectFont(font.get());
  Rect rect{5, 7, 5 + 1000, 7 + 1000};
  // DT_CALCRECT makes DrawText return the height of the two lines split at "\r\n" and grow rect to
  // fit, without drawing.
  EXPECT_EQ(screen.DrawText("ab\r\ncd", rect, DT_CALCRECT | DT_WORDBREAK), 2 * font->CellHeight());
  EXPECT_EQ(rect.bottom, 7 + 2 * font->CellHeight());
  EXPECT_EQ(rect.right, 5 + std::max(font->Measure("ab"), font->Measure("cd")));
  EXPECT_EQ(screen.GetTextExtent("ab"), (Point{font->Measure("ab"), font->CellHeight()}));
}

}  // namespace
}  // namespace platform
