/*
 * Builds 256-entry palette remap tables that shift each colour within its own colour ramp, and
 * stacks the lightening tables for 1 to kRemapBlockRows shades into one block, row after row.
 */
#include "enginefiles/RemapTable.h"

#include <algorithm>

#include "pel3d/bodies/ColourRamps.h"

std::vector<uint8_t> MakeLighteningTable(uint32_t shades) {
  std::vector<uint8_t> table(kRemapTableWidth);
  for (uint32_t colour = 0; colour < kRemapTableWidth; ++colour) {
    // Every index from 0 to 255 must lie in some ramp, since the lookup's result is dereferenced.
    const ColourRamp& ramp = *FindColourRamp(colour);
    const int64_t lightest = ramp.start + ramp.length - 1;
    // For a ramp starting at 10 with length 8, the lightest is 17, so colour 15 with 4 shades
    // gives min(19, 17) = 17. The arithmetic is done in 64 bits so the sum cannot wrap.
    table[colour] = static_cast<uint8_t>(std::min<int64_t>(int64_t{colour} + shades, lightest));
  }
  return table;
}

std::vector<uint8_t> MakeDarkeningTable(uint32_t shades) {
  std::vector<uint8_t> table(kRemapTableWidth);
  for (uint32_t colour = 0; colour < kRemapTableWidth; ++colour) {
    const ColourRamp& ramp = *FindColourRamp(colour);
    // For a ramp starting at 10, colour 12 with 4 shades gives max(8, 10) = 10.
    table[colour] = static_cast<uint8_t>(std::max<int64_t>(int64_t{colour} - shades, ramp.start));
  }
  return table;
}

std::vector<uint8_t> MakeRemapBlock() {
  std::vector<uint8_t> block;
  for (uint32_t shades = 1; shades <= kRemapBlockRows; ++shades) {
    const std::vector<uint8_t> table = MakeLighteningTable(shades);
    block.insert(block.end(), table.begin(), table.end());
  }
  return block;
}
