/*
 * Keeps one process-wide 256-entry system palette. It starts as the twenty static colours with
 * black between them, takes in the game colours of a palette being realised, and hands back any
 * range of entries; a reset returns it to its starting state.
 */
#include "platform/display/SystemPalette.h"

#include <array>

#include "platform/display/StaticColours.h"

namespace platform {
namespace {

// Every index outside 0-9 and 246-255 is skipped, so the game range starts black with zero flags.
std::array<PaletteEntry, 256> StartingPalette() {
  std::array<PaletteEntry, 256> entries{};
  for (int32_t i = 0; i < 256; ++i) {
    if (!IsStaticColourIndex(i)) continue;
    const Rgb colour = StaticColour(i);
    entries[static_cast<size_t>(i)] = {colour.red, colour.green, colour.blue, 0};
  }
  return entries;
}

std::array<PaletteEntry, 256> gSystemPalette = StartingPalette();

}  // namespace

bool GetSystemPaletteEntries(uint32_t start, uint32_t count, PaletteEntry* entries) {
  // Written as count > 256 - start so that the sum cannot overflow: start 250 with count 7 fails
  // because only 6 remain, while start 256 with count 0 succeeds and copies nothing.
  if (!entries || start > 256 || count > 256 - start) return false;
  for (uint32_t i = 0; i < count; ++i) entries[i] = gSystemPalette[start + i];
  return true;
}

void RealizeSystemPalette(const PaletteEntry* entries) {
  if (!entries) return;
  // Reads entries 10 to 245 of the array, so it must hold at least 246 entries; the stored flags
  // are always zero.
  for (int32_t i = kFirstGameColour; i <= kLastGameColour; ++i) {
    const PaletteEntry& entry = entries[i];
    // Leaves the colour the system palette already had at that index.
    if (entry.flags & kPaletteExplicit) continue;
    gSystemPalette[static_cast<size_t>(i)] = {entry.red, entry.green, entry.blue, 0};
  }
}

void ResetSystemPalette() { gSystemPalette = StartingPalette(); }

}  // namespace platform
