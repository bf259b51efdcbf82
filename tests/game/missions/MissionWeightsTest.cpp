/*
 * Checks that NormaliseMissionWeights turns seven category weights into a level and running
 * percentage totals. It also checks that MissionCategoryOfRoll maps a roll from 0 to 99 to the
 * first category whose running total exceeds it.
 */
#include "game/missions/MissionWeights.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

TEST(MissionWeightsTest, SharesOfAHundredAddUpInCategoryOrder) {
  struct Case {
    const char* name;
    int32_t difficulty;
    std::vector<int32_t> weights;
    int32_t level;
    std::vector<int32_t> cumulative;
  };
  // Worked numbers: the default row runs 26, 26+20=46, then on to 100. The level is the difficulty
  // clamped to 0..3, plus one. Each share is truncated, so weights of 1,1,1 give 33 each and end
  // at 99. The two INT_MAX weights still split 50/50, and all-zero weights give all-zero totals.
  const Case cases[] = {
      {"the default row", 0, {26, 20, 8, 12, 20, 14, 0}, 1, {26, 46, 54, 66, 86, 100, 100}},
      {"shares truncated", 3, {1, 1, 1, 0, 0, 0, 0}, 4, {33, 66, 99, 99, 99, 99, 99}},
      {"a difficulty above 3 counts as 3", 9, {0, 0, 0, 1, 0, 0, 0}, 4, {0, 0, 0, 100, 100, 100, 100}},
      {"a difficulty below 0 counts as 0", -5, {1, 0, 0, 0, 0, 0, 0}, 1, {100, 100, 100, 100, 100, 100, 100}},
      {"a negative weight counts as 0", 1, {-50, 10, 0, 0, 0, 0, 10}, 2, {0, 50, 50, 50, 50, 50, 100}},
      {"a sum beyond 32 bits", 2, {INT_MAX, INT_MAX, 0, 0, 0, 0, 0}, 3, {50, 100, 100, 100, 100, 100, 100}},
      {"no weight at all", 2, {0, 0, 0, 0, 0, 0, -3}, 3, {0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    MissionWeights w = NormaliseMissionWeights(c.difficulty, c.weights.data());
    EXPECT_EQ(w.level, c.level) << c.name;
    EXPECT_EQ(std::vector<int32_t>(w.cumulative, w.cumulative + kMissionCategories), c.cumulative) << c.name;
  }
}

TEST(MissionWeightsTest, ARollTakesTheFirstCategoryAboveIt) {
  const int32_t weights[kMissionCategories] = {26, 20, 8, 12, 20, 14, 0};
  MissionWeights w = NormaliseMissionWeights(0, weights);
  EXPECT_EQ(MissionCategoryOfRoll(w, 0), MissionCategory::kFire);
  EXPECT_EQ(MissionCategoryOfRoll(w, 25), MissionCategory::kFire);
  // A roll of 26 equals fire's total rather than exceeding it, so it falls to crime.
  EXPECT_EQ(MissionCategoryOfRoll(w, 26), MissionCategory::kCrime);
  EXPECT_EQ(MissionCategoryOfRoll(w, 99), MissionCategory::kMedevac);
  const int32_t thirds[kMissionCategories] = {1, 1, 1, 0, 0, 0, 0};
  // With the totals ending at 99, a roll of 99 passes every category.
  EXPECT_EQ(MissionCategoryOfRoll(NormaliseMissionWeights(0, thirds), 99), MissionCategory::kNone)
      << "the share lost to truncation starts nothing";
}

}  // namespace
