#pragma once
#include "pel3d/math/Vec3.h"

// How high a point stands above the top of the nearest live flame within "Fire Parms" 5 of
// it on X and Z (signed, 16.16; a point exactly at the top reads 1 raw); 0 when no flame is
// that near. The helicopter's buffeting reads it.
Fixedpoint PointInFire(Fixedpoint x, Fixedpoint y, Fixedpoint z);

struct FireObject;
// The nearest live flame within "Fire Parms" 5 of the point on X and Z, or null.
FireObject* NearestFlame(Fixedpoint x, Fixedpoint z);
