#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// What the radar map shows of a cell, and the one table of palette indexes it shows them in.
// The indexes lie in the palette's ramps: water in the water ramp, roads grey, rails brown,
// buildings cream, fire red, the city's land and the land beyond it in two foliage shades.
enum class RadarCell : uint8_t { kLand, kWater, kRoad, kRail, kBuilding, kBurning, kOutside, kCount };

constexpr std::array<uint8_t, static_cast<size_t>(RadarCell::kCount)> kRadarCellColours = {
    214,  // land
    13,   // water
    55,   // road
    117,  // rail
    23,   // building
    107,  // burning
    209,  // outside the city
};

// The marks drawn over the cells. A mission's yellow mark stands in a one-pixel ring, black,
// or white while the selected mission's blinks.
constexpr uint8_t kRadarMissionColour = 76;
constexpr uint8_t kRadarMissionRingColour = 0;
constexpr uint8_t kRadarMissionBlinkColour = 255;
constexpr uint8_t kRadarHeliColour = 63;
constexpr uint8_t kRadarPersonColour = 79;

// The kind of the map cell (wrapping at 256): beyond the city's 128 x 128 tiles water where
// the ground goes on from a water tile at its edge and outside elsewhere, burning while its
// record burns, else by its tile and its water; land without a city.
RadarCell ClassifyRadarCell(int x, int y);

inline uint8_t RadarCellColour(int x, int y) { return kRadarCellColours[static_cast<size_t>(ClassifyRadarCell(x, y))]; }
