/*
 * Test fixture for sound code that runs with no audio hardware. SetUp starts a manual clock at
 * 1000 ms, makes timers headless, installs a silent output and creates the sound device. TearDown
 * undoes these steps in reverse, dropping the device before the output is cleared and the sound
 * system is restarted. The static helpers wrap the buffer's Lock and Unlock pairs, so tests can
 * write bytes, read the whole buffer and query the play cursor and status.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/sound/SilentSoundOutput.h"
#include "platform/sound/SoundBuffer.h"
#include "platform/sound/SoundDevice.h"
#include "platform/system/Clock.h"
#include "platform/system/TimerService.h"

// A sound device on the silent output, with a manual clock that timers and the mixer follow.
class SilentSoundFixture : public testing::Test {
protected:
  void SetUp() override {
    clock.systemMs = 1000;
    platform::SetClockSource(&clock);
    platform::SetTimersHeadless(true);
    silent = std::make_shared<platform::SilentSoundOutput>();
    platform::SetSoundOutput(silent);
    // Asserting here stops a test before it can touch a null device.
    ASSERT_EQ(platform::CreateSoundDevice(device), platform::kResultOk);
  }

  void TearDown() override {
    // The device goes first, while the silent output it was made on is still installed.
    device.reset();
    platform::SetSoundOutput(nullptr);
    platform::RestartSound();
    platform::SetClockSource(nullptr);
  }

  // AdvanceClock takes an absolute time, so the step is added to the current time: from 1000,
  // AdvanceMs(20) moves the clock to 1020.
  void AdvanceMs(uint32_t ms) { platform::AdvanceClock(clock, clock.systemMs + ms); }

  // A buffer holding the bytes; empty when it cannot be made.
  std::unique_ptr<platform::SoundBuffer> MakeBuffer(const platform::SoundFormat& format,
                                                    const std::vector<uint8_t>& bytes) {
    std::unique_ptr<platform::SoundBuffer> buffer;
    platform::SoundBufferDescription description{platform::kSoundBufferControlDefault,
                                                 static_cast<uint32_t>(bytes.size()), &format};
    // Returning null, rather than asserting, lets a test check that a format or size is refused.
    if (device->CreateSoundBuffer(description, buffer) != platform::kResultOk) return nullptr;
    Write(*buffer, 0, bytes);
    return buffer;
  }

  static void Write(platform::SoundBuffer& buffer, uint32_t offset, const std::vector<uint8_t>& bytes) {
    void* part1 = nullptr;
    void* part2 = nullptr;
    uint32_t bytes1 = 0, bytes2 = 0;
    // The lock can hand back two parts when the region wraps. part1 receives the first bytes1
    // bytes and part2 the remainder.
    ASSERT_EQ(buffer.Lock(offset, static_cast<uint32_t>(bytes.size()), &part1, &bytes1, &part2, &bytes2, 0),
              platform::kResultOk);
    std::memcpy(part1, bytes.data(), bytes1);
    // The second copy continues from bytes1 in the source, so the two parts together hold the
    // bytes in order.
    if (part2) std::memcpy(part2, bytes.data() + bytes1, bytes2);
    ASSERT_EQ(buffer.Unlock(part1, bytes1, part2, bytes2), platform::kResultOk);
  }

  static std::vector<uint8_t> ReadAll(platform::SoundBuffer& buffer) {
    void* part1 = nullptr;
    uint32_t bytes1 = 0;
    // With kSoundLockEntireBuffer the offset and size passed are 0, and part1 spans the whole
    // buffer. A failed lock gives an empty vector.
    if (buffer.Lock(0, 0, &part1, &bytes1, nullptr, nullptr, platform::kSoundLockEntireBuffer) != platform::kResultOk)
      return {};
    auto* bytes = static_cast<uint8_t*>(part1);
    std::vector<uint8_t> result(bytes, bytes + bytes1);
    // Unlocked with a count of 0, since nothing was written.
    buffer.Unlock(part1, 0, nullptr, 0);
    return result;
  }

  static uint32_t PlayCursor(platform::SoundBuffer& buffer) {
    // Starts at 0xFFFFFFFF so that a value left unwritten is told apart from a real cursor at 0.
    uint32_t play = 0xFFFFFFFF;
    buffer.GetCurrentPosition(&play, nullptr);
    return play;
  }

  static uint32_t Status(platform::SoundBuffer& buffer) {
    uint32_t status = 0xFFFFFFFF;
    buffer.GetStatus(status);
    return status;
  }

  platform::ManualClock clock;
  std::shared_ptr<platform::SilentSoundOutput> silent;
  std::unique_ptr<platform::SoundDevice> device;
};
