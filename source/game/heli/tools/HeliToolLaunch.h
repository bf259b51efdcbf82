#pragma once

struct HeliRec;

// Launches this tick's tool action: a missile, gun fire, a tear-gas round or the water
// cannon's jet (which takes water from the bucket), from above the body along its nose.
void HeliLaunchTool(HeliRec& heli);
