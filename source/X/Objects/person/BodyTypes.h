#pragma once
#include <cstdint>

// The eighteen body types of people (attribute 3): the four-character name of the body
// resource (first character in the top byte), the voice pitch delta (attribute 28) and the
// default face.
constexpr int32_t kBodyTypeCount = 18;
constexpr int32_t kWalkerBodyType = 1;  // "2blo": the player walking
constexpr int32_t kRunnerBodyType = 11;  // "2DOG": the player running

struct BodyTypeRow {
  uint32_t nameCode;
  int16_t pitchDelta;
  int16_t face;
};

// The row of a type 0..17; null for any other.
const BodyTypeRow* BodyTypeOf(int32_t type);

// The four characters as one 32-bit name code.
constexpr uint32_t FourCharCode(const char (&text)[5]) {
  return static_cast<uint32_t>(static_cast<uint8_t>(text[0])) << 24 |
         static_cast<uint32_t>(static_cast<uint8_t>(text[1])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(text[2])) << 8 | static_cast<uint8_t>(text[3]);
}
