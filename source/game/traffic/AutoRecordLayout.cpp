/*
 * Reads and writes the fields of a saved auto record at byte offsets: 32-bit values little-endian,
 * and a tile as its x byte followed by its y byte. ZeroFrom tells whether a byte range holds only
 * zeros.
 */
#include "game/traffic/AutoRecordLayout.h"

#include <algorithm>

#include "platform/ByteOrder.h"

namespace auto_record {

int32_t Get32(const AutoRecord& record, size_t offset) { return platform::ReadLE32Signed(&record[offset]); }

void Put32(AutoRecord& record, size_t offset, int32_t value) {
  platform::WriteLE32(&record[offset], static_cast<uint32_t>(value));
}

GridLoc GetTile(const AutoRecord& record, size_t offset) { return {record[offset], record[offset + 1]}; }

void PutTile(AutoRecord& record, size_t offset, GridLoc tile) {
  record[offset] = tile.x;
  record[offset + 1] = tile.y;
}

// An empty range, with offset equal to end, counts as all zeros.
bool ZeroFrom(const AutoRecord& record, size_t offset, size_t end) {
  return std::all_of(record.begin() + static_cast<std::ptrdiff_t>(offset), record.begin() + static_cast<std::ptrdiff_t>(end),
                     [](uint8_t byte) { return byte == 0; });
}

}  // namespace auto_record
