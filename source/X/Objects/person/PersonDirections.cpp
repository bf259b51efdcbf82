/*
 * Holds the eight direction vectors and their per-step vectors, and classifies a 2D difference
 * into one of the eight directions.
 */
#include "X/Objects/person/PersonDirections.h"

#include <cstdlib>

namespace {

constexpr Fixedpoint kStepDivisor = 12;

// Integer division of each 16.16 component by 12, truncated toward zero.
constexpr PersonDirection Step(PersonDirection unit) { return {unit.x / kStepDivisor, unit.z / kStepDivisor}; }

}  // namespace

const std::array<PersonDirection, 8> kPersonDirections{{{0, -kFixedOne},
                                                        {kDiagonal, -kDiagonal},
                                                        {kFixedOne, 0},
                                                        {kDiagonal, kDiagonal},
                                                        {0, kFixedOne},
                                                        {-kDiagonal, kDiagonal},
                                                        {-kFixedOne, 0},
                                                        {-kDiagonal, -kDiagonal}}};

const std::array<PersonDirection, 8> kPersonSteps{
    {Step(kPersonDirections[0]), Step(kPersonDirections[1]), Step(kPersonDirections[2]), Step(kPersonDirections[3]),
     Step(kPersonDirections[4]), Step(kPersonDirections[5]), Step(kPersonDirections[6]), Step(kPersonDirections[7])}};

int32_t P3Direction8(Fixedpoint dx, Fixedpoint dz) {
  const int64_t ax = std::llabs(dx);
  const int64_t az = std::llabs(dz);
  // A horizontal difference more than twice the vertical one is east or west; for example, dx 10,
  // dz 3 gives 5 > 3, which is east (2).
  if (ax / 2 > az) return dx < 1 ? 6 : 2;
  if (az / 2 > ax) return dz < 1 ? 0 : 4;
  // Otherwise a diagonal, by signs: dx 3, dz 3 gives 3, and dx 0, dz 0 gives 5.
  if (dx > 0) return dz < 0 ? 1 : 3;
  return dz >= 0 ? 5 : 7;
}
