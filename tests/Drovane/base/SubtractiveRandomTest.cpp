/*
 * Checks that SubtractiveRandom is deterministic. Fixed seeds must give known bounded sequences,
 * and two generators with the same seed must agree. Reseeding does not return a generator to its
 * first sequence. Bounds of one and zero return 0 but still use up a step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Drovane/base/SubtractiveRandom.h"

namespace {

// Collects count successive Next(n) results, so two generators can be compared as whole sequences.
std::vector<uint32_t> Draw(SubtractiveRandom& random, uint32_t n, size_t count) {
  std::vector<uint32_t> values;
  for (size_t i = 0; i < count; ++i) values.push_back(random.Next(n));
  return values;
}

TEST(SubtractiveRandomTest, KnownSequences) {
  SubtractiveRandom a(12345);
  EXPECT_EQ(Draw(a, 1000, 8), (std::vector<uint32_t>{758, 403, 440, 435, 406, 907, 173, 320}));
  SubtractiveRandom zero(0);  // seed 0 is valid
  EXPECT_EQ(Draw(zero, 1000, 8), (std::vector<uint32_t>{464, 114, 64, 282, 628, 860, 811, 421}));
}

TEST(SubtractiveRandomTest, SameSeedSameSequence) {
  SubtractiveRandom a(77), b(77);
  EXPECT_EQ(Draw(a, 0xFFFFFFFF, 200), Draw(b, 0xFFFFFFFF, 200));
}

// Seed(99) on a used generator does not reproduce the first 40 draws, so some state survives
// reseeding.
TEST(SubtractiveRandomTest, ReseedingCarriesTheUnwrittenWordOver) {
  SubtractiveRandom random(99);
  std::vector<uint32_t> first = Draw(random, 0xFFFFFFFF, 40);
  random.Seed(99);
  EXPECT_NE(Draw(random, 0xFFFFFFFF, 40), first);
}

// Next(1) and Next(0) each return 0 but use up one step. After them, a is at the same point as b
// after two Next(1000) calls.
TEST(SubtractiveRandomTest, BoundOfOneGivesZeroAndStillAdvances) {
  SubtractiveRandom a(5), b(5);
  EXPECT_EQ(a.Next(1), 0u);
  EXPECT_EQ(a.Next(0), 0u);
  b.Next(1000);
  b.Next(1000);
  EXPECT_EQ(a.Next(1000), b.Next(1000));
}

}  // namespace
