/*
 * Paints one 60 x 60 rounded panel pixel by pixel, using each pixel's signed distance to the
 * outline. Pixels outside stay transparent, the outermost band gets the rim colour, the next band
 * the inner rim, and everything else the fill.
 */
#include "imagefiles/PopupMenuImages.h"

#include <cmath>

#include "imagefiles/ControlStrip.h"
#include "imagefiles/PixelCanvas.h"

namespace {

constexpr int32_t kSide = 60;
constexpr double kCornerRadius = 5.0;
constexpr uint8_t kFill = 81;
constexpr uint8_t kRim = 89;
constexpr uint8_t kInnerRim = 84;

// Distance of the pixel's centre outside the rounded rectangle inset by `inset`; 0 or less
// inside.
double OutsideBy(int32_t x, int32_t y, double inset) {
  // low and high bound the centres of the corner circles; along an axis where the pixel lies
  // between them, its offset is zero. For example, pixel (0, 30) with inset 0 gives dx = 4.5 and a
  // result of -0.5, so it is inside. With inset 1 it gives 0.5, so it belongs to the rim.
  const double low = inset + kCornerRadius;
  const double high = kSide - inset - kCornerRadius;
  const double px = x + 0.5;
  const double py = y + 0.5;
  const double dx = px < low ? low - px : px > high ? px - high : 0.0;
  const double dy = py < low ? low - py : py > high ? py - high : 0.0;
  return std::sqrt(dx * dx + dy * dy) - kCornerRadius;
}

}  // namespace

ControlImage MenuTilesImage() {
  PixelCanvas canvas(kSide, kSide, kControlTransparentIndex);
  for (int32_t y = 0; y < kSide; ++y) {
    for (int32_t x = 0; x < kSide; ++x) {
      if (OutsideBy(x, y, 0.0) > 0.0) continue;
      const bool rim = OutsideBy(x, y, 1.0) > 0.0;
      const bool innerRim = OutsideBy(x, y, 2.0) > 0.0;
      canvas.Set(x, y, rim ? kRim : innerRim ? kInnerRim : kFill);
    }
  }
  return canvas.Image();
}
