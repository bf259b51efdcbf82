#pragma once
#include <cstdint>

#include "objectsets/Canvas.h"

// The night forms of the city's textures: no light reaches a textured face, so at night the
// game turns the texels of the marked bitmaps into their night forms through this table.
// 256 x 2: row 0 is the night form of each colour (the shade of its own ramp or of the
// grey ramp nearest to it at two fifths of its brightness; lamp light, the static colours
// and the lit windows' glass stay bright), row 1 holds 1 at each bitmap slot whose texels
// take their night forms, 0 elsewhere.
Canvas PaintNightColours();

// The first index of the lamps' ramp, whose light stays bright at night.
inline constexpr int32_t kLampRamp = 234;
