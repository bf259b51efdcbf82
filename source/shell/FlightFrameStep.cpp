/*
 * Turns the wrapped millisecond gap between frames into a clamped 16.16 step.
 */
#include "shell/FlightFrameStep.h"

#include <algorithm>

Fixedpoint FlightFrameStep(uint32_t previousMs, uint32_t currentMs) {
  const int64_t elapsed = static_cast<uint32_t>(currentMs - previousMs);
  // For example, a 20 ms gap gives (20 << 16) / 1000 = 1310.
  const int64_t step = (elapsed << 16) / 1000;
  return static_cast<Fixedpoint>(std::clamp<int64_t>(step, kMinFlightFrameStep, kMaxFlightFrameStep));
}
