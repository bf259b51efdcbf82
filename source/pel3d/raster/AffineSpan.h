#pragma once
#include <cstdint>

#include "pel3d/files/Bitmap.h"
#include "pel3d/math/ExactQuotient.h"
#include "pel3d/raster/ScanConverter.h"

// The span stepping of the affine textured fills: one 20.12 address accumulator holds the
// texel's byte offset with u's fraction, the whole rows of v move it by a multiple of the
// width per pixel, and the upper byte of v's fraction moves it by one row more on a carry
// (or a borrow, when v falls across the span). The fraction carried is the upper byte of
// v's fraction, or all 16 bits of it for the edge-corrected fill.
struct AffineSpan {
  uint32_t address = 0;  // A: byte offset of the texel from the first pixel, 20.12
  uint32_t step = 0;  // S: added after every pixel
  uint32_t carry = 0;  // C: one bitmap row, 20.12
  int32_t fraction = 0;  // F: the upper fractionBits of v's fraction
  int32_t fractionStep = 0;  // f: added (v rising) or taken away (v falling) after every pixel
  int32_t fractionBits = kNarrowFraction;
  bool decreasing = false;  // v falls across the span

  static constexpr int32_t kNarrowFraction = 8;
  static constexpr int32_t kWideFraction = 16;
};

// The texture coordinates of the span's two ends lie inside the bitmap, so the walk, which
// never reaches the right end, stays inside it too. Inline: it runs once per span, and spans
// are short.
inline AffineSpan SetUpAffineSpan(const Bitmap& bitmap, const ChainPoint& left, const ChainPoint& right,
                                  int32_t fractionBits = AffineSpan::kNarrowFraction) {
  const int64_t width = int64_t{right.x} - left.x + 0x2000;
  const int64_t du = ExactQuotient((int64_t{right.u} - left.u) * 4096, width);
  const int64_t dv = ExactQuotient((int64_t{right.v} - left.v) * 4096, width);
  AffineSpan span;
  span.decreasing = dv < 0;
  const int64_t magnitude = span.decreasing ? -dv : dv;
  const int64_t rows = (magnitude >> 16) * bitmap.width;
  // u's step is truncated towards zero (not floored) so that a falling u never walks
  // below column 0 of the first row, before the pixel data.
  const int64_t uStep = du / 16;
  span.step = static_cast<uint32_t>(uStep + (span.decreasing ? -rows : rows) * 4096);
  const bool wide = fractionBits == AffineSpan::kWideFraction;
  span.fractionBits = wide ? AffineSpan::kWideFraction : AffineSpan::kNarrowFraction;
  const int32_t dropped = 16 - span.fractionBits;
  const int64_t mask = (int64_t{1} << span.fractionBits) - 1;
  span.fractionStep = static_cast<int32_t>((magnitude >> dropped) & mask);
  const uint32_t u = static_cast<uint32_t>(left.u);
  const uint32_t v = static_cast<uint32_t>(left.v);
  span.address = (u >> 4) + (v >> 16) * bitmap.width * 4096;
  span.fraction = static_cast<int32_t>((v >> dropped) & mask);
  span.carry = bitmap.width << 12;
  return span;
}

// Calls write(pixel, texel) for each of the count pixels from out on, stepping the address.
// v's fraction is held in the top bits of a word, so that its carry (or borrow) is the
// word's own; it runs one pixel ahead, so each pixel's whole step, the extra row included,
// is ready before the address needs it: the address then waits on one addition per pixel.
template <bool kDecreasing, int32_t kFractionBits, class Write>
inline void WalkAffineSpan(const AffineSpan& span, const uint8_t* pixels, uint8_t* out, int32_t count, Write& write) {
  constexpr int32_t kShift = 32 - kFractionBits;
  // Copies, which the pixel writes (bytes that may alias anything) cannot change.
  const uint32_t step = span.step;
  const uint32_t rowStep = kDecreasing ? step - span.carry : step + span.carry;
  const uint32_t fractionStep = static_cast<uint32_t>(span.fractionStep) << kShift;
  uint32_t fraction = static_cast<uint32_t>(span.fraction) << kShift;
  auto nextStep = [&] {
    const uint32_t before = fraction;
    if constexpr (kDecreasing) {
      fraction -= fractionStep;
      return fraction > before ? rowStep : step;
    } else {
      fraction += fractionStep;
      return fraction < before ? rowStep : step;
    }
  };
  uint32_t address = span.address;
  uint32_t increment = nextStep();
#pragma GCC unroll 4
  for (int32_t i = 0; i < count; ++i) {
    write(out[i], pixels[address >> 12]);
    address += increment;
    increment = nextStep();
  }
}

// Draws a span by the loop its v direction and its fraction width ask for.
template <class Write>
inline void DrawAffineSpan(const AffineSpan& span, const uint8_t* pixels, uint8_t* out, int32_t count, Write& write) {
  constexpr int32_t kNarrow = AffineSpan::kNarrowFraction, kWide = AffineSpan::kWideFraction;
  const bool wide = span.fractionBits == kWide;
  if (span.decreasing) {
    wide ? WalkAffineSpan<true, kWide>(span, pixels, out, count, write)
         : WalkAffineSpan<true, kNarrow>(span, pixels, out, count, write);
  } else {
    wide ? WalkAffineSpan<false, kWide>(span, pixels, out, count, write)
         : WalkAffineSpan<false, kNarrow>(span, pixels, out, count, write);
  }
}
