#pragma once

#include "game/effects/Effects.h"

// One frame of a debris or thrown-object record: tumbling, falling and bouncing while it
// moves, smoking where it lies until its life ends.
void MoveDebris(EffectRecord& record, Fixedpoint frameTime);
