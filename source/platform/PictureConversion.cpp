#include "platform/PictureConversion.h"

#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {
namespace {

// One row through the colours. Eight pixels at a time, read as one 64-bit word and written
// as two 16-byte stores, the conversion costs about two thirds of a pixel-by-pixel loop;
// the stores, not the lookups, bound the plain loop.
void ConvertRow(const uint8_t* from, int32_t width, const ArgbColours& colours, uint32_t* to) {
  int32_t x = 0;
#if defined(__SSE2__)
  for (; x + 8 <= width; x += 8) {
    uint64_t bytes = 0;
    std::memcpy(&bytes, from + x, sizeof(bytes));
    const auto colour = [&](int byte) { return static_cast<int>(colours[(bytes >> (8 * byte)) & 0xFF]); };
    const __m128i low = _mm_set_epi32(colour(3), colour(2), colour(1), colour(0));
    const __m128i high = _mm_set_epi32(colour(7), colour(6), colour(5), colour(4));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), low);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x + 4), high);
  }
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
  for (int32_t y = 0; y < height; ++y) {
    const uint8_t* from = pixels + static_cast<ptrdiff_t>(y) * pitch;
    auto* to = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(out) + static_cast<ptrdiff_t>(y) * outPitch);
    ConvertRow(from, width, colours, to);
  }
}

}  // namespace platform
