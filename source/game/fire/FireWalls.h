#pragma once
#include <cstdint>

#include "pel3d/math/Vec3.h"

struct Body;
struct cell_info;

// Where flames stand on a building's walls: the faces facing the flame's side.

// The cell's building body (its first static object flagged a building), or null.
Body* BuildingBodyOf(const cell_info& cell);
// The body whose walls carry the cell's flames: its building, else its first static object
// that is no flame; null when it has none.
const Body* WallBody(const cell_info& cell);

// The place on the wall facing the side (a side flag of the fire objects) at `along` (x for
// the Z sides, z for the X sides) and the height, both relative to the cell's centre, found
// within 2.0 of that line. False when no such face is there.
bool FindWallPlace(const Body* wall, uint32_t side, Fixedpoint along, Fixedpoint height, Vec3& place);

// Whether the face on the side opens onto a street, a lot, a park or water: nothing taller
// than a kerb stands half a tile out from the middle of its foot. A flame there is in reach
// of a truck on the street and of a helicopter's jet.
bool WallFaceIsOpen(const cell_info& cell, const Body* wall, uint32_t side);
