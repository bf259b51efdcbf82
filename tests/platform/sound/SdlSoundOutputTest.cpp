/*
 * Drives the SDL-backed sound device end to end, under whatever driver SDL_AUDIODRIVER names or
 * else SDL's dummy driver. It creates the device, sets its cooperative level, and starts the
 * primary buffer looping. It then fills a secondary buffer with a square wave, plays it looping
 * and checks its status bits. Finally it shuts sound down while that buffer is still playing,
 * checks that calls now fail with kSoundInvalidCall, releases every object and brings sound back
 * up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/sound/SoundBuffer.h"
#include "platform/sound/SoundDevice.h"
#include "support/TempFolder.h"

using namespace platform;

namespace {

// The real audio device through SDL; CTest runs it under SDL's dummy audio driver.
TEST(SdlSoundOutputTest, PlaysOnTheAudioDeviceAndShutsDownWhilePlaying) {
  // An SDL_AUDIODRIVER value that is already set is kept; only when it is unset does the test pick
  // the dummy driver.
  ScopedEnvironment driver("SDL_AUDIODRIVER", std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "dummy");
  SetSoundOutput(nullptr);
  std::unique_ptr<SoundDevice> device;
  ASSERT_EQ(CreateSoundDevice(device), kResultOk);
  ASSERT_EQ(device->SetCooperativeLevel(1, kSoundLevelNormal), kResultOk);
  std::unique_ptr<SoundBuffer> primary;
  ASSERT_EQ(device->CreateSoundBuffer({kSoundBufferPrimary, 0, nullptr}, primary), kResultOk);
  ASSERT_EQ(primary->Play(kSoundPlayLooping), kResultOk);

  SoundFormat format = PcmFormat(1, 8, 22050);
  std::unique_ptr<SoundBuffer> buffer;
  // 2205 bytes is one tenth of a second, since 8-bit mono at 22050 Hz uses one byte per frame.
  ASSERT_EQ(device->CreateSoundBuffer({kSoundBufferControlDefault, 2205, &format}, buffer), kResultOk);
  void* part1 = nullptr;
  uint32_t bytes1 = 0;
  ASSERT_EQ(buffer->Lock(0, 0, &part1, &bytes1, nullptr, nullptr, kSoundLockEntireBuffer), kResultOk);
  auto* samples = static_cast<uint8_t*>(part1);
  // Each run of 25 bytes flips between 0xA0 and 0x60, which sit equally far above and below the
  // 8-bit midpoint 0x80. That gives a square wave with a period of 50 samples, or 441 Hz at 22050
  // Hz.
  for (uint32_t i = 0; i < bytes1; ++i) samples[i] = (i / 25) % 2 ? 0xA0 : 0x60;
  ASSERT_EQ(buffer->Unlock(part1, bytes1, nullptr, 0), kResultOk);
  ASSERT_EQ(buffer->Play(kSoundPlayLooping), kResultOk);
  uint32_t status = 0;
  ASSERT_EQ(buffer->GetStatus(status), kResultOk);
  EXPECT_EQ(status, uint32_t{kSoundStatusPlaying | kSoundStatusLooping});

  // Shutdown happens while both buffers are still playing. The objects are released only
  // afterwards, so releasing them after shutdown has to work too.
  ShutdownSound();
  EXPECT_EQ(buffer->GetStatus(status), kSoundInvalidCall);
  EXPECT_EQ(buffer->Play(0), kSoundInvalidCall);
  buffer.reset();
  primary.reset();
  device.reset();
  RestartSound();
}

}  // namespace
