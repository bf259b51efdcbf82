#pragma once
#include <cstdint>

#include "pel3d/math/FixedPoint.h"

// The people's fixed simulation tick of 0.08 s, gathered from the world's frame times: trees
// run 12.5 times a second whatever the frame rate.
constexpr Fixedpoint kPeopleTickTime = 5242;  // 0.08 s

struct PeopleClock {
  uint32_t ticks = 0;
  Fixedpoint accumulator = 0;
  Fixedpoint threshold = 0;  // 0 until the first tick, so the first frame is always one
};

extern PeopleClock gPeopleClock;

// Adds the frame's time; true when the frame is a simulation tick. A tick takes its threshold
// from the accumulator and keeps the remainder for the next; what still exceeds a whole tick
// (a long frame) is dropped, as one frame runs at most one tick.
bool AdvancePeopleClock(PeopleClock& clock, Fixedpoint frameTime);
