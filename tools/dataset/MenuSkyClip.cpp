#include "dataset/MenuSkyClip.h"

#include <cmath>
#include <numbers>

#include "imagefiles/GamePalette.h"
#include "platform/system/Process.h"
#include "soundfiles/Loudness.h"
#include "soundfiles/Filter.h"
#include "soundfiles/Noise.h"
#include "soundfiles/SeamlessLoop.h"
#include "videofiles/VideoWriter.h"

namespace {

constexpr uint8_t kSkyHigh = 86;   // blue ramp, darker aloft
constexpr int32_t kSkyShades = 8;
constexpr uint8_t kCloudShadow = 58;  // grey ramp
constexpr uint8_t kCloudLight = 63;
// The clouds move this far each frame, so the picture has moved by its own width when the
// loop starts again.
constexpr int32_t kDriftPerFrame = kMenuSkyWidth / kMenuSkyFrames;
constexpr uint32_t kSoundRate = 22050;
constexpr uint32_t kWindSeed = 4711;

// How thick the cloud is at (x, y): waves whose periods divide the width, so the sky wraps
// round; above 0 is cloud.
double CloudDensity(double x, double y) {
  constexpr double kTurn = 2.0 * std::numbers::pi / kMenuSkyWidth;
  const double band = std::sin(y * 0.018 + 0.6) * 0.6 + std::sin(y * 0.047) * 0.25;
  const double waves = std::sin(x * kTurn * 2 + y * 0.011) * 0.55 + std::sin(x * kTurn * 5 + 1.3 + y * 0.02) * 0.3 +
                       std::sin(x * kTurn * 11 + 0.4 - y * 0.035) * 0.15;
  return band + waves - 0.45;
}

std::vector<int16_t> WindSound() {
  const double seconds = kMenuSkyFrames * kMenuSkyFrameMicroseconds / 1e6;
  constexpr double kOverlap = 0.25;
  Signal wind = WhiteNoise(seconds + kOverlap, kSoundRate, kWindSeed);
  BandPass(wind, 400.0, 0.8);
  LowPass(wind, 900.0);
  MakeSeamlessLoop(wind, kOverlap);
  LevelTo(wind);
  return ToPcm16(wind);
}

}  // namespace

std::vector<uint8_t> DrawMenuSkyFrame(int32_t frame) {
  std::vector<uint8_t> pixels(static_cast<size_t>(kMenuSkyWidth * kMenuSkyHeight));
  const int32_t shift = frame * kDriftPerFrame;
  for (int32_t y = 0; y < kMenuSkyHeight; ++y) {
    const uint8_t sky = static_cast<uint8_t>(kSkyHigh + y * kSkyShades / kMenuSkyHeight);
    for (int32_t x = 0; x < kMenuSkyWidth; ++x) {
      const double density = CloudDensity(static_cast<double>((x + kMenuSkyWidth - shift) % kMenuSkyWidth), y);
      uint8_t colour = sky;
      if (density > 0) colour = static_cast<uint8_t>(std::min<int>(kCloudLight, kCloudShadow + static_cast<int>(density * 14)));
      pixels[static_cast<size_t>(y * kMenuSkyWidth + x)] = colour;
    }
  }
  return pixels;
}

bool WriteMenuSkyStep(const std::string&, const std::string& outputPath, std::string& error) {
  VideoWriter writer(kMenuSkyWidth, kMenuSkyHeight, kMenuSkyFrameMicroseconds);
  writer.SetPalette(GamePalette());
  for (int32_t frame = 0; frame < kMenuSkyFrames; ++frame) writer.AddFrame(DrawMenuSkyFrame(frame));
  writer.SetSound(1, kSoundRate, WindSound());
  return writer.Save(platform::ToGamePath(outputPath), error);
}
