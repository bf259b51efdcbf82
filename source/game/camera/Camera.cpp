#include "game/camera/Camera.h"

#include <algorithm>
#include <array>

#include "Drovane/input/CommandQueries.h"
#include "game/GameCommandId.h"
#include "game/GameSwitches.h"
#include "game/camera/CameraClearance.h"
#include "game/camera/CameraParms.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/flight/Orientation.h"
#include "game/heli/fleet/StartOnFoot.h"
#include "game/city/CellMap.h"
#include "game/city/CellRecords.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"
#include "pel3d/math/Trigonometry.h"
#include "pel3d/math/VectorMath.h"
#include "pel3d/math/View.h"
#include "pel3d/math/Wrap32.h"
#include "sound/SoundListener.h"

namespace {

constexpr Fixedpoint kMinDistance = 10 * kFixedOne;
constexpr Fixedpoint kMaxDistance = 300 * kFixedOne;
constexpr Fixedpoint kMinHeight = -20 * kFixedOne;
constexpr Fixedpoint kMaxHeight = 200 * kFixedOne;
constexpr Fixedpoint kMaxTilt = 450 * kFixedOne;
// The tour starts the camera away from the helicopter, so the first frames fly toward it.
constexpr Fixedpoint kTourOffsetX = -1600 * kFixedOne;
constexpr Fixedpoint kTourOffsetZ = 1900 * kFixedOne;
// Faster than any flight: a followed point that moves further than this in a step was put
// somewhere, and the camera closes on it at its follow rate instead of riding along.
constexpr int64_t kRideAlongSpeed = 1000;

struct CameraTarget {
  Vec3 eye;
  Vec3 look;  // the point the camera turns to, unless it rides in the cockpit
  bool cockpit = false;
  Fixedpoint heading = 0;  // the cockpit's turn
  Fixedpoint bank = 0;
  bool wreck = false;  // what is followed crashes or lies wrecked
};

struct CameraState {
  std::array<CameraViewSettings, 4> settings{};
  CameraTarget target;
  EyePose pose;
  Vec3 lastLook;  // where the followed point stood at the last step
  Matrix view{};
};

CameraState gCamera;

bool ValidMode(int32_t mode) { return mode >= kCameraChase && mode <= CMODE_PERSON; }

CameraViewSettings& CurrentSettings() { return gCamera.settings[ValidMode(gCameraMode) ? gCameraMode : 0]; }

// The point moved by the offset, within the world as the map wraps.
Vec3 Offset(const Vec3& point, Fixedpoint x, Fixedpoint y, Fixedpoint z) {
  return {WrapToWorld(wrap32::Add(point.x, x)), wrap32::Add(point.y, y), WrapToWorld(wrap32::Add(point.z, z))};
}

// The point distance behind, along the horizontal heading, and height above the followed one.
Vec3 BehindPoint(const Vec3& followed, Fixedpoint sine, Fixedpoint cosine, const CameraViewSettings& view) {
  return Offset(followed, -FixMul(sine, view.distance), view.height, -FixMul(cosine, view.distance));
}

Fixedpoint Held(int32_t more, int32_t less, Fixedpoint rate, Fixedpoint dt) {
  Fixedpoint change = 0;
  if (IsCommandActive(more)) change += FixMul(rate, dt);
  if (IsCommandActive(less)) change -= FixMul(rate, dt);
  return change;
}

void ReadHeldAdjustments() {
  CameraViewSettings& view = CurrentSettings();
  const Fixedpoint dt = FrameStep;
  const CameraParms& parms = gCameraParms;
  view.distance =
      std::clamp(view.distance + Held(kCommandCameraOut, kCommandCameraIn, parms.moveRate, dt), kMinDistance, kMaxDistance);
  view.height =
      std::clamp(view.height + Held(kCommandCameraUp, kCommandCameraDown, parms.moveRate, dt), kMinHeight, kMaxHeight);
  view.tilt = std::clamp(view.tilt + Held(kCommandCameraTiltDown, kCommandCameraTiltUp, parms.tiltRate, dt), -kMaxTilt, kMaxTilt);
}

// The way the followed point moved since the last step, or nothing when it moved faster than
// any flight.
Vec3 FollowedPointMoved() {
  const Vec3& look = gCamera.target.look;
  const Vec3 moved{WrappedWay(gCamera.lastLook.x, look.x), wrap32::Sub(look.y, gCamera.lastLook.y),
                   WrappedWay(gCamera.lastLook.z, look.z)};
  gCamera.lastLook = look;
  const int64_t reach = kRideAlongSpeed * FrameStep;
  const auto far = [reach](Fixedpoint way) { return std::abs(int64_t{way}) > reach; };
  return far(moved.x) || far(moved.y) || far(moved.z) ? Vec3{} : moved;
}

// The camera rides along with what it follows, so speed alone never leaves it behind, and
// closes at its follow rate the gap that turns and the player's changes open.
void CloseOnTarget() {
  const CameraTarget& target = gCamera.target;
  const Vec3 moved = FollowedPointMoved();
  if (target.cockpit) {
    gCamera.pose.eye = target.eye;
    return;
  }
  gCamera.pose.eye = Offset(gCamera.pose.eye, moved.x, moved.y, moved.z);
  const Fixedpoint share = std::min<Fixedpoint>(kFixedOne, FixMul(gCameraParms.followRate, FrameStep));
  // Across the world's edge the camera closes on its target the short way and wraps with it.
  const Vec3& eye = gCamera.pose.eye;
  gCamera.pose.eye = {WrapToWorld(wrap32::Add(eye.x, FixMul(WrappedWay(eye.x, target.eye.x), share))),
                      wrap32::Add(eye.y, FixMul(wrap32::Sub(target.eye.y, eye.y), share)),
                      WrapToWorld(wrap32::Add(eye.z, FixMul(WrappedWay(eye.z, target.eye.z), share)))};
}

// The camera's turn toward its target's look point (or with the cockpit), tilted as the
// player set it.
void TurnCamera() {
  const CameraTarget& target = gCamera.target;
  const Fixedpoint tilt = CurrentSettings().tilt;
  if (target.cockpit) {
    AnglesToMatrix(gCamera.pose.orientation, target.heading, tilt, target.bank);
    gCamera.pose.heading = target.heading;
    gCamera.pose.pitch = tilt;
    return;
  }
  const Vec3 along{WrappedWay(gCamera.pose.eye.x, target.look.x), wrap32::Sub(target.look.y, gCamera.pose.eye.y),
                   WrappedWay(gCamera.pose.eye.z, target.look.z)};
  const Fixedpoint level = VecLength({along.x, 0, along.z});
  const Fixedpoint heading = Atan2Angle(along.x, along.z);
  const Fixedpoint pitch = WrapAngle(Atan2Angle(wrap32::Neg(along.y), level));
  AnglesToMatrix(gCamera.pose.orientation, heading, wrap32::Add(pitch, tilt), 0);
  gCamera.pose.heading = heading;
  gCamera.pose.pitch = wrap32::Add(pitch, tilt);
}

void HandOver() {
  ViewMatrixOf(gCamera.view, gCamera.pose.orientation, gCamera.pose.eye);
  SetCamera(gCamera.pose.eye, gCamera.view);
  SetCameraPosition(gCamera.pose.eye);
  SetCameraOrientation(gCamera.view);
  SetFrameCameraPosition(gCamera.pose.eye);
  ViewerCell = {CellXOfPoint(gCamera.pose.eye.x), CellYOfPoint(gCamera.pose.eye.z)};
}

bool KeepsClear() { return !gCamera.target.cockpit && gCameraMode != CMODE_PERSON; }

// At a crash or a wreck, the view's place is the first of those ClearCameraEye tries that is
// clear of the city's trees and buildings and in sight of the wreck.
void KeepWreckInSight() {
  CameraTarget& target = gCamera.target;
  if (KeepsClear() && target.wreck) target.eye = ClearCameraEye(target.eye, target.look, EyeRule::kClearAndInSight);
}

// The views behind the helicopter keep out of the city's trees and buildings. At a wreck the
// eye on its way to its place cuts to it rather than pass through one, or lose the wreck
// behind one.
void KeepEyeClear() {
  if (!KeepsClear()) return;
  const CameraTarget& target = gCamera.target;
  Vec3& eye = gCamera.pose.eye;
  if (!target.wreck) {
    eye = ClearCameraEye(eye, target.look, EyeRule::kClear);
  } else if (!CameraEyeClear(eye) || !CameraSightClear(eye, target.look)) {
    eye = target.eye;
  }
}

}  // namespace

void ChaseCameraPoint(const HeliRec& heli) {
  const dyobj* body = HeliBody(heli);
  if (body == nullptr) return;
  CameraTarget& target = gCamera.target;
  if (gCameraMode == kCameraCockpit) {
    target = {Offset(body->position, 0, gCameraParms.cockpitEyeHeight, 0), body->position, true, heli.headingAngle,
              heli.bankRate, false};
    return;
  }
  Fixedpoint sine = 0;
  Fixedpoint cosine = 0;
  SinCos(heli.headingAngle, sine, cosine);
  const bool wreck = heli.state == kHeliCrashing || heli.state == kHeliWrecked;
  target = {BehindPoint(body->position, sine, cosine, CurrentSettings()), body->position, false, 0, 0, wreck};
}

void PersonCameraPoint(const Vec3& position, Fixedpoint headingAngle) {
  Fixedpoint sine = 0;
  Fixedpoint cosine = 0;
  SinCos(headingAngle, sine, cosine);
  gCamera.target = {BehindPoint(position, sine, cosine, gCamera.settings[CMODE_PERSON]), position, false, 0, 0, false};
}

void UpdateView() {
  ReadHeldAdjustments();
  KeepWreckInSight();
  CloseOnTarget();
  KeepEyeClear();
  TurnCamera();
  HandOver();
}

void CameraReset() {
  const CameraParms& p = gCameraParms;
  gCamera.settings[kCameraChase] = {p.chaseDistance, p.chaseHeight, 0};
  gCamera.settings[kCameraCockpit] = {p.chaseDistance, p.cockpitEyeHeight, 0};
  gCamera.settings[kCameraHighRear] = {p.highRearDistance, p.highRearHeight, 0};
  gCamera.settings[CMODE_PERSON] = {p.personDistance, p.personHeight, 0};
  const StartOnFoot onFoot = PlayerStartOnFoot();
  PersonCameraPoint(onFoot.place, onFoot.heading);
  gCamera.pose.eye = gCamera.target.eye;
  gCamera.lastLook = gCamera.target.look;
  const dyobj* body = gCurrentHeli != nullptr ? HeliBody(*gCurrentHeli) : nullptr;
  if (gGameSwitches.tourStart != 0 && body != nullptr) {
    gCameraMode = kCameraChase;
    gCamera.pose.eye = Offset(body->position, kTourOffsetX, 0, kTourOffsetZ);
    ChaseCameraPoint(*gCurrentHeli);
    gCamera.lastLook = gCamera.target.look;
  }
  TurnCamera();
  HandOver();
}

void SwapChaseViews() {
  if (gCameraMode == kCameraChase) gCameraMode = kCameraHighRear;
  else if (gCameraMode == kCameraHighRear) gCameraMode = kCameraChase;
}

void SwapCockpitView() {
  if (gCameraMode == CMODE_PERSON) return;
  gCameraMode = gCameraMode == kCameraCockpit ? kCameraChase : kCameraCockpit;
}

ViewerInfo ViewerPosition() {
  ViewerInfo viewer;
  viewer.tile = ViewerCell;
  viewer.position = gCamera.pose.eye;
  Vec3 forward{gCamera.pose.orientation[2], 0, gCamera.pose.orientation[10]};
  if (VecNormalize(forward) != 0) {
    viewer.viewX = forward.x;
    viewer.viewZ = forward.z;
  }
  return viewer;
}

void SetViewerPose(const Vec3& eye, Fixedpoint heading, Fixedpoint pitch) {
  gCamera.pose.eye = eye;
  AnglesToMatrix(gCamera.pose.orientation, heading, pitch, 0);
  ViewerCell = {CellXOfPoint(eye.x), CellYOfPoint(eye.z)};
}

const CameraViewSettings& CameraSettings(int32_t mode) { return gCamera.settings[ValidMode(mode) ? mode : 0]; }

const EyePose& CameraEyePose() { return gCamera.pose; }
