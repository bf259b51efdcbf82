/*
 * Draws a textured polygon whose u and v are stepped perspective-correct down the edges and
 * affinely across each row. The span is split into Prepare and Draw, so the scan converter
 * prepares each row's walk while the row above is drawn. Texels are written opaque, and v carries
 * its full 16-bit fraction.
 */
#include "pel3d/raster/EdgeCorrectedFill.h"

#include "pel3d/draw/DrawBlock.h"
#include "pel3d/raster/AffineSpan.h"
#include "pel3d/raster/TexelWrites.h"
#include "pel3d/raster/TexturedPolygonSetUp.h"

namespace {

// Left x is not clamped to 0; a row whose left x goes negative is left out instead.
constexpr ScanRules kEdgeCorrectedRules{.clampLeft = false, .perspectiveEdges = true, .dropNegativeLeft = true};

// The affine span, carrying all 16 bits of v's fraction.
struct EdgeCorrectedSpan {
  const Bitmap& bitmap;

  using Walk = AffineSpan;
  Walk Prepare(int32_t, const ChainPoint& from, const ChainPoint& to) const {
    return SetUpAffineSpan(bitmap, from, to, AffineSpan::kWideFraction);
  }
  void Draw(uint8_t* out, int32_t count, const Walk& walk) const {
    OpaqueTexel write;
    DrawAffineSpan(walk, bitmap.pixels, out, count, write);
  }
};

}  // namespace

void DrawTexturedPolygonEdgeCorrected(const DrawBlock& block) {
  const TexturedPolygonSetUp polygon(block);
  if (polygon.Empty()) return;
  EdgeCorrectedSpan span{polygon.Texture()};
  ScanPolygon<kEdgeCorrectedRules>(polygon.Vertices(), polygon.Count(), span);
}
