#pragma once
#include <vector>

#include "enginefiles/BodyWriter.h"

// The vehicles off the roads in "PEL3D2", the nose along +z: the boats 303 (a motorboat) and
// 355 (the rescue boat, a small ferry) with their waterline on y = 0; the planes 302 (an
// airliner) and 380 (a flying saucer whose hit faces are stored switched off, shown while it
// is hit); the train's engine 301 and its cars 332 and 333, the rails under their wheels on
// y = 0.
std::vector<BodyDescription> OffroadBodies();
