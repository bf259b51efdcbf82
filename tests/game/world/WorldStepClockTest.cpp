/*
 * Checks WorldStepClock, which turns millisecond readings into the number of fixed world steps
 * each frame should run. From these cases, a step is 80 ms. The first reading, or the first after
 * Restart, always gives one step. Leftover time carries into later frames, and a stall is capped
 * at kMostStepsPerFrame with the rest dropped. The difference between readings survives the 32-bit
 * wrap. Blend is the leftover time as a 16.16 share of a step, and Hold keeps paused time out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/world/WorldStepClock.h"

namespace {

// The steps due at each reading of the clock, from a first reading at `start`.
std::vector<int32_t> StepsAt(uint32_t start, const std::vector<uint32_t>& readings) {
  WorldStepClock clock;
  // The first reading counts as a step too, so every list of steps begins with 1.
  std::vector<int32_t> steps{clock.StepsDue(start)};
  for (uint32_t reading : readings) steps.push_back(clock.StepsDue(reading));
  return steps;
}

TEST(WorldStepClockTest, FramesRunTheWholeStepsTheirTimeHoldsAndKeepTheRest) {
  struct Case {
    const char* name;
    uint32_t start;
    std::vector<uint32_t> readings;
    std::vector<int32_t> steps;
  };
  const Case cases[] = {
      {"the first frame moves the world once", 5000, {}, {1}},
      {"a fast display steps every few frames", 0, {7, 14, 21, 28, 35, 42, 49, 56, 63, 70, 77, 84, 91}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
      {"16 ms frames: a step in five", 0, {16, 32, 48, 64, 80, 96}, {1, 0, 0, 0, 0, 1, 0}},
      {"100 ms frames carry their rest to a second step", 0, {100, 200, 300, 400}, {1, 1, 1, 1, 2}},
      {"exactly a step", 0, {80, 160}, {1, 1, 1}},
      {"a stall runs half a second and drops the rest", 0, {10000, 10080}, {1, kMostStepsPerFrame, 1}},
      {"across the clock's wrap", 0xFFFFFFF0u, {0x00000040u}, {1, 1}},
  };
  // For example, at 100 ms frames the leftovers are 20, 40 and 60. Then 60 + 100 = 160 gives two
  // steps and leaves nothing over.
  for (const Case& c : cases) EXPECT_EQ(StepsAt(c.start, c.readings), c.steps) << c.name;
}

TEST(WorldStepClockTest, TheBlendIsTheShareOfAStepSinceTheLast) {
  WorldStepClock clock;
  clock.StepsDue(1000);
  EXPECT_EQ(clock.Blend(), 0);
  clock.StepsDue(1020);
  EXPECT_EQ(clock.Blend(), 16384);  // a quarter
  clock.StepsDue(1080);
  EXPECT_EQ(clock.Blend(), 0);  // one step ran and nothing is left
  clock.StepsDue(1159);
  EXPECT_EQ(clock.Blend(), (79 << 16) / 80);
}

TEST(WorldStepClockTest, HeldTimeDoesNotPileUpAndARestartReadsAsAFirstFrame) {
  WorldStepClock clock;
  clock.StepsDue(0);
  clock.StepsDue(50);
  clock.Hold(5000);
  // The 50 ms left before the pause still count; the pause itself does not.
  EXPECT_EQ(clock.StepsDue(5030), 1);
  clock.Restart();
  EXPECT_EQ(clock.StepsDue(9000), 1);
  EXPECT_EQ(clock.Blend(), 0);
}

}  // namespace
