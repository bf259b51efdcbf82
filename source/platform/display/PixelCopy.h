#pragma once
#include <cstdint>

// Copying blocks of 8-bit pixels between surfaces at memory speed: the loops of a blit once
// its rectangles are clipped and checked.
namespace platform {

// A block of pixel rows: the first pixel of its top row and the bytes from one row to the next.
struct PixelRows {
  uint8_t* first = nullptr;
  int32_t pitch = 0;
};
struct ConstPixelRows {
  const uint8_t* first = nullptr;
  int32_t pitch = 0;
};

// The source colour key: pixels from low to high (both included) are not copied. A key with
// low above high keys nothing.
struct PixelKey {
  uint32_t low = 0;
  uint32_t high = 0;
};

// Copies width x height pixels, whole rows at a time. The blocks do not overlap.
void CopyPixels(ConstPixelRows from, PixelRows to, int32_t width, int32_t height);
// The same, leaving the destination where the source pixel is keyed.
void CopyPixelsKeyed(ConstPixelRows from, PixelRows to, int32_t width, int32_t height, PixelKey key);

// A stretch: a destination span of `destSpan` pixels reads a source span of `sourceSpan`,
// destination offset d reading source offset d x sourceSpan / destSpan (rounded down).
struct Stretch {
  int32_t destSpan = 1;
  int32_t sourceSpan = 1;
};

// Fills width x height destination pixels, the first of them at offset (column, row) of the
// stretched destination rectangle, from the source rectangle whose top left pixel `from`
// holds; keyed pixels are left out when a key is given.
void CopyPixelsStretched(ConstPixelRows from, PixelRows to, int32_t width, int32_t height, int32_t column,
                         int32_t row, Stretch across, Stretch down, const PixelKey* key);

}  // namespace platform
