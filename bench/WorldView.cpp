// The world's per-frame view of the default city: the cells in view listed, their objects
// spread and placed, and the frame drawn, at the three view depths, with the ground
// textured and untextured, from above the start site; beside it a reference that fills as
// many pixels as the textured depth-61 frame draws with a plain affine textured span loop;
// and the tiled ground fills of that frame alone, replayed.
#include <benchmark/benchmark.h>

#include <map>
#include <utility>
#include <vector>

#include "Drovane/files/DataPaths.h"
#include "cityview/CityCamera.h"
#include "game/world/DrawVisibleCells.h"
#include "game/world/ViewDepth.h"
#include "game/world/ViewGrid.h"
#include "game/world/WorldInit.h"
#include "game/world/WorldResources.h"
#include "pel3d/bodies/ScreenVertex.h"
#include "pel3d/draw/DrawBlock.h"
#include "pel3d/draw/DrawSettings.h"
#include "pel3d/draw/RasterRoutines.h"
#include "pel3d/draw/TerrainGrid.h"
#include "pel3d/files/Bitmap.h"
#include "pel3d/math/Projection.h"
#include "pel3d/math/View.h"
#include "platform/files/DataRoots.h"
#include "yardsticks/PixelCount.h"
#include "yardsticks/ReferenceSpans.h"

namespace {

int64_t gPixelsAtDepth61 = 0;

// One polygon handed to a fill: its vertices and tile, kept to be drawn again.
struct RecordedFill {
  std::vector<ScreenVertex> vertices;
  const TileRecord* tile = nullptr;
};
std::vector<RecordedFill> gRecordedFills;

void RecordFill(const DrawBlock& block) {
  gRecordedFills.push_back({{block.vertices, block.vertices + block.vertexCount}, block.tile});
}

// The world started once, on the default data set, for every benchmark of the program.
bool WorldStarted() {
  static const bool started = [] {
    gDataPaths.SetRoots(platform::SecondDataRoot(), platform::SecondDataRoot());
    return WorldInit() == 1 && WorldBitmapGroup;
  }();
  return started;
}

// The pixels of the view as placed, counted once for each depth and ground.
int64_t PixelsDrawn(int32_t depth, bool terrainTextures, std::size_t frameBytes) {
  static std::map<std::pair<int32_t, bool>, int64_t> counted;
  const auto key = std::make_pair(depth, terrainTextures);
  if (!counted.count(key)) counted[key] = CountPixelsDrawn([] { DrawVisibleCells(WorldBitmapGroup); }, frameBytes);
  return counted[key];
}

// The view of the default city from above the start site at the depth, drawn into frame.
void PlaceView(int32_t depth, int32_t terrainTextures, std::vector<uint8_t>& frame) {
  SetTerrainTextures(terrainTextures);
  RenderSurface surface = WorldRenderSurface();
  SetRenderSurface(surface);
  ComputeViewFrustum();
  frame.assign(static_cast<std::size_t>(GetFrameBufferSize()), 0);
  SetFrameBuffer(frame.data());
  SetViewDepth(depth);
  PlaceCamera(CameraPoseOf(CityViewOptions{}));
  CenterViewGrid();
}

void BM_DrawVisibleCells(benchmark::State& state) {
  if (!WorldStarted()) {
    state.SkipWithError("the world did not start on the default data set");
    return;
  }
  const auto depth = static_cast<int32_t>(state.range(0));
  std::vector<uint8_t> frame;
  PlaceView(depth, static_cast<int32_t>(state.range(1)), frame);
  const int64_t pixels = PixelsDrawn(depth, state.range(1) != 0, frame.size());
  if (depth == kDefaultViewDepth && state.range(1) != 0) gPixelsAtDepth61 = pixels;
  for (auto _ : state) {
    DrawVisibleCells(WorldBitmapGroup);
    benchmark::DoNotOptimize(frame.data());
  }
  state.counters["cells"] = gGrid.cellCount;
  state.counters["pixels"] = static_cast<double>(pixels);
}

// The tiled fills of the textured depth-61 frame (most of its ground), recorded from one
// draw and replayed through the fill's routine: the part of the frame's time that the
// ground's tiled fill takes.
void BM_TiledGroundFills(benchmark::State& state) {
  if (!WorldStarted()) {
    state.SkipWithError("the world did not start on the default data set");
    return;
  }
  std::vector<uint8_t> frame;
  PlaceView(kDefaultViewDepth, 1, frame);
  gRecordedFills.clear();
  BindRasterRoutine(RasterId::kFillPolygonTiled, RecordFill);
  DrawVisibleCells(WorldBitmapGroup);
  BindEngineRasterisers();
  const auto replay = [] {
    for (RecordedFill& fill : gRecordedFills) {
      DrawBlock block;
      block.vertexCount = static_cast<int32_t>(fill.vertices.size());
      block.vertices = fill.vertices.data();
      block.tile = fill.tile;
      CallRasterRoutine(RasterId::kFillPolygonTiled, block);
    }
  };
  const int64_t pixels = CountPixelsDrawn(replay, frame.size());
  for (auto _ : state) {
    replay();
    benchmark::DoNotOptimize(frame.data());
  }
  state.counters["polygons"] = static_cast<double>(gRecordedFills.size());
  state.counters["pixels"] = static_cast<double>(pixels);
}

// The reference: the textured depth-61 frame's pixel count filled in spans of the view's
// width by a plain affine textured span loop from a 64 x 64 texture.
void BM_ReferenceSpans(benchmark::State& state) {
  const RenderSurface surface = WorldRenderSurface();
  std::vector<uint8_t> frame(static_cast<std::size_t>(surface.pitch) * surface.bufferRows);
  std::vector<uint8_t> texture(64 * 64);
  for (std::size_t i = 0; i < texture.size(); ++i) texture[i] = static_cast<uint8_t>(i * 7);
  const int64_t pixels = gPixelsAtDepth61 > 0 ? gPixelsAtDepth61 : int64_t{surface.width} * surface.height;
  for (auto _ : state) {
    FillReferenceSpans(frame.data(), surface.pitch, surface.width, surface.height, pixels, texture.data());
    benchmark::DoNotOptimize(frame.data());
  }
  state.counters["pixels"] = static_cast<double>(pixels);
}

}  // namespace

BENCHMARK(BM_DrawVisibleCells)
    ->ArgNames({"depth", "terrainTextures"})
    ->ArgsProduct({{13, 37, 61}, {1, 0}})
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_TiledGroundFills)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_ReferenceSpans)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
