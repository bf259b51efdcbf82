#pragma once
#include "pel3d/math/Vec3.h"

// A camera behind the helicopter can come to stand in a tree or a building of the city, and
// then shows the inside of it across the view, or behind one, and then shows its wall or its
// roof where the helicopter should be. The eye keeps out of them and in sight of what it
// follows (the latter at a wreck): it comes nearer to it, or goes round it, or failing that
// rises.

// Whether the terrain and the static bodies under the eye's square stay below it, with room.
bool CameraEyeClear(const Vec3& eye);

// Whether the way from the eye to the look point runs over everything standing under it, but
// for its last few units: what is followed may stand on a roof or against a wall.
bool CameraSightClear(const Vec3& eye, const Vec3& look);

// What the eye keeps to. In flight it keeps clear of what stands in the city and no more, so
// that it does not jump about as the helicopter passes behind trees and houses; at a crash or
// a wreck, which stays where it lies, it also keeps it in sight, going round it if it must.
enum class EyeRule {
  kClear,
  kClearAndInSight
};

// The eye where it stands when it keeps the rule; else the first point on the way toward the
// look point that does (no nearer than a quarter of the way from it in flight, half at a
// wreck, so that the eye does not come to stand over its tail); at a wreck, else the first
// point round the look point at the eye's distance and height that does, turned an eighth of
// a turn at a time either way; else the eye raised clear of what stands under it.
Vec3 ClearCameraEye(const Vec3& eye, const Vec3& look, EyeRule rule);
