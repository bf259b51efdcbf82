#pragma once

struct HeliRec;

// Flying burns fuel by the model's rate (unless the unlimited-fuel cheat is on) and counts
// the flight time.
void HeliBurnFuel(HeliRec& heli);
