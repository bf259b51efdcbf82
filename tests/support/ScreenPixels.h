#pragma once
#include <cstdint>
#include <vector>

#include "Drovane/graphics/ScreenBuffer.h"

// The screen's pixels row after row, without the padding of its stride; empty when the
// screen cannot be locked.
inline std::vector<uint8_t> ScreenPixels(ScreenBuffer& screen) {
  std::vector<uint8_t> pixels;
  if (screen.Lock() == 0) return pixels;
  for (int32_t y = 0; y < screen.mHeight; ++y)
    pixels.insert(pixels.end(), screen.mpBits + y * screen.mStride, screen.mpBits + y * screen.mStride + screen.mWidth);
  screen.Unlock();
  return pixels;
}
