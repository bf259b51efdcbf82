#pragma once
#include "pel3d/math/FixedPoint.h"

struct HeliRec;

// The player's helicopter's height above the fire-nearness height, for the panels.
extern Fixedpoint gHeliFireClearance;

// Fire near the body burns the helicopter within the damage band and shakes it; damage
// shakes it too. Draws the buffet's new entries (HeliBuffetHistory.h).
void HeliBuffet(HeliRec& heli);
