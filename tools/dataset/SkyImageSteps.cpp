#include "dataset/SkyImageSteps.h"

#include <array>
#include <algorithm>
#include <cmath>

#include "dataset/ControlImageSteps.h"

namespace {

constexpr int32_t kSkyWidth = 640;
constexpr int32_t kSkyHeight = 160;
// The rows above the horizon that are the plain sky colour.
constexpr int32_t kPlainRows = 24;
constexpr double kPi = 3.14159265358979323846;

// One look: the gradient's colours from the top down (the last is the sky colour) and the
// cloud shades from thin to thick.
struct SkyLook {
  std::array<uint8_t, 6> gradient;
  std::array<uint8_t, 3> clouds;
};

constexpr SkyLook kDay{{84, 85, 86, 56, 57, 58}, {60, 61, 63}};
constexpr SkyLook kNight{{32, 33, 34, 48, 48, 49}, {50, 51, 52}};

// A 4 x 4 ordered dither threshold, 0..15.
constexpr int32_t kDither[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Cloud density 0..1 at a point: waves of whole periods across the width, so column 0
// follows column 639; thickest high up, gone at the plain rows.
double CloudDensity(int32_t x, int32_t y) {
  const double u = 2 * kPi * x / kSkyWidth;
  const double v = static_cast<double>(y) / kSkyHeight;
  double wave = 0.50 * std::sin(3 * u + 1.3 + 5.0 * v) + 0.30 * std::sin(7 * u + 0.4 - 9.0 * v) +
                0.20 * std::sin(13 * u + 2.1 + 17.0 * v) + 0.12 * std::sin(29 * u + 0.9 - 31.0 * v);
  const double fade = std::max(0.0, 1.0 - v * kSkyHeight / (kSkyHeight - kPlainRows));
  return std::clamp((wave - 0.25) * 1.6, 0.0, 1.0) * fade;
}

uint8_t GradientColour(const SkyLook& look, int32_t x, int32_t y) {
  const int32_t gradientRows = kSkyHeight - kPlainRows;
  if (y >= gradientRows) return look.gradient.back();
  const int32_t steps = static_cast<int32_t>(look.gradient.size()) - 1;
  // Position along the gradient in sixteenths of a step, dithered between neighbours.
  const int32_t position = y * steps * 16 / gradientRows;
  const int32_t band = position / 16;
  const bool next = position % 16 > kDither[y & 3][x & 3];
  return look.gradient[static_cast<size_t>(std::min(band + (next ? 1 : 0), steps))];
}

ControlImage SkyImage(const SkyLook& look) {
  ControlImage image{kSkyWidth, kSkyHeight, std::vector<uint8_t>(static_cast<size_t>(kSkyWidth * kSkyHeight))};
  for (int32_t y = 0; y < kSkyHeight; ++y) {
    for (int32_t x = 0; x < kSkyWidth; ++x) {
      const double density = CloudDensity(x, y);
      const int32_t level = static_cast<int32_t>(density * 4.0 + kDither[y & 3][x & 3] / 16.0);
      image.pixels[static_cast<size_t>(y * kSkyWidth + x)] =
          level <= 0 ? GradientColour(look, x, y) : look.clouds[static_cast<size_t>(std::min(level, 3) - 1)];
    }
  }
  return image;
}

}  // namespace

ControlImage DaySkyImage() { return SkyImage(kDay); }
ControlImage NightSkyImage() { return SkyImage(kNight); }

void AddSkyImageSteps(std::vector<DataSetStep>& steps) {
  steps.push_back({"bmp/sky.bmp", "(drawn in code)",
                   [](const std::string&, const std::string& outputPath, std::string& error) {
                     return WriteControlImage(DaySkyImage(), outputPath, error);
                   }});
  steps.push_back({"bmp/skydark.bmp", "(drawn in code)",
                   [](const std::string&, const std::string& outputPath, std::string& error) {
                     return WriteControlImage(NightSkyImage(), outputPath, error);
                   }});
}
