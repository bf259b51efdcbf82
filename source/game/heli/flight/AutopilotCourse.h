#pragma once
#include "game/city/CitySites.h"
#include "pel3d/math/Vec3.h"

// What the autopilot reads of the city on its way: how high it must fly to clear what
// stands along its course, and where at a site it may come down.

// The highest ground or roof under the straight course between the points, taken over the
// cells it crosses and the cells beside them (a body and its rotor reach over a cell's edge).
Fixedpoint HighestOnCourse(const Vec3& from, const Vec3& to);

// The cell nearest the site where a helicopter may come down: open ground, a road or a pad,
// not water, with nothing beside it standing higher than its own ground by more than a
// step. The site itself when none lies within reach.
TileSite LandingSpotNear(TileSite site);
