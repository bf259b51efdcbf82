#pragma once
#include <cstdint>

// The generator's odds, from the city's difficulty and its seven category weights (fire,
// crime, rescue, riot, traffic, medevac, transport).
constexpr int32_t kMissionCategories = 7;

enum class MissionCategory : int32_t { kFire, kCrime, kRescue, kRiot, kTraffic, kMedevac, kTransport, kNone };

struct MissionWeights {
  int32_t level = 1;  // difficulty + 1
  // Each weight scaled to its share of 100, added up in category order.
  int32_t cumulative[kMissionCategories] = {};
};

// A difficulty outside 0..3 counts as its nearest bound and a negative weight as 0; the sum
// is taken in 64 bits. A sum below 1 leaves every share 0.
MissionWeights NormaliseMissionWeights(int32_t difficulty, const int32_t weights[kMissionCategories]);

// The first category whose cumulative share exceeds the roll (0..99), or kNone.
MissionCategory MissionCategoryOfRoll(const MissionWeights& weights, int32_t roll);
