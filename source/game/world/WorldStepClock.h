#pragma once
#include <cstdint>

#include "pel3d/math/FixedPoint.h"

// The world advances in whole steps of one fixed length, whatever the display's rate, so
// that every rule acting once a step acts as often in a second on every monitor. The step is
// the people's tick of 0.08 s: one clock for everything that lives in the city.
constexpr uint32_t kWorldStepMs = 80;
constexpr Fixedpoint kWorldStep = 5242;  // kWorldStepMs as 16.16 seconds
// A frame runs at most half a second of world, so that a stall does not make the next frame
// slower still.
constexpr int32_t kMostStepsPerFrame = 6;

// Turns the display's frame times into world steps: each frame's elapsed milliseconds join
// what the last frame left over, the whole steps in it run, and the remainder waits.
class WorldStepClock {
public:
  // The world steps due at the time; the first reading after a restart is one step, so the
  // world moves on the first frame it is shown.
  int32_t StepsDue(uint32_t nowMs);
  // While the world stands (paused, or not shown) the time passes without piling up.
  void Hold(uint32_t nowMs);
  // Forgets the time read so far: the next reading is a first one.
  void Restart();
  // The share of a step that has passed since the last one, 16.16 (0 to just below 1): where
  // a drawn frame places what moves, between the last two steps.
  Fixedpoint Blend() const;

private:
  bool mStarted = false;
  uint32_t mPreviousMs = 0;
  uint32_t mLeftoverMs = 0;
};
