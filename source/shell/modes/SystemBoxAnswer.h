#pragma once
#include <cstdint>

// A game message box asked through the system's box instead, when its own pictures cannot
// be read: the system box's buttons for the game box's set, and the game box's answer for the
// system box's.
uint32_t SystemBoxFlags(uint32_t buttons);
uint32_t GameBoxAnswer(int systemAnswer, uint32_t buttons);
