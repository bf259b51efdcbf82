#pragma once
#include <array>
#include <cstdint>

#include "pel3d/math/FixedPoint.h"

// The shake of the air that buffets a helicopter near fire or when damaged: three histories
// of nine random entries (slide, yaw, forward), each with its jitter, the mean of its
// entries. All helicopters share them; the player's buffet writes them each tick.
struct HeliBuffetHistory {
  static constexpr int kEntries = 9;
  std::array<Fixedpoint, kEntries> entries{};  // newest first
  Fixedpoint jitter = 0;
};

enum HeliBuffetAxis : int { kBuffetSlide = 0, kBuffetYaw = 1, kBuffetForward = 2 };

extern std::array<HeliBuffetHistory, 3> gHeliBuffet;

// Shifts every history by one and gives each a newest entry of +-(r mod spread) whole units,
// drawn size first, then the sign, in the order slide, yaw, forward; then the jitters.
// spread must be at least 1.
void ShakeHeliBuffet(int32_t spread);
// All entries and jitters 0 (a new game).
void ClearHeliBuffet();
