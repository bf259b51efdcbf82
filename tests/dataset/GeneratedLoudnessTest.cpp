// Checks that the generated sounds, voices and music play at their levels: the effects, the
// intro and the menu at one, the radio under them and the spoken words over the radio.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "SpokenSource.h"
#include "platform/system/Process.h"
#include "platform/video/VideoDemuxer.h"
#include "soundfiles/Loudness.h"
#include "soundfiles/Speech.h"

namespace {

// Every level within 1.5 dB of the one set, so any two lie within 3 dB of each other.
constexpr double kLevelToleranceDb = 1.5;
// Words carry over the music the radio plays at the same moment by this much or more.
constexpr double kWordsOverMusicDb = 6.0;
// Samples above -40 dBFS are the sounding part of a file.
constexpr double kVoicedFloor = 0.01;

double Decibels(double ratio) { return 20.0 * std::log10(ratio); }

bool IsWave(const std::filesystem::path& path) { return Folded(path.extension().string()) == ".wav"; }

bool IsRadioFile(const std::filesystem::path& path) {
  return path.string().find("/sound/radio/") != std::string::npos;
}

bool IsRadioMusic(const std::filesystem::path& path) {
  return IsRadioFile(path) && path.parent_path().filename() == "music";
}

// The names, folded, of the files spoken from data/sound/speech.txt.
std::set<std::string> SpokenFileNames() {
  std::set<std::string> names;
  for (const SpokenLine& line : SpokenSourceLines()) names.insert(Folded(line.file));
  return names;
}

Signal ReadWave(const std::filesystem::path& path) {
  Signal signal;
  std::string error;
  EXPECT_TRUE(ReadMonoWave(path.string(), signal, error)) << error;
  return signal;
}

// The RMS of the samples above -40 dBFS: a voice's voiced part, or a piece of music's.
double VoicedRms(const Signal& signal) {
  double sum = 0.0;
  size_t count = 0;
  for (double sample : signal.samples) {
    if (std::fabs(sample) <= kVoicedFloor) continue;
    sum += sample * sample;
    ++count;
  }
  return count == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(count));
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

std::vector<std::filesystem::path> SoundFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(HALVORINE_DATA_SET "/sound")) {
    if (entry.is_regular_file() && IsWave(entry.path())) files.push_back(entry.path());
  }
  return files;
}

// The effects at the sound level; the radio's music, jingles and talk at the radio's; the
// spoken words at the voices'.
TEST(GeneratedLoudnessTest, EverySoundFileIsAtTheLevelOfItsKind) {
  const std::set<std::string> spoken = SpokenFileNames();
  size_t voices = 0;
  const std::vector<std::filesystem::path> files = SoundFiles();
  for (const std::filesystem::path& path : files) {
    const Signal signal = ReadWave(path);
    double level = kSoundLevel;
    if (IsRadioFile(path)) {
      level = kRadioLevel;
    } else if (spoken.count(Folded(path.filename().string())) != 0) {
      level = kVoiceLevel;
      ++voices;
    }
    EXPECT_LE(std::fabs(Decibels(SoundingRms(signal) / level)), kLevelToleranceDb) << path.string();
    EXPECT_LT(Peak(signal), 0.999) << path.string() << " reaches full scale";
  }
  EXPECT_GT(files.size(), 122u) << "the effects and the radio's files";
  EXPECT_EQ(voices, spoken.size()) << "every spoken file";
}

// Both at full volume, the voiced part of every spoken file stands 6 dB or more above each
// piece of the radio's music.
TEST(GeneratedLoudnessTest, SpokenWordsStandAboveTheRadiosMusic) {
  const std::set<std::string> spoken = SpokenFileNames();
  double loudestMusic = 0.0;
  std::string loudestName;
  size_t pieces = 0;
  for (const std::filesystem::path& path : SoundFiles()) {
    if (!IsRadioMusic(path)) continue;
    ++pieces;
    const double rms = VoicedRms(ReadWave(path));
    if (rms <= loudestMusic) continue;
    loudestMusic = rms;
    loudestName = path.filename().string();
  }
  ASSERT_EQ(pieces, 6u) << "three pieces on each of the two stations";
  size_t voices = 0;
  for (const std::filesystem::path& path : SoundFiles()) {
    if (IsRadioFile(path) || spoken.count(Folded(path.filename().string())) == 0) continue;
    ++voices;
    EXPECT_GE(Decibels(VoicedRms(ReadWave(path)) / loudestMusic), kWordsOverMusicDb)
        << path.filename().string() << " against " << loudestName;
  }
  EXPECT_EQ(voices, spoken.size());
}

TEST(GeneratedLoudnessTest, TheIntroAndTheMenuSkyAreAtTheLevel) {
  for (const char* clip : {"intro.smk", "menusky.smk"}) {
    const Signal track = ClipTrack(clip);
    EXPECT_LE(std::fabs(Decibels(SoundingRms(track) / kSoundLevel)), kLevelToleranceDb) << clip;
    EXPECT_LT(Peak(track), 0.999) << clip << " reaches full scale";
  }
}

}  // namespace
