/*
 * Turns category weights into cumulative shares of 100 and maps a roll onto them.
 */
#include "game/missions/MissionWeights.h"

#include <algorithm>

MissionWeights NormaliseMissionWeights(int32_t difficulty, const int32_t weights[kMissionCategories]) {
  MissionWeights result;
  result.level = std::clamp(difficulty, 0, 3) + 1;
  int64_t sum = 0;
  for (int32_t i = 0; i < kMissionCategories; ++i) sum += std::max(weights[i], 0);
  if (sum < 1) return result;
  int32_t running = 0;
  for (int32_t i = 0; i < kMissionCategories; ++i) {
    // Each share is truncated. Weights 1, 1, 1 give 33, 66 and 99, so a roll of 99 finds no
    // category and yields kNone.
    running += static_cast<int32_t>(int64_t{std::max(weights[i], 0)} * 100 / sum);
    result.cumulative[i] = running;
  }
  return result;
}

MissionCategory MissionCategoryOfRoll(const MissionWeights& weights, int32_t roll) {
  for (int32_t i = 0; i < kMissionCategories; ++i) {
    if (weights.cumulative[i] > roll) return static_cast<MissionCategory>(i);
  }
  return MissionCategory::kNone;
}
