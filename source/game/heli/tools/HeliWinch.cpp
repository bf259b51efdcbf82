#include "game/heli/tools/HeliWinch.h"

#include "game/heli/fleet/HeliRec.h"
#include "game/heli/fleet/HeliTweaks.h"
#include "game/world/WorldFrameTime.h"

namespace {

constexpr int32_t kRopeSteps = kRopeWoundUp - kRopeLetDown;

// -1 while lowering, +1 while raising, 0 for no (or an unknown) command.
int32_t Direction(int32_t command) {
  switch (command) {
    case kWinchLowerBucket:
    case kWinchLowerHarness: return -1;
    case kWinchRaiseBucket:
    case kWinchRaiseHarness: return 1;
    default: return 0;
  }
}

void Stow(HeliRec& heli) {
  if (heli.winchCommand == kWinchRaiseBucket) heli.bucketStowed = 1;
  if (heli.winchCommand == kWinchRaiseHarness) heli.harnessStowed = 1;
}

// One step of the counter; the command ends at either end of the rope.
void Step(HeliRec& heli, int32_t direction) {
  heli.ropeCounter += direction;
  if (heli.ropeCounter <= kRopeLetDown) {
    heli.ropeCounter = kRopeLetDown;
    heli.winchCommand = kWinchNone;
  } else if (heli.ropeCounter >= kRopeWoundUp) {
    heli.ropeCounter = kRopeWoundUp;
    Stow(heli);
    heli.winchCommand = kWinchNone;
  }
}

}  // namespace

void HeliWinch(HeliRec& heli) {
  const int32_t direction = Direction(heli.winchCommand);
  if (direction == 0) {
    heli.ropeTimer = 0;
  } else {
    heli.ropeTimer += FrameStep;
    // A step time tuned to nothing steps once a tick.
    const Fixedpoint step = gHeliRope.ropeStepTime > 0 ? gHeliRope.ropeStepTime : heli.ropeTimer;
    while (heli.winchCommand != kWinchNone && heli.ropeTimer >= step) {
      heli.ropeTimer -= step;
      Step(heli, direction);
    }
  }
  heli.harnessLowered = !heli.harnessStowed && heli.ropeCounter == kRopeLetDown;
}

Fixedpoint RopeDepth(const HeliRec& heli) {
  const int64_t length = int64_t{gHeliRope.ropeLength} * kFixedOne;
  return static_cast<Fixedpoint>(length * (kRopeWoundUp - heli.ropeCounter) / kRopeSteps);
}
