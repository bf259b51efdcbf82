#pragma once
#include <array>
#include <cstdint>

#include "platform/window/WindowMessages.h"

// Where the radar panel draws on its picture "dash5.bmp" (the map itself at the radar map's
// own place) and how its button faces lie in "mapbttn.bmp". The data set's generator draws
// both pictures from the same numbers.
namespace map_panel {

constexpr int32_t kWidth = 185;
constexpr int32_t kHeight = 148;

// Zoom out, zoom in, previous mission, next mission, toggle A, toggle B.
constexpr int32_t kButtonCount = 6;
constexpr int32_t kPushButtons = 4;
constexpr int32_t kToggleA = 4;
constexpr int32_t kToggleB = 5;
constexpr std::array<platform::Rect, kButtonCount> kButtons{{
    {9, 54, 24, 69},
    {27, 54, 42, 69},
    {9, 73, 24, 88},
    {27, 73, 42, 88},
    {9, 92, 24, 107},
    {27, 92, 42, 107},
}};

// Button b's face lies at (16 x (b mod 2), 16 x (b / 2)); pressed, or a toggle on, 32
// pixels to the right.
constexpr int32_t kFaceSize = 16;
constexpr int32_t kPressedOffset = 32;
constexpr int32_t kButtonImageWidth = 64;
constexpr int32_t kButtonImageHeight = 48;

// The current mission's name, on palette index 49.
constexpr platform::Rect kNameRect{30, 126, 175, 139};
constexpr uint8_t kNameFill = 49;

}  // namespace map_panel
