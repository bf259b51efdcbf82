#pragma once
#include <bit>
#include <cstdint>

#include "pel3d/files/Bitmap.h"

// The tiled walk in closed form, for the spans whose steps keep its carries and borrows
// simple: pixel j's texel follows from u + j du and v + j dv, not from the pixel before
// it, so four pixels are fetched side by side and a span is copied in runs of fixed length.
//
// The stepped walk folds its index into the tile at every pixel, so its column never
// strays far from the tile: a rightward step short of 256 less the tile width never carries
// into the row, and a leftward step of at most a tile width borrows one row at each tile
// boundary the column crosses, and only there. In a span of either kind the row of pixel j
// is v's whole part less the boundaries crossed leftwards since the first pixel, and the
// column is u's whole part within the tile.

// The start of a span: its first pixel's u and v and their steps per pixel, 16.16 texels.
struct TiledSpanStart {
  int32_t u = 0;
  int32_t v = 0;
  int32_t du = 0;
  int32_t dv = 0;
};

namespace tiled_direct {

using Lanes = uint32_t __attribute__((vector_size(16)));
using LanePairs = uint64_t __attribute__((vector_size(16)));
static_assert(std::endian::native == std::endian::little, "the lanes are read in little-endian order");

// Four pixels side by side, pixel k in lane k, and what every pixel shares.
struct Quad {
  Lanes u;  // u with its whole part modulo 256, as the stepped walk's column starts
  Lanes v;  // v less the row of the boundaries left of the first pixel, when they borrow
  uint32_t boundaryShift;  // u >> boundaryShift counts the tile widths
  uint32_t boundaryKeep;  // all ones when leftward crossings borrow, 0 when nothing does
  uint32_t mask;
};

// Copies the texels of the four pixels whose positions stand in u and v to out.
inline void CopyFour(const Quad& quad, Lanes u, Lanes v, const uint8_t* texels, uint8_t* out) {
  const Lanes row = (v >> 16) + ((u >> quad.boundaryShift) & quad.boundaryKeep);
  const auto indices = reinterpret_cast<LanePairs>(((row << 8) | ((u >> 16) & 0xFF)) & quad.mask);
  const uint64_t low = indices[0];
  const uint64_t high = indices[1];
  out[0] = texels[static_cast<uint32_t>(low)];
  out[1] = texels[low >> 32];
  out[2] = texels[static_cast<uint32_t>(high)];
  out[3] = texels[high >> 32];
}

}  // namespace tiled_direct

// Copies the count texels of the span from out on when it has four pixels or more and its
// steps allow the closed form, and answers whether it did (false: nothing written). The
// span is copied in runs of eight, then four, whose last run ends at the span's end and may
// overlap the one before it, a pixel written twice getting the same texel twice: the runs'
// number changes less often from row to row than the count, so the loop's end is mostly
// foreseen.
inline bool CopyTiledSpanDirect(const TiledSpanStart& span, const TileRecord& tile, uint8_t* out, int32_t count) {
  using tiled_direct::Lanes;
  const int32_t width = static_cast<int32_t>(tile.wrapMask & 0xFF) + 1;
  const int32_t wholeStep = span.du >> 16;
  const bool rightward = span.du >= 0 && wholeStep <= 255 - width;
  const bool leftward = span.du < 0 && wholeStep >= -width;
  if (count < 4 || (!rightward && !leftward)) return false;
  constexpr Lanes kLaneSteps = {0, 1, 2, 3};
  const uint32_t u = static_cast<uint32_t>(span.u) & 0xFFFFFF;
  const auto du = static_cast<uint32_t>(span.du);
  const auto dv = static_cast<uint32_t>(span.dv);
  const uint32_t shift = 16 + static_cast<uint32_t>(std::countr_one(tile.wrapMask));
  const uint32_t keep = leftward ? ~0u : 0u;
  const uint32_t v = static_cast<uint32_t>(span.v) - (((u >> shift) & keep) << 16);
  const tiled_direct::Quad quad{u + kLaneSteps * du, v + kLaneSteps * dv, shift, keep, tile.wrapMask};
  const auto copyAt = [&](int32_t first) {
    const auto step = static_cast<uint32_t>(first);
    tiled_direct::CopyFour(quad, quad.u + step * du, quad.v + step * dv, tile.texels, out + first);
  };
  if (count < 8) {
    copyAt(0);
    copyAt(count - 4);
    return true;
  }
  Lanes laneU = quad.u;
  Lanes laneV = quad.v;
  const uint32_t du4 = 4 * du;
  const uint32_t dv4 = 4 * dv;
  for (int32_t first = 0; first < count - 8; first += 8) {
    tiled_direct::CopyFour(quad, laneU, laneV, tile.texels, out + first);
    tiled_direct::CopyFour(quad, laneU + du4, laneV + dv4, tile.texels, out + first + 4);
    laneU += 2 * du4;
    laneV += 2 * dv4;
  }
  copyAt(count - 8);
  copyAt(count - 4);
  return true;
}
