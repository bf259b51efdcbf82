/*
 * Tests the device and buffer API on SilentSoundFixture. From the fixture the tests use `device`,
 * the `silent` output, MakeBuffer to create and fill buffers, and AdvanceMs to move the clock that
 * playback follows. Cursors and status bits change only as AdvanceMs moves time.
 * `silent->KeepPlayed(true)` starts recording the mixed 16-bit stereo output, which Played
 * returns. `silent->FailNext(call, code)` makes the next call of that kind return the code. The
 * tests cover format and description checks, level ranges, cursors, lock wrapping, duplicates, the
 * primary buffer, lost buffers, injected failures and shutdown.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "platform/SilentSoundFixture.h"

using namespace platform;

namespace {

// Adds nothing of its own; every test uses the fixture's device and helpers as they are.
class SoundDeviceTest : public SilentSoundFixture {};

// Byte i holds i modulo 256, so a byte read back tells which offset it came from. For example,
// offset 300 holds 44.
std::vector<uint8_t> Ramp(size_t size) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i);
  return bytes;
}

// Each case is a PCM format the buffer cannot hold, and creating a buffer with it must fail with
// kSoundBadFormat and leave the pointer null. `good` is 2 channels at 16 bits, so a frame is 4
// bytes and a second is 88200 bytes. That is why a blockAlign of 2 and an averageBytesPerSecond of
// 44100 both count as off.
TEST_F(SoundDeviceTest, FormatsABufferCannotHoldFailCreation) {
  SoundFormat good = PcmFormat(2, 16, 22050);
  const struct {
    const char* name;
    SoundFormat format;
  } cases[] = {
      {"not PCM", [&] { SoundFormat f = good; f.formatTag = 2; return f; }()},
      {"no channels", PcmFormat(0, 16, 22050)},
      {"three channels", PcmFormat(3, 16, 22050)},
      {"12-bit", PcmFormat(1, 12, 22050)},
      {"24-bit", PcmFormat(2, 24, 22050)},
      {"rate below 100", PcmFormat(1, 8, 99)},
      {"rate above 100000", PcmFormat(1, 8, 100001)},
      {"block alignment off", [&] { SoundFormat f = good; f.blockAlign = 2; return f; }()},
      {"bytes per second off", [&] { SoundFormat f = good; f.averageBytesPerSecond = 44100; return f; }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<SoundBuffer> buffer;
    SoundBufferDescription description{kSoundBufferControlDefault, 1024, &c.format};
    EXPECT_EQ(device->CreateSoundBuffer(description, buffer), kSoundBadFormat);
    EXPECT_EQ(buffer, nullptr);
  }
  // The rates 100 and 100000 are accepted while 99 and 100001 are not, so both rate bounds are
  // inclusive.
  for (SoundFormat format : {PcmFormat(1, 8, 100), PcmFormat(2, 16, 100000), good}) {
    std::unique_ptr<SoundBuffer> buffer;
    SoundBufferDescription description{kSoundBufferControlDefault, 1024, &format};
    EXPECT_EQ(device->CreateSoundBuffer(description, buffer), kResultOk);
  }
}

TEST_F(SoundDeviceTest, DescriptionsOutOfRangeFailCreation) {
  SoundFormat format = PcmFormat(1, 8, 22050);
  // A secondary buffer needs a format and a size between 4 and kSoundMaxBufferBytes. Three bytes
  // is refused even though it is three whole 1-byte frames. A primary buffer must have size 0 and
  // no format; the pair 0 and nullptr is the form that succeeds in the primary-buffer test.
  const SoundBufferDescription cases[] = {
      {0, 3, &format},
      {0, kSoundMaxBufferBytes + 1, &format},
      {0, 1024, nullptr},
      {kSoundBufferPrimary, 1024, nullptr},
      {kSoundBufferPrimary, 0, &format},
  };
  for (const SoundBufferDescription& description : cases) {
    std::unique_ptr<SoundBuffer> buffer;
    EXPECT_EQ(device->CreateSoundBuffer(description, buffer), kSoundInvalidParam);
  }
}

// The levels are set to known values first, so the test can check that every refused call left
// them unchanged. Volume runs from -10000 to 0, pan from -10000 to 10000, and frequency from 100
// to 100000, with 0 refused as well.
TEST_F(SoundDeviceTest, LevelsOutOfRangeFailAndChangeNothing) {
  std::unique_ptr<SoundBuffer> buffer = MakeBuffer(PcmFormat(1, 8, 22050), Ramp(64));
  ASSERT_TRUE(buffer);
  ASSERT_EQ(buffer->SetVolume(-1234), kResultOk);
  ASSERT_EQ(buffer->SetPan(567), kResultOk);
  ASSERT_EQ(buffer->SetFrequency(11025), kResultOk);

  EXPECT_EQ(buffer->SetVolume(1), kSoundInvalidParam);
  EXPECT_EQ(buffer->SetVolume(-10001), kSoundInvalidParam);
  EXPECT_EQ(buffer->SetPan(10001), kSoundInvalidParam);
  EXPECT_EQ(buffer->SetPan(-10001), kSoundInvalidParam);
  EXPECT_EQ(buffer->SetFrequency(99), kSoundInvalidParam);
  EXPECT_EQ(buffer->SetFrequency(100001), kSoundInvalidParam);
  EXPECT_EQ(buffer->SetFrequency(0), kSoundInvalidParam);

  int32_t volume = 0, pan = 0;
  uint32_t frequency = 0;
  ASSERT_EQ(buffer->GetVolume(volume), kResultOk);
  ASSERT_EQ(buffer->GetPan(pan), kResultOk);
  ASSERT_EQ(buffer->GetFrequency(frequency), kResultOk);
  EXPECT_EQ(volume, -1234);
  EXPECT_EQ(pan, 567);
  EXPECT_EQ(frequency, 11025u);
}

// The expected cursor is one tenth of averageBytesPerSecond, cut down to whole frames. For
// example, 2 channels at 16 bits and 11025 Hz make 4410 bytes, which is 1102.5 frames, so 1102 × 4
// = 4408. The tolerance is one block. Each buffer holds a full second, so 100 ms never wraps it,
// and the write cursor equals the play cursor.
TEST_F(SoundDeviceTest, CursorsAdvanceWithTheClock) {
  const struct {
    SoundFormat format;
    uint32_t after100Ms;
  } cases[] = {
      {PcmFormat(1, 8, 22050), 2205},
      {PcmFormat(2, 16, 11025), 1102 * 4},
      {PcmFormat(2, 8, 44100), 4410 * 2},
  };
  for (const auto& c : cases) {
    std::unique_ptr<SoundBuffer> buffer = MakeBuffer(c.format, std::vector<uint8_t>(c.format.averageBytesPerSecond));
    ASSERT_TRUE(buffer);
    ASSERT_EQ(buffer->Play(0), kResultOk);
    uint32_t start = PlayCursor(*buffer);
    AdvanceMs(100);
    uint32_t play = 0, write = 0;
    ASSERT_EQ(buffer->GetCurrentPosition(&play, &write), kResultOk);
    EXPECT_NEAR(play - start, c.after100Ms, c.format.blockAlign);
    EXPECT_EQ(write, play);
    ASSERT_EQ(buffer->Stop(), kResultOk);
    AdvanceMs(100);
    EXPECT_EQ(PlayCursor(*buffer), play) << "a stopped buffer keeps its position";
  }
}

// Starting at 1000 leaves 1205 bytes, which lasts about 54.6 ms at one byte a frame. So the buffer
// is still playing at 40 ms, and by 60 ms it has stopped with its cursor back at 0.
TEST_F(SoundDeviceTest, AOneShotBufferStopsAtItsEndWithPositionZero) {
  std::unique_ptr<SoundBuffer> buffer = MakeBuffer(PcmFormat(1, 8, 22050), std::vector<uint8_t>(2205, 0xC0));
  ASSERT_TRUE(buffer);
  ASSERT_EQ(buffer->SetCurrentPosition(1000), kResultOk);
  ASSERT_EQ(buffer->Play(0), kResultOk);
  AdvanceMs(40);
  EXPECT_EQ(Status(*buffer), uint32_t{kSoundStatusPlaying});
  AdvanceMs(20);
  EXPECT_EQ(Status(*buffer), 0u);
  EXPECT_EQ(PlayCursor(*buffer), 0u);
}

// 250 ms is 5512.5 bytes. Going round a 2205-byte buffer, that leaves it at 5512.5 − 2 × 2205 =
// 1102.5, so the cursor is near 1102.
TEST_F(SoundDeviceTest, ALoopingBufferGoesRoundUntilStopped) {
  std::unique_ptr<SoundBuffer> buffer = MakeBuffer(PcmFormat(1, 8, 22050), std::vector<uint8_t>(2205, 0xC0));
  ASSERT_TRUE(buffer);
  ASSERT_EQ(buffer->Play(kSoundPlayLooping), kResultOk);
  AdvanceMs(250);
  EXPECT_EQ(Status(*buffer), uint32_t{kSoundStatusPlaying | kSoundStatusLooping});
  EXPECT_NEAR(PlayCursor(*buffer), 1102, 1);
  ASSERT_EQ(buffer->Stop(), kResultOk);
  EXPECT_EQ(Status(*buffer), 0u);
}

TEST_F(SoundDeviceTest, LockRegionsWrapPastTheEnd) {
  std::unique_ptr<SoundBuffer> buffer = MakeBuffer(PcmFormat(1, 8, 22050), std::vector<uint8_t>(100, 0x80));
  ASSERT_TRUE(buffer);

  void* part1 = nullptr;
  void* part2 = nullptr;
  uint32_t bytes1 = 0, bytes2 = 0;
  // The lock runs from 80 to 120 in a 100-byte buffer, so it splits: 20 bytes at 80–99 in part1,
  // and the remaining 20 at 0–19 in part2.
  ASSERT_EQ(buffer->Lock(80, 40, &part1, &bytes1, &part2, &bytes2, 0), kResultOk);
  EXPECT_EQ(bytes1, 20u);
  EXPECT_EQ(bytes2, 20u);
  ASSERT_NE(part2, nullptr);
  std::memset(part1, 1, bytes1);
  std::memset(part2, 2, bytes2);
  EXPECT_EQ(buffer->Lock(0, 4, &part1, &bytes1, &part2, &bytes2, 0), kSoundInvalidCall) << "locked twice";
  // A refused unlock leaves the buffer locked, which is why the correct unlock on the next line
  // still succeeds.
  EXPECT_EQ(buffer->Unlock(part2, bytes1, part1, bytes2), kSoundInvalidParam) << "parts swapped";
  ASSERT_EQ(buffer->Unlock(part1, bytes1, part2, bytes2), kResultOk);

  std::vector<uint8_t> all = ReadAll(*buffer);
  ASSERT_EQ(all.size(), 100u);
  for (size_t i = 0; i < 100; ++i) {
    uint8_t expected = i < 20 ? 2 : i >= 80 ? 1 : 0x80;
    ASSERT_EQ(all[i], expected) << i;
  }

  // The range 10–30 fits without wrapping, so part2 comes back null with 0 bytes. Unlocking with 0
  // bytes written is accepted.
  ASSERT_EQ(buffer->Lock(10, 20, &part1, &bytes1, &part2, &bytes2, 0), kResultOk);
  EXPECT_EQ(bytes1, 20u);
  EXPECT_EQ(part2, nullptr);
  EXPECT_EQ(bytes2, 0u);
  ASSERT_EQ(buffer->Unlock(part1, 0, nullptr, 0), kResultOk);

  // Offset 100 equals the buffer size and a length of 101 is larger than it. A lock from 90 for 20
  // would wrap but gives no pointers for a second part, and it is refused.
  EXPECT_EQ(buffer->Lock(100, 1, &part1, &bytes1, &part2, &bytes2, 0), kSoundInvalidParam);
  EXPECT_EQ(buffer->Lock(0, 101, &part1, &bytes1, &part2, &bytes2, 0), kSoundInvalidParam);
  EXPECT_EQ(buffer->Lock(90, 20, &part1, &bytes1, nullptr, nullptr, 0), kSoundInvalidParam);
  EXPECT_EQ(buffer->Unlock(part1, 0, nullptr, 0), kSoundInvalidCall) << "not locked";
}

// Because the data is a ramp, the byte at the write cursor holds the cursor's value modulo 256.
// With kSoundLockFromWriteCursor and offset 0, the first locked byte matching that value shows the
// lock began at the write cursor.
TEST_F(SoundDeviceTest, ALockFromTheWriteCursorStartsWhereTheMixerIs) {
  std::unique_ptr<SoundBuffer> buffer = MakeBuffer(PcmFormat(1, 8, 22050), Ramp(2205 * 2));
  ASSERT_TRUE(buffer);
  ASSERT_EQ(buffer->Play(kSoundPlayLooping), kResultOk);
  AdvanceMs(20);
  uint32_t write = 0;
  ASSERT_EQ(buffer->GetCurrentPosition(nullptr, &write), kResultOk);
  void* part1 = nullptr;
  uint32_t bytes1 = 0;
  ASSERT_EQ(buffer->Lock(0, 1, &part1, &bytes1, nullptr, nullptr, kSoundLockFromWriteCursor), kResultOk);
  EXPECT_EQ(*static_cast<uint8_t*>(part1), static_cast<uint8_t>(write));
  ASSERT_EQ(buffer->Unlock(part1, 0, nullptr, 0), kResultOk);
}

// A duplicate copies its original's levels and shares its data, but keeps its own cursor and play
// state. In this test the duplicate plays at volume 0 on the right, while the original is at -600
// on the left.
TEST_F(SoundDeviceTest, DuplicatesShareDataAndPlayApart) {
  std::unique_ptr<SoundBuffer> original = MakeBuffer(PcmFormat(1, 16, 22050), std::vector<uint8_t>(4410, 0));
  ASSERT_TRUE(original);
  ASSERT_EQ(original->SetVolume(-600), kResultOk);
  std::unique_ptr<SoundBuffer> duplicate;
  ASSERT_EQ(device->DuplicateSoundBuffer(*original, duplicate), kResultOk);
  int32_t volume = 0;
  duplicate->GetVolume(volume);
  EXPECT_EQ(volume, -600) << "a duplicate starts with its original's levels";

  std::vector<uint8_t> tone;
  // Each 16-bit sample is 0x2710 = 10000. 2205 frames make 4410 bytes, which fills the buffer
  // exactly.
  for (int i = 0; i < 2205; ++i) tone.insert(tone.end(), {0x10, 0x27});
  Write(*original, 0, tone);
  EXPECT_EQ(ReadAll(*duplicate), tone) << "written through the original, seen through the duplicate";

  ASSERT_EQ(original->SetPan(-10000), kResultOk);
  ASSERT_EQ(duplicate->SetVolume(0), kResultOk);
  ASSERT_EQ(duplicate->SetPan(10000), kResultOk);
  silent->KeepPlayed(true);
  ASSERT_EQ(duplicate->Play(0), kResultOk);
  AdvanceMs(20);
  EXPECT_EQ(Status(*original), 0u);
  EXPECT_EQ(PlayCursor(*original), 0u);
  ASSERT_EQ(original->Play(0), kResultOk);
  AdvanceMs(20);
  EXPECT_GT(PlayCursor(*duplicate), PlayCursor(*original));

  // Recording covers the two 20 ms steps, 441 frames each, so 882 stereo frames in all. The first
  // frame has only the duplicate: left 0 and right 10000. The last frame has the original too,
  // adding 10000 × 10^(-600/2000) ≈ 5012 on the left.
  std::vector<int16_t> played = silent->Played();
  ASSERT_EQ(played.size(), 2u * 882);
  EXPECT_EQ(played[0], 0) << "only the duplicate, on the right";
  EXPECT_EQ(played[1], 10000);
  EXPECT_NEAR(played[2 * 881], 5012, 1) << "the original joins on the left";
  EXPECT_EQ(played[2 * 881 + 1], 10000);
}

// The primary buffer reports the output format, 22050 Hz, 16-bit and stereo, and refuses Lock,
// SetFrequency and duplication. Its volume scales everything that is mixed: at -2000, a mono
// sample of 10000 at pan 0 comes out at 10000 × 10^(-1) = 1000 on both channels.
TEST_F(SoundDeviceTest, ThePrimaryBufferHoldsNoDataAndItsVolumeIsTheMasterGain) {
  std::unique_ptr<SoundBuffer> primary;
  ASSERT_EQ(device->CreateSoundBuffer({kSoundBufferPrimary, 0, nullptr}, primary), kResultOk);
  ASSERT_EQ(primary->Play(kSoundPlayLooping), kResultOk);
  EXPECT_EQ(Status(*primary), uint32_t{kSoundStatusPlaying | kSoundStatusLooping});
  ASSERT_EQ(primary->SetVolume(-2000), kResultOk);
  void* part1 = nullptr;
  uint32_t bytes1 = 0;
  EXPECT_EQ(primary->Lock(0, 4, &part1, &bytes1, nullptr, nullptr, 0), kSoundInvalidCall);
  EXPECT_EQ(primary->SetFrequency(22050), kSoundInvalidCall);
  std::unique_ptr<SoundBuffer> duplicate;
  EXPECT_EQ(device->DuplicateSoundBuffer(*primary, duplicate), kSoundInvalidCall);
  SoundFormat format;
  ASSERT_EQ(primary->GetFormat(format), kResultOk);
  EXPECT_EQ(format.samplesPerSecond, 22050u);
  EXPECT_EQ(format.bitsPerSample, 16);
  EXPECT_EQ(format.channels, 2);

  std::unique_ptr<SoundBuffer> buffer = MakeBuffer(PcmFormat(1, 16, 22050), {0x10, 0x27, 0x10, 0x27});
  silent->KeepPlayed(true);
  ASSERT_EQ(buffer->Play(kSoundPlayLooping), kResultOk);
  AdvanceMs(20);
  for (int16_t sample : silent->Played()) ASSERT_NEAR(sample, 1000, 1);
}

// Calling Play on a buffer that is already playing replaces its looping flag. A Play that fails
// with kSoundBufferLost leaves only the lost bit set.
TEST_F(SoundDeviceTest, StatusBitsShowPlayingLoopingAndLost) {
  std::unique_ptr<SoundBuffer> buffer = MakeBuffer(PcmFormat(1, 8, 22050), std::vector<uint8_t>(2205));
  ASSERT_TRUE(buffer);
  EXPECT_EQ(Status(*buffer), 0u);
  buffer->Play(0);
  EXPECT_EQ(Status(*buffer), uint32_t{kSoundStatusPlaying});
  buffer->Play(kSoundPlayLooping);
  EXPECT_EQ(Status(*buffer), uint32_t{kSoundStatusPlaying | kSoundStatusLooping});
  buffer->Stop();
  silent->FailNext(SoundCall::Play, kSoundBufferLost);
  EXPECT_EQ(buffer->Play(0), kSoundBufferLost);
  EXPECT_EQ(Status(*buffer), uint32_t{kSoundStatusLost});
}

// Once a buffer is lost, Play and Lock keep returning kSoundBufferLost, and a failed Restore keeps
// it lost. Only a successful Restore lets Play work again, and the data written before it is still
// there.
TEST_F(SoundDeviceTest, ALostBufferRefusesPlayAndLockUntilRestored) {
  std::unique_ptr<SoundBuffer> buffer = MakeBuffer(PcmFormat(1, 8, 22050), Ramp(64));
  ASSERT_TRUE(buffer);
  silent->FailNext(SoundCall::Play, kSoundBufferLost);
  ASSERT_EQ(buffer->Play(0), kSoundBufferLost);
  EXPECT_EQ(buffer->Play(0), kSoundBufferLost);
  void* part1 = nullptr;
  uint32_t bytes1 = 0;
  EXPECT_EQ(buffer->Lock(0, 4, &part1, &bytes1, nullptr, nullptr, 0), kSoundBufferLost);

  silent->FailNext(SoundCall::Restore, kSoundBufferLost);
  EXPECT_EQ(buffer->Restore(), kSoundBufferLost);
  EXPECT_EQ(buffer->Play(0), kSoundBufferLost);
  ASSERT_EQ(buffer->Restore(), kResultOk);
  EXPECT_EQ(buffer->Play(0), kResultOk);
  EXPECT_EQ(Status(*buffer), uint32_t{kSoundStatusPlaying});
  EXPECT_EQ(ReadAll(*buffer), Ramp(64)) << "restoring keeps the data";
}

// For each call, the injected failure must hit the first attempt and then be gone, so the second
// attempt succeeds. The Lock attempt unlocks when it succeeds, so the next attempt is not refused
// as a second lock. The second GetCaps attempt is the one that fills `caps`, and its rate bounds
// match the format checks above.
TEST_F(SoundDeviceTest, EachInjectedFailureFailsItsCallOnce) {
  SoundFormat format = PcmFormat(1, 8, 22050);
  std::unique_ptr<SoundBuffer> buffer = MakeBuffer(format, Ramp(64));
  ASSERT_TRUE(buffer);
  SoundCaps caps;
  std::unique_ptr<SoundBuffer> made;
  void* part1 = nullptr;
  uint32_t bytes1 = 0;
  const struct {
    SoundCall call;
    ResultCode code;
    std::function<ResultCode()> attempt;
  } cases[] = {
      {SoundCall::GetCaps, kSoundGeneric, [&] { return device->GetCaps(caps); }},
      {SoundCall::SetCooperativeLevel, kSoundAllocated, [&] { return device->SetCooperativeLevel(1, kSoundLevelNormal); }},
      {SoundCall::CreateBuffer, kSoundOutOfMemory,
       [&] { return device->CreateSoundBuffer({0, 64, &format}, made); }},
      {SoundCall::DuplicateBuffer, kSoundOutOfMemory, [&] { return device->DuplicateSoundBuffer(*buffer, made); }},
      {SoundCall::Lock, kSoundBufferLost,
       [&] {
         ResultCode result = buffer->Lock(0, 4, &part1, &bytes1, nullptr, nullptr, 0);
         if (result == kResultOk) buffer->Unlock(part1, 0, nullptr, 0);
         return result;
       }},
      {SoundCall::Play, kSoundGeneric, [&] { return buffer->Play(0); }},
      {SoundCall::Restore, kSoundGeneric, [&] { return buffer->Restore(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.call));
    silent->FailNext(c.call, c.code);
    EXPECT_EQ(c.attempt(), c.code);
    EXPECT_EQ(c.attempt(), kResultOk);
  }
  EXPECT_EQ(caps.minSecondarySampleRate, 100u);
  EXPECT_EQ(caps.maxSecondarySampleRate, 100000u);
}

// The fixture already holds a device, so a second one is refused. Once it is released, an injected
// failure must leave the pointer null, and the next call gives the fixture its device back.
TEST_F(SoundDeviceTest, DeviceCreationCanBeMadeToFail) {
  std::unique_ptr<SoundDevice> second;
  EXPECT_EQ(CreateSoundDevice(second), kSoundAllocated) << "one device at a time";
  device.reset();
  silent->FailNext(SoundCall::CreateDevice, kSoundNoDriver);
  EXPECT_EQ(CreateSoundDevice(device), kSoundNoDriver);
  EXPECT_EQ(device, nullptr);
  EXPECT_EQ(CreateSoundDevice(device), kResultOk);
}

// kNoWindow is refused, and so are the levels 0 and 5.
TEST_F(SoundDeviceTest, TheCooperativeLevelNeedsAWindowAndAKnownLevel) {
  EXPECT_EQ(device->SetCooperativeLevel(kNoWindow, kSoundLevelNormal), kSoundInvalidParam);
  EXPECT_EQ(device->SetCooperativeLevel(1, 0), kSoundInvalidParam);
  EXPECT_EQ(device->SetCooperativeLevel(1, 5), kSoundInvalidParam);
  EXPECT_EQ(device->SetCooperativeLevel(1, kSoundLevelPriority), kResultOk);
}

TEST_F(SoundDeviceTest, AfterShutdownEveryCallFailsAndLateReleasesFree) {
  std::unique_ptr<SoundBuffer> buffer = MakeBuffer(PcmFormat(1, 8, 22050), Ramp(64));
  ASSERT_TRUE(buffer);
  ASSERT_EQ(buffer->Play(kSoundPlayLooping), kResultOk);
  // Shutdown comes while the buffer is looping. After it, buffer and device calls fail with
  // kSoundInvalidCall, a new device fails with kSoundNoDriver, and TimeSetEvent returns 0.
  ShutdownSound();

  uint32_t status = 0;
  void* part1 = nullptr;
  uint32_t bytes1 = 0;
  EXPECT_EQ(buffer->Play(0), kSoundInvalidCall);
  EXPECT_EQ(buffer->GetStatus(status), kSoundInvalidCall);
  EXPECT_EQ(buffer->SetVolume(0), kSoundInvalidCall);
  EXPECT_EQ(buffer->Lock(0, 4, &part1, &bytes1, nullptr, nullptr, 0), kSoundInvalidCall);
  SoundCaps caps;
  EXPECT_EQ(device->GetCaps(caps), kSoundInvalidCall);
  std::unique_ptr<SoundBuffer> made;
  SoundFormat format = PcmFormat(1, 8, 22050);
  EXPECT_EQ(device->CreateSoundBuffer({0, 64, &format}, made), kSoundInvalidCall);
  std::unique_ptr<SoundDevice> another;
  EXPECT_EQ(CreateSoundDevice(another), kSoundNoDriver);
  EXPECT_EQ(TimeSetEvent(10, 0, [](uint32_t, uint32_t, uintptr_t, uintptr_t, uintptr_t) {}, 0, kTimerOneShot), 0u);
  AdvanceMs(100);

  // The device is released before its buffer here, after shutdown, and both releases still have to
  // go through.
  device.reset();
  buffer.reset();
}

}  // namespace
