#pragma once
// What a pilot reads from the city's skyline before setting out: the tallest thing standing
// along the way, to cruise clear over it. A player sees the towers on the screen; the city's
// building heights stand in for that look.
#include <climits>
#include <cstdint>

#include "pel3d/math/FixedPoint.h"

// How far over the tallest thing on the way a cruise keeps: room for the swing of a
// helicopter that pitches to brake or gathers speed.
inline constexpr Fixedpoint kCruiseOverTheTallest = 40 * kFixedOne;

// The height in the world of the tallest thing standing within a tile of the straight way
// from one tile to another, over the whole way or its first `tiles` tiles (the map wraps).
Fixedpoint TallestOnTheWay(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, int32_t tiles = INT32_MAX);

// The height of the tallest thing on any straight way of `tiles` from the tile whose compass
// bearing (degrees clockwise from north) lies within `swing` degrees either side of `bearing`:
// where the heading may wander or turn, a pilot clears everything on every way it may take.
// The ways lie close enough together to miss no building at their far end.
Fixedpoint TallestAhead(int32_t tileX, int32_t tileY, double bearing, double swing, double tiles);
