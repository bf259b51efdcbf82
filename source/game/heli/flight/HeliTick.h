#pragma once
#include "pel3d/math/FixedPoint.h"

struct HeliRec;

// The player's helicopter's ground height, for the panels and the people.
extern Fixedpoint gPlayerGroundHeight;

// How much more the helicopter can lift: 1.0 empty, 0 with every seat taken and the bucket
// full (each passenger weighs as much as 120 units of water).
Fixedpoint HeliLiftMargin(const HeliRec& heli);

// One world tick of one helicopter: the player's controls or the parked helicopter's
// idling, the flight model, the heights, contact damage, the crash and the tools' launch.
void HeliTick(HeliRec& heli);
