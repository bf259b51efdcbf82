#pragma once
#include <cstdint>
#include <functional>

#include "game/city/CellRecords.h"
#include "pel3d/math/Vec3.h"

struct Body;

// Where the boats, planes and the train go: city tiles, the viewer's sight and the square
// walk that finds a free tile.

struct TileXY {
  int32_t x = -1;
  int32_t y = -1;
  bool operator==(const TileXY&) const = default;
};

bool InCity(TileXY tile);
// The tile whose cell holds the point, not wrapped (x grows east, y south).
TileXY TileOfPoint(const Vec3& point);
// The centre of the tile's cell on the ground plane (whole tiles of 64.0), Y 0.
Vec3 TileCentre(TileXY tile);
// Whether the tile lies more than half the view radius plus 4 tiles from the viewer's tile
// on either axis, the differences wrapped into -128..128.
bool OutOfView(TileXY tile);
// 2 x the larger plus the smaller of the tile's differences from the viewer's tile.
int32_t ViewerTileDistance(TileXY tile);
// A tile out of the viewer's sight by the draw r: half the view radius to one side (0), to
// the other side (1), behind (2), or half the view radius plus one ahead (any other r); the
// camera's position moved by the offset x 64.0 in world X and Z.
TileXY OutOfSightTile(int32_t r);

// Walks a square spiral from the start tile, legs north, east, south, west of 1, 1, 2, 2,
// 3, 3, ... tiles, testing the tile under the walker before each step; a north leg that
// would be longer than longestLeg is walked longestLeg long and is the last. The first
// tile accepted, or none (-1, -1).
TileXY SquareWalk(TileXY start, int32_t longestLeg, const std::function<bool(TileXY)>& accept);

// A random direction for flying debris: yaw 0..359.9 degrees, pitch 75.0..86.9 degrees.
Vec3 DebrisDirection();
// Whether the tile's cell holds no static object and no dynamic object.
bool CellIsEmpty(TileXY tile, bool staticToo);

// A private copy of the body in the dynamic-object arena (the vehicles repaint and relight
// their own faces); null, with the assertion named, when the body, the memory or the copy
// is missing.
Body* CopyVehicleBody(int32_t model, const char* file, const char* copyName);
// Places the object's body for the next draw at its position and orientation.
void PlaceObjectBody(const dyobj& object);
// The object's position relative to its cell's centre (the place of a flash).
Vec3 OffsetFromCellCentre(const Vec3& position);
