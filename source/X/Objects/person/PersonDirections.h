#pragma once
#include <array>
#include <cstdint>

#include "pel3d/math/FixedPoint.h"

// The eight ways a person faces and walks, clockwise from north (z falling): index 0 (0, -1),
// 2 east (1, 0), 4 south (0, 1), 6 west (-1, 0), the odd ones between.

struct PersonDirection {
  Fixedpoint x;
  Fixedpoint z;
};

// 0.7071 in 16.16.
constexpr Fixedpoint kDiagonal = 46340;

// Unit vectors of the eight directions.
extern const std::array<PersonDirection, 8> kPersonDirections;
// The same divided by 12.0: one step at pace 1.
extern const std::array<PersonDirection, 8> kPersonSteps;

// The 8-way direction from one point to another, by the differences dx and dz: a way is
// straight when it is more than twice the other.
int32_t P3Direction8(Fixedpoint dx, Fixedpoint dz);

// A person facing f walks along direction (f + 2) & 7, so facing toward a direction d is
// (d - 2) & 7 and facing away from it (d + 2) & 7.
inline int32_t WalkDirectionOfFacing(int32_t facing) { return (facing + 2) & 7; }
inline int32_t FacingToward(int32_t direction) { return (direction - 2) & 7; }
inline int32_t FacingAwayFrom(int32_t direction) { return (direction + 2) & 7; }
