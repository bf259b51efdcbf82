/*
 * Checks a block's bitmap, then copies its vertices with the texture coordinates clamped, so that
 * a textured fill reads only within the bitmap. If any check fails, the set-up stays empty and the
 * fill draws nothing.
 */
#include "pel3d/raster/TexturedPolygonSetUp.h"

#include <algorithm>
#include <memory>

#include "pel3d/draw/DrawBlock.h"
#include "pel3d/files/Bitmap.h"

namespace {

constexpr uint64_t kMostTexturePixels = uint64_t{1} << 20;
constexpr uint32_t kLongestSide = 32768;  // (side - 1) << 16 fits a 16.16 value

}  // namespace

bool IsUsableTexture(const Bitmap* bitmap) {
  if (!bitmap || !bitmap->pixels || bitmap->width == 0 || bitmap->height == 0) return false;
  if (bitmap->width > kLongestSide || bitmap->height > kLongestSide) return false;
  return uint64_t{bitmap->width} * bitmap->height <= kMostTexturePixels;
}

Fixedpoint ClampTexCoord(Fixedpoint value, uint32_t size) {
  // With size 256 the bound is 255 << 16, so a u of -3.0 becomes 0 and 300.0 becomes 255.0. The
  // 32768 side limit keeps this shift positive in a signed 16.16 value.
  return std::clamp<Fixedpoint>(value, 0, static_cast<Fixedpoint>((size - 1) << 16));
}

TexturedPolygonSetUp::TexturedPolygonSetUp(const DrawBlock& block, TexelAxes axes) {
  if (!IsUsableTexture(block.bitmap) || !block.vertices || block.vertexCount <= 0) return;
  if (block.vertexCount > kClipBufferCapacity) return;
  mBitmap = block.bitmap;
  mCount = block.vertexCount;
  const bool columns = axes == TexelAxes::kURowVColumn;
  const uint32_t uSize = columns ? mBitmap->height : mBitmap->width;
  const uint32_t vSize = columns ? mBitmap->width : mBitmap->height;
  for (int32_t i = 0; i < mCount; ++i) {
    ScreenVertex& vertex = *std::construct_at(&mRoom.vertices[i], block.vertices[i]);
    vertex.u = ClampTexCoord(vertex.u, uSize);
    vertex.v = ClampTexCoord(vertex.v, vSize);
  }
}
