#pragma once
#include "pel3d/math/FixedPoint.h"
#include "pel3d/math/Matrix.h"
#include "pel3d/math/Vec3.h"

// Orientations of the world's movers and of the camera. Angles are 16.16 tenths of a degree.
// The heading turns clockwise seen from above (0 looks along +Z, north; 900.0 along +X,
// east); a positive pitch lowers the nose; the roll banks about the forward axis.

// The orientation (model to world, no translation) of heading, pitch and roll: its third
// column is the forward direction, its second the up direction.
void AnglesToMatrix(Matrix& result, Fixedpoint heading, Fixedpoint pitch, Fixedpoint roll);

// The camera matrix (world to view: x right, y up, z forward) of an eye at the position
// turned by the orientation.
void ViewMatrixOf(Matrix& result, const Matrix& orientation, const Vec3& position);
