#include "platform/display/PixelCopy.h"

#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {
namespace {

// The key as a range of bytes; false when it keys no pixel at all.
bool KeyBytes(PixelKey key, uint8_t& low, uint8_t& span) {
  if (key.low > key.high || key.low > 255) return false;
  low = static_cast<uint8_t>(key.low);
  span = static_cast<uint8_t>((key.high > 255 ? 255 : key.high) - key.low);
  return true;
}

bool IsKeyed(uint8_t pixel, uint8_t low, uint8_t span) { return static_cast<uint8_t>(pixel - low) <= span; }

const uint8_t* Row(ConstPixelRows rows, int32_t row) { return rows.first + static_cast<ptrdiff_t>(row) * rows.pitch; }
uint8_t* Row(PixelRows rows, int32_t row) { return rows.first + static_cast<ptrdiff_t>(row) * rows.pitch; }

// Walks the source offsets of destination offsets first, first + 1, ... of a stretch by
// adding: each step moves by the whole and the remainder of sourceSpan / destSpan, carrying
// the remainder over, so no step divides.
class SourceWalk {
public:
  SourceWalk(int32_t first, Stretch stretch)
      : mWhole(stretch.sourceSpan / stretch.destSpan), mPart(stretch.sourceSpan % stretch.destSpan),
        mSpan(stretch.destSpan) {
    const int64_t product = int64_t{first} * stretch.sourceSpan;
    mOffset = static_cast<int32_t>(product / mSpan);
    mRest = product % mSpan;
  }
  int32_t Offset() const { return mOffset; }
  void Next() {
    mOffset += mWhole;
    mRest += mPart;
    if (mRest >= mSpan) {
      mRest -= mSpan;
      ++mOffset;
    }
  }

private:
  int32_t mWhole;
  int32_t mPart;
  int64_t mSpan;
  int32_t mOffset = 0;
  int64_t mRest = 0;
};

#if defined(__SSE2__)
// Sixteen pixels of a keyed copy: those within the key's span of its low end keep what the
// destination held.
__m128i MergeKeyed(__m128i from, __m128i held, __m128i lows, __m128i spans) {
  const __m128i beyond = _mm_subs_epu8(_mm_sub_epi8(from, lows), spans);
  const __m128i keyed = _mm_cmpeq_epi8(beyond, _mm_setzero_si128());
  return _mm_or_si128(_mm_and_si128(keyed, held), _mm_andnot_si128(keyed, from));
}
#endif

// One row of a keyed copy, sixteen pixels a step (then eight) where the processor has
// vectors: about as fast as the plain loop that the compiler turns into vectors, and whole
// vectors also let the sanitizers check sixteen pixels at once rather than each one.
void CopyRowKeyed(const uint8_t* source, uint8_t* dest, int32_t width, uint8_t low, uint8_t span) {
  int32_t x = 0;
#if defined(__SSE2__)
  const __m128i lows = _mm_set1_epi8(static_cast<char>(low));
  const __m128i spans = _mm_set1_epi8(static_cast<char>(span));
  for (; x + 16 <= width; x += 16) {
    const __m128i from = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
    const __m128i held = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dest + x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + x), MergeKeyed(from, held, lows, spans));
  }
  if (x + 8 <= width) {
    const __m128i from = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(source + x));
    const __m128i held = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(dest + x));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dest + x), MergeKeyed(from, held, lows, spans));
    x += 8;
  }
#endif
  for (; x < width; ++x) dest[x] = IsKeyed(source[x], low, span) ? dest[x] : source[x];
}

void StretchRow(const uint8_t* from, uint8_t* to, int32_t width, SourceWalk columns) {
  for (int32_t x = 0; x < width; ++x, columns.Next()) to[x] = from[columns.Offset()];
}

void StretchRowKeyed(const uint8_t* from, uint8_t* to, int32_t width, SourceWalk columns, uint8_t low,
                     uint8_t span) {
  for (int32_t x = 0; x < width; ++x, columns.Next()) {
    const uint8_t pixel = from[columns.Offset()];
    if (!IsKeyed(pixel, low, span)) to[x] = pixel;
  }
}

}  // namespace

void CopyPixels(ConstPixelRows from, PixelRows to, int32_t width, int32_t height) {
  for (int32_t y = 0; y < height; ++y) std::memcpy(Row(to, y), Row(from, y), static_cast<size_t>(width));
}

void CopyPixelsKeyed(ConstPixelRows from, PixelRows to, int32_t width, int32_t height, PixelKey key) {
  uint8_t low = 0, span = 0;
  if (!KeyBytes(key, low, span)) {
    CopyPixels(from, to, width, height);
    return;
  }
  for (int32_t y = 0; y < height; ++y) CopyRowKeyed(Row(from, y), Row(to, y), width, low, span);
}

void CopyPixelsStretched(ConstPixelRows from, PixelRows to, int32_t width, int32_t height, int32_t column,
                         int32_t row, Stretch across, Stretch down, const PixelKey* key) {
  uint8_t low = 0, span = 0;
  const bool keyed = key && KeyBytes(*key, low, span);
  const SourceWalk columns(column, across);
  SourceWalk rows(row, down);
  const uint8_t* previous = nullptr;
  for (int32_t y = 0; y < height; ++y, rows.Next()) {
    uint8_t* dest = Row(to, y);
    const uint8_t* source = Row(from, rows.Offset());
    if (keyed) {
      StretchRowKeyed(source, dest, width, columns, low, span);
    } else if (source == previous) {
      // An enlarged row repeats the one above it.
      std::memcpy(dest, Row(to, y - 1), static_cast<size_t>(width));
    } else {
      StretchRow(source, dest, width, columns);
    }
    previous = source;
  }
}

}  // namespace platform
