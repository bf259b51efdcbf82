#include "imagefiles/MenuImages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "imagefiles/ControlStrip.h"

namespace {

constexpr uint8_t kClear = kControlTransparentIndex;
constexpr uint8_t kNearBlack = 33;
constexpr uint8_t kBlue = 80;    // blue ramp, 16 shades
constexpr uint8_t kYellow = 64;  // yellow ramp
constexpr uint8_t kBrown = 112;
constexpr uint8_t kOrange = 128;
constexpr uint8_t kTeal = 176;
constexpr uint8_t kGrey = 48;
constexpr uint8_t kRed = 96;

// Pixels of one picture, drawn with a few clipped primitives.
class Canvas {
public:
  Canvas(int32_t width, int32_t height, uint8_t fill)
      : mWidth(width), mHeight(height), mPixels(static_cast<size_t>(width * height), fill) {}

  void Set(int32_t x, int32_t y, uint8_t colour) {
    if (x >= 0 && y >= 0 && x < mWidth && y < mHeight) mPixels[static_cast<size_t>(y * mWidth + x)] = colour;
  }
  void Fill(int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t colour) {
    for (int32_t y = top; y < bottom; ++y)
      for (int32_t x = left; x < right; ++x) Set(x, y, colour);
  }
  // A frame `width` pixels thick inside the rectangle, light above and left.
  void Bevel(int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t light, uint8_t dark, int32_t width) {
    for (int32_t i = 0; i < width; ++i) {
      Fill(left + i, top + i, right - i, top + i + 1, light);
      Fill(left + i, top + i, left + i + 1, bottom - i, light);
      Fill(left + i, bottom - i - 1, right - i, bottom - i, dark);
      Fill(right - i - 1, top + i, right - i, bottom - i, dark);
    }
  }
  // A well: its area filled and a sunk edge just outside it.
  void Well(int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t fill, const StripColours& edge) {
    Bevel(left - 2, top - 2, right + 2, bottom + 2, edge.dark, edge.light, 2);
    Fill(left, top, right, bottom, fill);
  }
  void Disc(double cx, double cy, double radius, uint8_t colour) {
    for (int32_t y = static_cast<int32_t>(cy - radius); y <= static_cast<int32_t>(cy + radius) + 1; ++y)
      for (int32_t x = static_cast<int32_t>(cx - radius); x <= static_cast<int32_t>(cx + radius) + 1; ++x) {
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        if (dx * dx + dy * dy <= radius * radius) Set(x, y, colour);
      }
  }
  // Rows from top to bottom shaded through `count` entries of a ramp.
  void Shade(int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t first, int32_t count) {
    for (int32_t y = top; y < bottom; ++y) {
      const int32_t step = (y - top) * count / std::max(1, bottom - top);
      Fill(left, y, right, y + 1, static_cast<uint8_t>(first + step));
    }
  }
  // Opens the four corners to the transparent index, rounded to the radius.
  void RoundCorners(int32_t radius) {
    for (int32_t y = 0; y < radius; ++y)
      for (int32_t x = 0; x < radius; ++x) {
        const double dx = radius - x - 0.5, dy = radius - y - 0.5;
        if (dx * dx + dy * dy <= radius * radius) continue;
        Set(x, y, kClear);
        Set(mWidth - 1 - x, y, kClear);
        Set(x, mHeight - 1 - y, kClear);
        Set(mWidth - 1 - x, mHeight - 1 - y, kClear);
      }
  }
  ControlImage Image() && { return {mWidth, mHeight, std::move(mPixels)}; }

private:
  int32_t mWidth;
  int32_t mHeight;
  std::vector<uint8_t> mPixels;
};

constexpr StripColours kPanelBody{kBlue + 4, kBlue + 8, kBlue + 1};
constexpr StripColours kWellEdge{kBlue + 2, kBlue + 7, kNearBlack};

// A 5 x 7 letter, each row's five bits from the left.
using Glyph = std::array<uint8_t, 7>;
constexpr std::array<std::pair<char, Glyph>, 9> kLetters = {{
    {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'I', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x1F}},
    {'N', {0x11, 0x19, 0x15, 0x13, 0x11, 0x11, 0x11}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
}};

void DrawLetter(Canvas& canvas, char letter, int32_t left, int32_t top, int32_t scale, uint8_t colour) {
  for (const auto& [name, rows] : kLetters) {
    if (name != letter) continue;
    for (int32_t row = 0; row < 7; ++row)
      for (int32_t column = 0; column < 5; ++column)
        if (rows[static_cast<size_t>(row)] & (0x10 >> column))
          canvas.Fill(left + column * scale, top + row * scale, left + (column + 1) * scale, top + (row + 1) * scale,
                      colour);
  }
}

// Whether (x, y) lies inside a five-pointed star of outer radius r centred at the origin,
// one point up: the even-odd test over its ten corners.
bool InStar(double x, double y, double r) {
  std::array<std::pair<double, double>, 10> corners;
  for (size_t i = 0; i < corners.size(); ++i) {
    const double angle = M_PI * static_cast<double>(i) / 5.0;
    const double radius = i % 2 == 0 ? r : r * 0.42;
    corners[i] = {radius * std::sin(angle), -radius * std::cos(angle)};
  }
  bool inside = false;
  for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const auto [xi, yi] = corners[i];
    const auto [xj, yj] = corners[j];
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

// One item's icon in its band: a badge with the item's sign on it.
void DrawIcon(Canvas& canvas, int32_t item, int32_t left, int32_t top, int32_t width, int32_t height, bool lit) {
  const double cx = left + width / 2.0, cy = top + height / 2.0;
  const double r = std::min(width, height) / 2.0 - 4.0;
  const uint8_t badge = lit ? kYellow + 10 : kTeal + 4;
  const uint8_t rim = lit ? kYellow + 15 : kTeal + 8;
  const uint8_t sign = lit ? kRed + 4 : kNearBlack + 2;
  canvas.Disc(cx, cy, r + 2, rim);
  canvas.Disc(cx, cy, r, badge);
  const double s = r * 0.6;
  for (int32_t y = top; y < top + height; ++y)
    for (int32_t x = left; x < left + width; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      bool on = false;
      switch (item) {
        case 0: on = InStar(dx, dy, s * 1.2); break;
        case 1:
        case 3:  // a folder, the career's with a star-coloured tab
          on = (std::abs(dx) <= s && dy >= -s * 0.5 && dy <= s * 0.7) || (dx >= -s && dx <= 0 && dy >= -s * 0.8 && dy < -s * 0.5);
          break;
        case 2: on = (std::abs(dx) <= s * 0.22 && std::abs(dy) <= s) || (std::abs(dy) <= s * 0.22 && std::abs(dx) <= s); break;
        default: on = std::abs(std::abs(dx) - std::abs(dy)) <= s * 0.3 && std::abs(dx) <= s; break;
      }
      if (on) canvas.Set(x, y, sign);
    }
}

// Five bands of rows, given by their starts and the last band's end.
ControlImage IconColumns(int32_t columnWidth, const std::array<int32_t, 6>& bands, bool lamps) {
  Canvas canvas(2 * columnWidth, bands[5], kBlue + 2);
  for (int32_t item = 0; item < 5; ++item) {
    const int32_t top = bands[static_cast<size_t>(item)], bottom = bands[static_cast<size_t>(item) + 1];
    for (int32_t column = 0; column < 2; ++column) {
      const bool lit = column == 1;
      const int32_t left = column * columnWidth;
      if (lamps) {
        const double cx = left + columnWidth / 2.0, cy = (top + bottom) / 2.0;
        if (lit) canvas.Disc(cx, cy, 13, kYellow + 6);
        canvas.Disc(cx, cy, 9, lit ? kYellow + 15 : kRed + 2);
        canvas.Disc(cx - 3, cy - 3, 3, lit ? 255 : kRed + 6);
      } else {
        DrawIcon(canvas, item, left, top, columnWidth, bottom - top, lit);
      }
    }
  }
  return std::move(canvas).Image();
}

// A small helicopter seen from the side, facing left, its body centred at (cx, cy).
void DrawHelicopter(Canvas& canvas, double cx, double cy, double size, uint8_t body, uint8_t dark) {
  for (int32_t y = static_cast<int32_t>(cy - size); y <= cy + size; ++y)
    for (int32_t x = static_cast<int32_t>(cx - 2 * size); x <= cx + 3 * size; ++x) {
      const double dx = (x + 0.5 - cx) / size, dy = (y + 0.5 - cy) / size;
      if (dx * dx / 1.4 + dy * dy / 0.36 <= 1.0) canvas.Set(x, y, dx < -0.6 && dy < 0 ? dark : body);
      if (dx > 0.8 && dx < 2.8 && std::abs(dy + 0.15 - (dx - 0.8) * 0.08) < 0.12) canvas.Set(x, y, body);
    }
  canvas.Fill(static_cast<int32_t>(cx - 2.2 * size), static_cast<int32_t>(cy - 0.9 * size),
              static_cast<int32_t>(cx + 2.2 * size), static_cast<int32_t>(cy - 0.9 * size) + 2, dark);
  canvas.Fill(static_cast<int32_t>(cx - 1), static_cast<int32_t>(cy - 0.9 * size), static_cast<int32_t>(cx + 1),
              static_cast<int32_t>(cy - 0.5 * size), dark);
  canvas.Fill(static_cast<int32_t>(cx - 0.8 * size), static_cast<int32_t>(cy + 0.75 * size),
              static_cast<int32_t>(cx + 0.9 * size), static_cast<int32_t>(cy + 0.75 * size) + 2, dark);
}

}  // namespace

ControlImage MainMenuImage() {
  Canvas canvas(424, 387, kPanelBody.face);
  canvas.Bevel(0, 0, 424, 387, kPanelBody.light, kPanelBody.dark, 3);
  // The items' well is near black: the items' teal reads on it at 4.7 to 1 (4.5 on navy).
  canvas.Well(100, 24, 330, 362, kNearBlack, kWellEdge);
  canvas.Well(334, 32, 394, 344, kBlue + 2, kWellEdge);
  canvas.Well(33, 35, 72, 332, kBlue + 2, kWellEdge);
  canvas.RoundCorners(18);
  return std::move(canvas).Image();
}

ControlImage GameNameImage() {
  Canvas canvas(351, 29, kClear);
  const char* name = "HALVORINE";
  constexpr int32_t kScale = 3, kAdvance = 8 * kScale;
  const int32_t left = (351 - (9 * kAdvance - 3 * kScale)) / 2;
  for (int32_t i = 0; i < 9; ++i) DrawLetter(canvas, name[i], left + i * kAdvance + 2, 5, kScale, kNearBlack);
  for (int32_t i = 0; i < 9; ++i) DrawLetter(canvas, name[i], left + i * kAdvance, 3, kScale, kYellow + 12);
  return std::move(canvas).Image();
}

ControlImage MainMenuCornerImage() {
  Canvas canvas(213, 165, kClear);
  constexpr std::array<std::array<int32_t, 3>, 7> kRoofs = {
      {{0, 40, 95}, {34, 70, 60}, {62, 96, 110}, {92, 130, 80}, {126, 150, 125}, {148, 184, 70}, {180, 213, 100}}};
  for (const auto& [left, right, top] : kRoofs) {
    canvas.Fill(left, top, right, 165, kGrey + 3);
    canvas.Bevel(left, top, right, 165, kGrey + 6, kGrey + 1, 1);
    for (int32_t y = top + 8; y < 160; y += 12)
      for (int32_t x = left + 5; x < right - 5; x += 9) canvas.Fill(x, y, x + 4, y + 6, kYellow + 9);
  }
  DrawHelicopter(canvas, 90, 38, 14, kRed + 8, kNearBlack);
  return std::move(canvas).Image();
}

ControlImage MainMenuRightIcons() { return IconColumns(60, {0, 56, 120, 184, 248, 312}, false); }

ControlImage MainMenuLeftIcons() { return IconColumns(39, {0, 65, 129, 192, 254, 297}, true); }

ControlImage PlayMenuImage() {
  Canvas canvas(320, 400, kPanelBody.face);
  canvas.Bevel(0, 0, 320, 400, kPanelBody.light, kPanelBody.dark, 3);
  canvas.Well(92, 40, 300, 386, kNearBlack, kWellEdge);
  // The rail's well: the rail stands with its first tick at the first item's middle.
  canvas.Well(30, 50, 70, 386, kBlue + 1, kWellEdge);
  canvas.RoundCorners(16);
  return std::move(canvas).Image();
}

ControlImage PlayMenuRail() {
  Canvas canvas(40, 330, kBlue + 1);
  canvas.Fill(18, 4, 22, 326, kNearBlack);
  canvas.Fill(22, 4, 23, 326, kBlue + 6);
  for (int32_t y = 25; y < 330; y += 40) canvas.Fill(12, y - 1, 28, y + 1, kBlue + 8);
  return std::move(canvas).Image();
}

ControlImage PlayMenuMarker() {
  Canvas canvas(40, 30, kClear);
  for (int32_t y = 0; y < 30; ++y) {
    const int32_t half = 14 - std::abs(y - 15);
    if (half > 0) canvas.Fill(8, y, 8 + 2 * half, y + 1, y < 15 ? kYellow + 14 : kYellow + 9);
  }
  return std::move(canvas).Image();
}

ControlImage CareerImage() {
  Canvas canvas(640, 480, kBrown);
  canvas.Shade(0, 0, 640, 480, kBrown + 2, 6);
  canvas.Bevel(0, 0, 640, 480, kBrown + 9, kBrown, 3);
  constexpr std::array<std::array<int32_t, 4>, 3> kSlots = {{{77, 71, 277, 179}, {339, 71, 539, 179}, {77, 249, 277, 357}}};
  for (const auto& [l, t, r, b] : kSlots) canvas.Well(l, t, r, b, kNearBlack, {kBrown + 3, kBrown + 10, kNearBlack});
  // The texts' well holds both text windows (334, 236 to 534, 290) and the backdrop the
  // screen restores from the frames picture (332, 238 to 528, 296) inside its edges.
  canvas.Well(330, 234, 536, 298, kNearBlack + 1, {kBrown + 3, kBrown + 10, kNearBlack});
  return std::move(canvas).Image();
}

ControlImage CareerFramesImage() {
  Canvas canvas(556, 742, kClear);
  // Each slot's frame around its preview, lit (orange and gold) above and plain (brown)
  // 360 rows lower.
  constexpr std::array<std::array<int32_t, 4>, 3> kFrames = {{{54, 51, 305, 216}, {312, 51, 556, 216}, {54, 217, 305, 382}}};
  constexpr std::array<std::array<int32_t, 4>, 3> kHoles = {{{77, 69, 276, 180}, {339, 69, 537, 180}, {77, 248, 276, 359}}};
  for (size_t slot = 0; slot < kFrames.size(); ++slot) {
    for (int32_t shift : {0, 360}) {
      const bool lit = shift == 0;
      const auto& [l, t, r, b] = kFrames[slot];
      const auto& [hl, ht, hr, hb] = kHoles[slot];
      canvas.Fill(l, t + shift, r, b + shift, lit ? kOrange + 9 : kBrown + 5);
      canvas.Bevel(l, t + shift, r, b + shift, lit ? kYellow + 14 : kBrown + 9, lit ? kOrange + 3 : kBrown + 1, 3);
      canvas.Bevel(hl - 3, ht - 3 + shift, hr + 3, hb + 3 + shift, lit ? kOrange + 3 : kBrown + 1,
                   lit ? kYellow + 14 : kBrown + 9, 3);
      canvas.Fill(hl, ht + shift, hr, hb + shift, kClear);
    }
  }
  // The text backdrop: the inside of the texts' well of "career.bmp", so that the part the
  // screen restores (332, 238 to 528, 296) leaves no notch at its corner.
  canvas.Fill(332, 236, 534, 296, kNearBlack + 1);
  return std::move(canvas).Image();
}

ControlImage CareerButtonImage() {
  // A dark face, on which the orange and gold captions read.
  const StripColours raised{kBrown + 1, kBrown + 5, kNearBlack};
  const StripColours greyed{kBrown + 6, kBrown + 9, kBrown + 2};
  return {3 * 80, 32, DrawControlStrip(80, 32, ControlShape::kBox, {{greyed}, {raised}, {raised, true}})};
}
