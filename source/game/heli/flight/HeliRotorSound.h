#pragma once
#include <cstdint>

struct HeliRec;

// The player's rotor heard: one looping copy of the rotor sound while the rotor turns, its
// level and pitch rising and falling with the rotor's speed. After a touchdown, while the
// wind-down sound plays, the loop fades to a murmur under it, and it stops with the rotor,
// when the wreck lies still or when the player has left the helicopter.
void HeliRotorSound(const HeliRec& heli);

// The loop's volume offset (0 full, -10000 silent) and its pitch shift in hertz at a rotor
// speed (0 to 360), after so many world steps of winding down on the ground.
int32_t RotorSoundVolume(int32_t rotorSpeed, int32_t stepsWindingDown);
int32_t RotorSoundPitchShift(int32_t rotorSpeed);
