#pragma once
#include <cstdint>

struct HeliRec;

// Set while a wind blows: with no slide key held it pushes the helicopter sideways by a
// random whole unit or few each tick. Off unless a game turns it on.
extern int32_t gHeliWindFlag;

// The player's commands turned into the helicopter's forward, turn and slide rates and its
// vertical command, scaled by the lift margin. Returns 0 when the player's control of the
// helicopter is gone, else 1 (also while a collision has taken the controls for a moment).
int32_t HeliControls(HeliRec& heli);
