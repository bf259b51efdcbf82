/*
 * Implements the canvas's drawing on a width-by-height vector of palette indexes stored row by
 * row. Set is the only place a pixel is written, and it drops any coordinate outside the image.
 * All the other drawing calls go through Set or Fill, so a shape may run past the edges. The round
 * shapes test the centre of every pixel in the image against a distance. The text calls look
 * letters up in built-in bitmaps, where '#' marks an inked pixel.
 */
#include "imagefiles/PixelCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int32_t kSmallWidth = 3;
constexpr int32_t kSmallHeight = 5;
constexpr int32_t kLargeWidth = 5;
constexpr int32_t kLargeHeight = 7;

struct SmallGlyph {
  char character;
  std::array<const char*, kSmallHeight> rows;
};

// Each letter is five strings of three characters, top row first.
constexpr SmallGlyph kSmallGlyphs[] = {
    {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"##.", "..#", ".#.", "#..", "###"}}, {'3', {"##.", "..#", ".#.", "..#", "##."}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'5', {"###", "#..", "##.", "..#", "##."}},
    {'6', {".##", "#..", "###", "#.#", "###"}}, {'7', {"###", "..#", ".#.", ".#.", ".#."}},
    {'8', {"###", "#.#", "###", "#.#", "###"}}, {'9', {"###", "#.#", "###", "..#", "##."}},
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}}, {'C', {".##", "#..", "#..", "#..", ".##"}},
    {'D', {"##.", "#.#", "#.#", "#.#", "##."}}, {'E', {"###", "#..", "##.", "#..", "###"}},
    {'F', {"###", "#..", "##.", "#..", "#.."}}, {'G', {".##", "#..", "#.#", "#.#", ".##"}},
    {'H', {"#.#", "#.#", "###", "#.#", "#.#"}}, {'I', {"###", ".#.", ".#.", ".#.", "###"}},
    {'K', {"#.#", "##.", "#..", "##.", "#.#"}}, {'L', {"#..", "#..", "#..", "#..", "###"}},
    {'M', {"#.#", "###", "###", "#.#", "#.#"}}, {'N', {"##.", "#.#", "#.#", "#.#", "#.#"}},
    {'O', {".#.", "#.#", "#.#", "#.#", ".#."}}, {'P', {"##.", "#.#", "##.", "#..", "#.."}},
    {'R', {"##.", "#.#", "##.", "#.#", "#.#"}}, {'S', {".##", "#..", ".#.", "..#", "##."}},
    {'T', {"###", ".#.", ".#.", ".#.", ".#."}}, {'U', {"#.#", "#.#", "#.#", "#.#", "###"}},
    {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}}, {'W', {"#.#", "#.#", "###", "###", "#.#"}},
    {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}}, {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}},
    {'$', {".##", "##.", ".#.", ".##", "##."}}, {' ', {"...", "...", "...", "...", "..."}},
};

// Indexed by the digit itself; each digit is seven rows of five characters.
constexpr std::array<std::array<const char*, kLargeHeight>, 10> kLargeDigits{{
    {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."},
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},
    {"####.", "....#", "....#", ".###.", "....#", "....#", "####."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."},
}};

// A linear search where the first match wins; null means the character has no letter.
const SmallGlyph* FindSmallGlyph(char c) {
  for (const SmallGlyph& glyph : kSmallGlyphs) {
    if (glyph.character == c) return &glyph;
  }
  return nullptr;
}

}  // namespace

// All width * height bytes start as the background. The product is taken in size_t rather than
// int32_t.
PixelCanvas::PixelCanvas(int32_t width, int32_t height, uint8_t background)
    : mImage{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height), background)} {}

void PixelCanvas::Set(int32_t x, int32_t y, uint8_t colour) {
  if (x < 0 || y < 0 || x >= mImage.width || y >= mImage.height) return;
  // Row-major order: pixel (x, y) lives at y * width + x, so (3, 2) on a 10-wide image is index
  // 23.
  mImage.pixels[static_cast<size_t>(y) * static_cast<size_t>(mImage.width) + static_cast<size_t>(x)] = colour;
}

// The rectangle is half-open. An empty or inverted rectangle draws nothing, because the loops
// never run.
void PixelCanvas::Fill(int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t colour) {
  for (int32_t y = top; y < bottom; ++y) {
    for (int32_t x = left; x < right; ++x) Set(x, y, colour);
  }
}

void PixelCanvas::SunkFrame(int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t dark, uint8_t light) {
  // The frame lies one pixel outside the rectangle. The dark top row runs from left - 1 to right,
  // so it takes both top corners. The light bottom row starts at left and takes only the
  // bottom-right corner, which leaves the bottom-left corner pixel untouched.
  Fill(left - 1, top - 1, right + 1, top, dark);
  Fill(left - 1, top, left, bottom, dark);
  Fill(left, bottom, right + 1, bottom + 1, light);
  Fill(right, top, right + 1, bottom, light);
}

// An integer Bresenham line for any direction, drawing both ends. error holds dx + dy, with dy
// kept negative, and twice the error decides whether a step moves x, y or both. For example, (0,
// 0) to (2, 1) starts with error 1 and sets (0, 0), then (1, 1), then (2, 1).
void PixelCanvas::Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t colour) {
  const int32_t dx = std::abs(x1 - x0);
  const int32_t dy = -std::abs(y1 - y0);
  const int32_t sx = x0 < x1 ? 1 : -1;
  const int32_t sy = y0 < y1 ? 1 : -1;
  int32_t error = dx + dy;
  for (;;) {
    Set(x0, y0, colour);
    if (x0 == x1 && y0 == y1) return;
    const int32_t twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x0 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

// An inner radius of -1 makes the `d > inner` test always pass, since a distance is never
// negative, so every pixel centre within the radius is drawn.
void PixelCanvas::Disc(double centreX, double centreY, double radius, uint8_t colour) { Ring(centreX, centreY, -1.0, radius, colour); }

void PixelCanvas::Ring(double centreX, double centreY, double inner, double outer, uint8_t colour) {
  for (int32_t y = 0; y < mImage.height; ++y) {
    for (int32_t x = 0; x < mImage.width; ++x) {
      // Distances are measured to pixel centres, so a centre given as (2.5, 2.5) falls exactly on
      // pixel (2, 2). The band leaves out its inner radius and includes its outer one.
      const double d = std::hypot(x + 0.5 - centreX, y + 0.5 - centreY);
      if (d > inner && d <= outer) Set(x, y, colour);
    }
  }
}

void PixelCanvas::Ellipse(double centreX, double centreY, double radiusX, double radiusY, double thickness,
                          uint8_t colour) {
  for (int32_t y = 0; y < mImage.height; ++y) {
    for (int32_t x = 0; x < mImage.width; ++x) {
      // u and v scale the offset so the ellipse's edge is at d = 1. For radii 70 and 34 with
      // thickness 5, pixels with d from about 0.853 to 1 are drawn.
      const double u = (x + 0.5 - centreX) / radiusX;
      const double v = (y + 0.5 - centreY) / radiusY;
      const double d = std::sqrt(u * u + v * v);
      // The band's width in pixels, measured along the smaller radius.
      if (d <= 1.0 && d > 1.0 - thickness / std::min(radiusX, radiusY)) Set(x, y, colour);
    }
  }
}

void PixelCanvas::Spoke(double centreX, double centreY, double degrees, double from, double to, uint8_t colour) {
  // Screen y grows downward, so the sine is subtracted to turn angles counter-clockwise; 90
  // degrees points straight up. Both ends are rounded to whole pixels and joined with Line.
  const double radians = degrees * kPi / 180.0;
  const double c = std::cos(radians);
  const double s = std::sin(radians);
  Line(static_cast<int32_t>(std::lround(centreX + c * from)), static_cast<int32_t>(std::lround(centreY - s * from)),
       static_cast<int32_t>(std::lround(centreX + c * to)), static_cast<int32_t>(std::lround(centreY - s * to)), colour);
}

int32_t PixelCanvas::SmallTextWidth(std::string_view text) {
  if (text.empty()) return 0;
  // Each letter takes its three columns plus a one-column gap, less the trailing gap, so "MAP" is
  // 3 * 4 - 1 = 11 pixels. Empty text gives 0 rather than -1.
  return static_cast<int32_t>(text.size()) * (kSmallWidth + 1) - 1;
}

void PixelCanvas::SmallText(int32_t x, int32_t y, std::string_view text, uint8_t colour) {
  for (char c : text) {
    if (const SmallGlyph* glyph = FindSmallGlyph(c)) {
      for (int32_t row = 0; row < kSmallHeight; ++row) {
        for (int32_t column = 0; column < kSmallWidth; ++column) {
          if (glyph->rows[static_cast<size_t>(row)][column] == '#') Set(x + column, y + row, colour);
        }
      }
    }
    // The pen moves on even for a character with no letter, so such a character leaves a
    // letter-wide blank.
    x += kSmallWidth + 1;
  }
}

void PixelCanvas::SmallTextCentred(int32_t centreX, int32_t y, std::string_view text, uint8_t colour) {
  // Halving rounds down, so for an odd width the extra pixel falls on the right; "MAP" centred on
  // 20 starts at 20 - 5 = 15.
  SmallText(centreX - SmallTextWidth(text) / 2, y, text, colour);
}

void PixelCanvas::LargeDigit(int32_t x, int32_t y, int32_t digit, uint8_t colour) {
  // A value outside 0 to 9 draws nothing.
  if (digit < 0 || digit > 9) return;
  const auto& rows = kLargeDigits[static_cast<size_t>(digit)];
  for (int32_t row = 0; row < kLargeHeight; ++row) {
    for (int32_t column = 0; column < kLargeWidth; ++column) {
      if (rows[static_cast<size_t>(row)][column] == '#') Set(x + column, y + row, colour);
    }
  }
}
