/*
 * Reads and writes fields of the off-road vehicles' records as little-endian words at byte
 * offsets, and range-checks them before a load. Offsets index the spans directly, so the callers
 * choose offsets that fit inside the record. In the object image, type sits at 12, owner at 14,
 * radius at 16, height at 20 and position at 24, and the matrix runs from 36 to the image's end at
 * 100. PutDyobj writes the image, DyobjAsCreated compares it with the live object, and
 * GetDyobjPlace restores only the place.
 */
#include "game/traffic/offroad/OffroadRecord.h"

#include <algorithm>

#include "platform/files/ByteOrder.h"

namespace offroad_record {

namespace {

constexpr size_t kType = 12;
constexpr size_t kOwner = 14;
constexpr size_t kRadius = 16;
constexpr size_t kHeight = 20;
constexpr size_t kPosition = 24;
constexpr size_t kMatrix = 36;

uint16_t Get16(ConstBytes record, size_t offset) {
  // The low byte comes first: bytes 0x34, 0x12 read as 0x1234.
  return static_cast<uint16_t>(record[offset] | record[offset + 1] << 8);
}

void Put16(Bytes record, size_t offset, uint16_t value) {
  record[offset] = static_cast<uint8_t>(value);
  record[offset + 1] = static_cast<uint8_t>(value >> 8);
}

}  // namespace

int32_t Get32(ConstBytes record, size_t offset) { return platform::ReadLE32Signed(&record[offset]); }

void Put32(Bytes record, size_t offset, int32_t value) {
  // Negative values are stored as their two's-complement bits, so -1 writes four 0xFF bytes and
  // Get32 reads -1 back.
  platform::WriteLE32(&record[offset], static_cast<uint32_t>(value));
}

Vec3 GetVec(ConstBytes record, size_t offset) {
  return {Get32(record, offset), Get32(record, offset + 4), Get32(record, offset + 8)};
}

void PutVec(Bytes record, size_t offset, const Vec3& v) {
  Put32(record, offset, v.x);
  Put32(record, offset + 4, v.y);
  Put32(record, offset + 8, v.z);
}

TileXY GetTile(ConstBytes record, size_t offset) { return {Get32(record, offset), Get32(record, offset + 4)}; }

void PutTile(Bytes record, size_t offset, TileXY tile) {
  Put32(record, offset, tile.x);
  Put32(record, offset + 4, tile.y);
}

bool AllZero(ConstBytes record, size_t from, size_t to) {
  return std::all_of(record.begin() + static_cast<std::ptrdiff_t>(from), record.begin() + static_cast<std::ptrdiff_t>(to),
                     [](uint8_t byte) { return byte == 0; });
}

bool WordsWithin(ConstBytes record, size_t from, size_t to, int32_t low, int32_t high) {
  // Steps by whole words, so a span of 8 bytes checks two words. Both bounds are inclusive.
  for (size_t at = from; at < to; at += 4)
    if (!Within(Get32(record, at), low, high)) return false;
  return true;
}

bool FlagBytes(ConstBytes record, size_t from, size_t to) {
  return std::all_of(record.begin() + static_cast<std::ptrdiff_t>(from), record.begin() + static_cast<std::ptrdiff_t>(to),
                     [](uint8_t byte) { return byte <= 1; });
}

bool TilesWithin(ConstBytes record, size_t offset, size_t count) {
  // Each tile is two words, x then y, so a count of 2 covers 16 bytes. One range applies to both
  // coordinates.
  return WordsWithin(record, offset, offset + 8 * count, kLowestTile, kHighestTile);
}

void PutDyobj(Bytes record, size_t offset, const dyobj& object, uint16_t createdType) {
  // The twelve bytes before the type word are never written, so they keep the zeros the record
  // started with.
  Put16(record, offset + kType, createdType);
  Put16(record, offset + kOwner, object.ownerIndex);
  Put32(record, offset + kRadius, object.radius);
  Put32(record, offset + kHeight, object.height);
  PutVec(record, offset + kPosition, object.position);
  for (size_t i = 0; i < object.orientation.size(); ++i) Put32(record, offset + kMatrix + 4 * i, object.orientation[i]);
}

bool DyobjAsCreated(ConstBytes record, size_t offset, const dyobj& object, uint16_t createdType) {
  // Type, owner, radius and height must equal the live object's values exactly, because loading
  // takes only the place from the image. Position and matrix words only have to fall within their
  // bounds.
  return AllZero(record, offset, offset + kType) && Get16(record, offset + kType) == createdType &&
         Get16(record, offset + kOwner) == object.ownerIndex && Get32(record, offset + kRadius) == object.radius &&
         Get32(record, offset + kHeight) == object.height &&
         WordsWithin(record, offset + kPosition, offset + kMatrix, -kPlaceBound, kPlaceBound) &&
         WordsWithin(record, offset + kMatrix, offset + kDyobjImageSize, -kUnitBound, kUnitBound);
}

// Type, owner, radius and height stay as the live object already has them.
void GetDyobjPlace(ConstBytes record, size_t offset, dyobj& object) {
  object.position = GetVec(record, offset + kPosition);
  for (size_t i = 0; i < object.orientation.size(); ++i) object.orientation[i] = Get32(record, offset + kMatrix + 4 * i);
}

}  // namespace offroad_record
