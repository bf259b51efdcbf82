#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/display/PictureConversion.h"

namespace platform {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr MakeSurface(int32_t width, int32_t height, uint32_t format) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), SDL_FreeSurface);
}

struct ScaleCase {
  int32_t width, height;        // the picture
  int32_t outWidth, outHeight;  // where it is shown
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
  *os << c.width << "x" << c.height << " to " << c.outWidth << "x" << c.outHeight;
}

class ScaledConversionTest : public testing::TestWithParam<ScaleCase> {};

// The picture converted as it scales shows, pixel for pixel, what SDL's scaling blit showed
// from the converted picture into a window's surface of either 32-bit layout: the same
// nearest pixels, rows repeated where SDL repeats them; no pixel past the place is written.
TEST_P(ScaledConversionTest, ShowsWhatSdlsScalingBlitShowed) {
  const ScaleCase& c = GetParam();
  std::array<Rgb, 256> rgb{};
  for (int i = 0; i < 256; ++i) rgb[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i * 3), static_cast<uint8_t>(255 - i)};
  const ArgbColours colours = ToArgb(rgb);
  const int32_t pitch = c.width + 3;
  std::vector<uint8_t> pixels(static_cast<size_t>(pitch) * c.height);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 37 + i / 251);

  SurfacePtr picture = MakeSurface(c.width, c.height, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_TRUE(picture);
  ConvertPicture(pixels.data(), pitch, c.width, c.height, colours, static_cast<uint32_t*>(picture->pixels),
                 picture->pitch);

  constexpr int32_t kMargin = 2;
  const int32_t outPitchPixels = c.outWidth + 2 * kMargin;
  for (uint32_t layout : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(layout));
    SurfacePtr window = MakeSurface(c.outWidth, c.outHeight, layout);
    ASSERT_TRUE(window);
    SDL_Rect place{0, 0, c.outWidth, c.outHeight};
    ASSERT_EQ(SDL_BlitScaled(picture.get(), nullptr, window.get(), &place), 0) << SDL_GetError();

    std::vector<uint32_t> out(static_cast<size_t>(outPitchPixels) * c.outHeight, 0xDEADBEEFu);
    ConvertPictureScaled(pixels.data(), pitch, c.width, c.height, colours, out.data() + kMargin,
                         outPitchPixels * 4, c.outWidth, c.outHeight);
    for (int32_t y = 0; y < c.outHeight; ++y) {
      const auto* shown = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(window->pixels) + y * window->pitch);
      const uint32_t* row = out.data() + static_cast<size_t>(y) * outPitchPixels;
      for (int32_t x = 0; x < kMargin; ++x) {
        ASSERT_EQ(row[x], 0xDEADBEEFu) << "left of row " << y;
        ASSERT_EQ(row[kMargin + c.outWidth + x], 0xDEADBEEFu) << "right of row " << y;
      }
      int32_t x = 0;
      while (x < c.outWidth && ((row[kMargin + x] ^ shown[x]) & 0xFFFFFFu) == 0) ++x;
      ASSERT_EQ(x, c.outWidth) << "differs at " << x << ", " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScaledConversionTest,
                         testing::Values(ScaleCase{640, 480, 1024, 768},   // the dummy driver's desktop
                                         ScaleCase{640, 480, 1440, 1080},  // a 1920 x 1080 screen, barred
                                         ScaleCase{640, 480, 1280, 960},   // exactly twice
                                         ScaleCase{640, 480, 1365, 1023},  // an odd width and height
                                         ScaleCase{7, 5, 23, 16},          // a tiny picture, odd sizes
                                         ScaleCase{640, 480, 320, 240}));  // a window smaller than the picture

}  // namespace
}  // namespace platform
