#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "pel3d/draw/ViewDistance.h"
#include "platform/display/StaticColours.h"

// The fog colour tables of the engine's bitmap group: 32 rows of 256 palette indices, row L
// holding for each colour c the entry nearest to c moved L/32 of the way to the fog colour,
// taken from c's own colour ramp or the fog colour's ramp only. A colour thus fades through
// its own shades into the fog's and never through the shade of another hue that happens to
// lie nearer. Row 0 is the identity. The day table also serves as the translucency table.

constexpr uint8_t kDayFogColour = kDaySkyColour;
constexpr uint8_t kNightFogColour = kNightSkyColour;
constexpr uint32_t kShadeTableRows = 32;
constexpr uint32_t kShadeTableWidth = 256;

using ShadePalette = std::array<platform::Rgb, 256>;

// The table toward the palette's fog colour, row after row; nearest by squared RGB
// distance, the lowest index on ties. Ramps are the engine's (FindColourRamp).
std::vector<uint8_t> MakeShadeTable(const ShadePalette& palette, uint8_t fogColour);
