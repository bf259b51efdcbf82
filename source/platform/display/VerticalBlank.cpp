/*
 * Gives a 60 Hz vertical blank that is timed from the platform clock's milliseconds alone.
 */
#include "platform/display/VerticalBlank.h"

#include "platform/system/Clock.h"

namespace platform {
namespace {

constexpr uint64_t kFramesPerSecond = 60;

// Widened before multiplying: 1016 ms gives frame 60 and 1017 ms gives frame 61.
uint64_t FrameNumber(uint32_t ms) { return uint64_t{ms} * kFramesPerSecond / 1000; }

}  // namespace

bool IsInVerticalBlank() {
  const uint32_t now = Clock().SystemTimeMs();
  return FrameNumber(now) != FrameNumber(now - 1);
}

void WaitForVerticalBlankBegin() {
  const uint64_t frame = FrameNumber(Clock().SystemTimeMs());
  while (FrameNumber(Clock().SystemTimeMs()) == frame) {
  }
}

}  // namespace platform
