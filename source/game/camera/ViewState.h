#pragma once
#include <cstdint>

// The player's view of the world: day or night, and how deep the view reaches.

// Stores the world's day (0) or night (1); once the world is built, lights it for that and
// asks the sky (and with it the flight palette) to follow.
void SetDayNight(int32_t night);
int32_t GetDayNight();
// The world's key command that flips day and night.
void ToggleDayNight();

// The view depth as the graphics options show it: the grid size (13 to 61) and its percent.
int32_t GetViewGridSize();
int32_t ViewGridSizeToPercent(int32_t size);
// Sets the depth from a percent, held to 0..100.
void SetViewDepthPercent(int32_t percent);
// The world's key commands that bring the view 4 cells nearer or farther, within 13..61.
void ViewDepthNearer();
void ViewDepthFarther();
