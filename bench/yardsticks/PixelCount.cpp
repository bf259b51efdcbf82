/*
 * Counts a frame's pixels by rebinding the rasterisers for one draw. Polygon fills become a scan
 * conversion that only sums span lengths. Routines with their own walk draw into scratch frames
 * and are judged by the bytes they change. The file-scope counters carry the total and the scratch
 * size from CountPixelsDrawn to the bound routines.
 */
#include "yardsticks/PixelCount.h"

#include <algorithm>
#include <vector>

#include "pel3d/draw/DrawBlock.h"
#include "pel3d/draw/RasterRoutines.h"
#include "pel3d/math/View.h"
#include "pel3d/raster/ColumnPolygon.h"
#include "pel3d/raster/LineFills.h"
#include "pel3d/raster/ScanConverter.h"
#include "pel3d/raster/SpriteFills.h"
#include "pel3d/raster/WallFills.h"

namespace {

int64_t gCounted = 0;
std::size_t gFrameBytes = 0;

void CountingFill(const DrawBlock& block) {
  // The span's destination and start are ignored and only its length is added, so a counted fill
  // writes nothing to any frame.
  auto span = [](uint8_t*, int32_t, int32_t count) { gCounted += count; };
  ScanPolygon<ScanRules{}>(block.vertices, block.vertexCount, span);
}

template <RasterRoutine kRoutine>
void CountingWrites(const DrawBlock& block) {
  std::vector<uint8_t> scratch(gFrameBytes);
  std::vector<uint8_t> changed(gFrameBytes, 0);
  uint8_t* frame = GetFrameBuffer();
  // A byte written with the background's own value would look untouched; since no value equals
  // both 0 and 255, any write shows in at least one pass.
  for (uint8_t background : {uint8_t{0}, uint8_t{255}}) {
    std::fill(scratch.begin(), scratch.end(), background);
    SetFrameBuffer(scratch.data());
    kRoutine(block);
    for (std::size_t i = 0; i < scratch.size(); ++i) changed[i] |= scratch[i] != background;
  }
  // The caller's frame buffer is put back, so later draws land where they did before.
  SetFrameBuffer(frame);
  gCounted += std::count(changed.begin(), changed.end(), 1);
}

}  // namespace

int64_t CountPixelsDrawn(const std::function<void()>& drawFrame, std::size_t frameBytes) {
  gCounted = 0;
  // This is set before the draw because every CountingWrites call sizes its scratch frames from
  // it.
  gFrameBytes = frameBytes;
  for (RasterId id : {RasterId::kFillPolygonFlat, RasterId::kFillPolygonFlatFog, RasterId::kDrawTexturedPolygon,
                      RasterId::kDrawTexturedPolygonFog, RasterId::kDrawTexturedPolygonEdgeCorrected,
                      RasterId::kFillPolygonGouraud, RasterId::kFillPolygonGouraudFog, RasterId::kPaletteRemap,
                      RasterId::kFillPolygonTiled, RasterId::kFillPolygonTiledFog,
                      RasterId::kFillPolygonTiledPerspective16, RasterId::kFillPolygonTiledPerspective32,
                      RasterId::kFillPolygonPerspective16, RasterId::kFillPolygonPerspective32}) {
    BindRasterRoutine(id, CountingFill);
  }
  BindRasterRoutine(RasterId::kSprite, CountingWrites<DrawSprite>);
  BindRasterRoutine(RasterId::kFarSprite, CountingWrites<DrawSpriteFog>);
  BindRasterRoutine(RasterId::kWallColumnFirst, CountingWrites<DrawWallColumns>);
  BindRasterRoutine(RasterId::kWallColumnSecond, CountingWrites<DrawWallColumnsKeyed>);
  BindRasterRoutine(RasterId::kWallColumnThird, CountingWrites<DrawColumnPolygon>);
  BindRasterRoutine(RasterId::kDrawSolidLine, CountingWrites<DrawSolidLine>);
  BindRasterRoutine(RasterId::kDrawRemapLine, CountingWrites<DrawRemapLine>);
  drawFrame();
  BindEngineRasterisers();
  return gCounted;
}
