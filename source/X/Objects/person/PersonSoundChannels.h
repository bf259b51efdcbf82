#pragma once
#include <cstdint>

// Every third simulation tick the pool's twelve sound channels (0 to 11) follow the viewer:
// a person within a Manhattan cell distance of 2 keeps its channel, aimed at where it now
// stands; a farther one loses it; free channels go to people without one, first to those in
// the viewer's own cell, then to those one cell away.
void UpdatePersonSoundChannels(int32_t viewerCellX, int32_t viewerCellY);
