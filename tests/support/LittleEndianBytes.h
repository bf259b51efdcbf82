// Little-endian words for the bytes of test files, as they stand on disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/ByteOrder.h"

inline std::string Le(uint32_t value) {
  return std::string{static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
                     static_cast<char>(value >> 24)};
}

inline void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) { platform::WriteLE32(bytes.data() + at, value); }
