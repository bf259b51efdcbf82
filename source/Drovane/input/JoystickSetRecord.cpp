/*
 * Packs a list of joystick names into the count-then-fixed-fields record and unpacks it again.
 * Decoding accepts only a record whose size matches its count exactly and whose every field holds
 * a zero byte.
 */
#include "Drovane/input/JoystickSetRecord.h"

#include <algorithm>
#include <cstring>

#include "platform/files/ByteOrder.h"

namespace {

constexpr uint32_t kMaxJoysticks = 16;
constexpr size_t kNameSize = 32;
constexpr size_t kCountSize = 4;

}  // namespace

std::vector<uint8_t> EncodeJoystickSet(const std::vector<std::string>& names) {
  uint32_t count = static_cast<uint32_t>(std::min<size_t>(names.size(), kMaxJoysticks));
  // The buffer starts zero-filled, so each field's padding and terminator come from here. A count
  // of 2 gives 4 + 64 = 68 bytes.
  std::vector<uint8_t> bytes(kCountSize + count * kNameSize, 0);
  platform::WriteLE32(bytes.data(), count);
  for (uint32_t index = 0; index < count; ++index) {
    const std::string& name = names[index];
    // At most 31 bytes are copied, so the field's last byte always stays zero.
    std::memcpy(&bytes[kCountSize + index * kNameSize], name.data(), std::min(name.size(), kNameSize - 1));
  }
  return bytes;
}

bool DecodeJoystickSet(const void* data, uint32_t size, std::vector<std::string>& names) {
  names.clear();
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  if (!bytes || size < kCountSize) return false;
  uint32_t count = platform::ReadLE32(bytes);
  // The count is checked against 16 before it is multiplied, so count * kNameSize stays small. The
  // size must then match exactly: count 2 needs 68 bytes, and 67 or 69 is refused.
  if (count > kMaxJoysticks || size != kCountSize + count * kNameSize) return false;
  for (uint32_t index = 0; index < count; ++index) {
    const uint8_t* field = bytes + kCountSize + index * kNameSize;
    const void* end = std::memchr(field, 0, kNameSize);
    // A field with no zero byte is refused. The names already decoded are dropped, so a failure
    // never leaves a partial list.
    if (!end) {
      names.clear();
      return false;
    }
    names.emplace_back(reinterpret_cast<const char*>(field), static_cast<const uint8_t*>(end) - field);
  }
  return true;
}
