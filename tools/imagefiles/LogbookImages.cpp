#include "imagefiles/LogbookImages.h"

#include <array>
#include <string_view>

#include "imagefiles/ControlStrip.h"
#include "imagefiles/PixelCanvas.h"
#include "imagefiles/ScrollImages.h"

namespace {

constexpr int32_t kScreenWidth = 640;
constexpr int32_t kScreenHeight = 480;

// Palette ramps of the data set, 16 shades each from dark to light.
constexpr uint8_t kCream = 16;
constexpr uint8_t kNearBlack = 32;
constexpr uint8_t kBlue = 80;
constexpr uint8_t kRed = 96;
constexpr uint8_t kGreen = 144;
constexpr uint8_t kSand = 192;

// The ledger page under the list, and the rules every list line sits on.
constexpr int32_t kPageLeft = 66;
constexpr int32_t kPageTop = 80;
constexpr int32_t kPageRight = 592;
constexpr int32_t kPageBottom = 370;
constexpr int32_t kStripWidth = 24;
// The list's lines are 18 rows high and start 4 rows below the page's top.
constexpr int32_t kRuleSpacing = 18;
constexpr int32_t kFirstRule = 4 + kRuleSpacing - 1;
// The rail under the three buttons (120 x 40 at x 80, 280 and 480 from y 380): 24 columns
// beyond the outer buttons on each side, 6 rows above and 8 below them.
constexpr int32_t kRailLeft = 56;
constexpr int32_t kRailTop = 374;
constexpr int32_t kRailRight = 624;
constexpr int32_t kRailBottom = 428;

// A frame `width` pixels thick inside the rectangle, light above and left.
void Bevel(PixelCanvas& canvas, int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t light, uint8_t dark,
           int32_t width) {
  for (int32_t i = 0; i < width; ++i) {
    canvas.Fill(left + i, top + i, right - i, top + i + 1, light);
    canvas.Fill(left + i, top + i, left + i + 1, bottom - i, light);
    canvas.Fill(left + i, bottom - i - 1, right - i, bottom - i, dark);
    canvas.Fill(right - i - 1, top + i, right - i, bottom - i, dark);
  }
}

// Capitals of the canvas's small letters, each pixel a scale by scale block, centred on x.
void LargeTitle(PixelCanvas& canvas, int32_t centreX, int32_t top, std::string_view text, int32_t scale,
                uint8_t colour) {
  const int32_t width = PixelCanvas::SmallTextWidth(text);
  PixelCanvas letters(width, 5, 0);
  letters.SmallText(0, 0, text, 1);
  const int32_t left = centreX - width * scale / 2;
  const ControlImage& image = letters.Image();
  for (int32_t y = 0; y < image.height; ++y)
    for (int32_t x = 0; x < image.width; ++x)
      if (image.pixels[static_cast<size_t>(y * image.width + x)] == 1)
        canvas.Fill(left + x * scale, top + y * scale, left + (x + 1) * scale, top + (y + 1) * scale, colour);
}

// Wood grain: rows of the ramp's shade broken by darker streaks.
void Grain(PixelCanvas& canvas, uint8_t ramp, int32_t shade) {
  for (int32_t y = 0; y < kScreenHeight; ++y) {
    const int32_t streak = (y * 7 + y / 5 * 3) % 11 == 0 ? -1 : 0;
    canvas.Fill(0, y, kScreenWidth, y + 1, static_cast<uint8_t>(ramp + shade + streak));
  }
}

}  // namespace

ControlImage MissionLogImage() {
  PixelCanvas canvas(kScreenWidth, kScreenHeight, kSand);
  Grain(canvas, kSand, 8);
  Bevel(canvas, 0, 0, kScreenWidth, kScreenHeight, kSand + 12, kSand + 3, 4);
  LargeTitle(canvas, kScreenWidth / 2, 26, "MISSION LOG", 6, kSand + 2);
  canvas.Fill(kPageLeft, kPageTop, kPageRight, kPageBottom, kCream + 14);
  canvas.SunkFrame(kPageLeft, kPageTop, kPageRight, kPageBottom, kSand + 3, kSand + 13);
  canvas.Fill(kRailLeft, kRailTop, kRailRight, kRailBottom, kSand + 5);
  canvas.SunkFrame(kRailLeft, kRailTop, kRailRight, kRailBottom, kSand + 3, kSand + 12);
  return canvas.Image();
}

ControlImage MissionLogStripImage() {
  PixelCanvas canvas(kStripWidth, kPageBottom - kPageTop, kCream + 14);
  for (int32_t y = kFirstRule; y < kPageBottom - kPageTop; y += kRuleSpacing) canvas.Fill(0, y, kStripWidth, y + 1, kBlue + 13);
  return canvas.Image();
}

ControlImage MissionLogScrollImage() {
  return ScrollStripImage({{kSand + 11, kSand + 15, kSand + 4}, kSand + 8, kSand + 4, kSand + 13, kNearBlack + 2});
}

ControlImage MissionLogButtonImage() {
  // The shaded edges light enough under the black captions.
  const StripColours raised{kSand + 12, kSand + 15, kSand + 6};
  const StripColours greyed{kSand + 7, kSand + 10, kSand + 4};
  return {3 * 120, 40, DrawControlStrip(120, 40, ControlShape::kBox, {{greyed}, {raised}, {raised, true}})};
}

ControlImage InventoryFormImage() {
  constexpr std::array<int32_t, 6> kColumns = {171, 297, 322, 348, 376, 404};
  constexpr std::array<int32_t, 11> kRows = {240, 258, 276, 294, 313, 332, 351, 369, 388, 407, 426};
  constexpr std::array<std::array<int32_t, 2>, 5> kLabelPoints = {{{333, 166}, {357, 181}, {382, 196}, {407, 210}, {409, 225}}};
  constexpr int32_t kLastColumnRight = 430;
  constexpr uint8_t kPaper = kCream + 15;
  constexpr uint8_t kRule = kGreen + 4;
  PixelCanvas canvas(kScreenWidth, kScreenHeight, kGreen);
  Grain(canvas, kGreen, 5);
  canvas.Fill(150, 84, 490, 452, kNearBlack + 3);
  canvas.Fill(146, 80, 486, 448, kPaper);
  // The heading band, and the boxes of the two addresses.
  canvas.Fill(156, 96, 476, 98, kRule);
  canvas.Fill(156, 166, 262, 167, kRule);
  canvas.SunkFrame(174, 108, 254, 162, kRule, kRule);
  canvas.SunkFrame(388, 108, 468, 162, kRule, kRule);
  // The slanted guides under the column heads, one from the top of each tick column.
  for (size_t label = 0; label < kLabelPoints.size(); ++label) {
    const int32_t x = kColumns[label + 1] + 10;
    canvas.Line(x, kRows.front(), kLabelPoints[label][0] - 4, kLabelPoints[label][1] + 12, kRule);
  }
  for (int32_t x : kColumns) canvas.Line(x, kRows.front(), x, kRows.back(), kRule);
  canvas.Line(kLastColumnRight, kRows.front(), kLastColumnRight, kRows.back(), kRule);
  for (int32_t y : kRows) canvas.Line(kColumns.front(), y, kLastColumnRight, y, kRule);
  canvas.SmallText(160, 434, "FORM 62 HALVORINE", kGreen + 6);
  canvas.SmallText(158, 226, "HELICOPTER", kRed + 6);
  return canvas.Image();
}

ControlImage InventoryTickImage() {
  PixelCanvas canvas(20, 14, kControlTransparentIndex);
  constexpr uint8_t kInk = kBlue + 3;
  for (int32_t thickness = 0; thickness < 3; ++thickness) {
    canvas.Line(2, 7 + thickness, 7, 11 + thickness, kInk);
    canvas.Line(7, 11 + thickness - 1, 18, 1 + thickness, kInk);
  }
  return canvas.Image();
}
