#pragma once
#include <cstdint>

#include "X/Objects/placement/PlacementSpiral.h"

// The people tied to special buildings, started as the player's person comes near: a
// paramedic at a hospital (tile 209), an officer at a police station (210), a group talking
// on a plaza (215). Each frame the player's person stands in another cell, the square ring
// at the ambient radius around it is looked over.

struct AmbientScanState {
  int32_t lastX = 0xFFFF;  // the player's person's cell at the last scan
  int32_t lastY = 0xFFFF;
};
extern AmbientScanState gAmbientScan;

// The ring's cells around (x, y) at radius r: 8r of them, its four edges of 2r cells each,
// from the north-west corner east, then south, west and north; `index` 0..8r-1.
CellStep AmbientRingCell(int32_t x, int32_t y, int32_t radius, int32_t index);

// The ambient scan (every frame): when the player's person is in a new cell, the ring's
// cells inside the city start their tile's people, while the awake ambient people stay at or
// below the scan limit. Tile 246 (the start apron) starts nobody.
void AmbientScan();

// The place offsets (x, z, whole units) of the plaza group from the plaza's centre.
constexpr int32_t kPlazaGroupSize = 8;
constexpr CellStep kPlazaGroupOffsets[kPlazaGroupSize] = {{70, -70}, {20, -70}, {20, -20}, {70, -20},
                                                          {45, -45}, {-40, -40}, {40, 40}, {-40, 40}};
