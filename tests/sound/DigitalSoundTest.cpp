/*
 * Checks DigitalSound against the silent output and the manual clock. Each test writes a WAVE file
 * with SaveSteady, plays it and moves time on with AdvanceMs. It then reads back IsPlaying,
 * GetRemainingTime, GetSoundMemoryUsed or a count of completion callbacks. SetUp starts the sound
 * system before every test, so each sound is made on a running output. Completions are counted
 * through Count, which gets the address of a local int as the callback's uintptr_t data, so that
 * int must outlive the play.
 */
#include "sound/DigitalSound.h"

#include "SoundFixture.h"
#include "sound/SoundMemory.h"

namespace {

class DigitalSoundTest : public SoundFixture {
protected:
  void SetUp() override {
    SoundFixture::SetUp();
    // The base fixture must be set up before the sound system is started on it.
    StartSound();
  }

  // A file of `frames` frames of a steady non-silent level.
  std::string SaveSteady(uint16_t channels, uint16_t bits, uint32_t frames, uint32_t rate = 22050) {
    WaveWriter writer(channels, bits, rate);
    // The byte count is frames × channels × bits / 8, taken in size_t; 2205 mono 8-bit frames give
    // 2205 bytes, and 60 s of 16-bit stereo gives 5,292,000.
    writer.SetSampleBytes(std::vector<uint8_t>(static_cast<size_t>(frames) * channels * bits / 8, 0x40));
    return Save("steady.wav", writer);
  }

  // data is the address of an int counter; each call adds one to it.
  static void Count(uintptr_t data) { ++*reinterpret_cast<int*>(data); }
};

TEST_F(DigitalSoundTest, PlaysLoadingAtTheFirstPlay) {
  uint32_t memoryBefore = GetSoundMemoryUsed();
  // At 22050 Hz, 2205 frames last 100 ms; mono 8-bit makes them 2205 bytes.
  DigitalSound sound(SaveSteady(1, 8, 2205), kLoadInMemory);
  EXPECT_EQ(sound.IsPlaying(), 0);
  EXPECT_EQ(sound.Play(0, 0), 1);
  EXPECT_EQ(sound.IsPlaying(), 1);
  // Sound memory grows by the file's sample bytes at the first play, not at construction.
  EXPECT_EQ(GetSoundMemoryUsed(), memoryBefore + 2205);
  AdvanceMs(110);
  EXPECT_EQ(sound.IsPlaying(), 0);
  // Unloading gives the same bytes back.
  sound.Unload();
  EXPECT_EQ(GetSoundMemoryUsed(), memoryBefore);
}

TEST_F(DigitalSoundTest, OverlapsOnEightBuffersAndDropsTheNinthPlay) {
  DigitalSound sound(SaveSteady(1, 8, 22050), kLoadInMemory);
  // Each overlapping play of the 1000 ms sound takes a buffer of its own; eight are accepted.
  for (int play = 0; play < 8; ++play) EXPECT_EQ(sound.Play(0, kPlayModeOverlap), 1) << play;
  // With all eight busy, a ninth play is refused and returns 0.
  EXPECT_EQ(sound.Play(0, kPlayModeOverlap), 0);
  AdvanceMs(1100);
  EXPECT_EQ(sound.IsPlaying(), 0);
  EXPECT_EQ(sound.Play(0, kPlayModeOverlap), 1) << "an idle buffer is reused";
}

TEST_F(DigitalSoundTest, PlayModesOnAPlayingSound) {
  DigitalSound sound(SaveSteady(1, 16, 22050), kLoadInMemory);
  ASSERT_EQ(sound.Play(0, 0), 1);
  // Half of the 1000 ms sound has played here, so about 500 ms remain.
  AdvanceMs(500);
  EXPECT_EQ(sound.Play(0, kPlayModeLeave), 1);
  EXPECT_GT(sound.GetRemainingTime(), 0u);
  EXPECT_LT(sound.GetRemainingTime(), 600u) << "mode 2 leaves it where it was";
  EXPECT_EQ(sound.Play(0, kPlayModeRestart), 1);
  EXPECT_EQ(sound.GetRemainingTime(), 1000u) << "mode 1 rewinds it";
  sound.SetPlayMode(kPlayModeLeave);
  AdvanceMs(200);
  EXPECT_EQ(sound.Play(0, kPlayModeDefault), 1);
  EXPECT_LT(sound.GetRemainingTime(), 900u) << "mode 0 takes the sound's own mode";
  sound.SetPlayMode(kPlayModeOverlap);
  // An overlapping copy starts from the beginning while the first, about 800 ms from its end,
  // plays on; after 850 ms only the copy, 150 ms from its end, is left.
  EXPECT_EQ(sound.Play(0, kPlayModeDefault), 1);
  AdvanceMs(850);
  EXPECT_EQ(sound.IsPlaying(), 1) << "the overlapping copy still plays";
  AdvanceMs(300);
  EXPECT_EQ(sound.IsPlaying(), 0);
}

TEST_F(DigitalSoundTest, LevelsAreSetAndReadInTheGamesUnits) {
  DigitalSound sound(SaveSteady(2, 16, 1000), kLoadInMemory);
  int32_t value = 0;
  uint32_t frequency = 0;
  // Setting a level with no buffer fails, but the value is kept and applied to the buffer made at
  // the first play.
  EXPECT_EQ(sound.SetVolume(8000), 0) << "no buffer before the first play";
  ASSERT_EQ(sound.Play(0, 0), 1);
  EXPECT_EQ(sound.GetVolume(value), 1);
  EXPECT_EQ(value, 8000) << "the stored volume is applied at play";
  EXPECT_EQ(sound.SetVolume(2500), 1);
  EXPECT_EQ(sound.GetVolume(value), 1);
  EXPECT_EQ(value, 2500);
  struct PanCase {
    int32_t set, read;
  };
  // Pan is clamped to -10000..10000, so 20000 reads back as 10000.
  for (PanCase c : {PanCase{-3000, -3000}, PanCase{20000, 10000}, PanCase{-20000, -10000}}) {
    EXPECT_EQ(sound.SetPan(c.set), 1);
    EXPECT_EQ(sound.GetPan(value), 1);
    EXPECT_EQ(value, c.read) << c.set;
  }
  struct FrequencyCase {
    uint32_t set, read;
  };
  // Frequency is clamped to 100..100000 Hz.
  for (FrequencyCase c : {FrequencyCase{11025, 11025}, FrequencyCase{50, 100}, FrequencyCase{200000, 100000}}) {
    EXPECT_EQ(sound.SetFrequency(c.set), 1);
    EXPECT_EQ(sound.GetFrequency(frequency), 1);
    EXPECT_EQ(frequency, c.read) << c.set;
  }
  // The base frequency is the file's own rate, SaveSteady's default of 22050.
  EXPECT_EQ(sound.GetBaseFrequency(), 22050u);
}

TEST_F(DigitalSoundTest, LoopingSticksUntilTheFileIsSetAgain) {
  std::string path = SaveSteady(1, 8, 2205);
  DigitalSound sound(path, kLoadInMemory);
  // A loop flag of 1 makes the play loop, and its remaining time is reported as 0x7FFFFFFF.
  ASSERT_EQ(sound.Play(1, 0), 1);
  EXPECT_EQ(sound.GetRemainingTime(), 0x7FFFFFFFu);
  AdvanceMs(500);
  EXPECT_EQ(sound.IsPlaying(), 1);
  sound.Stop();
  // The 100 ms sound still plays at 500 ms, so a play with loop 0 keeps the earlier loop.
  ASSERT_EQ(sound.Play(0, 0), 1);
  AdvanceMs(500);
  EXPECT_EQ(sound.IsPlaying(), 1);
  // Setting the file name again, even to the same path, clears the stored loop.
  sound.SetFileName(path);
  ASSERT_EQ(sound.Play(0, 0), 1);
  AdvanceMs(500);
  EXPECT_EQ(sound.IsPlaying(), 0);
}

TEST_F(DigitalSoundTest, ALostBufferIsRestoredAndPlayed) {
  DigitalSound sound(SaveSteady(1, 8, 2205), kLoadInMemory);
  // Load makes the buffer before the failure is armed, so the failure hits Play itself.
  ASSERT_EQ(sound.Load(), 1);
  silent->FailNext(platform::SoundCall::Play, platform::kSoundBufferLost);
  // A lost buffer on Play is restored, and the play still succeeds.
  EXPECT_EQ(sound.Play(0, 0), 1);
  EXPECT_EQ(sound.IsPlaying(), 1);
  sound.Stop();
  silent->FailNext(platform::SoundCall::Play, platform::kSoundBufferLost);
  silent->FailNext(platform::SoundCall::Restore, platform::kSoundGeneric);
  // When the restore fails too, Play returns 0.
  EXPECT_EQ(sound.Play(0, 0), 0);
}

TEST_F(DigitalSoundTest, FilesThatCannotBeReadNeverPlay) {
  uint32_t memoryBefore = GetSoundMemoryUsed();
  WaveWriter cut(1, 8, 22050);
  cut.SetSampleBytes(std::vector<uint8_t>(5000, 1));
  cut.SetDamage(kWaveCutData);
  // One path names no file; the other holds a file written with the kWaveCutData damage.
  std::string paths[] = {folder.Game("missing.wav"), Save("cut.wav", cut)};
  for (const std::string& path : paths) {
    DigitalSound sound(path, kLoadStreamedIfLarge);
    EXPECT_EQ(sound.ShouldStream(), 0);
    EXPECT_EQ(sound.Play(0, 0), 0);
    // A second play fails the same way and leaves sound memory unchanged.
    EXPECT_EQ(sound.Play(0, 0), 0);
    EXPECT_EQ(GetSoundMemoryUsed(), memoryBefore);
  }
}

// The callback of a play comes once, just after the sound's last frame, whatever its format.
TEST_F(DigitalSoundTest, CompletionComesOnceAtTheEnd) {
  struct Case {
    uint16_t channels, bits;
    uint32_t frames;
  };
  for (Case c : {Case{1, 8, 33075}, Case{2, 8, 11025}, Case{1, 16, 2205}, Case{2, 16, 44100}}) {
    SCOPED_TRACE(testing::Message() << c.channels << " channels, " << c.bits << " bits");
    DigitalSound sound(SaveSteady(c.channels, c.bits, c.frames), kLoadInMemory);
    int calls = 0;
    sound.SetCompletionCallback(&Count, reinterpret_cast<uintptr_t>(&calls));
    ASSERT_EQ(sound.Play(0, 0), 1);
    // Integer milliseconds: 33075, 11025, 2205 and 44100 frames give 1500, 500, 100 and 2000 ms.
    uint32_t lengthMs = c.frames * 1000 / 22050;
    EXPECT_EQ(sound.GetRemainingTime(), lengthMs);
    AdvanceMs(lengthMs - 1);
    EXPECT_EQ(calls, 0);
    // 21 ms more puts the clock 20 ms past the end, which leaves the polling timer time to see it.
    AdvanceMs(21);
    EXPECT_EQ(calls, 1);
    AdvanceMs(2000);
    EXPECT_EQ(calls, 1);
    // A Stop after the completion has been reported doesn't report it again.
    sound.Stop();
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(DigitalSoundTest, StopReportsAnArmedCompletionOnce) {
  struct Case {
    const char* name;
    uint32_t stopAfterMs;
  };
  // The sound lasts 1500.2 ms: its timer finds it still playing at 1500 and looks again at 1510.
  for (Case c : {Case{"before the end", 700}, Case{"between the end and the next poll", 1505}}) {
    SCOPED_TRACE(c.name);
    // 33080 frames at 22050 Hz last 1500.2 ms.
    DigitalSound sound(SaveSteady(1, 8, 33080), kLoadInMemory);
    int calls = 0;
    sound.SetCompletionCallback(&Count, reinterpret_cast<uintptr_t>(&calls));
    ASSERT_EQ(sound.Play(0, 0), 1);
    AdvanceMs(c.stopAfterMs);
    EXPECT_EQ(calls, 0);
    // Stopping while the completion is still pending reports it from Stop, once.
    sound.Stop();
    EXPECT_EQ(calls, 1);
    AdvanceMs(1000);
    EXPECT_EQ(calls, 1);
  }
}

// 60 s of 16-bit stereo is over 5 MB: bytes times 1000 would not fit in 32 bits.
TEST_F(DigitalSoundTest, RemainingTimeCountsFramesOfALongStereoSound) {
  DigitalSound sound(SaveSteady(2, 16, 60 * 22050), kLoadInMemory);
  ASSERT_EQ(sound.Load(), 1);
  // After Load and before any play, the remaining time is the whole 60 s.
  EXPECT_EQ(sound.GetRemainingTime(), 60000u);
  ASSERT_EQ(sound.Play(0, 0), 1);
  AdvanceMs(15000);
  // 15 s into the play, 45 s remain, counted from frames.
  EXPECT_EQ(sound.GetRemainingTime(), 45000u);
}

TEST_F(DigitalSoundTest, StopOfASilentSoundCallsNothing) {
  DigitalSound sound(SaveSteady(1, 8, 2205), kLoadInMemory);
  int calls = 0;
  sound.SetCompletionCallback(&Count, reinterpret_cast<uintptr_t>(&calls));
  // With no play, Stop has no completion to report.
  sound.Stop();
  EXPECT_EQ(calls, 0);
  ASSERT_EQ(sound.Play(0, 0), 1);
  // Clearing the callback while playing means neither the end nor the later Stop calls it.
  sound.ClearCompletionCallback();
  AdvanceMs(1000);
  sound.Stop();
  EXPECT_EQ(calls, 0);
}

}  // namespace

namespace {

// A pause keeps each playing buffer where it was, without its completion; the resume plays
// a once-played sound on to its end and a looping one on looping.
TEST_F(DigitalSoundTest, APausedSoundPlaysOnFromWhereItStopped) {
  int completions = 0;
  DigitalSound once(SaveSteady(1, 16, 22050), kLoadInMemory);
  once.SetCompletionCallback(Count, reinterpret_cast<uintptr_t>(&completions));
  ASSERT_EQ(once.Play(0, 0), 1);
  AdvanceMs(400);
  EXPECT_EQ(once.Pause(), 1);
  EXPECT_EQ(once.IsPlaying(), 0);
  AdvanceMs(2000);
  EXPECT_EQ(completions, 0) << "a pause is no end";
  EXPECT_EQ(once.Resume(), 1);
  EXPECT_EQ(once.IsPlaying(), 1);
  // The 1000 ms sound was paused at 400 ms, so about 600 ms remain; the 2000 ms pause used none of
  // it.
  const uint32_t remaining = once.GetRemainingTime();
  EXPECT_GT(remaining, 500u);
  EXPECT_LT(remaining, 700u);
  AdvanceMs(remaining + 100);
  EXPECT_EQ(once.IsPlaying(), 0);
  EXPECT_EQ(completions, 1);

  DigitalSound loop(SaveSteady(1, 16, 2205), kLoadInMemory);
  ASSERT_EQ(loop.Play(1, 0), 1);
  loop.Pause();
  loop.Resume();
  AdvanceMs(1000);
  EXPECT_EQ(loop.IsPlaying(), 1) << "still looping";
  EXPECT_EQ(loop.Resume(), 0) << "nothing is paused any more";
}

TEST_F(DigitalSoundTest, AStopForgetsThePause) {
  DigitalSound sound(SaveSteady(1, 16, 22050), kLoadInMemory);
  ASSERT_EQ(sound.Play(0, 0), 1);
  sound.Pause();
  // Stop drops the paused state, so there is nothing left to resume.
  sound.Stop();
  EXPECT_EQ(sound.Resume(), 0);
  EXPECT_EQ(sound.IsPlaying(), 0);
}

}  // namespace
