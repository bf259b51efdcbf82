#pragma once
#include <vector>

#include "enginefiles/BodyWriter.h"

// The helicopters' parts in "PEL3D2": per model 0 to 8 thirteen bodies, one per part slot of
// the helicopter record, ids 400 + 13 x model + slot. The nose points along +z and the skids
// stand on y = 0; the rotors turn about their own hubs, the main rotor's over the origin and
// the tail rotor's at the origin (the world start places it at the model's tail offset).
std::vector<BodyDescription> HeliBodies();
