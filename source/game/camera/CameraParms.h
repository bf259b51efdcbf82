#pragma once
#include "pel3d/math/FixedPoint.h"

// The camera's tuning ("Camera Parms"): where each view stands behind what it follows, and
// how fast it follows and how fast the player moves it.
struct CameraParms {
  Fixedpoint chaseDistance = 60 * kFixedOne;
  Fixedpoint chaseHeight = 20 * kFixedOne;
  Fixedpoint highRearDistance = 110 * kFixedOne;
  Fixedpoint highRearHeight = 70 * kFixedOne;
  Fixedpoint personDistance = 30 * kFixedOne;
  Fixedpoint personHeight = 12 * kFixedOne;
  Fixedpoint cockpitEyeHeight = 3 * kFixedOne;
  Fixedpoint followRate = 4 * kFixedOne;  // of the gap a second
  Fixedpoint moveRate = 40 * kFixedOne;  // units a second, distance and height
  Fixedpoint tiltRate = 300 * kFixedOne;  // tenths of a degree a second
};

extern CameraParms gCameraParms;

// Registers the section; the world start calls it before the tuning file is read.
void RegisterCameraTweaks();
