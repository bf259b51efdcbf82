/*
 * Fills a block's polygon from its bitmap. TexturedPolygonSetUp copies the vertices and clamps
 * their texture coordinates, and ScanPolygon cuts the polygon into spans. For each span,
 * TexturedSpan sets up an affine walk between the two chain points and draws it through the Write
 * policy.
 */
#include "pel3d/raster/TexturedFills.h"

#include "pel3d/bodies/Body.h"
#include "pel3d/draw/DrawBlock.h"
#include "pel3d/raster/AffineSpan.h"
#include "pel3d/raster/TexelWrites.h"
#include "pel3d/raster/TexturedPolygonSetUp.h"

namespace {

constexpr ScanRules kTextureRules{.texture = true};

template <class Write>
struct TexturedSpan {
  const Bitmap& bitmap;
  Write write;

  using Walk = AffineSpan;
  Walk Prepare(int32_t, const ChainPoint& from, const ChainPoint& to) const { return SetUpAffineSpan(bitmap, from, to); }
  void Draw(uint8_t* out, int32_t count, const Walk& walk) { DrawAffineSpan(walk, bitmap.pixels, out, count, write); }
};

template <class Write>
void DrawTextured(const DrawBlock& block) {
  const TexturedPolygonSetUp polygon(block);
  if (polygon.Empty()) return;
  TexturedSpan<Write> span{polygon.Texture(), Write{}};
  ScanPolygon<kTextureRules>(polygon.Vertices(), polygon.Count(), span);
}

}  // namespace

void DrawTexturedPolygon(const DrawBlock& block) { DrawTextured<OpaqueTexel>(block); }

void DrawTexturedPolygonKeyed(const DrawBlock& block) {
  // A block with no face, or with a face not flagged transparent, is drawn opaque.
  if (block.face && (block.face->flags & kFaceTransparent)) {
    DrawTextured<KeyedTexel>(block);
    return;
  }
  DrawTextured<OpaqueTexel>(block);
}
