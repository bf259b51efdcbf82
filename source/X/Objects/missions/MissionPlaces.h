#pragma once
#include <cstdint>

// Where a person of each mission kind may be started: a cell inside the city whose building
// is not kept free of missions (helipads, the start apron) and whose tile class is in the
// kind's list; the ambient passer-by may stand anywhere.

// Whether the cell (x, y) suits the kind (0..13); false for any other kind.
bool KindSuitsCell(int32_t kind, int32_t cellX, int32_t cellY);
