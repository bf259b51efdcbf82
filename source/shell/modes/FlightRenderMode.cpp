/*
 * Maps a resolution index to its screen size and picks each frame's render mode from the Display
 * Resolution setting and the engine's last draw load.
 */
#include "shell/modes/FlightRenderMode.h"

void GetScreenSizeForResolution(int32_t resolution, int32_t& width, int32_t& height) {
  static constexpr int32_t kSizes[][2] = {{320, 240}, {640, 480}, {800, 600}, {1024, 768}};
  if (resolution < 0 || resolution > 3) return;
  width = kSizes[resolution][0];
  height = kSizes[resolution][1];
}

int32_t ChooseRenderMode(int32_t screenWidth, int32_t setting, int32_t current, int32_t drawTime,
                         int32_t polygonHundreds) {
  if (screenWidth < 640) return kViewModeFullSize;
  if (setting == kDisplayHalfSize) return kViewModeReduced;
  if (setting != kDisplayAutomatic) return kViewModeFullSize;
  // Light means both measures are under their limits: a 2.5 ms draw (0x28000) of 80 hundred
  // polygons is light, while 0x30000 or 100 hundreds is not, so an automatic half-size view stays
  // half size until a light frame comes.
  const bool light = drawTime < kDrawTimeLimit && polygonHundreds < kPolygonHundredsLimit;
  if (current == kViewModeReduced && light) return kViewModeFullSize;
  if (current == kViewModeFullSize && !light) return kViewModeReduced;
  return current;
}
