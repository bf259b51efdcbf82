// The criminal car's driving states: off, looking for its target, fleeing, waiting for its
// driver, done.
#include "Drovane/debug/DebugLog.h"
#include "game/city/CityArrays.h"
#include "game/city/CityStart.h"
#include "game/traffic/autos/CriminalAuto.h"
#include "game/traffic/roads/SpiralSearch.h"
#include "game/world/WorldFrameTime.h"

namespace {

constexpr Fixedpoint kFleeTime = 20 * kFixedOne;
constexpr Fixedpoint kExitTime = 120 * kFixedOne;
constexpr int32_t kTargetSearchRadius = 3;
// The getaway driver: the person type and mission kind it gets out as.
constexpr int32_t kDriverType = 15;
constexpr int32_t kDriverKind = 10;

}  // namespace

void CriminalAuto::Drive() {
  if (flags & (kAutoBurning | kAutoJammed)) {
    Auto::Drive();
    return;
  }
  switch (state) {
    case kDrivingOff: DriveOff(); break;
    case kLookingForTarget: LookForTarget(); break;
    case kFleeing: Flee(); break;
    case kDriverOut: WaitForDriver(); break;
    default: DriveOutOfRange(); break;
  }
}

void CriminalAuto::DriveOutOfRange() {
  if (OutOfRange()) {
    Unplace();
    return;
  }
  // It drives on with the traffic until the viewer has lost it; a car left at the kerb
  // without its driver stays there.
  Auto::Drive();
}

void CriminalAuto::DriveOff() {
  ReportPlace();
  if (hailCount != 0) {
    state = kFleeing;
    ComputeTargetSpeed();
    Screech(kSoundTyres);
    return;
  }
  if (stateTimer < 0) {
    state = kLookingForTarget;
    NewStateTimer();
  } else {
    stateTimer -= FrameStep;
  }
  Auto::Drive();
}

void CriminalAuto::LookForTarget() {
  ReportPlace();
  if (hailCount != 0) {
    state = kFleeing;
    ComputeTargetSpeed();
  } else if (!(flags & (kAutoPullingOver | kAutoStopped)) && TargetNearby() && CanPullOver()) {
    UpdateMode(-1);
  } else if (flags & kAutoStopped) {
    LetOut();
    return;
  }
  Auto::Drive();
}

void CriminalAuto::Flee() {
  ReportPlace();
  MakeWay();
  if ((flags & kAutoStopped) && hailCount != 0) {
    LetOut();
    return;
  }
  if (hailCount != 0) {
    fleeTimer = kFleeTime;
  } else if (fleeTimer < 0) {
    fleeTimer = kFleeTime;
    state = kDrivingOff;
    ComputeTargetSpeed();
  } else {
    fleeTimer -= FrameStep;
  }
  Auto::Drive();
}

void CriminalAuto::WaitForDriver() {
  exitTime -= FrameStep;
  if (pendingTarget == 0 && exitTime > 0) return;
  if (pendingValue == 0) {
    state = kDone;
    return;
  }
  if ((flags & kAutoStopped) && IsWayClear()) {
    EndStop();
    ComputeTargetSpeed();
  }
  if (!(flags & (kAutoStopped | kAutoPullingOut))) state = kDrivingOff;
  Auto::Drive();
}

void CriminalAuto::LetOut() {
  if (LetDriverOut(kDriverType, kDriverKind)) {
    state = kDriverOut;
    pendingTarget = 0;
    exitTime = kExitTime;
    return;
  }
  // Every person busy is no fault of the program: the car is done and leaves once out of range.
  DebugPrintf("The getaway car %d found no place to let its driver out.\n", dyObj.ownerIndex);
  state = kDone;
}

bool CriminalAuto::TargetNearby() const {
  if (!gCityArrays) return false;
  uint16_t tile = PackTile(goal.gridLoc.x, goal.gridLoc.y);
  const auto isTarget = [&](uint16_t at) {
    return SpiralSearch::InCity(at) && IsCriminalTarget(kind, gCityArrays->auxPtr1[TileX(at)][TileY(at)]);
  };
  if (isTarget(tile)) return true;
  SpiralSearch spiral;
  spiral.Start(kTargetSearchRadius);
  while (spiral.Next(tile)) {
    if (isTarget(tile)) return true;
  }
  return false;
}
