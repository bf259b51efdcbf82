/*
 * Converts big-endian words of loaded resources to machine order in place. Each function first
 * checks the size it is given and, on a mismatch, reports it and leaves the bytes as they are.
 */
#include "X/Body/BodySwizzle.h"

#include <cstring>

#include "X/Body/BodyPartRecord.h"
#include "X/Y/XAssert.h"
#include "platform/files/BigEndian.h"

namespace {

constexpr uint32_t kLeastHeaderSize = 64;
constexpr uint32_t kLookupEntrySize = 8;
constexpr uint32_t kFramePartEntrySize = 8;

void WordToMachineOrder(uint8_t* at) {
  // The word is read as big-endian and written back in native order, so on a big-endian machine
  // the bytes do not change.
  const uint32_t value = platform::ReadBE32(at);
  std::memcpy(at, &value, sizeof value);
}

}  // namespace

void SwizzleBBaseHeader(uint8_t* bytes, uint32_t size) {
  if (size < kLeastHeaderSize) {
    X_ASSERT("bad size passed to SwizzleBBaseHeader");
    return;
  }
  // Only the header's first word is converted; the other bytes of the header stay as they were
  // read.
  WordToMachineOrder(bytes);
}

void swizzlebodypart(uint8_t* bytes, uint32_t size) {
  if (size != kPartRecordSize) {
    X_ASSERT("different size passed to swizzlebodypart?");
    return;
  }
  // Only these five word fields of a part record are converted; all its other bytes stay in file
  // order.
  for (int32_t offset : {part_record::kCode, part_record::kParent, part_record::kSize, part_record::kWidth,
                         part_record::kTaper})
    WordToMachineOrder(bytes + offset);
}

void swizzleanimlookup(uint8_t* bytes, uint32_t size) {
  if (size != kLookupEntrySize) {
    X_ASSERT("different size passed to swizzleanimlookup?");
    return;
  }
  WordToMachineOrder(bytes);
  WordToMachineOrder(bytes + 4);
}

// Frame-part entries are made of single bytes that DrawBody reads one at a time, so there is
// nothing to reorder and only the size is checked.
void swizzlepartinfo(uint8_t*, uint32_t size) {
  if (size != kFramePartEntrySize) X_ASSERT("different size passed to swizzlepartinfo?");
}
