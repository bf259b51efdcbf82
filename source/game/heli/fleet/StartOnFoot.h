#pragma once
#include "pel3d/math/FixedPoint.h"
#include "pel3d/math/Vec3.h"

// Where the player's person stands on foot when a world starts: behind the helicopter parked
// on the start site, facing it, so that the first view looks past the helicopter at the city
// it faces and shows the player what to walk to.
struct StartOnFoot {
  Vec3 place;          // on the ground of the start site (height 0 where no city is built)
  Fixedpoint heading;  // the parked helicopter's heading, 16.16 tenths of a degree
  Fixedpoint offsetX;  // the place from the start cell's centre
  Fixedpoint offsetZ;
};

StartOnFoot PlayerStartOnFoot();
