#pragma once
#include <cstdint>

struct cell_info;

// A burnt-out building falls to rubble: every tile of it takes the rubble id of its size,
// its building object the rubble body, and debris fly up from it with a flash.
void CollapseBuilding(cell_info& cell, int32_t missionId);

// The first tile of a cell record (its north-west corner).
int32_t CellFirstTileX(const cell_info& cell);
int32_t CellFirstTileY(const cell_info& cell);
