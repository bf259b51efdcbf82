/*
 * Gives the 0x00RRGGBB colour behind each palette index and picks the nearest of a set to a given
 * colour. Colours come from the current primary surface when there is one. Otherwise they are the
 * raw system palette entries, without the explicit-entry lookup the primary surface applies.
 */
#include "platform/display/ScreenColours.h"

#include "platform/display/PrimarySurface.h"
#include "platform/display/SystemPalette.h"

namespace platform {
namespace {

uint32_t Pack(uint8_t red, uint8_t green, uint8_t blue) {
  return (uint32_t{red} << 16) | (uint32_t{green} << 8) | blue;
}

int32_t Component(uint32_t colour, int shift) { return static_cast<int32_t>((colour >> shift) & 0xFF); }

}  // namespace

std::array<uint32_t, 256> ShownScreenColours() {
  std::array<uint32_t, 256> colours{};
  if (const PrimarySurface* primary = PrimarySurface::Current()) {
    const std::array<Rgb, 256> shown = primary->ShownColours();
    for (size_t i = 0; i < colours.size(); ++i) colours[i] = Pack(shown[i].red, shown[i].green, shown[i].blue);
    return colours;
  }
  std::array<PaletteEntry, 256> system{};
  GetSystemPaletteEntries(0, 256, system.data());
  for (size_t i = 0; i < colours.size(); ++i) colours[i] = Pack(system[i].red, system[i].green, system[i].blue);
  return colours;
}

int32_t NearestColourIndex(const uint32_t* colours, int32_t count, uint32_t rgb) {
  uint32_t best = UINT32_MAX;
  int32_t index = 0;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t red = Component(colours[i], 16) - Component(rgb, 16);
    const int32_t green = Component(colours[i], 8) - Component(rgb, 8);
    const int32_t blue = Component(colours[i], 0) - Component(rgb, 0);
    // With differences of at most 255 the largest sum is 9 x 65025 = 585225, well within range;
    // red off by 1 alone scores 3.
    const auto distance = static_cast<uint32_t>(3 * red * red + 4 * green * green + 2 * blue * blue);
    // Strict less-than keeps the first of equal distances; with count 0 the result stays index 0.
    if (distance >= best) continue;
    best = distance;
    index = i;
  }
  return index;
}

}  // namespace platform
