#pragma once
#include <cstdint>

#include "game/radar/RadarFrame.h"

struct HeliRec;

// What the radar map draws over its cells, in this order: a 3 x 3 mark on each active
// mission's place (the selected one blinking: shown for four draws, hidden for the next
// four), a 3 x 3 blip for each dispatched vehicle, the helicopter as a cross along its
// heading, and on foot the player's place at the middle.
struct RadarOverlay {
  const HeliRec* heli = nullptr;
  bool onFoot = false;
  uint32_t drawCount = 0;  // counts the map's draws; its phase blinks the selected mission
};

void DrawRadarOverlay(RadarImage& image, const RadarFrame& frame, const RadarOverlay& overlay);
