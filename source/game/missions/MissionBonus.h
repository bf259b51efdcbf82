#pragma once
#include <cstdint>

struct MissionRec;

// A finished mission's bonus, by its type bits and event counters.
struct MissionBonus {
  int32_t points = 0;
  int32_t money = 0;  // may be negative; the payment counts it as 0
};

// Each type bit adds its terms; sums that leave the 32-bit range are held at its bounds.
MissionBonus ComputeMissionBonus(const MissionRec& mission);
