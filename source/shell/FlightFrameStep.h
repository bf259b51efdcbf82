#pragma once
#include <cstdint>

#include "pel3d/math/FixedPoint.h"

// The world's step for one game frame, in 16.16 seconds: the milliseconds between the two
// system times (wrapping at 32 bits) as 16.16 seconds, at least 100 (so a very fast frame
// still moves the world) and at most 32768 (0.5 s, so a stall does not throw it far).
// Worked in 64 bits: a gap from 32.768 s on, always the first frame's from time 0, would
// overflow 32.
Fixedpoint FlightFrameStep(uint32_t previousMs, uint32_t currentMs);

constexpr Fixedpoint kMinFlightFrameStep = 100;
constexpr Fixedpoint kMaxFlightFrameStep = 32768;
