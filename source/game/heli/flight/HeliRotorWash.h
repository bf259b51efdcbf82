#pragma once

struct HeliRec;

// The rotor's downdraught: with the rotor at take-off speed and the body less than 15.0 above
// the top height under it, a puff every 0.25 s on that top under the main rotor's rim, each
// turned from the last, spray over water, dust elsewhere.
void HeliRotorWash(HeliRec& heli);
