#include "game/world/VisibleCells.h"

#include <algorithm>
#include <array>
#include <climits>
#include <functional>

#include "game/city/CellMap.h"
#include "pel3d/bodies/Body.h"
#include "pel3d/draw/TerrainGrid.h"
#include "pel3d/math/FrustumCull.h"
#include "pel3d/math/Matrix.h"
#include "pel3d/math/View.h"

namespace {

// The top of what stands in a record, in grid space: its bodies, and the moving things
// linked into it. A helicopter high over a cell whose ground is out of view is still seen.
Fixedpoint RecordTop(const cell_info& record) {
  Fixedpoint top = (record.originY + record.topY) * kFixedOne - gGrid.origin.y;
  for (const DrawObject* object = record.firstObjects; object; object = object->nextFirst) {
    const Fixedpoint radius = object->body ? object->body->radius : 0;
    top = std::max(top, object->position.y + radius - gGrid.origin.y);
  }
  return top;
}

// The box of a run of cells in grid space: the ground squares of a row of the grid from
// column first to column last, from low to high, widened by the margin.
CullBox RunBox(int32_t row, int32_t first, int32_t last, Fixedpoint low, Fixedpoint high) {
  const int32_t side = gGrid.cells + 1;
  const Vec3* north = gGrid.positions + row * side;
  const Vec3* south = north + side;
  CullBox box;
  box.low = {north[first].x - kCellViewMargin, low - kCellViewMargin, south[first].z - kCellViewMargin};
  box.high = {north[last + 1].x + kCellViewMargin, high + kCellViewMargin, north[first].z + kCellViewMargin};
  return box;
}

// A cell's column in grid space: its ground square and the heights it spans (up to the top
// of its record's things where it has a record), widened by the margin.
CullBox ColumnOf(int32_t row, int32_t column, const cell_info* record, Fixedpoint recordTop) {
  const int32_t side = gGrid.cells + 1;
  const Vec3* corner = gGrid.positions + row * side + column;
  const std::array<Fixedpoint, 4> heights = {corner[0].y, corner[1].y, corner[side].y, corner[side + 1].y};
  const Fixedpoint low = *std::min_element(heights.begin(), heights.end());
  Fixedpoint high = *std::max_element(heights.begin(), heights.end());
  if (record) high = std::max(high, recordTop);
  return RunBox(row, column, column, low, high);
}

VisibleCell CellAt(int32_t row, int32_t column) {
  const int32_t side = gGrid.cells + 1;
  const Vec3& northWest = gGrid.positions[row * side + column];
  VisibleCell cell;
  cell.row = row;
  cell.column = column;
  cell.centreX = wrap32::Add(wrap32::Add(northWest.x, gGrid.origin.x), kGridCellSize / 2);
  cell.centreZ = wrap32::Sub(wrap32::Add(northWest.z, gGrid.origin.z), kGridCellSize / 2);
  cell.cellX = CellXOfPoint(cell.centreX);
  cell.cellY = CellYOfPoint(cell.centreZ);
  cell.record = CellOfTile(cell.cellX, cell.cellY);
  cell.distance = SquaredDistance(wrap32::Sub(cell.centreX, gView.cameraPosition.x),
                                  wrap32::Sub(cell.centreZ, gView.cameraPosition.z));
  return cell;
}

bool FartherFirst(const VisibleCell& a, const VisibleCell& b) {
  if (a.distance != b.distance) return a.distance > b.distance;
  if (a.column != b.column) return a.column < b.column;
  return a.row < b.row;
}

// The lowest and highest that anything of a run of a row of the grid reaches: the row's
// ground and the tops of the run's records; and each column's record top, so that the cells'
// own tests do not walk their records' things a second time.
struct RowHeights {
  Fixedpoint low = 0;
  Fixedpoint high = 0;
  std::array<Fixedpoint, kGridMaxCells> recordTops{};  // by column; 0 where no record
};

// The row's ground alone.
RowHeights GroundOfRow(int32_t row) {
  const int32_t side = gGrid.cells + 1;
  const Vec3* corner = gGrid.positions + row * side;
  RowHeights heights{corner[0].y, corner[0].y};
  for (int32_t i = 0; i < 2 * side; ++i) {
    heights.low = std::min(heights.low, corner[i].y);
    heights.high = std::max(heights.high, corner[i].y);
  }
  return heights;
}

// Raises the heights by the records of the run's cells.
void AddRecordTops(int32_t row, int32_t first, int32_t last, RowHeights& heights) {
  // The grid's cells of a row are the map's cells of one row, one column after another.
  const VisibleCell start = CellAt(row, first);
  for (int32_t column = first; column <= last; ++column) {
    if (const cell_info* record = CellOfTile(start.cellX + column - first, start.cellY)) {
      heights.recordTops[static_cast<std::size_t>(column)] = RecordTop(*record);
      heights.high = std::max(heights.high, heights.recordTops[static_cast<std::size_t>(column)]);
    }
  }
}

// Lists the cells of a run of a row that meet the view. A run whose box, as tall as the
// run reaches, misses the view holds no cell that meets it: it is passed over whole.
void ListRun(const FrustumCull& frustum, int32_t row, int32_t first, int32_t last, const RowHeights& heights,
             std::vector<VisibleCell>& cells) {
  if (!frustum.Meets(RunBox(row, first, last, heights.low, heights.high))) return;
  if (first == last) {
    VisibleCell cell = CellAt(row, first);
    const Fixedpoint recordTop = heights.recordTops[static_cast<std::size_t>(first)];
    if (frustum.Meets(ColumnOf(row, first, cell.record, recordTop))) cells.push_back(cell);
    return;
  }
  const int32_t middle = first + (last - first) / 2;
  ListRun(frustum, row, first, middle, heights, cells);
  ListRun(frustum, row, middle + 1, last, heights, cells);
}

// Above anything a record can hold: a run whose box is this tall and still misses the view
// holds no cell that meets it, whatever stands in its cells.
constexpr Fixedpoint kAboveAnyRecord = INT32_MAX - kCellViewMargin;

// The longest run whose records are read for its own test; longer ones are tested as if
// their things stood as high as anything can, so that the records of cells well out of view,
// most of the grid, are never read.
constexpr int32_t kRecordRun = 8;

// Lists the cells of a run of a row that meet the view, its records read only for runs of up
// to kRecordRun cells that may meet it.
void ListRowRun(const FrustumCull& frustum, int32_t row, int32_t first, int32_t last, const RowHeights& ground,
                std::vector<VisibleCell>& cells) {
  if (last - first < kRecordRun) {
    RowHeights heights = ground;
    AddRecordTops(row, first, last, heights);
    ListRun(frustum, row, first, last, heights, cells);
    return;
  }
  if (!frustum.Meets(RunBox(row, first, last, ground.low, std::max(ground.high, kAboveAnyRecord)))) return;
  const int32_t middle = first + (last - first) / 2;
  ListRowRun(frustum, row, first, middle, ground, cells);
  ListRowRun(frustum, row, middle + 1, last, ground, cells);
}

// Sorts far to near, ties by column then row, on one 64-bit key a cell: its distance above
// its column and row, each of which fits in 6 bits. Nothing the grid holds is farther than
// 2^51, and the comparison sorts what would not fit.
void SortFartherFirst(std::vector<VisibleCell>& cells) {
  constexpr int64_t kKeyedDistanceLimit = int64_t{1} << 51;
  constexpr int32_t kKeyedSideLimit = 64;
  const bool keyed = gGrid.cells <= kKeyedSideLimit &&
                     std::all_of(cells.begin(), cells.end(), [](const VisibleCell& cell) {
                       return cell.distance >= 0 && cell.distance < kKeyedDistanceLimit;
                     });
  if (!keyed) {
    std::sort(cells.begin(), cells.end(), FartherFirst);
    return;
  }
  // Kept from frame to frame (the world draws on the main thread alone), so that a frame
  // neither allocates nor clears them; indexOf is read only where this frame wrote it.
  static std::vector<uint64_t> keys;
  static std::vector<VisibleCell> sorted;
  static std::array<int32_t, kKeyedSideLimit * kKeyedSideLimit> indexOf;
  keys.resize(cells.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const VisibleCell& cell = cells[i];
    keys[i] = static_cast<uint64_t>(cell.distance) << 12 | static_cast<uint64_t>(63 - cell.column) << 6 |
              static_cast<uint64_t>(63 - cell.row);
    indexOf[static_cast<std::size_t>(cell.row * kKeyedSideLimit + cell.column)] = static_cast<int32_t>(i);
  }
  std::sort(keys.begin(), keys.end(), std::greater<>());
  sorted.clear();
  for (uint64_t key : keys) {
    const auto row = static_cast<int32_t>(63 - (key & 63)), column = static_cast<int32_t>(63 - (key >> 6 & 63));
    sorted.push_back(cells[static_cast<std::size_t>(indexOf[static_cast<std::size_t>(row * kKeyedSideLimit + column)])]);
  }
  cells.swap(sorted);
}

}  // namespace

int64_t SquaredDistance(Fixedpoint dx, Fixedpoint dz) {
  // In 1/4096 units the square of any 32-bit difference fits twice into 64 bits.
  const int64_t x = dx >> 4, z = dz >> 4;
  return x * x + z * z;
}

void FindVisibleCells(std::vector<VisibleCell>& cells) {
  cells.clear();
  if (!gGrid.laidOut) return;
  GridViewSetup();
  const FrustumCull frustum(gGrid.matrix, gView.farClip == 0 ? 0 : int64_t{gView.farClip} + kCellViewMargin);
  for (int32_t row = 0; row < gGrid.cells; ++row) ListRowRun(frustum, row, 0, gGrid.cells - 1, GroundOfRow(row), cells);
  SortFartherFirst(cells);
  const auto capacity = static_cast<std::size_t>(std::max(gGrid.cellListCapacity, 0));
  if (cells.size() > capacity) cells.erase(cells.begin(), cells.end() - static_cast<std::ptrdiff_t>(capacity));
}
