/*
 * Turns millisecond readings into whole world steps. StepsDue carries the remainder over to the
 * next frame, Hold moves the reference time without adding steps, Restart makes the next reading a
 * first one, and Blend reads the remainder as a fraction.
 */
#include "game/world/WorldStepClock.h"

#include <algorithm>

int32_t WorldStepClock::StepsDue(uint32_t nowMs) {
  if (!mStarted) {
    mStarted = true;
    mPreviousMs = nowMs;
    mLeftoverMs = 0;
    return 1;
  }
  // The clock wraps at 32 bits; the unsigned difference still reads the time between.
  const uint64_t elapsed = static_cast<uint64_t>(static_cast<uint32_t>(nowMs - mPreviousMs)) + mLeftoverMs;
  mPreviousMs = nowMs;
  const uint64_t steps = elapsed / kWorldStepMs;
  // For example, 1000 ms is 12 steps; 6 are run and the leftover is dropped.
  if (steps > static_cast<uint64_t>(kMostStepsPerFrame)) {
    mLeftoverMs = 0;
    return kMostStepsPerFrame;
  }
  // For example, 200 ms gives 2 steps and leaves 40 ms for the next frame.
  mLeftoverMs = static_cast<uint32_t>(elapsed % kWorldStepMs);
  return static_cast<int32_t>(steps);
}

void WorldStepClock::Hold(uint32_t nowMs) { mPreviousMs = nowMs; }

void WorldStepClock::Restart() { mStarted = false; }

Fixedpoint WorldStepClock::Blend() const {
  // For example, 40 ms left over gives (40 << 16) / 80 = 32768, which is half a step.
  return static_cast<Fixedpoint>((static_cast<int64_t>(mLeftoverMs) << 16) / kWorldStepMs);
}
