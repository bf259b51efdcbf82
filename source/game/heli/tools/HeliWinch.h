#pragma once
#include "pel3d/math/FixedPoint.h"

struct HeliRec;

// The winch: the rope counter runs from 17 (wound up) down to 3 (let fully down) while a
// tool is lowered and back while it is raised, one step per "Heli Ropestuff" step time.

constexpr int32_t kRopeLetDown = 3;

// One tick of the winch: steps the rope counter by the winch command; a lowering ends at 3,
// a raising at 17, where the tool on the rope is stowed. The harness counts as lowered while
// it is out with the rope let fully down.
void HeliWinch(HeliRec& heli);
// How far the rope's end hangs below the hook: (17 - counter) / 14 of the rope's length.
Fixedpoint RopeDepth(const HeliRec& heli);
