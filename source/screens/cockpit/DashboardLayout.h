#pragma once
#include <array>
#include <cstdint>

#include "platform/window/WindowMessages.h"

// Where the dashboard draws on its picture "dash6.bmp" (456 x 82), and its palette indexes.
// The data set's generator draws the picture from the same numbers, so the dials, wells and
// sockets lie where the dashboard paints into them.
namespace dashboard {

constexpr int32_t kWidth = 456;
constexpr int32_t kHeight = 82;

// A needle gauge as the dashboard sets it up: the needle points at start angle +
// truncate(direction x value x scale) degrees, 0 to the right and counter-clockwise.
struct GaugeShape {
  int32_t centreX;
  int32_t centreY;
  int32_t maximum;
  int32_t startAngle;
  float scale;  // degrees per unit
  int32_t direction;
  int32_t length;
  int32_t width;
};

enum Gauge : int32_t { kFuelGauge = 0, kAltitudeGauge = 1, kAirspeedGauge = 2 };
constexpr int32_t kGaugeCount = 3;

constexpr std::array<GaugeShape, kGaugeCount> kGauges{{
    {161, 47, 100, 258, 3.35f, -1, 28, 2},
    {316, 38, 100000, 90, 3.6f, -1, 24, 2},
    {398, 32, 25, 90, 14.0f, -1, 26, 2},
}};

constexpr uint8_t kNeedleColour = 63;

// The money, right-aligned in its window.
constexpr platform::Rect kMoneyRect{20, 12, 94, 26};

// The points bar: 15 cells, 5 pixels apart, each 5 x 13 of "managge.bmp".
constexpr int32_t kPointsCells = 15;
constexpr int32_t kPointsLeft = 20;
constexpr int32_t kPointsTop = 37;
constexpr int32_t kCellWidth = 5;
constexpr int32_t kCellHeight = 13;
constexpr platform::Rect kPointsWell{20, 37, 95, 50};

// Six damage lamps of "damage.bmp", 15 x 14 each, at (11 + 14 i, 63).
constexpr int32_t kDamageLamps = 6;
constexpr int32_t kDamageLeft = 11;
constexpr int32_t kDamagePitch = 14;
constexpr int32_t kDamageTop = 63;
constexpr int32_t kDamageLampWidth = 15;
constexpr int32_t kDamageLampHeight = 14;

// The fuel lamp of "fuelcolr.bmp": three 12 x 7 states, off, amber, red.
constexpr platform::Point kFuelLamp{136, 59};
constexpr int32_t kFuelLampWidth = 12;
constexpr int32_t kFuelLampHeight = 7;

// The rolling altitude digit: an 8 x 9 window onto "altnumbr.bmp", ten digits at a
// 9-pixel pitch and 0 again below them.
constexpr platform::Point kDigitWindow{300, 34};
constexpr int32_t kDigitWidth = 8;
constexpr int32_t kDigitPitch = 9;
constexpr int32_t kDigitStripHeight = 99;

// The spotlight's aim: the box restored from the picture, the grid's window onto
// "bootsqur.bmp" (51 x 64) and the mark "boot.bmp" (27 x 11) at rest.
constexpr platform::Rect kSpotlightBox{213, 20, 260, 75};
constexpr platform::Rect kGridWindow{223, 20, 254, 57};
constexpr platform::Point kGridSource{10, 14};
constexpr int32_t kGridWidth = 51;
constexpr int32_t kGridHeight = 64;
constexpr platform::Point kMarkAtRest{225, 33};
constexpr int32_t kMarkWidth = 27;
constexpr int32_t kMarkHeight = 11;
// The greatest shifts of grid and mark, for aims of -500.0 and 500.0.
constexpr int32_t kAimShiftX = 10;
constexpr int32_t kAimShiftY = 13;

// The arrows that steer the spotlight: top, right, bottom, left.
constexpr std::array<platform::Rect, 4> kArrows{{
    {222, 7, 258, 18},
    {258, 18, 268, 61},
    {221, 60, 258, 71},
    {210, 17, 221, 70},
}};

}  // namespace dashboard
