#pragma once
#include <cstdint>

#include "game/radar/RadarFrame.h"

struct HeliRec;

// The 3-D radar: the world as the engine draws it, seen straight down from above the
// helicopter's cell with north up, at the height where the ground shows at the flat map's
// scale (the zoom's pixels a cell) and each cell where the flat map puts it. The engine's view is the flight view's again afterwards. False,
// leaving the image alone, before the world's resources are loaded.
bool DrawRadarView3D(RadarImage& image, const HeliRec& heli, int32_t zoom);
