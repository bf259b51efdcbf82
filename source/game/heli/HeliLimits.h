#pragma once
#include "pel3d/math/FixedPoint.h"
#include "pel3d/math/Matrix.h"

struct HeliRec;

// The body's orientation from its heading, its pitch (the forward rate, nose down as it
// speeds ahead) and its bank, all in tenths of a degree: banked, then pitched, then turned.
void HeliOrientation(Fixedpoint heading, Fixedpoint forward, Fixedpoint bank, Matrix& orientation);

// Holds the rates within the model's limits (adding the player's buffet), turns the heading
// by the yaw rate and rebuilds the body's orientation; a crashing helicopter tumbles instead.
void HeliLimits(HeliRec& heli);
