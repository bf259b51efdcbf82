#pragma once
#include <cstdint>

// How many cells around the viewer the passers-by are placed and kept awake. From the
// helicopter it is the view distance (half the view depth). On foot the player sees a figure
// only a few cells off, and people placed out at the view distance would fill the pool where
// nobody meets them: there the reach is twice the ambient radius, at most the view distance.
int32_t PeopleSightCells();
