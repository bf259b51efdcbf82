#pragma once
#include <cstdint>

#include "X/Objects/person/PersonRecord.h"

// Finding a free spot for a person inside a cell of the city: the test that decides whether
// a cell takes a person, and the search inside its record's footprint.

// Whether the tile object id is a road piece (29-43, 63-70, 73-89, 93-107).
bool IsRoadTileId(int32_t id);
// Whether one of the four neighbouring tiles of the cell, inside the city, is a road.
bool NextToRoad(int32_t cellX, int32_t cellY);

// Whether nothing that collides (the ignored object aside, may be null) lies within twice
// the person's radius of the point.
bool NothingCollidesAt(const PersonRecord& person, const Vec3& point, const DrawObject* ignored);
// Whether the person could stand at the point: its cell is walkable, nothing that collides
// lies within twice the person's radius, and it is not over 6.0 above the terrain (a roof).
bool SpotIsFree(const PersonRecord& person, const Vec3& point);

// A free spot in the footprint of the cell's record (P3PersonCellSearch), search type 0-3:
// two random offsets from the record's centre, in the footprint's outer quarter, each taken
// when free and under the same record and tile object as the centre. The offsets in x and z.
bool P3PersonCellSearch(const PersonRecord& person, int32_t cellX, int32_t cellY, int32_t searchType,
                        Fixedpoint& offsetX, Fixedpoint& offsetZ);

// The cell test: the cell's record must hold a class the person's body type may enter, with
// room below its capacity, and a spot found inside it (next to a road, unless the class needs
// none). The spot, on the ground, in `spot`.
bool CellTakesPerson(const PersonRecord& person, int32_t cellX, int32_t cellY, Vec3& spot);
