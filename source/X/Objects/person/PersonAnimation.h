#pragma once
#include <cstdint>

#include "X/Objects/person/PersonRecord.h"

// The animation and sound that follow a move: standing, walking or running by the speed
// class (0 still, 4 walking, 7 and more running), a stumble, a greeting when another person
// was met. Animations change only while the hands are free (attribute 17), sounds play only
// while attribute 27 is on; "2DOG" stands and runs with its own two animations.

// Sets the body's animation of the key, kept when it is current; false when the body has
// none of it.
bool SetPersonAnimation(PersonRecord& person, uint32_t key);
void PersonAnimationStep(PersonRecord& person, int32_t speedClass, int32_t moveResult, const DrawObject* met);
// Advances the animation frame, wrapping at the animation's frame count.
void AdvanceAnimationFrame(PersonRecord& person);
