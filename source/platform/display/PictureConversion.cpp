#include "platform/display/PictureConversion.h"

#include <cstddef>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {
namespace {

// Every pair of colour indices, read as one little-endian 16-bit word, with its two
// 32-bit pixels side by side. Half the lookups and half the inserts of one pixel at a
// time bring the conversion near a plain copy of its output; the table is made again only
// when the colours change, which a flight's frames seldom do.
class PixelPairs {
public:
  const uint64_t* For(const ArgbColours& colours) {
    if (mPairs.empty() || colours != mColours) Make(colours);
    return mPairs.data();
  }

private:
  void Make(const ArgbColours& colours) {
    mColours = colours;
    mPairs.resize(256 * 256);
    for (std::size_t second = 0; second < 256; ++second) {
      const uint64_t high = uint64_t{colours[second]} << 32;
      for (std::size_t first = 0; first < 256; ++first) mPairs[second << 8 | first] = high | colours[first];
    }
  }

  ArgbColours mColours{};
  std::vector<uint64_t> mPairs;
};

// One row through the colours, eight pixels read as one 64-bit word and written as two
// 16-byte stores of two pairs each.
void ConvertRow(const uint8_t* from, int32_t width, const ArgbColours& colours, const uint64_t* pairs,
                uint32_t* to) {
  int32_t x = 0;
#if defined(__SSE2__)
  for (; x + 8 <= width; x += 8) {
    uint64_t bytes = 0;
    std::memcpy(&bytes, from + x, sizeof(bytes));
    const auto pair = [&](int word) { return static_cast<long long>(pairs[(bytes >> (16 * word)) & 0xFFFF]); };
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), _mm_set_epi64x(pair(1), pair(0)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x + 4), _mm_set_epi64x(pair(3), pair(2)));
  }
#else
  (void)pairs;
#endif
  for (; x < width; ++x) to[x] = colours[from[x]];
}

// Which source column or row each of `outCount` places of a scaled picture shows: the
// nearest-pixel walk SDL's scaling blit takes, in 16.16 steps from the middle of the first
// step, so that a picture looks as it did when SDL scaled it.
std::vector<uint16_t> NearestSources(int32_t count, int32_t outCount) {
  std::vector<uint16_t> sources(static_cast<std::size_t>(outCount));
  const uint32_t step = (static_cast<uint32_t>(count) << 16) / static_cast<uint32_t>(outCount);
  uint32_t position = step / 2;
  for (uint16_t& source : sources) {
    source = static_cast<uint16_t>(position >> 16);
    position += step;
  }
  return sources;
}

// NearestSources for one pair of sizes, made again only when the sizes change.
class NearestMap {
public:
  const uint16_t* For(int32_t count, int32_t outCount) {
    if (count != mCount || outCount != mOutCount) {
      mSources = NearestSources(count, outCount);
      mCount = count;
      mOutCount = outCount;
    }
    return mSources.data();
  }

private:
  int32_t mCount = 0;
  int32_t mOutCount = 0;
  std::vector<uint16_t> mSources;
};

// The pair table of the colours, one a thread, so that a picture converted off the main
// thread never races it.
const uint64_t* PairsFor(const ArgbColours& colours) {
  thread_local PixelPairs pixelPairs;
  return pixelPairs.For(colours);
}

// One scaled row: each pair of output pixels from the pair table, its two colour indices
// read at the columns the map gives.
void ConvertScaledRow(const uint8_t* from, const uint16_t* columns, int32_t outWidth, const ArgbColours& colours,
                      const uint64_t* pairs, uint32_t* to) {
  int32_t x = 0;
  for (; x + 2 <= outWidth; x += 2) {
    const uint64_t pair = pairs[from[columns[x]] | from[columns[x + 1]] << 8];
    std::memcpy(to + x, &pair, sizeof(pair));
  }
  if (x < outWidth) to[x] = colours[from[columns[x]]];
}

}  // namespace

ArgbColours ToArgb(const std::array<Rgb, 256>& colours) {
  ArgbColours argb{};
  for (size_t i = 0; i < colours.size(); ++i) {
    const Rgb& c = colours[i];
    argb[i] = 0xFF000000u | uint32_t{c.red} << 16 | uint32_t{c.green} << 8 | c.blue;
  }
  return argb;
}

void ConvertPicture(const uint8_t* pixels, int32_t pitch, int32_t width, int32_t height, const ArgbColours& colours,
                    uint32_t* out, int32_t outPitch) {
  const uint64_t* pairs = PairsFor(colours);
  for (int32_t y = 0; y < height; ++y) {
    const uint8_t* from = pixels + static_cast<ptrdiff_t>(y) * pitch;
    auto* to = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(out) + static_cast<ptrdiff_t>(y) * outPitch);
    ConvertRow(from, width, colours, pairs, to);
  }
}

void ConvertPictureScaled(const uint8_t* pixels, int32_t pitch, int32_t width, int32_t height,
                          const ArgbColours& colours, uint32_t* out, int32_t outPitch, int32_t outWidth,
                          int32_t outHeight) {
  if (width <= 0 || height <= 0 || outWidth <= 0 || outHeight <= 0) return;
  thread_local NearestMap columnMap, rowMap;
  const uint64_t* pairs = PairsFor(colours);
  const uint16_t* columns = columnMap.For(width, outWidth);
  const uint16_t* rows = rowMap.For(height, outHeight);
  const auto outRow = [&](int32_t y) {
    return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(out) + static_cast<ptrdiff_t>(y) * outPitch);
  };
  for (int32_t y = 0; y < outHeight; ++y) {
    // A row that shows the same source row as the one above is a copy of it.
    if (y > 0 && rows[y] == rows[y - 1]) {
      std::memcpy(outRow(y), outRow(y - 1), static_cast<std::size_t>(outWidth) * sizeof(uint32_t));
      continue;
    }
    const uint8_t* from = pixels + static_cast<ptrdiff_t>(rows[y]) * pitch;
    ConvertScaledRow(from, columns, outWidth, colours, pairs, outRow(y));
  }
}

}  // namespace platform
