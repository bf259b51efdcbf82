#include "game/traffic/services/Ambulance.h"

#include "game/traffic/TrafficAssert.h"
#include "game/world/WorldFrameTime.h"

namespace {

constexpr int32_t kCrewType = 12;
constexpr int32_t kCrewKind = 5;
constexpr Fixedpoint kStopTime = 240 * kFixedOne;

}  // namespace

Ambulance::Ambulance() : EmergencyVehicle(kModelAmbulance, kAmbulanceIconBody) {}

void Ambulance::Drive() {
  switch (speedState) {
    case kStateCruise: KerbStop(); return;
    case kStateHome:
      DrawLightFlash();
      DriveHome();
      return;
    case kStateToScene: ToScene(); return;
    case kStateAtScene: AtScene(); return;
    default: TRAFFIC_CHECK(false, "ambulance in no known drive state", "P3amblnc"); return;
  }
}

bool Ambulance::LeaveWhenClear() {
  if (!IsWayClear()) return false;
  EndStop();
  LeaveRoad();
  speedState = kStateHome;
  ComputeTargetSpeed();
  return true;
}

void Ambulance::KerbStop() {
  exitTime -= FrameStep;
  if (exitTime > 0) return;
  LeaveWhenClear();
}

void Ambulance::ToScene() {
  DrawLightFlash();
  if (!MayStopNearScene()) {
    // At the scene it makes no more way: the cars it pulls over would take its kerb.
    if (!(flags & kAutoArrived)) {
      SirenNear();
      MakeWay();
    }
    Auto::Drive();
    return;
  }
  flags &= ~kAutoArrived;
  UpdateMode(-1);
  HideLightBar();
  UnlinkIcon();
  if (!LetDriverOut(kCrewType, kCrewKind)) {
    exitTime = 0;
    speedState = kStateCruise;
    return;
  }
  AwaitCrew(kStopTime);
  speedState = kStateAtScene;
}

void Ambulance::AtScene() {
  if (!(flags & kAutoStopped)) {
    Auto::Drive();
    return;
  }
  exitTime -= FrameStep;
  // It waits for its crew to answer, back aboard or not coming, as long as the stop lasts.
  if (!CrewAnswered() && exitTime > 0) return;
  LeaveWhenClear();
}
