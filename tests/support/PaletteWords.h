#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "imagefiles/GamePalette.h"

// The palette's colours as 0x00RRGGBB words, as a screen made for tests takes them.
inline std::array<uint32_t, 256> PaletteWords(const GamePaletteColours& palette) {
  std::array<uint32_t, 256> words{};
  for (size_t i = 0; i < words.size(); ++i)
    words[i] = static_cast<uint32_t>(palette[i].red) << 16 | static_cast<uint32_t>(palette[i].green) << 8 | palette[i].blue;
  return words;
}
