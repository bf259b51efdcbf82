/*
 * Tests of the game random generator behind `GameSeedRand` and `GameRand`: fixed sequences per
 * seed, the range 0 to `kGameRandMax`, and replacement of the generator through
 * `SetGameRandomSource`.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Drovane/base/GameRandom.h"

namespace {

std::vector<int32_t> Draw(int count) {
  std::vector<int32_t> values;
  for (int i = 0; i < count; ++i) values.push_back(GameRand());
  return values;
}

// The sequences are fixed: saved games and recorded runs depend on them.
TEST(GameRandom, EachSeedGivesItsOwnFixedSequence) {
  GameSeedRand(1);
  EXPECT_EQ(Draw(5), (std::vector<int32_t>{41, 18467, 6334, 26500, 19169}));
  GameSeedRand(0);
  EXPECT_EQ(Draw(3), (std::vector<int32_t>{38, 7719, 21238}));
  GameSeedRand(12345);
  EXPECT_EQ(Draw(3), (std::vector<int32_t>{7584, 19164, 25795}));
  GameSeedRand(1);
  // This makes 999999 draws, so the one checked next is the millionth after seeding with 1.
  for (int i = 1; i < 1000000; ++i) GameRand();
  EXPECT_EQ(GameRand(), 12679);  // the state wraps the same way everywhere
}

TEST(GameRandom, ValuesStayWithinTheRangeAndReachBothEnds) {
  GameSeedRand(99);
  int32_t lowest = kGameRandMax, highest = 0;
  for (int i = 0; i < 200000; ++i) {
    int32_t value = GameRand();
    ASSERT_GE(value, 0);
    ASSERT_LE(value, kGameRandMax);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  // Over 200000 draws, both 0 and `kGameRandMax` appear, so neither end of the range is lost.
  EXPECT_EQ(lowest, 0);
  EXPECT_EQ(highest, kGameRandMax);
}

class ScriptedRandom : public GameRandomSource {
public:
  // Returns consecutive values starting from the seed, so seeding with 7 gives 7, 8, 9.
  int32_t Next() override { return next++; }
  void Seed(uint32_t seed) override { next = static_cast<int32_t>(seed); }
  int32_t next = 0;
};

TEST(GameRandom, TestsInjectTheirOwnSource) {
  ScriptedRandom scripted;
  SetGameRandomSource(&scripted);
  GameSeedRand(7);
  EXPECT_EQ(Draw(3), (std::vector<int32_t>{7, 8, 9}));
  EXPECT_EQ(&GetGameRandomSource(), &scripted);
  // Passing null restores the built-in generator, as the value 41 for seed 1 shows.
  SetGameRandomSource(nullptr);
  GameSeedRand(1);
  EXPECT_EQ(GameRand(), 41);
}

}  // namespace
