#pragma once
#include <array>
#include <cstdint>

#include "game/camera/Camera.h"

// Where a new passer-by is looked for: a start cell out toward the edge of the viewer's
// sight, then a square spiral around it.

struct CellStep {
  int32_t x;
  int32_t y;
};

// The spiral's cells as offsets from its start, in the order they are tried: legs north,
// east, south, west, 1, 1, 2, 2, 3, 3, ... cells long, each cell tried before the step off
// it; the leg that would reach 7 is walked 6 long and is the last, so 48 cells are tried.
constexpr int32_t kPlacementSpiralCells = 48;
const std::array<CellStep, kPlacementSpiralCells>& PlacementSpiral();

// The start cell for the choice r (the C library's draw modulo detail level B): 0 and 1 a
// quarter of the people's sight (PeopleSightCells) to either side, 2 half of it behind, any
// other half plus one cell ahead of the viewer.
CellStep PlacementStartCell(const ViewerInfo& viewer, int32_t choice);
