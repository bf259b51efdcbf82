#pragma once
#include <cstdint>

struct HeliRec;

// Which of the helicopter's parts show, and the parts that ride on the body.

// The player's: the rope's hook and end while the rope is out, the winch and the equipment
// part as the equipment owned says.
void ShowPlayerParts(HeliRec& heli, uint32_t equipment);
// The three parts a wreck (or a helicopter left) does without.
void ShowWreckParts(HeliRec& heli, bool shown);
// Another helicopter's: no winch, equipment, wreck parts, rope, tools or spot.
void HideToolParts(HeliRec& heli);
// The parts fixed to the body (the winch, the equipment, the windscreen and the doors) take
// its position and orientation.
void FollowBody(HeliRec& heli);
