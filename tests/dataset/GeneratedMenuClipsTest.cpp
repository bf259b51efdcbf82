// Checks the menu's sky and the career cities' clips of the data set the build generated.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dataset/CityClipSteps.h"
#include "dataset/MenuSkyClip.h"
#include "platform/system/Process.h"
#include "platform/video/VideoDemuxer.h"
#include "platform/video/VideoFile.h"

namespace {

std::string ClipPath(const std::string& name) { return platform::ToGamePath(HALVORINE_DATA_SET "/smk/" + name); }

// Every frame of the clip, decoded in order; empty when it does not open at that size.
std::vector<std::vector<uint8_t>> DecodeWhole(const std::string& name, int32_t width, int32_t height) {
  std::unique_ptr<platform::VideoFile> video = platform::VideoFile::Open(ClipPath(name), 0);
  if (!video || video->Width() != width || video->Height() != height) return {};
  std::vector<std::vector<uint8_t>> frames;
  std::vector<uint8_t> pixels(static_cast<size_t>(width * height));
  video->SetTarget({pixels.data(), width, width, height, 0, 0});
  for (int32_t frame = 0; frame < video->FrameCount(); ++frame) {
    if (!video->DecodeFrame()) return {};
    frames.push_back(pixels);
    video->NextFrame();
  }
  return frames;
}

TEST(GeneratedMenuClipsTest, TheSkyDecodesWholeAndItsCloudsComeRoundToTheFirstFrame) {
  const auto frames = DecodeWhole("menusky.smk", kMenuSkyWidth, kMenuSkyHeight);
  ASSERT_EQ(frames.size(), static_cast<size_t>(kMenuSkyFrames));
  for (int32_t frame = 0; frame < kMenuSkyFrames; ++frame)
    ASSERT_EQ(frames[static_cast<size_t>(frame)], DrawMenuSkyFrame(frame)) << frame;
  EXPECT_EQ(DrawMenuSkyFrame(kMenuSkyFrames), frames[0]) << "the frame after the last is the first";
  EXPECT_TRUE(frames[1] != frames[0]) << "the clouds move";
}

// The wind plays at the level of every other sound (GeneratedLoudnessTest), so the menu
// after the intro sounds neither faint nor loud.
TEST(GeneratedMenuClipsTest, TheSkyCarriesAWindAsLongAsItsFrames) {
  std::unique_ptr<platform::VideoDemuxer> demuxer = platform::VideoDemuxer::Open(ClipPath("menusky.smk"));
  ASSERT_TRUE(demuxer);
  platform::SoundFormat format;
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(demuxer->ReadFirstTrack(format, bytes));
  EXPECT_EQ(format.channels, 1);
  EXPECT_EQ(format.bitsPerSample, 16);
  EXPECT_NEAR(static_cast<double>(bytes.size()) / 2 / format.samplesPerSecond, kMenuSkyFrames / 10.0, 0.01);
  int32_t loudest = 0;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    loudest = std::max(loudest, std::abs(static_cast<int16_t>(bytes[i] | bytes[i + 1] << 8) + 0));
  EXPECT_GT(loudest, 3277);
  EXPECT_LT(loudest, 32767);
}

// Each clip shows a drawn city (many colours, not the empty sky) and moves.
TEST(GeneratedMenuClipsTest, EveryCareerCityHasBothClipsWholeAtTheirSizes) {
  struct Kind {
    const char* suffix;
    int32_t width;
    int32_t height;
    int32_t frames;
  } const kinds[] = {{"_s.smk", kCityPreviewWidth, kCityPreviewHeight, kCityPreviewFrames},
                     {"_b.smk", kCityPassWidth, kCityPassHeight, kCityPassFrames}};
  for (int32_t city = 0; city <= 30; ++city) {
    for (const Kind& kind : kinds) {
      const std::string name = "city" + std::to_string(city) + kind.suffix;
      const auto frames = DecodeWhole(name, kind.width, kind.height);
      ASSERT_EQ(frames.size(), static_cast<size_t>(kind.frames)) << name;
      const std::set<uint8_t> colours(frames[0].begin(), frames[0].end());
      EXPECT_GT(colours.size(), 12u) << name;
      EXPECT_TRUE(frames[0] != frames[static_cast<size_t>(kind.frames / 4)]) << name << " moves";
    }
  }
}

}  // namespace
