#pragma once
#include <cstdint>

#include "game/world/ViewerCell.h"
#include "pel3d/math/FixedPoint.h"
#include "pel3d/math/Matrix.h"
#include "pel3d/math/Vec3.h"

struct HeliRec;

// The camera follows the player: behind the helicopter (chase, high rear), in its cockpit,
// or behind the person on foot. Each step the followed thing sets the camera's target and
// `UpdateView` moves the camera toward it and hands it to the engine and the sound listener.

// Where the player looks from, for the sirens and the vehicles that react to the viewer.
struct ViewerInfo {
  MapCell tile;
  Vec3 position;
  Fixedpoint viewX = 0;  // the camera's horizontal view direction, a unit vector
  Fixedpoint viewZ = kFixedOne;
};

// Where the camera stands and how it is turned, as the last update left it: read whole by
// the drawn frame's camera, which places the camera between two steps' poses.
struct EyePose {
  Vec3 eye;
  Matrix orientation{};
  // The angles the orientation was built from, tenths of a degree; the people's figures are
  // turned and tilted by them.
  Fixedpoint heading = 0;
  Fixedpoint pitch = 0;
};

// What the player has set for one view: how far behind, how high and how tilted.
struct CameraViewSettings {
  Fixedpoint distance = 0;
  Fixedpoint height = 0;
  Fixedpoint tilt = 0;  // tenths of a degree, positive looks down
};

// The target of the camera's current mode for the helicopter (modes 0, 1, 2).
void ChaseCameraPoint(const HeliRec& heli);
// The target behind a person on foot facing the heading (mode 3).
void PersonCameraPoint(const Vec3& position, Fixedpoint headingAngle);
// Reads the player's held camera commands (distance, height, tilt of the current mode), moves
// the camera toward its target by the frame time and sets the engine's camera, the listener
// and the viewer.
void UpdateView();
// The camera's start at a world reset: the views' settings from the tuning; with the tour
// switch, the chase view from the tour's start point, else the view of the player's person
// at the start site.
void CameraReset();

// The world key commands 5 (chase and high rear) and 20 (outside and cockpit); on foot they
// do nothing.
void SwapChaseViews();
void SwapCockpitView();

ViewerInfo ViewerPosition();
// Puts the viewer at the eye, looking along the heading and pitch (tenths of a degree, 16.16),
// for tools that place the engine's camera themselves.
void SetViewerPose(const Vec3& eye, Fixedpoint heading, Fixedpoint pitch);
const CameraViewSettings& CameraSettings(int32_t mode);
const EyePose& CameraEyePose();
