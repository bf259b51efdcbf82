/*
 * Two fog fills: a flat-colour polygon and an affine textured polygon. Both take the fog level
 * from the vertices' depths, walk it down the edges, and spread it across each row through the
 * shade table. Neither draws anything when no usable shade table exists. The textured fill splits
 * its span into Prepare and Draw so each row's divisions run one row ahead.
 */
#include "pel3d/raster/FogFills.h"

#include "pel3d/draw/DrawBlock.h"
#include "pel3d/raster/AffineSpan.h"
#include "pel3d/raster/FogLevel.h"
#include "pel3d/raster/TexturedPolygonSetUp.h"

namespace {

struct FlatFogSpan {
  const uint8_t* shade;
  uint8_t colour;

  // Every pixel gets the same colour; only the fog level, spread over the count pixels from the
  // left chain's level to the right chain's, changes its shade.
  void operator()(uint8_t* row, int32_t left, int32_t count, const ChainPoint& from, const ChainPoint& to) const {
    FoggedWrite write{shade, SpanFogLevels(from.level, to.level, count)};
    uint8_t* out = row + left;
    for (int32_t i = 0; i < count; ++i) write(out[i], colour);
  }
};

struct TexturedFogSpan {
  const uint8_t* shade;
  const Bitmap& bitmap;

  struct Walk {
    AffineSpan texels;
    SpanFog fog{};
  };
  Walk Prepare(int32_t count, const ChainPoint& from, const ChainPoint& to) const {
    return {SetUpAffineSpan(bitmap, from, to), SpanFogLevels(from.level, to.level, count)};
  }
  void Draw(uint8_t* out, int32_t count, const Walk& walk) const {
    FoggedWrite write{shade, walk.fog};
    DrawAffineSpan(walk.texels, bitmap.pixels, out, count, write);
  }
};

}  // namespace

void FillPolygonFlatFog(const DrawBlock& block) {
  const uint8_t* shade = UsableShadeTable();
  if (!shade) return;
  // Only the low byte of block.word is kept, as the palette index.
  FlatFogSpan span{shade, static_cast<uint8_t>(block.word)};
  ScanPolygon<ScanRules{.fog = true}>(block.vertices, block.vertexCount, span);
}

void DrawTexturedPolygonFog(const DrawBlock& block) {
  const uint8_t* shade = UsableShadeTable();
  if (!shade) return;
  const TexturedPolygonSetUp polygon(block);
  // An empty set-up draws nothing, so the span is never built for it.
  if (polygon.Empty()) return;
  TexturedFogSpan span{shade, polygon.Texture()};
  ScanPolygon<ScanRules{.texture = true, .fog = true}>(polygon.Vertices(), polygon.Count(), span);
}
