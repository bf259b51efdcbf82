#pragma once
#include <vector>

#include "enginefiles/BodyWriter.h"

// The civilian cars in "PEL3D2": bodies 122, 125, 126, 298, 299 and 300, about 16 long and
// 8 wide, the nose along +z and the wheels on y = 0. Each is painted (flat faces) in its
// model's paint ramp, which the game repaints per car, and carries a glow on the road ahead
// (remap faces) stored switched off: the game shows it at night.
// The service vehicles are painted once for all: the fire truck 284, the police car 285 and
// the ambulance 287 carry a light bar of blinking lights on the roof, stored switched off
// (the game shows it while the vehicle is out), beside the getaway car 286. The dispatch
// icons 289 (ambulance), 290 (police) and 291 (fire) are bold signs that spin over a scene.
std::vector<BodyDescription> CarBodies();
