#pragma once
#include <cstdint>

#include "pel3d/math/FixedPoint.h"

// How thinly the people are simulated, by the speed of the player's craft: level A spaces
// the out-of-range sleep checks over that many ticks more; level B goes with it.
struct PeopleDetail {
  int16_t levelA = 4;  // 0, 1, 2, 4 or 6
  int16_t levelB = 4;  // 4, 5, 6 or 8
  int16_t calls = 0;   // 0..4: every fifth call acts
};

extern PeopleDetail gPeopleDetail;

// P3PersonSetDetailLevel: a speed of 0 is ignored; every fifth other call sets the levels:
// above 300.0 (6, 8), above 150.0 (4, 6), above 100.0 (2, 5), above 65.0 (1, 4), else (0, 4).
void SetPeopleDetailLevel(Fixedpoint speed);
