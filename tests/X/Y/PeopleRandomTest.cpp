/*
 * Checks the PeopleRandom generator against fixed sequences. RandomSeed sets the state, and each
 * RandomDraw returns a value and advances the seed that RandomSeedValue reports. Random(n) reduces
 * a draw to below n.
 */
#include <gtest/gtest.h>

#include <vector>

#include "X/PeopleTest.h"
#include "X/Y/PeopleRandom.h"

namespace {

// seedsAfter[i] is the seed after draw i, so it must be as long as draws; asserts says whether
// RandomSeed reports a bad seed.
struct DrawCase {
  uint32_t seed;
  std::vector<uint16_t> draws;
  std::vector<uint32_t> seedsAfter;
  bool asserts;
};

class PeopleRandomTest : public PeopleTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(PeopleRandomTest, DrawsFollowTheSeed) {
  const DrawCase& c = GetParam();
  RandomSeed(c.seed);
  for (size_t i = 0; i < c.draws.size(); ++i) {
    EXPECT_EQ(RandomDraw(), c.draws[i]) << "draw " << i;
    EXPECT_EQ(RandomSeedValue(), c.seedsAfter[i]) << "draw " << i;
  }
  EXPECT_EQ(Asserted("bad seed"), c.asserts);
}

// A zero seed asserts and then draws 0 every time. 0x12340000 also draws 0 without moving the
// seed, yet raises no assert.
INSTANTIATE_TEST_SUITE_P(Seeds, PeopleRandomTest,
                         ::testing::Values(DrawCase{1, {2, 6}, {3, 5}, false},
                                           DrawCase{0x8000, {0x1BF5}, {0x9BF5}, false},
                                           DrawCase{0, {0, 0, 0}, {0, 0, 0}, true},
                                           DrawCase{0x12340000, {0, 0, 0}, {0x12340000, 0x12340000, 0x12340000},
                                                    false}));

TEST_F(PeopleTest, RandomStaysBelowItsRange) {
  RandomSeed(0x2468ACE1);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(Random(1), 0);
    EXPECT_LT(Random(7), 7);
  }
  // A range of 0 gives 0 with no assert.
  EXPECT_EQ(Random(0), 0);
  EXPECT_TRUE(mAsserts.empty());
}

TEST_F(PeopleTest, RandomIsTheDrawModuloTheRange) {
  RandomSeed(1);
  // Seed 1 draws 2 then 6, as in the first table case, so the results are 2 and 6 % 4.
  EXPECT_EQ(Random(4), 2);
  EXPECT_EQ(Random(4), 6 % 4);
}

}  // namespace
