#pragma once
// A way on foot over ground a person can climb, as a player sees it on screen: round a raised
// block through the gap in it rather than straight into its side.
#include <vector>

#include "pel3d/math/Vec3.h"

// The corners of a way from one point to the other over ground where no step rises or falls
// more than `climb` units, keeping `clearance` units from any such step; the last corner is
// the end itself. Empty when no such way lies within `margin` units around the two points.
// The way never goes nearer than `keepOff` units to `body` (a parked helicopter), only away
// from it when it starts that near.
std::vector<Vec3> LevelWay(const Vec3& from, const Vec3& to, double climb, const Vec3& body, double keepOff,
                           double clearance = 4.0, double margin = 64.0);
