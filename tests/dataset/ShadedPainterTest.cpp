// The generator's shaded painting: a scene's light dims or brightens a colour within the
// palette, down to real darks even for the creams, and leaves what glows alone.
#include <gtest/gtest.h>

#include "dataset/ShadedPainter.h"
#include "imagefiles/GamePalette.h"
#include "imagefiles/PaletteRamps.h"

namespace {

// The mean brightness of a patch painted evenly in a light.
double PatchBrightness(const Paint& paint, double level, double light) {
  PixelCanvas canvas(8, 8, 0);
  const SceneLight scene(light);
  ShadedPainter painter(canvas, scene);
  painter.Rect(0, 0, 8, 8, paint, Even(level));
  double sum = 0;
  for (const uint8_t index : canvas.Image().pixels) {
    const platform::Rgb& rgb = GamePalette()[index];
    sum += rgb.red + rgb.green + rgb.blue;
  }
  return sum / (3.0 * 64);
}

TEST(ShadedPainterTest, TheLightScalesWhatIsLitAndNotWhatGlows) {
  struct Case {
    const char* what;
    Paint paint;
    double light;
    double lowShare, highShare;  // of the brightness in full light
  } const cases[] = {
      {"cream wall by night", {ramp::kCream, 0.0, false}, 0.25, 0.1, 0.4},
      {"red paint by night", {ramp::kRed, 0.0, false}, 0.25, 0.05, 0.45},
      {"grey floor in full light", {ramp::kGrey, 0.0, false}, 1.0, 0.99, 1.01},
      {"grey floor under a lamp", {ramp::kGrey, 0.0, false}, 1.5, 1.2, 1.8},
      {"lit window by night", {ramp::kLampLight, 0.0, true}, 0.25, 0.99, 1.01},
  };
  for (const Case& c : cases) {
    const double full = PatchBrightness(c.paint, 0.6, 1.0);
    const double lit = PatchBrightness(c.paint, 0.6, c.light);
    EXPECT_GE(lit, full * c.lowShare) << c.what;
    EXPECT_LE(lit, full * c.highShare) << c.what;
  }
}

// Every pixel of a painted patch stays in the paint's ramp in full light, its levels spread
// between the two shades round the level asked for.
TEST(ShadedPainterTest, AnEvenLevelDithersBetweenTwoShadesOfItsRamp) {
  PixelCanvas canvas(8, 8, 0);
  const SceneLight scene(1.0);
  ShadedPainter painter(canvas, scene);
  painter.Rect(0, 0, 8, 8, {ramp::kBlue, 0.0, false}, Even(0.5));
  int32_t lower = 0, upper = 0;
  for (const uint8_t index : canvas.Image().pixels) {
    lower += index == ramp::kBlue + 7;
    upper += index == ramp::kBlue + 8;
  }
  EXPECT_EQ(lower + upper, 64);
  EXPECT_EQ(lower, upper);
}

}  // namespace
