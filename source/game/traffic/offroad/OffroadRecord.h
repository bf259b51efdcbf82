#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/city/CellRecords.h"
#include "game/traffic/offroad/OffroadPlaces.h"
#include "pel3d/math/Vec3.h"

// Field helpers of the boats', planes' and train's saved records: little-endian words at
// fixed offsets, and the 100-byte image of a dynamic object (three pointer words written as
// zeros, type word, owner index, radius, height, position and matrix).
namespace offroad_record {

using Bytes = std::span<uint8_t>;
using ConstBytes = std::span<const uint8_t>;

constexpr size_t kDyobjImageSize = 100;
// Room enough for every timer and distance, many frames away from overflowing.
constexpr int32_t kWordBound = 0x7F000000;
// Positions: the whole map (within 8192.0 of its middle) and half as much again beyond it,
// so the difference of two positions always fits.
constexpr Fixedpoint kPlaceBound = 12288 * kFixedOne;
// A unit vector's or a rotation's entries.
constexpr Fixedpoint kUnitBound = 2 * kFixedOne;
// Speeds far beyond any the vehicles reach.
constexpr Fixedpoint kTopSpeed = 1000 * kFixedOne;
// Tile coordinates a record may hold: the cell queries wrap, so a few tiles beyond the map
// either way are harmless.
constexpr int32_t kLowestTile = -128;
constexpr int32_t kHighestTile = 383;

int32_t Get32(ConstBytes record, size_t offset);
void Put32(Bytes record, size_t offset, int32_t value);
Vec3 GetVec(ConstBytes record, size_t offset);
void PutVec(Bytes record, size_t offset, const Vec3& v);
bool AllZero(ConstBytes record, size_t from, size_t to);
inline bool Within(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }
// Whether every word from..to (exclusive) lies within the bounds.
bool WordsWithin(ConstBytes record, size_t from, size_t to, int32_t low, int32_t high);
// Whether every byte from..to (exclusive) is 0 or 1.
bool FlagBytes(ConstBytes record, size_t from, size_t to);
TileXY GetTile(ConstBytes record, size_t offset);
void PutTile(Bytes record, size_t offset, TileXY tile);
// Whether the count tile pairs (x, y words) from the offset lie within the tile range.
bool TilesWithin(ConstBytes record, size_t offset, size_t count);

// Writes the object's image with the type word it was created with.
void PutDyobj(Bytes record, size_t offset, const dyobj& object, uint16_t createdType);
// Whether the image holds zero pointers, the created type, and the owner, radius and height
// the object has, with a position and a matrix in bounds.
bool DyobjAsCreated(ConstBytes record, size_t offset, const dyobj& object, uint16_t createdType);
// Takes the position and the matrix of the image into the object.
void GetDyobjPlace(ConstBytes record, size_t offset, dyobj& object);

}  // namespace offroad_record
