#pragma once
#include <cstdint>

#include "platform/window/WindowMessages.h"

// Where the compass and radio panel draws on its picture "dash4.bmp" (456 x 43), and its
// palette indexes; the data set's generator draws the picture from the same numbers.
namespace compass {

constexpr int32_t kWidth = 456;
constexpr int32_t kHeight = 43;

// Click areas of the radio's station and volume scales.
constexpr platform::Rect kStationScale{20, 16, 86, 34};
constexpr platform::Rect kVolumeScale{98, 20, 110, 38};

// The 2 x 2 markers run along tracks painted in the track colour: the station marker on
// rows 31-32 from column 20, the volume marker in columns 99-100 from row 20 down to 39.
constexpr uint8_t kTrackColour = 50;
constexpr uint8_t kMarkerColour = 246;
constexpr int32_t kMarkerSize = 2;
constexpr int32_t kStationTrackRow = 31;
constexpr int32_t kStationTrackLeft = 20;
constexpr int32_t kStationTrackLength = 66;
constexpr int32_t kVolumeTrackColumn = 99;
constexpr int32_t kVolumeTrackBottom = 38;
constexpr int32_t kVolumeTrackLength = 18;

// The compass strip "compass1.bmp": 160 x 16 at 3 degrees a pixel, seen through a
// 40-pixel window whose centre reads the heading.
constexpr platform::Point kCompassWindow{400, 12};
constexpr int32_t kStripWidth = 160;
constexpr int32_t kStripHeight = 16;
constexpr int32_t kWindowWidth = 40;
constexpr int32_t kDegreesPerColumn = 3;
// The strip repeats after this many columns (360 degrees).
constexpr int32_t kTurnColumns = 120;

}  // namespace compass
