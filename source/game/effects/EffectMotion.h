#pragma once

#include "game/effects/Effects.h"

// One frame of a missile, laser, bullet, water, wake, spark, tear-gas or trajectory record:
// its life, its flight and what it hits.
void MoveEffect(EffectRecord& record, Fixedpoint frameTime);
