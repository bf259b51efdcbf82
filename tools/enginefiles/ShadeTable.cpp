/*
 * Builds a fog table of kShadeTableRows rows of 256 indices. Row 0 is the identity; row L maps
 * each colour to the palette entry nearest that colour blended L/32 of the way to the fog colour.
 * Only the colour's own ramp and the fog colour's ramp are searched. The blend and the distance
 * are kept in integers by comparing 32 times each entry against the scaled target.
 */
#include "enginefiles/ShadeTable.h"

#include <limits>

#include "pel3d/bodies/ColourRamps.h"

namespace {

// Colours 32 times their value, so that each step of 1/32 toward the fog stays exact.
struct Scaled {
  int64_t red;
  int64_t green;
  int64_t blue;
};

Scaled Toward(const platform::Rgb& colour, const platform::Rgb& fog, int64_t level) {
  // At level 8, keep is 24: red 100 toward a fog red of 200 gives 100 * 24 + 200 * 8 = 4000, which
  // is 125 times 32.
  const int64_t keep = kShadeTableRows - level;
  return {colour.red * keep + fog.red * level, colour.green * keep + fog.green * level,
          colour.blue * keep + fog.blue * level};
}

int64_t Distance(const platform::Rgb& entry, const Scaled& target) {
  // The entry is scaled by the same 32 as the target, so the squared distance is exact.
  const int64_t red = entry.red * int64_t{kShadeTableRows} - target.red;
  const int64_t green = entry.green * int64_t{kShadeTableRows} - target.green;
  const int64_t blue = entry.blue * int64_t{kShadeTableRows} - target.blue;
  return red * red + green * green + blue * blue;
}

// The nearest entry of the ramp to the target, or best as it stands when none is nearer.
void NearestInRamp(const ShadePalette& palette, const ColourRamp& ramp, const Scaled& target, int64_t& best,
                   uint8_t& index) {
  for (int32_t i = ramp.start; i < ramp.start + ramp.length; ++i) {
    const int64_t distance = Distance(palette[static_cast<std::size_t>(i)], target);
    // Because best and index carry over from the own ramp to the fog ramp, the lower index also
    // wins a tie between the two ramps.
    if (distance < best || (distance == best && i < index)) {
      best = distance;
      index = static_cast<uint8_t>(i);
    }
  }
}

uint8_t Nearest(const ShadePalette& palette, const ColourRamp& own, const ColourRamp& fog, const Scaled& target) {
  // Starting at the maximum lets the first entry searched always take the lead.
  int64_t best = std::numeric_limits<int64_t>::max();
  uint8_t index = 0;
  NearestInRamp(palette, own, target, best, index);
  NearestInRamp(palette, fog, target, best, index);
  return index;
}

}  // namespace

std::vector<uint8_t> MakeShadeTable(const ShadePalette& palette, uint8_t fogColour) {
  std::vector<uint8_t> table(kShadeTableRows * kShadeTableWidth);
  // Row 0 is the identity, since no fog is applied.
  for (uint32_t colour = 0; colour < kShadeTableWidth; ++colour) table[colour] = static_cast<uint8_t>(colour);
  const platform::Rgb& fog = palette[fogColour];
  // The fog colour's ramp is the same for every colour, so it is looked up once.
  const ColourRamp& fogRamp = *FindColourRamp(fogColour);
  for (uint32_t colour = 0; colour < kShadeTableWidth; ++colour) {
    const ColourRamp& own = *FindColourRamp(colour);
    for (uint32_t level = 1; level < kShadeTableRows; ++level) {
      table[level * kShadeTableWidth + colour] = Nearest(palette, own, fogRamp, Toward(palette[colour], fog, level));
    }
  }
  return table;
}
