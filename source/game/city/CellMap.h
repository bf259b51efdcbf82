#pragma once
#include <cstdint>

#include "game/city/CellRecords.h"
#include "pel3d/math/FixedPoint.h"
#include "pel3d/math/Vec3.h"

// The world's 256 x 256 cells of 64.0 units, x-major and wrapping at the edges. Cell (0, 0)
// lies at the north-west corner (X = -8192.0, Z = +8192.0); x grows east and y south. The
// city's tile (x, y) is cell (x, y).
constexpr int kMapSize = 256;
constexpr int kCellUnits = 64;
constexpr Fixedpoint kWorldHalf = 8192 * kFixedOne;

extern cell_info* OMAP[kMapSize][kMapSize];

inline cell_info* CellOfTile(int x, int y) { return OMAP[x & 255][y & 255]; }
// The cell indices of a world point.
inline int CellXOfPoint(Fixedpoint x) { return static_cast<int>((static_cast<uint32_t>(x) + kWorldHalf) >> 22 & 255); }
inline int CellYOfPoint(Fixedpoint z) { return static_cast<int>((kWorldHalf - static_cast<uint32_t>(z)) >> 22 & 255); }
inline cell_info* CellOfPoint(Fixedpoint x, Fixedpoint z) { return OMAP[CellXOfPoint(x)][CellYOfPoint(z)]; }
// The world coordinate brought into -8192.0 .. +8192.0 (exclusive) the way the map wraps:
// what leaves past one edge comes back over the opposite one.
inline Fixedpoint WrapToWorld(Fixedpoint v) {
  return static_cast<Fixedpoint>((static_cast<uint32_t>(v) + kWorldHalf) & (2u * kWorldHalf - 1)) - kWorldHalf;
}
// The point with its X and Z brought into the world the way the map wraps.
inline Vec3 WrapPointToWorld(const Vec3& point) { return {WrapToWorld(point.x), point.y, WrapToWorld(point.z)}; }
// The shortest way from one coordinate to another across the wrapping map.
inline Fixedpoint WrappedWay(Fixedpoint from, Fixedpoint to) {
  return WrapToWorld(static_cast<Fixedpoint>(static_cast<uint32_t>(to) - static_cast<uint32_t>(from)));
}
// The middle of tile (x, y) on the ground plane, in 16.16: X of column x, Z of row y. Not
// wrapped, so a tile just outside the map lies just outside the world.
constexpr Fixedpoint TileCentreX(int x) {
  return (x * kCellUnits - kWorldHalf / kFixedOne + kCellUnits / 2) * kFixedOne;
}
constexpr Fixedpoint TileCentreZ(int y) {
  return (kWorldHalf / kFixedOne - y * kCellUnits - kCellUnits / 2) * kFixedOne;
}

// The centre of the cell's record (a building's centre for each of its cells) at its
// height, in 16.16: the point from which flashes are placed. Without a record, the cell's
// own middle at height 0.
Vec3 CellCentre(int x, int y);

// Pushes the object at the head of the cell's dynamic list. Refused, with an assertion
// report, when there is no cell or the object is in its list already.
bool LinkToCell(cell_info* cellPointer, dyobj& dyObj);
// Whether the object stands in the cell's dynamic list.
bool IsInCell(const cell_info* cellPointer, const dyobj& dyObj);
// Takes the object out of the cell's dynamic list. Refused, with an assertion report, when
// there is no cell or the object is not in its list; the list is then unchanged.
bool UnlinkFromCell(cell_info* cellPointer, dyobj& dyObj);
