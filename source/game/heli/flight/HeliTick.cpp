#include "game/heli/flight/HeliTick.h"

#include <algorithm>

#include "game/camera/Camera.h"
#include "game/career/GameState.h"
#include "game/heli/flight/HeliAltitude.h"
#include "game/heli/fleet/HeliBoarding.h"
#include "game/heli/flight/HeliBuffet.h"
#include "game/heli/body/HeliCellLink.h"
#include "game/heli/body/HeliContact.h"
#include "game/heli/flight/HeliControls.h"
#include "game/heli/body/HeliCrash.h"
#include "game/heli/flight/HeliFuel.h"
#include "game/heli/flight/HeliHeights.h"
#include "game/heli/flight/HeliLimits.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/flight/HeliMotion.h"
#include "game/heli/body/HeliPartVisibility.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/tools/HeliRope.h"
#include "game/heli/flight/HeliRotor.h"
#include "game/heli/flight/HeliRotorSound.h"
#include "game/heli/flight/HeliRotorWash.h"
#include "game/heli/flight/HeliServices.h"
#include "game/heli/tools/HeliSpotlight.h"
#include "game/heli/tools/HeliToolLaunch.h"
#include "game/heli/tools/HeliTurret.h"
#include "game/heli/tools/HeliWaterDrop.h"
#include "game/heli/body/HeliWreck.h"
#include "game/heli/body/HeliWreckNotice.h"
#include "game/city/CellMap.h"
#include "game/city/CitySites.h"
#include "game/city/GroundHeight.h"
#include "game/effects/Effects.h"
#include "game/people/PeopleServices.h"
#include "game/world/WorldGlobals.h"
#include "pel3d/bodies/BodyAccessors.h"

Fixedpoint gPlayerGroundHeight = 0;

namespace {

constexpr Fixedpoint kCrashTimerStart = 52428;  // 0.8 s
// Where the player stands on the free helipad after leaving a wreck.
constexpr Fixedpoint kWreckLeaveOffset = 5 * kFixedOne;
constexpr int32_t kCrashEffectLevel = 1;

// The trajectory is left to run out on its own; the wreck no longer follows it.
void EndCrash(HeliRec& heli) {
  heli.state = kHeliWrecked;
  heli.wreckSteps = 0;
  heli.crashEffect = nullptr;
}

// The crash's trajectory is still the one started for this helicopter.
bool CrashEffectLive(const HeliRec& heli, const dyobj& body) {
  const EffectRecord* effect = heli.crashEffect;
  return effect && (effect->typeWord & kEffectInUse) && (effect->typeWord & kEffectTrajectoryBit) &&
         effect->owner == &body;
}

// The crash ends when its trajectory has come down (the impact), or at once when it has
// none any more.
void CheckCrashLanding(HeliRec& heli, const dyobj& body) {
  if (heli.state != kHeliCrashing) return;
  if (!CrashEffectLive(heli, body)) {
    EndCrash(heli);
  } else if (heli.crashEffect->landed) {
    HeliCrashImpact(heli);
    EndCrash(heli);
  }
}

void StartCrash(HeliRec& heli, const HeliModel& model, dyobj& body) {
  heli.state = kHeliCrashing;
  heli.crashTimer = kCrashTimerStart;
  heli.hitPoints = model.maxHitPoints;
  heli.crashEffect = GetHeliServices().StartEffect(kEffectTrajectory, heli.cellX, heli.cellY, body.position,
                                                    heli.heading, kCrashEffectLevel, &body, heli.actualSpeed,
                                                    kNoMission);
}

// The player leaves the helicopter (wrecked, or control gone): it is no longer the player's,
// and what hung on its rope is wound up.
void LeaveHeli(HeliRec& heli) {
  ShowWreckParts(heli, false);
  StowHeliTools(heli);
  heli.flags &= ~kHeliPlayerControl;
}

// Steps 3 of the player's helicopter; false when the tick ends here.
bool PlayerSteps(HeliRec& heli, const HeliModel& model, dyobj& body) {
  ShowPlayerParts(heli, GetGameRecord().equipment);
  CheckCrashLanding(heli, body);
  if (heli.state == kHeliWrecked) {
    if (HeliWreck(heli) > 0) {
      LeaveHeli(heli);
      const TileSite pad = FindFreeHelipad();
      P3PersonUserAppearAtCell(pad.x, pad.y, kWreckLeaveOffset, kWreckLeaveOffset);
      gCameraMode = CMODE_PERSON;
      ReportOnFootAfterWreck(pad);
    } else {
      ChaseCameraPoint(heli);
      UpdateView();
    }
    return false;
  }
  if (heli.hitPoints < 0 && heli.state != kHeliCrashing) {
    ReportHeliWrecked(heli);
    ForgetHeliHurts(heli);
    StartCrash(heli, model, body);
  }
  if (HeliControls(heli) == 0) {
    LeaveHeli(heli);
    PlayerLeftHeli(heli);
    return false;
  }
  HeliBuffet(heli);
  return true;
}

// Another helicopter shows no tools; below 0 hit points it is wrecked at once.
bool OtherSteps(HeliRec& heli) {
  HideToolParts(heli);
  if (heli.hitPoints < 0 && heli.state != kHeliWrecked) {
    heli.state = kHeliWrecked;
    heli.wreckSteps = 0;
  }
  if (heli.state != kHeliWrecked) return true;
  HeliWreck(heli);
  return false;
}

// A crashing body rides its trajectory, which falls through whatever stands in its way, but
// not into a building or a tree: while its trajectory is inside one, the body keeps its
// place across and only falls, down the wall it struck and not below the ground there, so
// that the wreck lies where the player can see it.
void FollowCrash(const HeliRec& heli, dyobj& body) {
  if (heli.state != kHeliCrashing || !CrashEffectLive(heli, body) || heli.crashEffect->object == nullptr) return;
  const Vec3& to = heli.crashEffect->object->position;
  const RoofUnder over = HighestRoofUnder(to, 0);
  if (over.object == nullptr || over.height <= to.y) {
    body.position = to;
    return;
  }
  body.position.y = std::max(to.y, GroundHeight(body.position.x, body.position.z));
}

void Relink(HeliRec& heli) {
  if (heli.cellX != heli.linkedCellX || heli.cellY != heli.linkedCellY) LinkHeliToCell(heli, heli.cellX, heli.cellY);
}

void FlightSteps(HeliRec& heli, dyobj& body) {
  HeliLimits(heli);
  HeliMotion(heli);
  FollowCrash(heli, body);
  heli.cellX = CellXOfPoint(body.position.x);
  heli.cellY = CellYOfPoint(body.position.z);
  HeliAltitude(heli);
  if (heli.flags & kHeliPlayerControl) {
    ChaseCameraPoint(heli);
    UpdateView();
  }
  Relink(heli);
  FollowBody(heli);
  HeliRotor(heli);
  HeliRope(heli);
  HeliWaterDrop(heli);
  HeliRotorWash(heli);
  HeliSpotlight(heli);
  HeliTurret(heli);
}

}  // namespace

Fixedpoint HeliLiftMargin(const HeliRec& heli) {
  const HeliModel* model = FindHeliModel(heli.model);
  if (model == nullptr) return kFixedOne;
  const int64_t full = int64_t{120} * model->seats + model->waterCapacity;
  const int64_t load = int64_t{120} * heli.cabin.Count() + heli.water;
  if (full == 0) return kFixedOne;
  return static_cast<Fixedpoint>((full - load) * kFixedOne / full);
}

void HeliTick(HeliRec& heli) {
  dyobj* body = HeliBody(heli);
  const HeliModel* model = FindHeliModel(heli.model);
  if (body == nullptr || model == nullptr) return;
  heli.liftMargin = HeliLiftMargin(heli);
  if (gCameraMode != kCameraCockpit && body->body) SetBodyFlagMode(body->body, kBodyShow);
  const bool player = heli.flags & kHeliPlayerControl;
  if (player ? !PlayerSteps(heli, *model, *body) : !OtherSteps(heli)) {
    // The wreck and the helicopter the player has just left fall silent.
    if (player) HeliRotorSound(heli);
    return;
  }
  FlightSteps(heli, *body);
  if (player) {
    gPlayerGroundHeight = heli.groundHeight;
    P3PersonSetDetailLevel(heli.actualSpeed);
    HeliRotorSound(heli);
  }
  HeliBurnFuel(heli);
  HeliContact(heli);
  HeliCrash(heli);
  HeliLaunchTool(heli);
}
