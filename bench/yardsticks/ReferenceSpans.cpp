/*
 * Fills whole rows from the top and wraps to row 0 after the last, so 400000 pixels at 640 x 480
 * take 625 spans, the last 145 overdrawing rows 0 to 144.
 */
#include "yardsticks/ReferenceSpans.h"

#include <algorithm>
#include <cstddef>

void FillReferenceSpans(uint8_t* frame, int32_t pitch, int32_t width, int32_t height, int64_t pixels,
                        const uint8_t* texture) {
  int64_t left = pixels;
  for (int32_t row = 0; left > 0; row = (row + 1) % height) {
    const int32_t count = static_cast<int32_t>(std::min<int64_t>(left, width));
    uint8_t* out = frame + static_cast<std::ptrdiff_t>(row) * pitch;
    uint32_t u = static_cast<uint32_t>(row) << 16, v = 0;
    const uint32_t du = 0x8000, dv = 0x3000;
    // Per pixel, u moves half a texel and v 3/16 of one; v's integer part picks the texture row,
    // times 64.
    for (int32_t x = 0; x < count; ++x, u += du, v += dv) out[x] = texture[((v >> 10) & 0xFC0) | ((u >> 16) & 63)];
    left -= count;
  }
}
