/*
 * Holds gPeopleClock and steps a clock by one frame, turning the accumulated frame time into at
 * most one tick.
 */
#include "X/Objects/pool/PeopleClock.h"

PeopleClock gPeopleClock;

bool AdvancePeopleClock(PeopleClock& clock, Fixedpoint frameTime) {
  clock.accumulator += frameTime;
  if (clock.accumulator <= clock.threshold) return false;
  ++clock.ticks;
  clock.accumulator -= clock.threshold;
  clock.threshold = kPeopleTickTime;
  if (clock.accumulator > clock.threshold) clock.accumulator = 0;
  return true;
}
