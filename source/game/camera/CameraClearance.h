#pragma once
#include "pel3d/math/Vec3.h"

// A camera behind the helicopter can come to stand in a tree or a building of the city, and
// then shows the inside of it across the view. The eye keeps out of them: it comes nearer to
// what it follows, or failing that higher, until no static body reaches it.

// Whether the terrain and the static bodies under the eye's square stay below it, with room.
bool CameraEyeClear(const Vec3& eye);

// The eye where it stands when clear; else the first clear point on the way toward the look
// point (no nearer than a quarter of the way from it); else the eye raised clear of what
// stands under it.
Vec3 ClearCameraEye(const Vec3& eye, const Vec3& look);
