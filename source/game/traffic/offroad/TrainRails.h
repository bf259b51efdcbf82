#pragma once
#include <cstdint>

#include "game/traffic/offroad/OffroadPlaces.h"

// The rail pieces the train runs on, by tile id (the XBLD byte, + 0x8000 for a flipped
// piece), with their exits. Direction bits: 1 north (y - 1), 2 east (x + 1), 4 south
// (y + 1), 8 west (x - 1).
enum RailDirection : int32_t { kRailNorth = 1, kRailEast = 2, kRailSouth = 4, kRailWest = 8 };

// The tile's id; 0 outside the city or without one.
uint32_t RailTileId(TileXY tile);
// The exits of a rail piece (0 for any other id), without the slope mark.
int32_t RailExits(uint32_t id);
// Whether the train may run on the id: 44-62, 69-72, 77-78, 90-91, 0x805A-0x805B.
bool IsRailTile(uint32_t id);
// Whether the train may be placed on the id.
bool IsPlacingRail(uint32_t id);
bool IsRailCurve(uint32_t id);
// The way a train takes after turning about: a plain direction's opposite, and for the two
// ways of a curve 3 <-> 12, 6 <-> 9; 0 for anything else.
int32_t ReversedWord(int32_t word);
// Whether the word is one the train's direction word may hold.
bool IsDirectionWord(int32_t word);
int32_t OppositeDirection(int32_t direction);
TileXY StepToward(TileXY tile, int32_t direction);
// Whether a train may go from the tile into its neighbour the direction: the tile has that
// exit and the neighbour the opposite.
bool CanEnter(TileXY from, int32_t direction);
