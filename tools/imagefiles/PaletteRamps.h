#pragma once
#include <cstdint>

// The first index of each colour ramp of the data set's palette (see GamePalette.h), for
// the pictures drawn in code.
namespace ramp {
inline constexpr uint8_t kWater = 10;
inline constexpr uint8_t kCream = 16;
inline constexpr uint8_t kNearBlack = 32;
inline constexpr uint8_t kGrey = 48;
inline constexpr uint8_t kYellow = 64;
inline constexpr uint8_t kBlue = 80;
inline constexpr uint8_t kRed = 96;
inline constexpr uint8_t kBrown = 112;
inline constexpr uint8_t kOrange = 128;
inline constexpr uint8_t kGreen = 144;
inline constexpr uint8_t kPurple = 160;
inline constexpr uint8_t kTeal = 176;
inline constexpr uint8_t kSand = 192;
inline constexpr uint8_t kFoliage = 208;
inline constexpr uint8_t kSkin = 224;
inline constexpr uint8_t kLampLight = 234;
}  // namespace ramp
