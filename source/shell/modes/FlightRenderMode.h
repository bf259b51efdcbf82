#pragma once
#include <cstdint>

#include "pel3d/math/ViewFrameBuffer.h"

// The choice between drawing the 3D view straight into the screen and drawing it into the
// half-size buffer that is stretched onto it.

// The render modes are the engine's display-size modes, kViewModeFullSize (16) and
// kViewModeReduced (32).

// The Display Resolution setting: always half size, switch by the engine's load, always
// full size (any other value).
constexpr int32_t kDisplayHalfSize = 0;
constexpr int32_t kDisplayAutomatic = 1;
constexpr int32_t kDisplayFullSize = 2;

// The automatic switch's limits: the last draw's time in 16.16 milliseconds and its
// polygons in hundreds.
constexpr int32_t kDrawTimeLimit = 0x30000;
constexpr int32_t kPolygonHundredsLimit = 100;

// The screen size of a resolution index: 0 320 x 240, 1 640 x 480, 2 800 x 600, 3 1024 x
// 768; another index leaves both unchanged.
void GetScreenSizeForResolution(int32_t resolution, int32_t& width, int32_t& height);

// The render mode for this frame: full size on a screen narrower than 640; otherwise by
// the setting, the automatic one keeping the current mode but going to full size when both
// load measures are under their limits and to half size when either reaches its limit.
int32_t ChooseRenderMode(int32_t screenWidth, int32_t setting, int32_t current, int32_t drawTime,
                         int32_t polygonHundreds);
