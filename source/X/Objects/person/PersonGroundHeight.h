#pragma once
#include "pel3d/math/FixedPoint.h"

// The height a person stands on at (x, z): the higher of the terrain and the surfaces of the
// cell's static objects under the point, probed over a square of half side 512 (1/128 unit).
Fixedpoint P3PersonGroundHeight(Fixedpoint x, Fixedpoint z);
