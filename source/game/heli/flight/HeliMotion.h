#pragma once

struct HeliRec;

// Moves the body over the ground: the actual speed follows the forward rate, the velocity
// takes the slide across the heading, and the position steps by the velocity.
void HeliMotion(HeliRec& heli);
