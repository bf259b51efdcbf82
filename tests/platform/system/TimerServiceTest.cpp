/*
 * Checks that timers set with TimeSetEvent run only as the silent sound fixture's clock is moved
 * on by AdvanceMs, in due-time order, and with the clock reading their due time. Each test goes
 * through Set, which records every id so TearDown can kill what is left, and most tests use
 * Record, which logs into the shared static calls list that each test clears first. The
 * expectations imply the fixture's clock starts at 1000 ms, so a 10 ms timer is seen at 1010. The
 * last test switches headless mode off to check the service's own thread, then restores it.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/SilentSoundFixture.h"

using namespace platform;

namespace {

// What the callbacks saw: which timer ran, and when.
struct Call {
  uintptr_t user;
  uint32_t ms;
  bool operator==(const Call&) const = default;
};

// Every test here runs with the fixture's clock, so callbacks only run inside AdvanceMs on the
// test's thread.
class TimerServiceTest : public SilentSoundFixture {
protected:
  void TearDown() override {
    // Ids of timers that already ran, were killed, or failed to set (0) are passed too; the
    // results are ignored.
    for (uint32_t id : ids) TimeKillEvent(id);
    SilentSoundFixture::TearDown();
  }

  // The resolution is always 10 ms; the id is kept even when it is 0.
  uint32_t Set(uint32_t delay, uintptr_t user, uint32_t kind = kTimerOneShot, TimerCallback callback = &Record) {
    uint32_t id = TimeSetEvent(delay, 10, callback, user, kind);
    ids.push_back(id);
    return id;
  }

  // Static and capture-free because TimerCallback is a plain function; it stores the user value
  // and the clock at the moment the callback runs.
  static void Record(uint32_t, uint32_t, uintptr_t user, uintptr_t, uintptr_t) {
    calls.push_back({user, GetSystemTimeMs()});
  }

  // Shared by every test through Record, so each test that reads it clears it first.
  static inline std::vector<Call> calls;
  std::vector<uint32_t> ids;
};

// Delays 30, 10, 20, 20 set out of order: after 25 ms only the 10 and both 20 timers have run, and
// the two at 20 keep the order they were set in.
TEST_F(TimerServiceTest, CallbacksRunInTimeOrderWithTheClockAtTheirDueTime) {
  calls.clear();
  Set(30, 3);
  Set(10, 1);
  Set(20, 2);
  Set(20, 4);
  AdvanceMs(25);
  EXPECT_EQ(calls, (std::vector<Call>{{1, 1010}, {2, 1020}, {4, 1020}}));
  EXPECT_EQ(clock.systemMs, 1025u);
  AdvanceMs(100);
  EXPECT_EQ(calls.back(), (Call{3, 1030}));
  EXPECT_EQ(clock.systemMs, 1125u);
  // 125 ms moved the counter from 1 by 125000, so it runs at 1000 ticks per millisecond.
  EXPECT_EQ(clock.counter, 1u + 125000u) << "the performance counter moves with the clock";
}

// A 25 ms period over 110 ms falls due at 25, 50, 75 and 100; the run at 125 is not reached.
TEST_F(TimerServiceTest, PeriodicTimersRearm) {
  calls.clear();
  Set(25, 7, kTimerPeriodic);
  AdvanceMs(110);
  EXPECT_EQ(calls, (std::vector<Call>{{7, 1025}, {7, 1050}, {7, 1075}, {7, 1100}}));
}

TEST_F(TimerServiceTest, AKilledTimerNeverRuns) {
  calls.clear();
  uint32_t id = Set(50, 1);
  AdvanceMs(20);
  EXPECT_EQ(TimeKillEvent(id), kResultOk);
  AdvanceMs(100);
  EXPECT_TRUE(calls.empty());
  // Once killed, the id is no longer known, and 0 is never a valid id.
  EXPECT_EQ(TimeKillEvent(id), kTimerInvalidParam);
  EXPECT_EQ(TimeKillEvent(0), kTimerInvalidParam);
}

TEST_F(TimerServiceTest, ACallbackCanKillItsOwnPeriodicTimer) {
  static int runs;
  runs = 0;
  // The callback is handed its own id first, so killing it on the third run leaves three runs out
  // of the ten that 100 ms would allow.
  Set(10, 0, kTimerPeriodic, [](uint32_t id, uint32_t, uintptr_t, uintptr_t, uintptr_t) {
    if (++runs == 3) {
      EXPECT_EQ(TimeKillEvent(id), kResultOk);
    }
  });
  AdvanceMs(100);
  EXPECT_EQ(runs, 3);
}

TEST_F(TimerServiceTest, ACallbackCanSetANewTimer) {
  calls.clear();
  Set(10, 0, kTimerOneShot, [](uint32_t, uint32_t, uintptr_t, uintptr_t, uintptr_t) {
    // Set at 1010 with a 15 ms delay, the new timer falls due at 1025 within the same AdvanceMs.
    EXPECT_NE(TimeSetEvent(15, 10, &Record, 9, kTimerOneShot), 0u);
  });
  AdvanceMs(100);
  EXPECT_EQ(calls, (std::vector<Call>{{9, 1025}}));
}

TEST_F(TimerServiceTest, CallbacksRunHoldingTheSoundLock) {
  static bool held;
  held = false;
  Set(5, 0, kTimerOneShot, [](uint32_t, uint32_t, uintptr_t, uintptr_t, uintptr_t) {
    // The lock is tried from another thread so the answer depends only on whether the callback's
    // thread holds it; the lock is released at once if it was free.
    std::thread other([] {
      held = !SoundLock().try_lock();
      if (!held) SoundLock().unlock();
    });
    other.join();
  });
  AdvanceMs(10);
  EXPECT_TRUE(held);
}

TEST_F(TimerServiceTest, DelaysOutOfRangeAndMissingCallbacksSetNoTimer) {
  // A zero delay, one above kTimerMaxDelayMs, and a null callback each return id 0.
  EXPECT_EQ(TimeSetEvent(0, 10, &Record, 0, kTimerOneShot), 0u);
  EXPECT_EQ(TimeSetEvent(kTimerMaxDelayMs + 1, 10, &Record, 0, kTimerOneShot), 0u);
  EXPECT_EQ(TimeSetEvent(10, 10, nullptr, 0, kTimerOneShot), 0u);
  EXPECT_EQ(TimeBeginPeriod(20), kResultOk);
  EXPECT_EQ(TimeEndPeriod(20), kResultOk);
}

// The silent output mixes up to each due time before the callback runs, so the play cursor
// read in a callback is where the clock says it is.
TEST_F(TimerServiceTest, APlayCursorReadInACallbackMatchesTheCallbacksTime) {
  // Static because the capture-free callback has to reach the buffer and the results.
  static SoundBuffer* buffer;
  static std::vector<uint32_t> cursors;
  cursors.clear();
  // Mono 16-bit at 22050 Hz is 44100 bytes a second, 44.1 a millisecond, so the 88200-byte buffer
  // lasts 2 s and does not wrap within 100 ms.
  std::unique_ptr<SoundBuffer> owned = MakeBuffer(PcmFormat(1, 16, 22050), std::vector<uint8_t>(44100 * 2));
  ASSERT_TRUE(owned);
  buffer = owned.get();
  ASSERT_EQ(buffer->Play(0), kResultOk);
  Set(20, 0, kTimerPeriodic, [](uint32_t, uint32_t, uintptr_t, uintptr_t, uintptr_t) {
    cursors.push_back(PlayCursor(*buffer));
  });
  AdvanceMs(100);
  // Each 20 ms period moves the cursor 20 × 44.1 = 882 bytes.
  EXPECT_EQ(cursors, (std::vector<uint32_t>{882, 1764, 2646, 3528, 4410}));
}

TEST_F(TimerServiceTest, AShutdownKillsEveryTimer) {
  calls.clear();
  Set(10, 1);
  ShutdownSound();
  AdvanceMs(100);
  EXPECT_TRUE(calls.empty());
  // After ShutdownSound no timer can be set at all.
  EXPECT_EQ(Set(10, 1), 0u);
}

// Without the headless switch, the service's own thread runs the callbacks.
TEST(TimerThreadTest, TheThreadRunsCallbacksAndStopsAtShutdown) {
  // Static because the capture-free callback must reach them; runner is reset since statics
  // outlive a run.
  static std::mutex lock;
  static std::condition_variable ran;
  static std::thread::id runner;
  runner = {};
  SetTimersHeadless(false);
  ASSERT_NE(TimeSetEvent(1, 1,
                         [](uint32_t, uint32_t, uintptr_t, uintptr_t, uintptr_t) {
                           std::lock_guard guard(lock);
                           runner = std::this_thread::get_id();
                           ran.notify_all();
                         },
                         0, kTimerOneShot),
            0u);
  {
    std::unique_lock wait(lock);
    // The bound of 30 s only guards against a thread that never runs the callback.
    ASSERT_TRUE(ran.wait_for(wait, std::chrono::seconds(30), [] { return runner != std::thread::id{}; }));
  }
  EXPECT_NE(runner, std::this_thread::get_id());
  // Setting a timer after ShutdownTimers returns 0; RestartTimers and headless mode bring back
  // what the other tests expect.
  ShutdownTimers();
  EXPECT_EQ(TimeSetEvent(1, 1, [](uint32_t, uint32_t, uintptr_t, uintptr_t, uintptr_t) {}, 0, kTimerOneShot), 0u);
  RestartTimers();
  SetTimersHeadless(true);
}

}  // namespace
