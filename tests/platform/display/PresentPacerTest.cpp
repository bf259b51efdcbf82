/*
 * Tests PresentPacer, which tells each present how long to wait so that presents are spaced one
 * display period apart. It also tests PeriodOf, which turns a refresh rate into that period. Each
 * case gets a fresh pacer with a 16 ms period, fed times on a clock that starts at zero.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/display/PresentPacer.h"

using namespace platform;
using std::chrono::milliseconds;

namespace {

struct PaceCase {
  const char* name;
  std::vector<int> presentAtMs;  // when each present asks, on a clock of whole milliseconds
  std::vector<int> waitMs;       // how long each must wait
};

TEST(PresentPacer, EachPresentIsDueOnePeriodAfterTheOneBefore) {
  // Traced: after a present at 0 the next is due at 16, so one asked at 1 waits 15. At 18 the
  // present is 2 ms late and waits 0, but the next stays due at 32, so 21 waits 11. At 40 it is
  // over a period late, so the schedule restarts from 40 and 41 waits 15.
  const PaceCase cases[] = {
      {"the first at once", {0}, {0}},
      {"quick frames: a period apart", {0, 1, 17, 33}, {0, 15, 15, 15}},
      {"behind the pace: no wait until it is caught up", {0, 20, 33, 34}, {0, 0, 0, 14}},
      {"a little late: the pace holds", {0, 18, 21}, {0, 0, 11}},
      {"more than a period late: the pace starts again", {0, 40, 41}, {0, 0, 15}},
  };
  for (const PaceCase& c : cases) {
    PresentPacer pacer(milliseconds(16));
    // A default-constructed time_point is the clock's epoch, so every request is a whole number of
    // ms after zero.
    const PresentPacer::Clock::time_point start{};
    for (size_t i = 0; i < c.presentAtMs.size(); ++i) {
      EXPECT_EQ(pacer.WaitBefore(start + milliseconds(c.presentAtMs[i])), milliseconds(c.waitMs[i]))
          << c.name << ", present " << i;
    }
  }
}

TEST(PresentPacer, TheDisplaysRateGivesThePeriodAndAnUnknownRateIsSixtyHertz) {
  EXPECT_EQ(PresentPacer::PeriodOf(50), milliseconds(20));
  EXPECT_EQ(PresentPacer::PeriodOf(0), PresentPacer::PeriodOf(60));
  EXPECT_EQ(PresentPacer::PeriodOf(-1), PresentPacer::PeriodOf(60));
  // 1 / 60 s is 16666.7 microseconds. The cast truncates it to 16666, which shows the period is
  // held finer than whole milliseconds.
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::microseconds>(PresentPacer::PeriodOf(60)).count(), 16666);
}

}  // namespace
