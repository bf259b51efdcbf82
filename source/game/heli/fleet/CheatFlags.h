#pragma once
#include <array>
#include <cstdint>

// The six 32-bit cheat flags that the cheat box sets; cleared at start-up.
enum CheatFlag : int32_t {
  kCheatNoDamage = 0,
  kCheatUnlimitedFuel = 1,
  kCheatFastClimb = 2,
  kCheatMap = 3,
};
constexpr int32_t kCheatFlagCount = 6;

extern std::array<int32_t, kCheatFlagCount> gCheatFlags;

inline bool CheatOn(CheatFlag flag) { return gCheatFlags[flag] != 0; }
void ClearCheatFlags();
