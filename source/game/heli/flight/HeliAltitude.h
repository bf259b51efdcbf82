#pragma once

struct HeliRec;

// The helicopter's heights over the ground and the roofs below it, its climb, hold or
// descent by the vertical command, touchdown and take-off.
void HeliAltitude(HeliRec& heli);
