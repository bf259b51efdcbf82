#pragma once
#include "pel3d/math/FixedPoint.h"

// The camera of a drawn frame: between the poses the world's last two steps gave it, by the
// share of a step that has passed since the last. The world's steps never see it: the
// engine gets it for the draw alone, and the step's camera back after.

// Before a world step: the camera's pose as the step finds it.
void RecordCameraStepStart();
// After the step: the pose it left, so that a camera put somewhere between steps is seen.
void RecordCameraStepEnd();
// The camera was put rather than moved (a new game, a saved game opened): drawn where it is
// until the next step has moved it.
void ForgetCameraSteps();

// Hands the engine the camera the share (16.16) of the way from the last step's start to
// where the step left it; false, changing nothing, when the camera was put rather than moved
// (another view chosen, a jump, a move between steps) or the engine holds another camera.
bool HandOverDrawnCamera(Fixedpoint share);
// Gives the engine back the camera the step left, after a draw that HandOverDrawnCamera
// changed.
void HandBackStepCamera();

// The heading and pitch (tenths of a degree, 16.16) the drawn frame's camera looks along:
// those of HandOverDrawnCamera's camera while it is handed over, else the step's.
Fixedpoint DrawnCameraHeading();
Fixedpoint DrawnCameraPitch();
