#pragma once
// A way on foot over ground a person can climb, as a player sees it on screen: round a raised
// block through the gap in it rather than straight into its side.
#include <vector>

#include "pel3d/math/Vec3.h"

// A square of ground a walker cannot enter (a car standing there, seen with the walker's
// breadth): its middle and half its side, in units.
struct KeptOutSquare {
  Vec3 middle;
  double half;
};

// Whether the point lies in the square (on its edge included).
bool SquareHolds(const KeptOutSquare& square, const Vec3& point);

// The corners of a way from one point to the other over ground where no step rises or falls
// more than `climb` units, keeping `clearance` units from any such step; the last corner is
// the end itself. Empty when no such way lies within `margin` units around the two points.
// The way never goes nearer than `keepOff` units to `body` (a parked helicopter), only away
// from it when it starts that near, and never enters any of the squares kept out of.
std::vector<Vec3> LevelWay(const Vec3& from, const Vec3& to, double climb, const Vec3& body, double keepOff,
                           double clearance = 4.0, double margin = 64.0,
                           const std::vector<KeptOutSquare>& keptOut = {});
