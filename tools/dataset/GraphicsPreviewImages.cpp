/*
 * Draws the graphics options' preview pictures as palette indices in ControlImage buffers, stored
 * row by row with width × height pixels. Blank makes a buffer filled with one index, and At
 * addresses one pixel of it. The sky, ground and building functions paint pixel by pixel. For low
 * detail, Coarsen then copies each 2 × 2 block's top-left pixel over the other three. The cloud
 * test repeats each ellipse one period to either side, so the sky's right half repeats its left.
 */
#include "dataset/GraphicsPreviewImages.h"

#include <cstddef>

#include "imagefiles/ControlStrip.h"

namespace {

// The period is half the sky's width, so the cloud pattern appears twice across the strip.
constexpr int32_t kSkyWidth = 400, kSkyHeight = 66, kSkyPeriod = 200;
constexpr int32_t kGroundWidth = 200, kGroundHeight = 60;
constexpr int32_t kBuildingWidth = 60, kBuildingHeight = 72;
// Ramps of 16 shades, dark to light.
constexpr uint8_t kGreyRamp = 48, kBlueRamp = 80, kBrownRamp = 112, kGreenRamp = 144, kSandRamp = 192;
constexpr uint8_t kWhite = 255;

ControlImage Blank(int32_t width, int32_t height, uint8_t fill) {
  // The size is computed in size_t, not int32_t.
  return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height), fill)};
}

uint8_t& At(ControlImage& image, int32_t x, int32_t y) {
  // The row-major index is y × width + x, with no bounds check, so callers keep x and y inside the
  // image.
  return image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)];
}

// Low detail: each 2 x 2 block takes its top left pixel.
void Coarsen(ControlImage& image) {
  for (int32_t y = 0; y < image.height; ++y)
    for (int32_t x = 0; x < image.width; ++x) At(image, x, y) = At(image, x & ~1, y & ~1);
}

// A cloud of three overlapping ellipses centred at (cx, cy), drawn wrapped round the period.
bool InCloud(int32_t x, int32_t y, int32_t cx, int32_t cy) {
  // Each row holds a horizontal offset from the centre, a vertical offset and a radius.
  const int32_t offsets[3][3] = {{-14, 2, 14}, {0, -4, 18}, {16, 3, 12}};  // dx, dy, radius
  for (const auto& part : offsets) {
    // wrap takes -200, 0 and 200, so a cloud near either end of the period also shows at the other
    // end.
    for (int32_t wrap = -kSkyPeriod; wrap <= kSkyPeriod; wrap += kSkyPeriod) {
      // Dividing dx by 1.6 makes each circle an ellipse 1.6 times wider than it is tall: radius 14
      // reaches 22.4 columns either side.
      const double dx = (x - (cx + part[0] + wrap)) / 1.6, dy = y - (cy + part[1]);
      if (dx * dx + dy * dy <= part[2] * part[2]) return true;
    }
  }
  return false;
}

}  // namespace

ControlImage PreviewSkyImage(bool clouds) {
  ControlImage sky = Blank(kSkyWidth, kSkyHeight, static_cast<uint8_t>(kGreyRamp + 9));
  if (!clouds) return sky;
  const int32_t cloudCentres[3][2] = {{30, 22}, {105, 40}, {165, 16}};
  for (int32_t y = 0; y < kSkyHeight; ++y) {
    for (int32_t x = 0; x < kSkyWidth; ++x) {
      // y × 7 / 66 runs from 0 on row 0 to 6 on row 65, so the sky goes from ramp shade 8 to shade
      // 14, lightening downwards.
      uint8_t colour = static_cast<uint8_t>(kBlueRamp + 8 + y * 7 / kSkyHeight);
      for (const auto& centre : cloudCentres)
        if (InCloud(x % kSkyPeriod, y, centre[0], centre[1])) colour = kWhite;
      At(sky, x, y) = colour;
    }
  }
  return sky;
}

ControlImage PreviewGroundImage(bool high, bool textured) {
  ControlImage ground = Blank(kGroundWidth, kGroundHeight, static_cast<uint8_t>(kGreenRamp + 7));
  if (textured) {
    for (int32_t y = 0; y < kGroundHeight; ++y) {
      for (int32_t x = 0; x < kGroundWidth; ++x) {
        // The grain is a fixed pattern from 0 to 5, with no random numbers, so the grass shades
        // run from 4 to 9.
        const int32_t grain = (x * 7 + y * 13 + (x * y) % 5) % 6;
        const bool road = y >= 38 && y < 48;
        // On row 43, x % 16 < 8 adds 8 shades, which gives 8-pixel light dashes every 16 columns
        // along the road band of rows 38–47.
        At(ground, x, y) = road ? static_cast<uint8_t>(kGreyRamp + 5 + (x % 16 < 8 && y == 43 ? 8 : 0))
                                : static_cast<uint8_t>(kGreenRamp + 4 + grain);
      }
    }
  }
  if (!high) Coarsen(ground);
  return ground;
}

ControlImage PreviewBuildingImage(bool high, bool textured) {
  // The body covers columns 6–53 and rows 8–71, leaving a transparent margin of 6 columns at each
  // side and 8 rows on top.
  ControlImage building = Blank(kBuildingWidth, kBuildingHeight, kControlTransparentIndex);
  for (int32_t y = 8; y < kBuildingHeight; ++y) {
    for (int32_t x = 6; x < kBuildingWidth - 6; ++x) {
      uint8_t colour = static_cast<uint8_t>(kSandRamp + 9);
      // Later tests override earlier ones: the roof's edge covers the shaded side, and a window
      // covers both.
      if (x >= kBuildingWidth - 16) colour = static_cast<uint8_t>(kSandRamp + 5);  // the shaded side
      if (y < 12) colour = static_cast<uint8_t>(kBrownRamp + 6);  // the roof's edge
      // Windows are 4 × 5 pixels: columns 10–13, 18–21 … 42–45, and rows 16–20, 26–30 … 66–70; x
      // >= 10 keeps (x - 10) from going negative.
      const bool window = textured && y >= 16 && (y - 16) % 10 < 5 && (x - 10) % 8 < 4 && x >= 10 && x < kBuildingWidth - 10;
      if (window) colour = static_cast<uint8_t>(kBlueRamp + 4);
      At(building, x, y) = colour;
    }
  }
  // The body starts on even columns and rows and ends on odd ones, so the 2 × 2 blocks line up
  // with its edges and coarsening moves no outline.
  if (!high) Coarsen(building);
  return building;
}
