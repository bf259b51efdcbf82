/*
 * Tests the people's timing helpers: a clock that turns uneven frame lengths into ticks through an
 * accumulator, a detail setter that acts only on every fifth nonzero speed, and a seed made from a
 * second and a millisecond count.
 */
#include "X/Objects/pool/PeopleClock.h"

#include <gtest/gtest.h>

#include <vector>

#include "X/Objects/placement/PeopleDetail.h"
#include "X/Objects/pool/PeopleLibrary.h"

namespace {

constexpr Fixedpoint kSixtieth = kFixedOne / 60;  // 1092

TEST(PeopleClockTest, TicksComeEveryEightyMillisecondsWhateverTheFrameTimes) {
  struct Case {
    const char* what;
    std::vector<Fixedpoint> frames;
    std::vector<bool> ticks;
    Fixedpoint accumulator;  // after the last frame
  } cases[] = {
      {"the first frame is a tick", {1}, {true}, 1},
      {"a remainder is kept", {1, 3000, 3000}, {true, false, true}, 1 + 6000 - kPeopleTickTime},
      {"a long frame runs one tick and drops its excess", {1, 20000}, {true, true}, 0},
      {"a frame just over a tick keeps its remainder", {1, kPeopleTickTime + 1}, {true, true}, 2},
  };
  // By the cases, the first frame always ticks and each tick subtracts kPeopleTickTime. Frames of
  // 1, 3000 and 3000 give 1, then 3001 with no tick, then 6001 with a tick. Frames of 1 and
  // kPeopleTickTime + 1 leave 2. Frames of 1 and 20000 leave 0, so any excess beyond one tick is
  // dropped.
  for (const Case& c : cases) {
    PeopleClock clock;
    for (std::size_t i = 0; i < c.frames.size(); ++i) EXPECT_EQ(AdvancePeopleClock(clock, c.frames[i]), c.ticks[i]) << c.what << " frame " << i;
    EXPECT_EQ(clock.accumulator, c.accumulator) << c.what;
  }
}

TEST(PeopleClockTest, AtSixtyFramesASecondTreesRunTwelveAndAHalfTimesASecond) {
  PeopleClock clock;
  for (int frame = 0; frame < 60 * 60; ++frame) AdvancePeopleClock(clock, kSixtieth);
  // 3600 frames of 1092 are 59.98 s: 749.8 ticks after the first.
  EXPECT_GE(clock.ticks, 749u);
  EXPECT_LE(clock.ticks, 751u);
}

TEST(PeopleDetailTest, EveryFifthNonzeroSpeedSetsTheLevelsByStrictThresholds) {
  struct Case {
    Fixedpoint speed;
    int16_t levelA, levelB;
  } cases[] = {
      {65 * kFixedOne, 0, 4},      {65 * kFixedOne + 1, 1, 4},  {100 * kFixedOne + 1, 2, 5},
      {150 * kFixedOne, 2, 5},     {150 * kFixedOne + 1, 4, 6}, {300 * kFixedOne, 4, 6},
      {300 * kFixedOne + 1, 6, 8}, {-500 * kFixedOne, 0, 4},
  };
  for (const Case& c : cases) {
    gPeopleDetail = PeopleDetail{};
    // Four nonzero calls leave levelA at 4, and a speed of 0 is not counted, so the fifth nonzero
    // call sets both levels, each strictly above its threshold: 65.0 gives 0, just above it gives
    // 1, and -500.0 falls with the lowest.
    for (int call = 0; call < 4; ++call) SetPeopleDetailLevel(c.speed);
    EXPECT_EQ(gPeopleDetail.levelA, 4) << "four calls change nothing";
    SetPeopleDetailLevel(0);
    EXPECT_EQ(gPeopleDetail.calls, 4) << "a speed of 0 is not counted";
    SetPeopleDetailLevel(c.speed);
    EXPECT_EQ(gPeopleDetail.levelA, c.levelA) << c.speed;
    EXPECT_EQ(gPeopleDetail.levelB, c.levelB) << c.speed;
  }
  // Reset so the levels this test set do not carry over into later tests.
  gPeopleDetail = PeopleDetail{};
}

TEST(PeopleSeedTest, TheSecondPlusMillisecondsAndNeverZero) {
  EXPECT_EQ(PeopleSeed(12, 345), 357u);
  // 12 + 345 = 357; a sum of 0 becomes 1.
  EXPECT_EQ(PeopleSeed(0, 0), 1u);
}

}  // namespace
