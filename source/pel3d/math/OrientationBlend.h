#pragma once
#include "pel3d/math/FixedPoint.h"
#include "pel3d/math/Matrix.h"

// Turns an orientation part of the way toward another, the short way round: each axis of the
// 3 x 3 part turned the share (16.16, 0 to 1.0) of its way toward the other's, the three made
// square again, each keeping the blend of its two lengths. The translation column is copied from `to`. False,
// with `to` copied, when the two differ by more than a quarter turn: a turn that fast in one
// step (a spinning rotor) has no short way that a blend would show.
bool BlendOrientation(const Matrix& from, const Matrix& to, Fixedpoint share, Matrix& result);
