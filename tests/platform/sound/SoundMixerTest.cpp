/*
 * Tests SoundMixer on its own, without a device. Voices are added with a format and a byte size,
 * filled through WriteData, started with Play, and rendered by Mix into interleaved 16-bit stereo
 * frames. Voices at 22050 Hz come out one sample per output frame. The tests check levels and
 * 8-bit conversion, duration and linear interpolation when resampling, the block limiter, looping,
 * and the gain curve behind the levels.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/sound/SoundMixer.h"

using namespace platform;

namespace {

// One output frame, with the int16 left and right values copied out of Mix's buffer.
struct Frame {
  int32_t left;
  int32_t right;
};

// A voice holding `frames` copies of one frame of sample bytes.
SoundMixer::VoiceId AddRepeatedFrame(SoundMixer& mixer, const SoundFormat& format, const std::vector<uint8_t>& frame,
                                     uint32_t frames) {
  // The voice's size is the frame's byte count times `frames`, so a one-shot voice lasts exactly
  // `frames` source frames.
  std::vector<uint8_t> bytes;
  for (uint32_t i = 0; i < frames; ++i) bytes.insert(bytes.end(), frame.begin(), frame.end());
  SoundMixer::VoiceId voice = mixer.AddVoice(format, static_cast<uint32_t>(bytes.size()));
  mixer.WriteData(voice, 0, bytes.data(), static_cast<uint32_t>(bytes.size()));
  return voice;
}

std::vector<Frame> MixFrames(SoundMixer& mixer, uint32_t frames) {
  // Mix writes left and right samples one after the other, so `frames` output frames take 2 ×
  // frames values.
  std::vector<int16_t> out(2 * frames);
  mixer.Mix(out.data(), frames);
  std::vector<Frame> result;
  for (uint32_t i = 0; i < frames; ++i) result.push_back({out[2 * i], out[2 * i + 1]});
  return result;
}

// volume, pan and master are attenuations in hundredths of a decibel. In "panned left under
// volume", the left sample 1000 loses 600 and becomes 501. The right sample -2000 loses 600 to
// volume and another 600 to pan, so 1200 in all, and becomes -2000 × 10^(-0.6) ≈ -502.
struct LevelCase {
  const char* name;
  uint16_t channels;
  uint16_t bits;
  std::vector<uint8_t> frame;
  int32_t volume;
  int32_t pan;
  int32_t master;
  Frame expected;
};

// Expected values: sample x 10^(attenuation / 2000), to the nearest whole.
const LevelCase kLevelCases[] = {
    {"16-bit mono at full volume", 1, 16, {0x10, 0x27}, 0, 0, 0, {10000, 10000}},
    {"16-bit mono at -6 dB", 1, 16, {0x10, 0x27}, -600, 0, 0, {5012, 5012}},
    {"16-bit stereo panned right", 2, 16, {0xE8, 0x03, 0x30, 0xF8}, 0, 600, 0, {501, -2000}},
    {"16-bit stereo panned left under volume", 2, 16, {0xE8, 0x03, 0x30, 0xF8}, -600, -600, 0, {501, -502}},
    {"8-bit mono panned left", 1, 8, {0xC0}, 0, -2000, 0, {16384, 1638}},
    {"8-bit stereo at -20 dB", 2, 8, {0x00, 0xFF}, -2000, 0, 0, {-3277, 3251}},
    {"8-bit mono silence stays silent", 1, 8, {0x80}, 0, 0, 0, {0, 0}},
    {"full pan right silences the left", 1, 16, {0x10, 0x27}, 0, 10000, 0, {0, 10000}},
    {"full pan left silences the right", 1, 16, {0x10, 0x27}, 0, -10000, 0, {10000, 0}},
    {"volume -10000 is silent", 2, 16, {0xFF, 0x7F, 0x00, 0x80}, -10000, 0, 0, {0, 0}},
    {"master gain scales everything", 1, 16, {0x20, 0x4E}, 0, 0, -1200, {5024, 5024}},
};

// Every case gets a fresh mixer, and its voice runs at the mixer's own rate. So each of the 64
// output frames should equal the case's expected pair, within 1.
TEST(SoundMixerTest, EqualRatesRenderTheSamplesAtTheirLevels) {
  for (const LevelCase& c : kLevelCases) {
    SCOPED_TRACE(c.name);
    SoundMixer mixer;
    SoundMixer::VoiceId voice = AddRepeatedFrame(mixer, PcmFormat(c.channels, c.bits, 22050), c.frame, 64);
    mixer.SetVolume(voice, c.volume);
    mixer.SetPan(voice, c.pan);
    mixer.SetMasterVolume(c.master);
    mixer.Play(voice, false);
    for (const Frame& frame : MixFrames(mixer, 64)) {
      EXPECT_NEAR(frame.left, c.expected.left, 1);
      EXPECT_NEAR(frame.right, c.expected.right, 1);
    }
  }
}

// An 8-bit sample becomes (byte − 0x80) × 256: 0x00 gives -32768, 0x40 gives -16384 and 0xFF gives
// 32512. The sixth frame is 0 because the one-shot voice has ended.
TEST(SoundMixerTest, DistinctSamplesComeOutInOrderAtEqualRates) {
  SoundMixer mixer;
  const std::vector<uint8_t> bytes = {0x00, 0x40, 0x80, 0xC0, 0xFF};
  SoundMixer::VoiceId voice = mixer.AddVoice(PcmFormat(1, 8, 22050), 5);
  mixer.WriteData(voice, 0, bytes.data(), 5);
  mixer.Play(voice, false);
  std::vector<Frame> frames = MixFrames(mixer, 6);
  const int32_t expected[] = {-32768, -16384, 0, 16384, 32512, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(frames[i].left, expected[i]) << i;
}

// A voice of constant sound plays for as many output frames as its rate makes it last.
TEST(SoundMixerTest, ResampledVoicesLastInProportionToTheirRate) {
  // 100 source frames at rate r last 100 × 22050 / r output frames; for example, 11025 Hz gives
  // 200 and 88200 Hz gives 25. The sample 0x1000 is 4096 on both channels, and by the end of 400
  // frames every voice has stopped.
  const struct {
    uint32_t rate;
    uint32_t outputFrames;
  } cases[] = {{22050, 100}, {11025, 200}, {44100, 50}, {88200, 25}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    SoundMixer mixer;
    SoundMixer::VoiceId voice = AddRepeatedFrame(mixer, PcmFormat(2, 16, c.rate), {0x00, 0x10, 0x00, 0x10}, 100);
    mixer.Play(voice, false);
    uint32_t sounding = 0;
    for (const Frame& frame : MixFrames(mixer, 400)) sounding += frame.left == 4096 && frame.right == 4096;
    EXPECT_EQ(sounding, c.outputFrames);
    EXPECT_EQ(mixer.Status(voice), 0u);
  }
}

TEST(SoundMixerTest, ChangingTheFrequencyChangesTheDuration) {
  SoundMixer mixer;
  SoundMixer::VoiceId voice = AddRepeatedFrame(mixer, PcmFormat(1, 8, 22050), {0xC0}, 100);
  // At half the output rate, the 100 frames stretch over 200 output frames. The voice is still
  // playing after 199 and has stopped after 200.
  mixer.SetFrequency(voice, 11025);
  mixer.Play(voice, false);
  MixFrames(mixer, 199);
  EXPECT_EQ(mixer.Status(voice), uint32_t{kSoundStatusPlaying});
  MixFrames(mixer, 1);
  EXPECT_EQ(mixer.Status(voice), 0u);
}

TEST(SoundMixerTest, ResamplingInterpolatesBetweenSamples) {
  SoundMixer mixer;
  // These are two 16-bit samples, 0 and 0x1000 = 4096, at half the output rate. Output frame 1
  // falls halfway between them and gets 2048, and frames 2 and 3 hold 4096.
  const std::vector<uint8_t> bytes = {0x00, 0x00, 0x00, 0x10};
  SoundMixer::VoiceId voice = mixer.AddVoice(PcmFormat(1, 16, 11025), 4);
  mixer.WriteData(voice, 0, bytes.data(), 4);
  mixer.Play(voice, false);
  std::vector<Frame> frames = MixFrames(mixer, 4);
  EXPECT_EQ(frames[0].left, 0);
  EXPECT_EQ(frames[1].left, 2048);
  EXPECT_EQ(frames[2].left, 4096);
  EXPECT_EQ(frames[3].left, 4096);
}

// Two loud voices whose sum passes full scale are turned down together, not clipped: the
// block's loudest sum lands on full scale and the others keep their proportion to it.
TEST(SoundMixerTest, SumsPastFullScaleAreTurnedDownNotClipped) {
  const struct {
    int16_t loudest;
    int32_t limit;
  } cases[] = {{30000, 32767}, {-30000, -32768}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loudest);
    SoundMixer mixer;
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 8; ++i) {
      // The ramp goes up in steps of 30000 / 8 = 3750, so two voices together reach 60000 on the
      // last frame. The limiter brings that down to full scale and scales every frame of the block
      // by the same factor, so frame i lands near limit × (i + 1) / 8.
      const auto sample = static_cast<uint16_t>(c.loudest / 8 * (i + 1));
      bytes.push_back(static_cast<uint8_t>(sample & 0xFF));
      bytes.push_back(static_cast<uint8_t>(sample >> 8));
    }
    for (int i = 0; i < 2; ++i) {
      SoundMixer::VoiceId voice = mixer.AddVoice(PcmFormat(1, 16, 22050), 16);
      mixer.WriteData(voice, 0, bytes.data(), 16);
      mixer.Play(voice, false);
    }
    const std::vector<Frame> frames = MixFrames(mixer, 8);
    EXPECT_NEAR(frames[7].left, c.limit, 1);
    for (int i = 0; i < 8; ++i) {
      EXPECT_NEAR(frames[i].left, c.limit * (i + 1) / 8, 2) << i;
      EXPECT_EQ(frames[i].right, frames[i].left);
    }
    EXPECT_EQ(mixer.LimitedBlocks(), 1u);
  }
}

// The gain comes back after a loud moment: quiet sound that follows it soon plays at its
// own level again, and a mix that never passes full scale is never turned down.
TEST(SoundMixerTest, TheLimiterLetsGoAfterTheLoudMoment) {
  SoundMixer mixer;
  // The two voices at 0x7530 = 30000 sound for only 64 frames, and together with the quiet voice
  // they pass full scale. The quiet voice, 0x2710 = 10000, sounds for a whole second. After 0.2 s
  // the quiet voice must be back at exactly 10000, and the limited blocks must cover less than
  // 2205 frames.
  for (int i = 0; i < 2; ++i) mixer.Play(AddRepeatedFrame(mixer, PcmFormat(1, 16, 22050), {0x30, 0x75}, 64), false);
  SoundMixer::VoiceId quiet = AddRepeatedFrame(mixer, PcmFormat(1, 16, 22050), {0x10, 0x27}, 22050);
  mixer.Play(quiet, false);
  const std::vector<Frame> frames = MixFrames(mixer, 22050 / 5);
  EXPECT_EQ(frames[22050 / 5 - 1].left, 10000);
  const uint64_t limited = mixer.LimitedBlocks();
  EXPECT_GE(limited, 1u);
  EXPECT_LT(limited * SoundMixer::kLimiterBlock, 22050u / 10) << "turned down for more than a tenth of a second";

  SoundMixer calm;
  // A single voice at full scale, 0x7FFF, never goes past it, so no block is limited. Its 640
  // frames are counted as 10 mixed blocks.
  calm.Play(AddRepeatedFrame(calm, PcmFormat(1, 16, 22050), {0xFF, 0x7F}, 640), false);
  MixFrames(calm, 640);
  EXPECT_EQ(calm.LimitedBlocks(), 0u);
  EXPECT_EQ(calm.MixedBlocks(), 10u);
}

// Both voices are 10 frames long. After 10 frames the one-shot voice has stopped at position 0,
// and after 3 more the looping voice has wrapped round to 3.
TEST(SoundMixerTest, LoopingVoicesWrapAndOneShotVoicesStopAtZero) {
  SoundMixer mixer;
  SoundMixer::VoiceId once = AddRepeatedFrame(mixer, PcmFormat(1, 8, 22050), {0xC0}, 10);
  SoundMixer::VoiceId looping = AddRepeatedFrame(mixer, PcmFormat(1, 8, 22050), {0xC0}, 10);
  mixer.Play(once, false);
  mixer.Play(looping, true);
  MixFrames(mixer, 10);
  EXPECT_EQ(mixer.Status(once), 0u);
  EXPECT_EQ(mixer.Position(once), 0u);
  MixFrames(mixer, 3);
  EXPECT_EQ(mixer.Status(looping), uint32_t{kSoundStatusPlaying | kSoundStatusLooping});
  EXPECT_EQ(mixer.Position(looping), 3u);
}

// The gain is 65536 × 10^(a / 2000), rounded. For -2000 that is 6553.6, so 6554; for -600 it is
// about 32845.9, so 32846. For -9999 the formula gives about 0.66, which rounds to 1. At -10000
// the result is exactly 0, not the 1 the formula would round to.
TEST(SoundMixerTest, GainOfAttenuationFollowsTheDecibelScale) {
  EXPECT_EQ(GainOfAttenuation(0), 65536);
  EXPECT_EQ(GainOfAttenuation(-2000), 6554);
  EXPECT_EQ(GainOfAttenuation(-600), 32846);
  EXPECT_EQ(GainOfAttenuation(-9999), 1);
  EXPECT_EQ(GainOfAttenuation(-10000), 0);
}

}  // namespace
