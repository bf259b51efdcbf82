/*
 * Draws ramp-shaded, lit pixels into a PixelCanvas. Each shape call reduces to Mask, which clips
 * to the image and samples the shading at each pixel's centre; Line goes straight to Pixel
 * instead. Pixel turns a level into a shade of the paint's ramp, using grain and an ordered
 * dither. Unless the paint glows, it then maps that shade through the scene's light via a table
 * built on first use. The Shading factories return lambdas that capture their bounds by value.
 */
#include "dataset/ShadedPainter.h"

#include <algorithm>
#include <cmath>

#include "imagefiles/GamePalette.h"
#include "objectsets/Canvas.h"
#include "pel3d/bodies/ColourRamps.h"

namespace {

// The thresholds of a 4 x 4 ordered dither, as fractions of a shade.
constexpr double kDither[4][4] = {
    {0.5 / 16, 8.5 / 16, 2.5 / 16, 10.5 / 16},
    {12.5 / 16, 4.5 / 16, 14.5 / 16, 6.5 / 16},
    {3.5 / 16, 11.5 / 16, 1.5 / 16, 9.5 / 16},
    {15.5 / 16, 7.5 / 16, 13.5 / 16, 5.5 / 16},
};

// Counts the shades from the given index to the end of the ramp that holds it; an index in no ramp
// counts as one shade, so Pixel always paints it as is.
int32_t RampLength(uint8_t ramp) {
  const ColourRamp* found = FindColourRamp(ramp);
  return found ? found->start + found->length - ramp : 1;
}

// The grain at a pixel, -0.5 to 0.5: two octaves of the object sets' texture noise, so it
// reads as a rough surface rather than as single specks.
double Grain(int32_t x, int32_t y) {
  // Fine grain varies per pixel, while the coarse octave below uses cells three columns wide and
  // two rows high through integer division; each maps to 0..1, and the 0.6 and 0.4 weights sum to
  // 1.
  const auto fine = static_cast<double>(Noise(static_cast<uint32_t>(x), static_cast<uint32_t>(y), 11) % 1024) / 1023.0;
  const auto coarse =
      static_cast<double>(Noise(static_cast<uint32_t>(x / 3), static_cast<uint32_t>(y / 2), 29) % 1024) / 1023.0;
  return 0.6 * fine + 0.4 * coarse - 0.5;
}

// Light is applied in steps of a sixteenth, up to this many.
constexpr int32_t kLightSteps = 40;
constexpr int32_t kGreyRamp = 48;

int32_t Distance(const platform::Rgb& a, int32_t red, int32_t green, int32_t blue) {
  const int32_t r = a.red - red, g = a.green - green, b = a.blue - blue;
  return r * r + g * g + b * b;
}

// The entry nearest to the colour in a light of step / 16: from the colour's own ramp, or
// in a dimmer light from the grey one too, since a ramp whose darkest shade is still light
// (the creams) can only darken into the greys.
uint8_t LitColour(uint8_t colour, int32_t step) {
  const ColourRamp* own = FindColourRamp(colour);
  // Full light (step 16) and colours outside every ramp are returned unchanged.
  if (!own || step == 16) return colour;
  const platform::Rgb& given = GamePalette()[colour];
  // Scales the colour to the light and caps it at 255, so steps above 16 brighten without passing
  // a channel's top; step 8 halves each channel.
  const auto scaled = [step](uint8_t value) { return std::min(255, value * step / 16); };
  const int32_t red = scaled(given.red), green = scaled(given.green), blue = scaled(given.blue);
  int32_t best = -1;
  uint8_t lit = colour;
  // The grey ramp joins only when dimming, and strict less-than below keeps the first of equal
  // matches, so the colour's own ramp wins ties.
  for (const ColourRamp* ramp : {own, step < 16 ? FindColourRamp(kGreyRamp) : own}) {
    for (int32_t i = ramp->start; i < ramp->start + ramp->length; ++i) {
      const int32_t distance = Distance(GamePalette()[static_cast<size_t>(i)], red, green, blue);
      if (best < 0 || distance < best) best = distance, lit = static_cast<uint8_t>(i);
    }
  }
  return lit;
}

// LitColour remembered: a picture asks for the same few pairs over and over.
uint8_t LitColourOnce(uint8_t colour, int32_t step) {
  static const auto table = [] {
    std::vector<uint8_t> lit(256 * (kLightSteps + 1));
    for (int32_t c = 0; c < 256; ++c)
      for (int32_t s = 0; s <= kLightSteps; ++s) lit[static_cast<size_t>(c * (kLightSteps + 1) + s)] = LitColour(static_cast<uint8_t>(c), s);
    return lit;
  }();
  // Light outside 0..kLightSteps is clamped, so light above 2.5 times daylight looks the same as
  // 2.5.
  return table[static_cast<size_t>(colour * (kLightSteps + 1) + std::clamp(step, 0, kLightSteps))];
}

}  // namespace

double SceneLight::At(double x, double y) const {
  double light = mAmbient;
  for (const Pool& pool : mPools) {
    const double dx = (x - pool.x) / pool.reachX, dy = (y - pool.y) / pool.reachY;
    // 0.69 is about ln 2, so at the ellipse of one reach across and down the pool adds half its
    // strength, falling off as a Gaussian beyond.
    light += pool.strength * std::exp(-0.69 * (dx * dx + dy * dy));
  }
  return light;
}

Shading Even(double level) {
  return [level](double, double) { return level; };
}

Shading Vertical(double top, double bottom, double topRow, double bottomRow) {
  return [=](double, double y) {
    // The span is at least one row, so equal or reversed rows cannot divide by zero; outside the
    // band, the end levels hold.
    const double t = std::clamp((y - topRow) / std::max(1.0, bottomRow - topRow), 0.0, 1.0);
    return top + (bottom - top) * t;
  };
}

Shading Horizontal(double left, double right, double leftColumn, double rightColumn) {
  return [=](double x, double) {
    const double t = std::clamp((x - leftColumn) / std::max(1.0, rightColumn - leftColumn), 0.0, 1.0);
    return left + (right - left) * t;
  };
}

Shading Rounded(double level, double leftColumn, double rightColumn) {
  return [=](double x, double) {
    const double t = std::clamp((x - leftColumn) / std::max(1.0, rightColumn - leftColumn), 0.0, 1.0);
    // Lightest a third of the way across, falling off toward both edges.
    const double facing = std::cos((t - 0.35) * 2.4);
    // Example: at t 0.35 facing is 1, giving 1.1 times the level; at the left edge it gives about
    // 0.88 times, and at the right about 0.46. Pixel clamps any shade past the ramp's end.
    return level * (0.45 + 0.65 * facing);
  };
}

void ShadedPainter::Pixel(int32_t x, int32_t y, const Paint& paint, double level) {
  const int32_t length = RampLength(paint.ramp);
  // Example: an 8-shade ramp at level 0.5 gives shade 3.5; eight of the sixteen dither thresholds
  // lie below one half, so half the cells floor to 3 and half to 4.
  const double shade = level * (length - 1) + paint.grain * Grain(x, y);
  const int32_t whole = static_cast<int32_t>(std::floor(shade + kDither[y & 3][x & 3]));
  const auto colour = static_cast<uint8_t>(paint.ramp + std::clamp(whole, 0, length - 1));
  if (paint.glows) return mCanvas.Set(x, y, colour);
  // A second dither cell, offset from the first, spreads light between steps; at light 1 every
  // cell rounds to 16, leaving the colour as painted.
  const double step = mLight.At(x, y) * 16 + kDither[(y + 2) & 3][(x + 1) & 3] - 0.5;
  mCanvas.Set(x, y, LitColourOnce(colour, static_cast<int32_t>(std::lround(step))));
}

void ShadedPainter::Mask(int32_t left, int32_t top, int32_t right, int32_t bottom,
                         const std::function<bool(int32_t, int32_t)>& inside, const Paint& paint,
                         const Shading& shading) {
  const ControlImage& image = mCanvas.Image();
  for (int32_t y = std::max(0, top); y < std::min(image.height, bottom); ++y)
    for (int32_t x = std::max(0, left); x < std::min(image.width, right); ++x)
      if (inside(x, y)) Pixel(x, y, paint, shading(x + 0.5, y + 0.5));
}

void ShadedPainter::Rect(int32_t left, int32_t top, int32_t right, int32_t bottom, const Paint& paint,
                         const Shading& shading) {
  Mask(left, top, right, bottom, [](int32_t, int32_t) { return true; }, paint, shading);
}

void ShadedPainter::Polygon(const std::vector<PointF>& points, const Paint& paint, const Shading& shading) {
  if (points.size() < 3) return;
  double left = points[0].x, right = left, top = points[0].y, bottom = top;
  for (const PointF& p : points) {
    left = std::min(left, p.x), right = std::max(right, p.x);
    top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  }
  // A pixel is inside when its centre is: the crossings of its row to its left are odd.
  const auto inside = [&points](int32_t x, int32_t y) {
    const double px = x + 0.5, py = y + 0.5;
    bool odd = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const PointF& a = points[i];
      const PointF& b = points[j];
      // Edges that do not cross the centre's row are skipped, which includes horizontal ones, so
      // the division below never has a zero denominator.
      if ((a.y > py) == (b.y > py)) continue;
      if (px < a.x + (py - a.y) * (b.x - a.x) / (b.y - a.y)) odd = !odd;
    }
    return odd;
  };
  // The bounds round outward and add one, because Mask's right and bottom are exclusive.
  Mask(static_cast<int32_t>(std::floor(left)), static_cast<int32_t>(std::floor(top)),
       static_cast<int32_t>(std::ceil(right)) + 1, static_cast<int32_t>(std::ceil(bottom)) + 1, inside, paint, shading);
}

void ShadedPainter::Ellipse(double centreX, double centreY, double radiusX, double radiusY, const Paint& paint,
                            const Shading& shading) {
  EllipseRing(centreX, centreY, radiusX, radiusY, std::max(radiusX, radiusY), paint, shading);
}

void ShadedPainter::EllipseRing(double centreX, double centreY, double radiusX, double radiusY, double width,
                                const Paint& paint, const Shading& shading) {
  if (radiusX <= 0 || radiusY <= 0) return;
  const double innerX = radiusX - width, innerY = radiusY - width;
  const auto inside = [=](int32_t x, int32_t y) {
    const double dx = x + 0.5 - centreX, dy = y + 0.5 - centreY;
    if ((dx * dx) / (radiusX * radiusX) + (dy * dy) / (radiusY * radiusY) > 1.0) return false;
    // A ring as wide as either radius has no hole; Ellipse relies on this by passing the larger
    // radius as the width.
    if (innerX <= 0 || innerY <= 0) return true;
    return (dx * dx) / (innerX * innerX) + (dy * dy) / (innerY * innerY) > 1.0;
  };
  Mask(static_cast<int32_t>(std::floor(centreX - radiusX)), static_cast<int32_t>(std::floor(centreY - radiusY)),
       static_cast<int32_t>(std::ceil(centreX + radiusX)) + 1, static_cast<int32_t>(std::ceil(centreY + radiusY)) + 1,
       inside, paint, shading);
}

void ShadedPainter::Line(double x0, double y0, double x1, double y1, const Paint& paint, double level) {
  // Takes one sample per pixel of the longer extent, plus one, so both ends are hit; a zero-length
  // line paints its single pixel.
  const int32_t steps = static_cast<int32_t>(std::ceil(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)))) + 1;
  for (int32_t i = 0; i < steps; ++i) {
    const double t = steps == 1 ? 0.0 : static_cast<double>(i) / (steps - 1);
    const auto x = static_cast<int32_t>(std::floor(x0 + (x1 - x0) * t));
    const auto y = static_cast<int32_t>(std::floor(y0 + (y1 - y0) * t));
    if (x < 0 || y < 0 || x >= mCanvas.Image().width || y >= mCanvas.Image().height) continue;
    Pixel(x, y, paint, level);
  }
}
