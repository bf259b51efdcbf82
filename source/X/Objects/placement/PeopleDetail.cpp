/*
 * Sets gPeopleDetail's two levels from the craft's speed. This happens only on every fifth call
 * with a nonzero speed, and uses the first band in kBands that the speed exceeds.
 */
#include "X/Objects/placement/PeopleDetail.h"

PeopleDetail gPeopleDetail;

namespace {

constexpr int16_t kCallsPerChange = 5;

struct Band {
  Fixedpoint above;
  int16_t levelA;
  int16_t levelB;
};

// The bands run from fastest to slowest, so the first one exceeded wins: 120.0 is not above 300 or
// 150 but is above 100, giving (2, 5).
constexpr Band kBands[] = {{300 * kFixedOne, 6, 8}, {150 * kFixedOne, 4, 6}, {100 * kFixedOne, 2, 5},
                           {65 * kFixedOne, 1, 4}};

}  // namespace

void SetPeopleDetailLevel(Fixedpoint speed) {
  if (speed == 0) return;
  gPeopleDetail.calls = static_cast<int16_t>((gPeopleDetail.calls + 1) % kCallsPerChange);
  if (gPeopleDetail.calls != 0) return;
  gPeopleDetail.levelA = 0;
  gPeopleDetail.levelB = 4;
  for (const Band& band : kBands) {
    if (speed <= band.above) continue;
    gPeopleDetail.levelA = band.levelA;
    gPeopleDetail.levelB = band.levelB;
    return;
  }
}
