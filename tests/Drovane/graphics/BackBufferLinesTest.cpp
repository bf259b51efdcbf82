/*
 * Checks line and rectangle drawing on CBackBuffer: Bresenham lines in all eight octants, clipping
 * of thin and thick lines and rectangles at every edge, and pixel lines that leave out whatever
 * falls outside the buffer. Each case starts from a blank buffer drawn in colour 7. It compares a
 * text picture of the pixels, which also fails when any padding byte of a row was written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/DisplayFixture.h"

using platform::Rect;
using CharPicture = std::vector<std::string>;

namespace {

class BackBufferLinesTest : public DisplayFixture {
protected:
  // The buffer as text, '#' for every drawn pixel; fails when a row's padding was written.
  static CharPicture Draw(CBackBuffer& buffer) {
    CharPicture picture;
    const platform::MemorySurface* surface = Surface(buffer);
    for (int32_t y = 0; y < buffer.mHeight; ++y) {
      const uint8_t* row = surface->Pixels() + y * surface->Pitch();
      std::string line;
      for (int32_t x = 0; x < buffer.mWidth; ++x) line += row[x] ? '#' : '.';
      // Bytes between the width and the pitch belong to no pixel, so a non-zero one there means a
      // write ran past its row.
      for (int32_t x = buffer.mWidth; x < surface->Pitch(); ++x) EXPECT_EQ(row[x], 0) << "padding of row " << y;
      picture.push_back(line);
    }
    return picture;
  }

  static CBackBuffer* Blank(int32_t width, int32_t height) {
    auto* buffer = new CBackBuffer(width, height);
    // Clears every pixel to 0, so any non-zero byte afterwards was drawn.
    buffer->FillRect(0, nullptr);
    buffer->mColorIndex = 0x107;  // only the low byte is drawn
    return buffer;
  }
};

}  // namespace

// From the centre of a 9 by 9 buffer toward each octant: the points Bresenham's line takes
// for (4, 4)-(8, 6), mirrored.
TEST_F(BackBufferLinesTest, LinesInEveryOctant) {
  const int32_t base[][2] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}};
  for (int octant = 0; octant < 8; ++octant) {
    // Bit 0 swaps the axes, bit 1 mirrors x and bit 2 mirrors y. Octant 3, for example, turns the
    // end point (4, 2) into dx 2, dy 4 and then into (4 - 2, 4 + 4) = (2, 8).
    const bool swap = octant & 1;
    const int32_t sx = (octant & 2) ? -1 : 1;
    const int32_t sy = (octant & 4) ? -1 : 1;
    auto at = [&](const int32_t* p) {
      const int32_t dx = swap ? p[1] : p[0];
      const int32_t dy = swap ? p[0] : p[1];
      return std::pair<int32_t, int32_t>{4 + sx * dx, 4 + sy * dy};
    };
    CharPicture expected(9, std::string(9, '.'));
    for (const auto& p : base) expected[at(p).second][at(p).first] = '#';
    CBackBuffer* buffer = Blank(9, 9);
    const auto end = at(base[4]);
    EXPECT_EQ(buffer->DrawClippedLine(4, 4, end.first, end.second, 1), 0u);
    EXPECT_EQ(Draw(*buffer), expected) << "octant " << octant;
    // The centre pixel holds 7, the low byte of 0x107.
    EXPECT_EQ(PixelRows(*buffer)[4][4], 7);
    delete buffer;
  }
}

TEST_F(BackBufferLinesTest, ClippedLinesKeepWhatLiesInside) {
  const struct {
    Rect line;
    CharPicture expected;
  } cases[] = {
      {{-10, 1, 16, 1}, {"......", "######", "......", "......"}},
      {{2, -10, 2, 10}, {"..#...", "..#...", "..#...", "..#..."}},
      {{-3, -1, 2, -1}, {"......", "......", "......", "......"}},
      {{6, 0, 9, 3}, {"......", "......", "......", "......"}},
      {{-2, -2, 3, 3}, {"#.....", ".#....", "..#...", "...#.."}},
  };
  // In the 6 by 4 buffer, the third line lies on row -1 and the fourth starts at x 6, one past the
  // last column, so both draw nothing. The diagonal enters at (0, 0) and ends at (3, 3).
  for (const auto& c : cases) {
    CBackBuffer* buffer = Blank(6, 4);
    buffer->DrawClippedLine(c.line.left, c.line.top, c.line.right, c.line.bottom, 1);
    EXPECT_EQ(Draw(*buffer), c.expected);
    delete buffer;
  }
}

TEST_F(BackBufferLinesTest, ThickLinesAreClippedAtEveryEdge) {
  const struct {
    Rect line;
    int32_t thickness;
    CharPicture expected;
  } cases[] = {
      // Down and right into the bottom-right corner, up and left into the top-left one.
      {{3, 2, 5, 4}, 3, {"......", "......", "...###", "...###", "...###"}},
      {{2, 2, 0, 0}, 3, {"###...", "###...", "###...", "......", "......"}},
      {{4, 0, 5, 2}, 2, {"....##", "....##", ".....#", ".....#", "......"}},
      {{1, 4, 0, 3}, 3, {"......", "#.....", "##....", "##....", "##...."}},
      {{-1, 4, 8, 4}, 3, {"......", "......", "......", "......", "######"}},
      {{5, -3, 5, 9}, 4, {".....#", ".....#", ".....#", ".....#", ".....#"}},
  };
  // In the 6 by 5 buffer, thickness that would reach past the right or bottom edge is dropped
  // rather than wrapped into the next row. The thickness-4 line at x 5 keeps a single column.
  for (const auto& c : cases) {
    CBackBuffer* buffer = Blank(6, 5);
    buffer->DrawClippedLine(c.line.left, c.line.top, c.line.right, c.line.bottom, c.thickness);
    EXPECT_EQ(Draw(*buffer), c.expected) << c.line.left << "," << c.line.top << " thickness " << c.thickness;
    delete buffer;
  }
}

TEST_F(BackBufferLinesTest, ThickRectanglesAreClippedAtEveryEdge) {
  CBackBuffer* buffer = Blank(6, 5);
  // The 2-pixel border is two deep on the top and left but only one on the bottom and right, where
  // the rectangle meets the buffer's last row and column.
  buffer->DrawClippedRect({0, 0, 5, 4}, 2);
  EXPECT_EQ(Draw(*buffer), (CharPicture{"######", "######", "##...#", "##...#", "######"}));
  delete buffer;

  buffer = Blank(6, 5);
  buffer->DrawPixelRect({0, 0, 4, 3}, 3);
  EXPECT_EQ(Draw(*buffer), (CharPicture{"######", "######", "######", "######", "#####."}));
  delete buffer;
}

TEST_F(BackBufferLinesTest, PixelLinesLeaveOutWhatIsOutsideTheBuffer) {
  CBackBuffer* buffer = Blank(6, 4);
  buffer->DrawPixelLine(-2, -2, 3, 3, 1);
  buffer->DrawPixelLine(4, 1, 9, 1, 1);
  // Thickness 0 draws nothing: row 3 holds only the end of the diagonal, at x 3. The line from (4,
  // 1) to (9, 1) keeps only x 4 and 5.
  buffer->DrawPixelLine(0, 3, 2, 3, 0);
  EXPECT_EQ(Draw(*buffer), (CharPicture{"#.....", ".#..##", "..#...", "...#.."}));
  delete buffer;
}
