#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/system/Clock.h"

using namespace platform;

namespace {

// The scenarios move their clock frame by frame while the timers' thread and the sound's
// thread read it: no reading may take back a move.
TEST(ManualClockTest, ReadingsFromAnotherThreadLoseNoMoveOfTheClock) {
  constexpr uint32_t kFrameMs = 16;
  constexpr uint32_t kFrames = 10'000'000;
  ManualClock clock;
  SetClockSource(&clock);
  std::atomic<bool> reading{false}, done{false};
  std::thread reader([&] {
    uint64_t counts = 0;
    while (!done) {
      (void)GetSystemTimeMs();
      (void)QueryPerformanceCounter(counts);
      reading = true;
    }
  });
  while (!reading) std::this_thread::yield();
  // Each frame the test moves the clock on and the game reads the time, as a scenario's does.
  const uint32_t startMs = clock.systemMs;
  const uint64_t startCounts = clock.counter;
  uint32_t framesThatWentBack = 0;
  for (uint32_t frame = 1; frame <= kFrames; ++frame) {
    clock.systemMs += kFrameMs;
    clock.counter += uint64_t{kFrameMs} * clock.frequency / 1000;
    if (GetSystemTimeMs() != startMs + frame * kFrameMs) ++framesThatWentBack;
  }
  done = true;
  reader.join();
  SetClockSource(nullptr);
  EXPECT_EQ(framesThatWentBack, 0u);
  EXPECT_EQ(clock.systemMs - startMs, kFrames * kFrameMs);
  EXPECT_EQ(clock.counter - startCounts, uint64_t{kFrames} * kFrameMs * clock.frequency / 1000);
}

// A clock that steps on each reading still does so, one step a reading.
TEST(ManualClockTest, AStepPerReadingMovesTheClockOnEachReading) {
  ManualClock clock;
  clock.systemMs = 100;
  clock.msStepPerRead = 5;
  clock.counter = 1000;
  clock.counterStepPerRead = 7;
  uint64_t counts = 0;
  EXPECT_EQ(clock.SystemTimeMs(), 100u);
  EXPECT_EQ(clock.SystemTimeMs(), 105u);
  EXPECT_EQ(clock.systemMs, 110u);
  EXPECT_TRUE(clock.ReadCounter(counts));
  EXPECT_EQ(counts, 1000u);
  EXPECT_TRUE(clock.ReadCounter(counts));
  EXPECT_EQ(counts, 1007u);
  EXPECT_EQ(clock.counter, 1014u);
}

}  // namespace
