#pragma once
#include "X/Behavior/PrimitiveTable.h"

// Registers the primitives that act on the person: 1 set the animation, 4 walk, 6 set the
// body, 13 update the mission, 29 face a direction, 57 play a sound.
void RegisterPersonPrimitives(PrimitiveTable& table);
