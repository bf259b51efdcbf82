/*
 * Lays out the ground grid that moves with the viewer, inside an arena of its own. GridInit
 * creates that arena on first use and resets it. It then takes every corner and triangle block in
 * a fixed order, places the corners on a square of 64-unit cells, and builds two triangles per
 * cell. GridArenaSize sizes the arena for the largest grid, so any later lay-out fits after a
 * reset. GridViewSetup must run after the origin changes and before grid corners are transformed.
 * All of this state lives in the global gGrid.
 */
#include "pel3d/draw/TerrainGrid.h"

#include <algorithm>
#include <memory>

#include "Drovane/base/Arena.h"
#include "pel3d/bodies/ScreenVertex.h"
#include "pel3d/draw/CellRecords.h"
#include "pel3d/math/View.h"

// The single grid; every function in this file reads or writes it, and other passes reach it
// through the header.
TerrainGrid gGrid;

namespace {

// Texture coordinates sit on texel centres: half a texel in from the edge, and 31.5 for the centre
// of texel 31.
constexpr Fixedpoint kHalfTexel = kFixedOne / 2;
constexpr Fixedpoint kLastTexel = 31 * kFixedOne + kHalfTexel;

// Every block the grid takes from its arena, in order, with its record type and count.
struct GridSizes {
  // (cells + 1)^2, since each side has one more corner than cells.
  int64_t corners;
  int64_t triangles;
  // Half the cell count, truncated; 13 cells give 169 / 2 = 84.
  int64_t cellList;
};

// Works in 64 bits so the products cannot overflow before the casts; for example, cells = 13 gives
// side 14, 196 corners, 338 triangles and a list of 84.
GridSizes SizesFor(int32_t cells) {
  const int64_t side = cells + 1;
  return {side * side, 2 * int64_t{cells} * cells, int64_t{cells} * cells / 2};
}

// Rounds a byte count up to the next multiple of kArenaAlignment; with an alignment of 16, 20
// bytes become 32.
constexpr uint32_t Rounded(std::size_t bytes) {
  return static_cast<uint32_t>((bytes + kArenaAlignment - 1) / kArenaAlignment * kArenaAlignment);
}

// Takes count records from the grid arena and value-constructs them, so pointers start null and
// numbers start at zero on every lay-out.
template <class T>
T* TakeBlock(const char* name, int64_t count) {
  void* memory = ArenaAllocFlagged(gGrid.arena, name, static_cast<uint32_t>(sizeof(T) * count), 0);
  T* records = static_cast<T*>(memory);
  std::uninitialized_value_construct_n(records, count);
  return records;
}

// The order and element types here must stay in step with the sum in GridArenaSize, because that
// sum is all the arena was sized for.
void AllocateBlocks() {
  const GridSizes n = SizesFor(gGrid.cells);
  gGrid.rotated = TakeBlock<TransformedVertex>("gridrot", n.corners);
  gGrid.projected = TakeBlock<ScreenVertex>("gridproj", 3 * n.triangles);
  gGrid.positions = TakeBlock<Vec3>("gridvert", n.corners);
  gGrid.groundList = TakeBlock<GroundTriangle*>("gridsfaces", n.triangles);
  gGrid.faces = TakeBlock<GroundTriangle>("gridfaces", n.triangles);
  gGrid.whereIsIt = TakeBlock<TransformedVertex*>("whereisit", n.corners);
  gGrid.visited = TakeBlock<uint8_t>("isrotated", n.corners);
  gGrid.rotatedCodes = TakeBlock<uint32_t>("gridcodes", n.corners);
  gGrid.cellList = TakeBlock<DrawCell*>("gridscells", n.cellList);
  gGrid.worldCellList = TakeBlock<DrawCell*>("gridscells", n.cellList);
}

// Sets only x and z, with row 0 at z = +half and column 0 at x = -half; y keeps its zero until the
// world writes the heights. For odd sizes the square sits one cell off centre: 13 cells give half
// = 6 × 64 = 384, so x runs from -384 to 448.
void LayOutCorners() {
  const int32_t side = gGrid.cells + 1;
  const Fixedpoint half = (gGrid.cells / 2) * kGridCellSize;
  for (int32_t row = 0; row < side; ++row) {
    for (int32_t column = 0; column < side; ++column) {
      Vec3& corner = gGrid.positions[row * side + column];
      corner.x = -half + column * kGridCellSize;
      corner.z = half - row * kGridCellSize;
    }
  }
}

// Corner k is the cell's top-left corner, and the two triangles share the diagonal k + 1 to k +
// side. With 13 cells (side 14), row 1 column 2 gives k = 16, faces at index 30, triangles
// {16,17,30} and {17,31,30}, and cellTriangles slot 1 × 61 + 2 = 63.
void LayOutCell(int32_t row, int32_t column) {
  const uint32_t side = static_cast<uint32_t>(gGrid.cells + 1);
  const uint32_t k = static_cast<uint32_t>(row) * side + static_cast<uint32_t>(column);
  GroundTriangle* pair = gGrid.faces + 2 * (row * gGrid.cells + column);
  pair[0].corners = {k, k + 1, k + side};
  pair[0].texCoords = {{{kHalfTexel, kHalfTexel}, {kLastTexel, kHalfTexel}, {kHalfTexel, kLastTexel}}};
  pair[1].corners = {k + 1, k + side + 1, k + side};
  pair[1].texCoords = {{{kLastTexel, kHalfTexel}, {kLastTexel, kLastTexel}, {kHalfTexel, kLastTexel}}};
  gGrid.cellTriangles[static_cast<std::size_t>(row * kGridMaxCells + column)] = pair;
}

void LayOutCells() {
  // Clears slots a larger earlier lay-out filled, since their triangles lay in blocks the arena
  // reset discarded.
  gGrid.cellTriangles.fill(nullptr);
  for (int32_t row = 0; row < gGrid.cells; ++row) {
    for (int32_t column = 0; column < gGrid.cells; ++column) LayOutCell(row, column);
  }
}

// The arena is sized for the largest grid, so it is created once and only reset afterwards.
// Orientation and origin are set only here, so later lay-outs keep them.
bool CreateArena() {
  gGrid.arena = ArenaCreate(GridArenaSize());
  if (gGrid.arena < 0) return false;
  MatrixIdentity(gGrid.orientation);
  gGrid.origin = {};
  return true;
}

}  // namespace

// Sums each block AllocateBlocks takes, each rounded to the arena alignment. Rounded(c) is the
// one-byte visited block. At 61 cells that means 3844 corners, 7442 triangles and list capacity
// 1860.
uint32_t GridArenaSize() {
  const GridSizes n = SizesFor(kGridMaxCells);
  const auto c = static_cast<std::size_t>(n.corners);
  const auto t = static_cast<std::size_t>(n.triangles);
  const auto l = static_cast<std::size_t>(n.cellList);
  // The arena moves on to a new block when an allocation would end exactly at the block's
  // end, so the first block has one alignment step to spare.
  return kArenaAlignment + Rounded(c * sizeof(TransformedVertex)) + Rounded(3 * t * sizeof(ScreenVertex)) + Rounded(c * sizeof(Vec3)) +
         Rounded(t * sizeof(GroundTriangle*)) + Rounded(t * sizeof(GroundTriangle)) +
         Rounded(c * sizeof(TransformedVertex*)) + Rounded(c) + Rounded(c * sizeof(uint32_t)) +
         2 * Rounded(l * sizeof(DrawCell*));
}

int32_t GridInit(int32_t cells) {
  // Any size check comes after the arena exists, but before gGrid is changed. An oversize request
  // therefore keeps the current lay-out and its blocks intact.
  if (gGrid.arena < 0 && !CreateArena()) return 1;
  const int32_t n = std::max(cells, kGridMinCells);
  if (n > kGridMaxCells) return 0;
  const GridSizes sizes = SizesFor(n);
  gGrid.cells = n;
  gGrid.corners = static_cast<int32_t>(sizes.corners);
  gGrid.triangles = static_cast<int32_t>(sizes.triangles);
  gGrid.cellListCapacity = static_cast<int32_t>(sizes.cellList);
  // The lists the world fills now refer to the old lay-out, so they are emptied.
  gGrid.cellCount = 0;
  gGrid.groundCount = 0;
  // Discards every block of the previous lay-out; AllocateBlocks then replaces each pointer that
  // referred to them.
  ArenaReset(gGrid.arena);
  AllocateBlocks();
  LayOutCorners();
  LayOutCells();
  gGrid.laidOut = true;
  ++gGrid.layouts;
  return 0;
}

void GridViewSetup() {
  // Works on a copy, so the origin is added fresh each frame instead of accumulating in the
  // orientation; elements 3, 7 and 11 hold the translation, added with 32-bit wrap-around.
  Matrix placed = gGrid.orientation;
  placed[3] = wrap32::Add(placed[3], gGrid.origin.x);
  placed[7] = wrap32::Add(placed[7], gGrid.origin.y);
  placed[11] = wrap32::Add(placed[11], gGrid.origin.z);
  MatrixMultiply(gView.cameraMatrix, placed, gGrid.matrix);
}
