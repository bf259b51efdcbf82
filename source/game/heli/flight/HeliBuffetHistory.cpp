/*
 * Holds the three shared shake histories; each shake shifts every history, draws a new random
 * newest entry and recomputes its jitter as the mean of all nine.
 */
#include "game/heli/flight/HeliBuffetHistory.h"

#include "Drovane/base/GameRandom.h"

std::array<HeliBuffetHistory, 3> gHeliBuffet;

namespace {

Fixedpoint DrawEntry(int32_t spread) {
  // With spread 3 the size is 0, 1 or 2 whole units.
  const Fixedpoint size = (GameRand() % spread) * kFixedOne;
  return (GameRand() & 1) ? -size : size;
}

void Shake(HeliBuffetHistory& history, int32_t spread) {
  for (int i = HeliBuffetHistory::kEntries - 1; i > 0; --i) history.entries[i] = history.entries[i - 1];
  history.entries[0] = DrawEntry(spread);
  int64_t sum = 0;  // nine entries of up to 32767.0 each
  for (Fixedpoint entry : history.entries) sum += entry;
  // Nine entries summing to 18.0 give a jitter of 2.0; the division truncates toward zero.
  history.jitter = static_cast<Fixedpoint>(sum / HeliBuffetHistory::kEntries);
}

}  // namespace

void ShakeHeliBuffet(int32_t spread) {
  for (HeliBuffetHistory& history : gHeliBuffet) Shake(history, spread);
}

void ClearHeliBuffet() { gHeliBuffet = {}; }
