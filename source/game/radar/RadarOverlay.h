#pragma once
#include <cstdint>

#include "game/radar/RadarFrame.h"

struct HeliRec;

// What the radar map draws over its cells, in this order: a mark on each active mission's
// place other than the selected one, a 3 x 3 blip for each dispatched vehicle, the helicopter
// as a cross along its heading, the selected mission's mark (over all of them: it is where
// the player is asked to fly), and on foot the player's place at the middle. A mission's mark is a 3 x 3 yellow square in a black ring; the selected
// mission's ring blinks white for four draws and black for the next four, and when its place
// lies off the map its mark stands at the map's edge on the way to it.
struct RadarOverlay {
  const HeliRec* heli = nullptr;
  bool onFoot = false;
  uint32_t drawCount = 0;  // counts the map's draws; its phase blinks the selected mission's ring
};

void DrawRadarOverlay(RadarImage& image, const RadarFrame& frame, const RadarOverlay& overlay);
