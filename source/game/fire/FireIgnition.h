#pragma once
#include <cstdint>

#include "pel3d/math/Vec3.h"

struct BurningCell;

// Setting buildings on fire.

// Whether the building on the city's tile can burn: tiles outside the city cannot.
bool IsFlammableTile(int32_t x, int32_t y);

// Lights one flame on the cell at the place relative to its centre, on the side given by the
// side flags, counted in the burning-cell entry. 1, or 0 when no fire object is free, the
// entry is missing or the cell has no static object.
int32_t StartFireObject(BurningCell* entry, int32_t cellX, int32_t cellY, const Vec3& relative, uint32_t sides,
                        int32_t missionId, int32_t noAward);

// Sets the building of the cell on fire: flames round its sides in turn (-Z, +Z, -X, +X) at
// the foot of its walls, as many as the tuning allows and twice its size. With no entry a
// free one is taken. The number of flames lit; 0 for a burning, non-flammable or empty cell.
int32_t IgniteBuilding(BurningCell* entry, int32_t cellX, int32_t cellY, int32_t missionId, int32_t noAward);
