// Checks that the generated sounds, voices and music all play at one loudness.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Process.h"
#include "platform/video/VideoDemuxer.h"
#include "soundfiles/Loudness.h"
#include "soundfiles/Speech.h"

namespace {

// Every level within 1.5 dB of the one set, so any two lie within 3 dB of each other.
constexpr double kLevelToleranceDb = 1.5;

double DecibelsFromTheLevel(const Signal& signal) { return 20.0 * std::log10(SoundingRms(signal) / kSoundLevel); }

bool IsWave(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".wav";
}

// The sound track of a clip as a signal.
Signal ClipTrack(const std::string& name) {
  Signal signal;
  std::unique_ptr<platform::VideoDemuxer> demuxer =
      platform::VideoDemuxer::Open(platform::ToGamePath(HALVORINE_DATA_SET "/smk/" + name));
  EXPECT_TRUE(demuxer) << name;
  if (!demuxer) return signal;
  platform::SoundFormat format;
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(demuxer->ReadFirstTrack(format, bytes)) << name;
  signal.rate = format.samplesPerSecond;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    signal.samples.push_back(static_cast<int16_t>(bytes[i] | bytes[i + 1] << 8) / 32767.0);
  }
  return signal;
}

// The effects, the voices, the footsteps and the radio's music, jingles and announcements.
TEST(GeneratedLoudnessTest, EverySoundFileIsAtTheLevel) {
  size_t count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(HALVORINE_DATA_SET "/sound")) {
    if (!entry.is_regular_file() || !IsWave(entry.path())) continue;
    ++count;
    Signal signal;
    std::string error;
    ASSERT_TRUE(ReadMonoWave(entry.path().string(), signal, error)) << error;
    EXPECT_LE(std::fabs(DecibelsFromTheLevel(signal)), kLevelToleranceDb) << entry.path().string();
    EXPECT_LT(Peak(signal), 0.999) << entry.path().string() << " reaches full scale";
  }
  EXPECT_GT(count, 122u) << "the effects and the radio's files";
}

TEST(GeneratedLoudnessTest, TheIntroAndTheMenuSkyAreAtTheLevel) {
  for (const char* clip : {"intro.smk", "menusky.smk"}) {
    const Signal track = ClipTrack(clip);
    EXPECT_LE(std::fabs(DecibelsFromTheLevel(track)), kLevelToleranceDb) << clip;
    EXPECT_LT(Peak(track), 0.999) << clip << " reaches full scale";
  }
}

}  // namespace
