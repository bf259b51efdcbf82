/*
 * Runs the fire truck's job as a state machine dispatched on speedState. In state 4 the truck
 * drives to its icon's tile with the siren on and pulls over. It then looks for a fire there, and
 * if it finds one it aims, lets its crew out with a 120.0 stop and switches to state 5. In state 5
 * it sprays each frame and moves to the next fire whenever one is finished. With none left,
 * CallCrewBack gives the crew 30.0 to board under state 1, and then the truck goes home. FindFire
 * fills targetFire or currentDyObjFire, which AimAtFire and Spray then use, so a search must come
 * before any aim.
 */
#include "game/traffic/services/FireTruck.h"

#include <algorithm>

#include "Drovane/base/GameRandom.h"
#include "game/camera/Camera.h"
#include "game/city/CellMap.h"
#include "game/fire/FireTable.h"
#include "game/fire/FireTruckSpray.h"
#include "game/traffic/TrafficAssert.h"
#include "game/traffic/roads/SpiralSearch.h"
#include "game/traffic/services/SirenSounds.h"
#include "game/world/WorldFrameTime.h"
#include "pel3d/math/VectorMath.h"

namespace {

constexpr int32_t kCrewType = 13;
constexpr int32_t kCrewKind = 9;
constexpr Fixedpoint kStopTime = 120 * kFixedOne;
// The firefighter stands by the truck and tells it so every few seconds.
constexpr Fixedpoint kBoardingTime = 30 * kFixedOne;
// The fire search spirals up to 5 tiles out from the icon's tile.
constexpr int kFireSearchRadius = 5;

Vec3 Between(const Vec3& from, const Vec3& to) { return {to.x - from.x, to.y - from.y, to.z - from.z}; }

}  // namespace

FireTruck::FireTruck() : EmergencyVehicle(kModelFireTruck, kFireTruckIconBody) {}

void FireTruck::Drive() {
  switch (speedState) {
    // State 3 is not handled here, so it reaches the default and is reported.
    case kStateCruise: AwaitBoarding(); return;
    case kStateHome:
      DriveHome();
      return;
    case kStateToScene: ToScene(); return;
    case kStateAtScene:
      if (!Spray()) CallCrewBack();
      return;
    default: TRAFFIC_CHECK(false, "fire truck in no known drive state", "P3firetk"); return;
  }
}

void FireTruck::GoHome() {
  // Clears the dispatch before LeaveRoad, then recomputes speed for the home state.
  dispatchKind = 0;
  iconTime = 0;
  LeaveRoad();
  speedState = kStateHome;
  ComputeTargetSpeed();
}

void FireTruck::ToScene() {
  DrawLightFlash();
  // It keeps driving with the siren until its goal is the icon tile or it has already arrived.
  if (!OnIconTile() && !(flags & kAutoArrived)) {
    SirenNear();
    MakeWay();
    Auto::Drive();
    return;
  }
  if (PullsOverAtScene()) return;
  // Clears the flag so the next job starts unarrived; the icon and light bar go out with it.
  flags &= ~kAutoArrived;
  UnlinkIcon();
  HideLightBar();
  if (!FindFire(iconTile)) {
    GoHome();
    return;
  }
  speedState = kStateAtScene;
  AimAtFire();
  // AwaitCrew runs only when a driver got out. Otherwise exitTime keeps its value, and
  // CallCrewBack goes home at once if that value is not positive.
  if (LetDriverOut(kCrewType, kCrewKind)) AwaitCrew(kStopTime);
}

bool FireTruck::PullsOverAtScene() {
  if (!(flags & kAutoArrived)) {
    // Only on the first call does it set arrived and, if the kerb allows, ask to pull over.
    flags |= kAutoArrived;
    if (CanPullOver()) UpdateMode(-1);
  }
  if (!(flags & kAutoPullingOver)) return false;
  if (OnIconTile() && waitTime == 0) Auto::Drive();
  if (OnIconTile() && waitTime == 0 && (flags & kAutoPullingOver)) return true;
  // Held, or come to the tile's end before the kerb: it stops where it got to.
  flags = (flags & ~kAutoPullingOver) | kAutoStopped;
  return false;
}

void FireTruck::CallCrewBack() {
  // The stop time is set only when a crew got out.
  if (exitTime <= 0) {
    GoHome();
    return;
  }
  AwaitCrew(kBoardingTime);
  speedState = kStateCruise;
}

void FireTruck::AwaitBoarding() {
  // It counts the 30.0 down by FrameStep and goes home on an answer or at zero.
  exitTime -= FrameStep;
  if (CrewAnswered() || exitTime <= 0) GoHome();
}

bool FireTruck::FindInCell(const cell_info& cell, int32_t& seen) {
  // Each flame is picked when GameRand() % fires equals the running count `seen`. With 4 fires,
  // the first flame is taken with odds 1 in 4, and later flames are compared with 1, 2 and so on.
  // An unpicked flame still stays in targetFire.
  const int32_t fires = std::max(FireCount(), 1);
  for (const StaticObjectNode* node = FirstNode(cell); node; node = NextNode(*node)) {
    if (!(node->drawFlags & kNodeBurning) || !node->fire) continue;
    targetFire = node->fire;
    if (GameRand() % fires == seen++) return true;
  }
  // Takes the first burning object in the cell without a draw.
  for (DrawObject* object = cell.firstObjects; object; object = object->nextFirst) {
    if (!(object->flags & kDyobjBurning)) continue;
    currentDyObjFire = static_cast<dyobj*>(object);
    return true;
  }
  return false;
}

bool FireTruck::FindFire(GridLoc tile) {
  // Both targets are cleared so a finished fire cannot count as found.
  targetFire = nullptr;
  currentDyObjFire = nullptr;
  uint16_t at = PackTile(tile.x, tile.y);
  SpiralSearch spiral;
  spiral.Start(kFireSearchRadius);
  int32_t seen = 0;
  // Next advances before the first check, so the starting tile itself is skipped; cells that are
  // not burning are passed over.
  while (spiral.Next(at)) {
    const cell_info* cell = CellOfTile(TileX(at), TileY(at));
    if (!cell || !(cell->flags & kCellBurning)) continue;
    if (FindInCell(*cell, seen)) break;
  }
  // A burning car or wreck is a fire too: the truck sprays it as it sprays a flame.
  return targetFire || currentDyObjFire;
}

void FireTruck::AimAtFire() {
  if (!targetFire && !TRAFFIC_CHECK(currentDyObjFire, "currentDyObjFire", "P3firetk")) return;
  const Vec3 target = targetFire ? targetFire->world : currentDyObjFire->position;
  aim = Between(dyObj.position, target);
  // aim is left as a unit vector, and targetDistance keeps its length.
  targetDistance = VecNormalize(aim);
}

bool FireTruck::Spray() {
  Vec3 fromEye = Between(ViewerPosition().position, dyObj.position);
  // It plays the spray sound each frame, at the truck's distance from the camera.
  P3SirenSoundNear(kSirenSpray, VecNormalize(fromEye));
  // A truck whose target was not kept (a loaded game) looks for its fire first.
  if (!targetFire && !currentDyObjFire) {
    if (!FindFire(iconTile)) return false;
    AimAtFire();
  }
  const int32_t done = targetFire ? FireTruckSprayFire(targetFire, targetDistance, &dyObj, aim)
                                  : FireTruckSprayDebris(currentDyObjFire, targetDistance, &dyObj, aim);
  // A zero result means spraying goes on; nonzero means this fire is done, so it searches and aims
  // again.
  if (!done) return true;
  if (!FindFire(iconTile)) return false;
  AimAtFire();
  return true;
}
