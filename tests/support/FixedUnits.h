// Fixed-point values as the tests write them: whole units, seconds and angles in tenths of a
// degree, each 1.0 to kFixedOne.
#pragma once

#include <cstdint>

#include "pel3d/math/FixedPoint.h"

inline constexpr Fixedpoint kOne = kFixedOne;

constexpr Fixedpoint Whole(int32_t units) { return units * kFixedOne; }
constexpr Fixedpoint Seconds(double seconds) { return static_cast<Fixedpoint>(seconds * kFixedOne); }
constexpr Fixedpoint Tenths(int32_t tenths) { return tenths * kFixedOne; }
