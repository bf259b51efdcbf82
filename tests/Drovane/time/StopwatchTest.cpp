/*
 * Tests Stopwatch against a manual clock that the tests move by hand. It covers the units of each
 * mode, start, restart and mode changes, wrap of the millisecond reading, starts at a raw reading
 * of 0, DelayMs, and GetTimeMs from the counter or from system time. Mode 0 reads the counter as
 * microseconds, mode 1 reads system milliseconds, and mode 2 and the other tested modes read whole
 * seconds from system milliseconds. SetUp installs the clock before any reading, and TearDown
 * removes it.
 */
#include <gtest/gtest.h>

#include "Drovane/time/Stopwatch.h"
#include "platform/system/Clock.h"

namespace {

class StopwatchTest : public testing::Test {
protected:
  void SetUp() override { platform::SetClockSource(&clock); }
  void TearDown() override { platform::SetClockSource(nullptr); }
  platform::ManualClock clock;
};

TEST_F(StopwatchTest, UnstartedReadsZero) {
  Stopwatch watch(0);
  clock.counter = 5000;
  // A watch that was never started reads 0 however far the clock has moved.
  EXPECT_EQ(watch.Elapsed(), 0u);
  EXPECT_FALSE(watch.IsRunning());
}

TEST_F(StopwatchTest, ModesReportTheirUnits) {
  clock.frequency = 2000000;  // two counts per microsecond
  clock.counter = 100;
  clock.systemMs = 10000;
  Stopwatch micro(0), milli(1), seconds(2);
  micro.Start();
  milli.Start();
  seconds.Start();
  clock.counter += 5000;
  clock.systemMs += 2500;
  // 5000 counts at two per microsecond give 2500 microseconds. 2500 ms give 2500 in mode 1 and 2
  // whole seconds in mode 2.
  EXPECT_EQ(micro.Elapsed(), 2500u);
  EXPECT_EQ(milli.Elapsed(), 2500u);
  EXPECT_EQ(seconds.Elapsed(), 2u);
  clock.systemMs += 500;  // the seconds boundary
  EXPECT_EQ(seconds.Elapsed(), 3u);
}

TEST_F(StopwatchTest, ModesPastMillisecondsCountSeconds) {
  clock.systemMs = 10000;
  for (int32_t mode : {3, 7, -1}) {
    Stopwatch watch(mode);
    watch.Start();
    clock.systemMs += 4500;
    // 4500 ms give 4 whole seconds in every mode past 2.
    EXPECT_EQ(watch.Elapsed(), 4u) << "mode " << mode;
    clock.systemMs += 500;
  }
}

TEST_F(StopwatchTest, SecondStartKeepsTheFirstReading) {
  Stopwatch watch(1);
  clock.systemMs = 100;
  watch.Start();
  clock.systemMs = 150;
  // A Start while the watch is running is ignored, so the elapsed time is 400 - 100 = 300.
  watch.Start();
  clock.systemMs = 400;
  EXPECT_EQ(watch.Elapsed(), 300u);
  // Restart takes a fresh reading, so the elapsed time drops back to 0.
  watch.Restart();
  EXPECT_EQ(watch.Elapsed(), 0u);
}

TEST_F(StopwatchTest, ModeChangeClearsTheTime) {
  Stopwatch watch(1);
  clock.systemMs = 100;
  watch.Start();
  clock.systemMs = 300;
  // Setting the same mode keeps the run going. Setting a different mode stops the watch and clears
  // its time.
  watch.SetMode(1);
  EXPECT_EQ(watch.Elapsed(), 200u);
  watch.SetMode(2);
  EXPECT_FALSE(watch.IsRunning());
  EXPECT_EQ(watch.Elapsed(), 0u);
}

TEST_F(StopwatchTest, ClockWrapStillGivesTheDifference) {
  Stopwatch watch(1);
  clock.systemMs = 0xFFFFFF00u;
  watch.Start();
  clock.systemMs = 0x100;
  // The difference is taken modulo 2^32: 0x100 - 0xFFFFFF00 wraps to 0x200.
  EXPECT_EQ(watch.Elapsed(), 0x200u);
}

TEST_F(StopwatchTest, RawReadingOfZeroStillStarts) {
  struct Case {
    int32_t mode;
    uint32_t systemMs;
    uint64_t counter;
  };
  // Mode 2 reads 0 for the whole first second; mode 0's low 32 bits wrap through 0.
  const Case cases[] = {{1, 0, 1}, {2, 999, 1}, {0, 1, 0x100000000ull}};
  for (const Case& c : cases) {
    clock.systemMs = c.systemMs;
    clock.counter = c.counter;
    Stopwatch watch(c.mode);
    watch.Start();
    // Each case makes the start reading come out as 0, and the watch must still count as running.
    EXPECT_TRUE(watch.IsRunning()) << "mode " << c.mode;
  }
}

TEST_F(StopwatchTest, DelayMsReturnsOnceTheTimeHasPassed) {
  clock.systemMs = 0;  // a clock reading 0 must not make the delay spin forever
  // Each read moves the clock forward one millisecond, so the wait can finish.
  clock.msStepPerRead = 1;
  DelayMs(0);
  DelayMs(25);
  EXPECT_GE(clock.systemMs, 25u);
}

TEST_F(StopwatchTest, TimeMsFromCounterOrSystemTime) {
  gPerformanceFrequency = 1000000.0f;
  clock.counter = 2500000;
  // 2500000 counts at 1000000 per second is 2.5 seconds, which GetTimeMs gives as 2500 ms.
  EXPECT_FLOAT_EQ(GetTimeMs(), 2500.0f);
  clock.hasCounter = false;
  clock.systemMs = 1234;
  // Without a counter, the system milliseconds are returned as they are.
  EXPECT_FLOAT_EQ(GetTimeMs(), 1234.0f);
}

}  // namespace
