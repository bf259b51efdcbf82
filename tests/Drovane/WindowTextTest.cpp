/*
 * Tests text drawing on the screen fixture. A back buffer's text colour maps to its nearest screen
 * palette index only once a screen exists. MainWindow::DrawText draws on the primary in a white
 * box, and the rectangle it reports is kept inside the 640 × 480 client area.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Drovane/ScreenFixture.h"
#include "platform/display/DeviceContext.h"

using namespace platform;

namespace {

class WindowTextTest : public ScreenFixture {
protected:
  // The default font's extent of a text, as the window measures it.
  static Point Extent(const char* text) { return DeviceContext(nullptr).GetTextExtent(text); }
};

TEST_F(WindowTextTest, TextColoursBecomeTheNearestIndexOfTheScreensPalette) {
  CBackBuffer buffer(60, 30);
  // Clears the buffer to index 0.
  buffer.FillRect(0, nullptr);
  buffer.mTextColor = 100 << 16 | 155 << 8 | 50;  // colour 100 of the ramp
  Rect rect{0, 0, 60, 30};
  buffer.DrawBufferText("W", -1, 0, &rect, nullptr);
  const auto count = [&buffer](uint8_t index) {
    buffer.Lock();
    size_t n = 0;
    for (int32_t y = 0; y < buffer.mHeight; ++y) n += std::count(buffer.mpBits + y * buffer.mStride,
                                                                  buffer.mpBits + y * buffer.mStride + 60, index);
    buffer.Unlock();
    return n;
  };
  const size_t before = count(100);
  // With no screen yet, no pixel of the text takes index 100.
  EXPECT_EQ(before, 0u);
  MakeScreen(1, Ramp().data());
  buffer.DrawBufferText("W", -1, 0, &rect, nullptr);
  // With the ramp palette in place, the same draw now uses index 100.
  EXPECT_GT(count(100), 0u);
}

TEST_F(WindowTextTest, DrawsOnThePrimaryInAWhiteBox) {
  MakeScreen(1, Ramp().data());
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  ASSERT_EQ(window->DrawText("Paused", 4, 100, 50, &left, &top, &right, &bottom), 0u);
  const Point extent = Extent("Paused");
  // The box starts 2 pixels left of and above the given point, and ends at the point plus the
  // text's extent.
  EXPECT_EQ(left, 98);
  EXPECT_EQ(top, 48);
  EXPECT_EQ(right, 100 + extent.x);
  EXPECT_EQ(bottom, 50 + extent.y);
  const WindowPicture shown = Shown();
  EXPECT_EQ(shown.pixels[48 * 640 + 98], 255);
  // Index 255 of the shown palette is white, not the ramp's colour 255.
  EXPECT_EQ(shown.colours[255], (Rgb{255, 255, 255}));
  // The row just above the box is left at 0.
  EXPECT_EQ(shown.pixels[47 * 640 + 98], 0);
}

TEST_F(WindowTextTest, TheBoxIsCentredAndKeptInsideTheClientArea) {
  MakeScreen(1, Ramp().data());
  const Point extent = Extent("Paused");
  struct Case {
    uint32_t flags;
    int32_t x, y;
    Rect box;
  };
  const Case cases[] = {
      {1 | 2, 320, 240, {320 - extent.x / 2 - 2, 240 - extent.y / 2 - 2, 320 - extent.x / 2 + extent.x,
                         240 - extent.y / 2 + extent.y}},
      {0, 638, 478, {639 - extent.x - 4, 479 - extent.y - 4, 639, 479}},
      {0, -30, -30, {0, 0, extent.x + 4, extent.y + 4}},
  };
  for (const Case& c : cases) {
    Rect box;
    window->DrawText("Paused", c.flags, c.x, c.y, &box.left, &box.top, &box.right, &box.bottom);
    EXPECT_EQ(box, c.box) << c.x << ", " << c.y;
  }
}

}  // namespace
