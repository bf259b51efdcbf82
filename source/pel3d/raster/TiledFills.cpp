#include "pel3d/raster/TiledFills.h"

#include "pel3d/draw/DrawBlock.h"
#include "pel3d/math/ExactQuotient.h"
#include "pel3d/raster/FogLevel.h"
#include "pel3d/raster/ScanConverter.h"
#include "pel3d/raster/TiledDirectSpan.h"
#include "pel3d/raster/TiledSpan.h"

namespace {

// The fog step of a tiled edge divides by its height plus two rows, so the level on an
// edge's last row stays short of its lower vertex's.
constexpr ScanRules kTiledRules{.texture = true};
constexpr ScanRules kTiledFogRules{.texture = true, .fog = true, .fogHeightBonus = 0x20000};

// The start of a span: u and v step by their change over its width plus one pixel, from
// the left chain's values as they are. Inline: it runs once per span, and spans are short.
inline TiledSpanStart SpanStart(const ChainPoint& left, const ChainPoint& right) {
  const int64_t width = int64_t{right.x} - left.x + 0x1000;
  const int64_t du = ExactQuotient((int64_t{right.u} - left.u) * 4096, width);
  const int64_t dv = ExactQuotient((int64_t{right.v} - left.v) * 4096, width);
  return {left.u, left.v, static_cast<int32_t>(du), static_cast<int32_t>(dv)};
}

inline TiledWalk SpanWalk(const ChainPoint& left, const ChainPoint& right) {
  const TiledSpanStart start = SpanStart(left, right);
  return StartTiledWalk(start.u, start.v, start.du, start.dv);
}

// Most of the ground's spans step within what the closed form takes and are copied four
// pixels at a time; the others, and spans of fewer than four pixels, are walked.
struct TiledSpan {
  const TileRecord& tile;

  using Walk = TiledSpanStart;
  Walk Prepare(int32_t, const ChainPoint& from, const ChainPoint& to) const { return SpanStart(from, to); }
  void Draw(uint8_t* out, int32_t count, const Walk& start) const {
    if (CopyTiledSpanDirect(start, tile, out, count)) return;
    TiledWalk walk = StartTiledWalk(start.u, start.v, start.du, start.dv);
    CopyTexel write;
    WalkTiledSpan(walk, tile, out, count, write);
  }
};

struct TiledFogSpan {
  const TileRecord& tile;
  const uint8_t* shade;

  struct Walk {
    TiledWalk texels;
    SpanFog fog{};
  };
  Walk Prepare(int32_t count, const ChainPoint& from, const ChainPoint& to) const {
    // The level steps by its change over one pixel more than the span.
    return {SpanWalk(from, to), SpanFogLevels(from.level, to.level, count + 1)};
  }
  void Draw(uint8_t* out, int32_t count, Walk& walk) const {
    FoggedWrite write{shade, walk.fog};
    WalkTiledSpan(walk.texels, tile, out, count, write);
  }
};

}  // namespace

void FillPolygonTiled(const DrawBlock& block) {
  if (!UsableTile(block.tile)) return;
  TiledSpan span{*block.tile};
  ScanPolygon<kTiledRules>(block.vertices, block.vertexCount, span);
}

void FillPolygonTiledFog(const DrawBlock& block) {
  const uint8_t* shade = UsableShadeTable();
  if (!shade || !UsableTile(block.tile)) return;
  TiledFogSpan span{*block.tile, shade};
  ScanPolygon<kTiledFogRules>(block.vertices, block.vertexCount, span);
}
