#include "game/camera/DrawnCamera.h"

#include "game/camera/Camera.h"
#include "game/heli/flight/Orientation.h"
#include "game/world/StepBlend.h"
#include "game/world/WorldGlobals.h"
#include "pel3d/math/OrientationBlend.h"
#include "pel3d/math/VectorMath.h"
#include "pel3d/math/View.h"

namespace {

struct CameraSteps {
  bool recorded = false;  // the start of the last step was recorded
  int32_t startMode = 0;
  EyePose start;  // as the last step found the camera
  EyePose end;  // as it left it
};

struct HandedOver {
  bool active = false;
  Fixedpoint heading = 0;
  Fixedpoint pitch = 0;
  Vec3 stepPosition;  // the engine's camera as the step left it
  Matrix stepMatrix{};
};

CameraSteps gCameraSteps;
HandedOver gHandedOver;

// The engine draws with the camera the last step handed it, not one a tool or a test put
// there since.
bool EngineHoldsStepCamera() {
  const EyePose& pose = CameraEyePose();
  Matrix view;
  ViewMatrixOf(view, pose.orientation, pose.eye);
  return gView.cameraPosition == pose.eye && gView.cameraMatrix == view;
}

bool MovedByTheLastStep() {
  const CameraSteps& steps = gCameraSteps;
  const EyePose& pose = CameraEyePose();
  return steps.recorded && steps.startMode == gCameraMode && steps.end.eye == pose.eye &&
         steps.end.orientation == pose.orientation && EngineHoldsStepCamera();
}

// The point on the side of the world's edge where the step's eye is: the grid of cells in
// view is laid out around that eye, on its side of the edge.
Vec3 BesideStepEye(const Vec3& point) {
  const Vec3& eye = CameraEyePose().eye;
  return {wrap32::Add(eye.x, WrappedWay(eye.x, point.x)), point.y, wrap32::Add(eye.z, WrappedWay(eye.z, point.z))};
}

// The angle part of the way to another, the short way round.
Fixedpoint BlendAngle(Fixedpoint from, Fixedpoint to, Fixedpoint share) {
  const Fixedpoint way = WrapAngle(wrap32::Sub(to, from));
  return WrapAngle(wrap32::Add(from, static_cast<Fixedpoint>(int64_t{way} * share >> 16)));
}

}  // namespace

void RecordCameraStepStart() {
  CameraSteps& steps = gCameraSteps;
  steps.recorded = true;
  steps.startMode = gCameraMode;
  steps.start = CameraEyePose();
}

void RecordCameraStepEnd() { gCameraSteps.end = CameraEyePose(); }

void ForgetCameraSteps() { gCameraSteps.recorded = false; }

bool HandOverDrawnCamera(Fixedpoint share) {
  if (gHandedOver.active || !MovedByTheLastStep()) return false;
  const EyePose& start = gCameraSteps.start;
  const EyePose& pose = CameraEyePose();
  Vec3 eye;
  Matrix orientation;
  if (!BlendStepPoint(start.eye, pose.eye, share, eye)) return false;
  eye = BesideStepEye(eye);
  BlendOrientation(start.orientation, pose.orientation, share, orientation);
  gHandedOver = {true, BlendAngle(start.heading, pose.heading, share), BlendAngle(start.pitch, pose.pitch, share),
                 gView.cameraPosition, gView.cameraMatrix};
  Matrix view;
  ViewMatrixOf(view, orientation, eye);
  SetCamera(eye, view);
  return true;
}

void HandBackStepCamera() {
  if (!gHandedOver.active) return;
  gHandedOver.active = false;
  SetCamera(gHandedOver.stepPosition, gHandedOver.stepMatrix);
}

Fixedpoint DrawnCameraHeading() { return gHandedOver.active ? gHandedOver.heading : CameraEyePose().heading; }

Fixedpoint DrawnCameraPitch() { return gHandedOver.active ? gHandedOver.pitch : CameraEyePose().pitch; }
