#pragma once
#include <cstdint>

// The kinds of place a person stands on, by the tile object under it (classes 0 to 13), what
// each asks of a spot, and which classes each body type may walk into.
constexpr int32_t kTileClassCount = 14;
// Roads and crossings: the class a road-only person keeps to.
constexpr int32_t kRoadClass = 7;

// The class of a tile object id 0..255; 0 for any other id (outside the city).
int32_t TileClassOfObject(int32_t tileObjectId);
// Whether a spot of the class may lie away from a road (classes 2, 3, 4, 5 and 7).
bool ClassNeedsNoRoad(int32_t tileClass);
// How many people a cell of the class holds: 2 for class 4, 4 for the others.
int32_t ClassCapacity(int32_t tileClass);
// Whether the body type (0..17) may enter a place of the class; class 0 is open to every type.
bool ClassAllowedForBody(int32_t bodyType, int32_t tileClass);
