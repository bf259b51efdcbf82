#pragma once
#include "pel3d/math/Matrix.h"
#include "pel3d/math/Vec3.h"

struct dyobj;

// The tools' parts hang below the body or lie on the ground away from it, so each stands in
// the cell under its own position while it is shown, and in none while it is hidden.

// Moves the part to the position and orientation, shows or hides its body, and keeps it
// linked into the cell under it while shown (unlinked while hidden); effects never hit it.
// A null part is left.
void PlaceToolPart(dyobj* part, const Vec3& position, const Matrix& orientation, bool shown);
