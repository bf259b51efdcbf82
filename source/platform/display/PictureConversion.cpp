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
  // One table a thread, so that a picture converted off the main thread never races it.
  thread_local PixelPairs pixelPairs;
  const uint64_t* pairs = pixelPairs.For(colours);
  for (int32_t y = 0; y < height; ++y) {
    const uint8_t* from = pixels + static_cast<ptrdiff_t>(y) * pitch;
    auto* to = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(out) + static_cast<ptrdiff_t>(y) * outPitch);
    ConvertRow(from, width, colours, pairs, to);
  }
}

}  // namespace platform
