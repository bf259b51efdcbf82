#include "scenario/LevelWay.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>

#include "X/Objects/person/PersonGroundHeight.h"
#include "X/Objects/person/PersonMove.h"
#include "game/city/CellMap.h"

namespace {

constexpr double kUnitsPerFixed = 65536.0;
constexpr double kGridStep = 2.0;  // units between two points of the grid the way is found on

// The ground around the two points, seen on a grid: its heights, and where a person may go.
class GroundGrid {
public:
  GroundGrid(const Vec3& origin, double minX, double minZ, double maxX, double maxZ)
      : origin(origin), minX(minX), minZ(minZ),
        width(static_cast<int32_t>(std::ceil((maxX - minX) / kGridStep)) + 1),
        depth(static_cast<int32_t>(std::ceil((maxZ - minZ) / kGridStep)) + 1),
        heights(static_cast<size_t>(width) * depth, NAN) {
    for (int32_t j = 0; j < depth; ++j)
      for (int32_t i = 0; i < width; ++i) {
        const Vec3 at = PointAt(i, j);
        if (IsWalkableCell(CellXOfPoint(at.x), CellYOfPoint(at.z)))
          heights[Index(i, j)] = P3PersonGroundHeight(at.x, at.z) / kUnitsPerFixed;
      }
  }
  int32_t Width() const { return width; }
  int32_t Depth() const { return depth; }
  size_t Index(int32_t i, int32_t j) const { return static_cast<size_t>(j) * width + i; }
  bool Inside(int32_t i, int32_t j) const { return i >= 0 && j >= 0 && i < width && j < depth; }
  double Height(int32_t i, int32_t j) const { return heights[Index(i, j)]; }
  int32_t ColumnOf(double x) const { return static_cast<int32_t>(std::lround((x - minX) / kGridStep)); }
  int32_t RowOf(double z) const { return static_cast<int32_t>(std::lround((z - minZ) / kGridStep)); }
  Vec3 PointAt(int32_t i, int32_t j) const {
    return WrapPointToWorld({origin.x + static_cast<Fixedpoint>((minX + i * kGridStep) * kUnitsPerFixed), origin.y,
                             origin.z + static_cast<Fixedpoint>((minZ + j * kGridStep) * kUnitsPerFixed)});
  }

private:
  Vec3 origin;
  double minX, minZ;
  int32_t width, depth;
  std::vector<double> heights;  // NAN where no one may stand (water, outside the city)
};

using Point = std::pair<int32_t, int32_t>;

// The grid point of a place: the nearest, unless that one lies on the top of a step beside
// it (a person standing at the foot of a wall rounds onto the wall); then the one around it
// at the height of the ground under the place itself.
Point GridPointOf(const GroundGrid& grid, const Vec3& place, double x, double z) {
  const Point nearest{grid.ColumnOf(x), grid.RowOf(z)};
  const double ground = P3PersonGroundHeight(place.x, place.z) / kUnitsPerFixed;
  Point best = nearest;
  double bestGap = grid.Inside(nearest.first, nearest.second) ? std::abs(grid.Height(nearest.first, nearest.second) - ground)
                                                               : INFINITY;
  if (!(bestGap > 0)) return nearest;  // on its ground already, or no height to compare (NaN)
  for (int32_t dj = -1; dj <= 1; ++dj)
    for (int32_t di = -1; di <= 1; ++di) {
      const int32_t i = nearest.first + di, j = nearest.second + dj;
      if (!grid.Inside(i, j) || std::isnan(grid.Height(i, j))) continue;
      const double gap = std::abs(grid.Height(i, j) - ground);
      if (gap < bestGap) best = {i, j}, bestGap = gap;
    }
  return best;
}

// Marks the grid's points inside the square as not enterable.
void KeepOutOf(const GroundGrid& grid, const Vec3& origin, const KeptOutSquare& square, std::vector<char>& enterable) {
  const double x = WrappedWay(origin.x, square.middle.x) / kUnitsPerFixed;
  const double z = WrappedWay(origin.z, square.middle.z) / kUnitsPerFixed;
  const int32_t firstI = std::max(grid.ColumnOf(x - square.half) - 1, 0);
  const int32_t lastI = std::min(grid.ColumnOf(x + square.half) + 1, grid.Width() - 1);
  const int32_t firstJ = std::max(grid.RowOf(z - square.half) - 1, 0);
  const int32_t lastJ = std::min(grid.RowOf(z + square.half) + 1, grid.Depth() - 1);
  for (int32_t j = firstJ; j <= lastJ; ++j)
    for (int32_t i = firstI; i <= lastI; ++i)
      if (SquareHolds(square, grid.PointAt(i, j))) enterable[grid.Index(i, j)] = 0;
}

}  // namespace

bool SquareHolds(const KeptOutSquare& square, const Vec3& point) {
  const double dx = WrappedWay(square.middle.x, point.x) / kUnitsPerFixed;
  const double dz = WrappedWay(square.middle.z, point.z) / kUnitsPerFixed;
  return std::max(std::abs(dx), std::abs(dz)) <= square.half;
}

std::vector<Vec3> LevelWay(const Vec3& from, const Vec3& to, double climb, const Vec3& body, double keepOff,
                           double clearance, double margin, const std::vector<KeptOutSquare>& keptOut) {
  const double toX = WrappedWay(from.x, to.x) / kUnitsPerFixed, toZ = WrappedWay(from.z, to.z) / kUnitsPerFixed;
  const GroundGrid grid(from, std::min(0.0, toX) - margin, std::min(0.0, toZ) - margin, std::max(0.0, toX) + margin,
                        std::max(0.0, toZ) + margin);
  const Point start = GridPointOf(grid, from, 0.0, 0.0);
  const Point end = GridPointOf(grid, to, toX, toZ);
  const int32_t reach = static_cast<int32_t>(std::ceil(clearance / kGridStep));
  // Level enough: nothing within the clearance rises or falls more than a person climbs. The
  // ends themselves may stand close to a step (the hurt lie by a wall), and so may the way
  // out of and into them.
  const auto nearAnEnd = [&](int32_t i, int32_t j) {
    return std::max(std::abs(i - start.first), std::abs(j - start.second)) <= reach + 1 ||
           std::max(std::abs(i - end.first), std::abs(j - end.second)) <= reach + 1;
  };
  std::vector<char> enterable(static_cast<size_t>(grid.Width()) * grid.Depth(), 0);
  for (int32_t j = 0; j < grid.Depth(); ++j)
    for (int32_t i = 0; i < grid.Width(); ++i) {
      const double here = grid.Height(i, j);
      if (std::isnan(here)) continue;
      bool level = true;
      for (int32_t dj = -reach; dj <= reach && level; ++dj)
        for (int32_t di = -reach; di <= reach && level; ++di) {
          if (!grid.Inside(i + di, j + dj)) continue;
          const double there = grid.Height(i + di, j + dj);
          level = !std::isnan(there) && std::abs(there - here) <= climb;
        }
      enterable[grid.Index(i, j)] = level || nearAnEnd(i, j);
    }
  // A square that holds an end already cannot be kept out of: the walk there meets what
  // stands in it as it comes.
  for (const KeptOutSquare& square : keptOut)
    if (!SquareHolds(square, from) && !SquareHolds(square, to)) KeepOutOf(grid, from, square, enterable);
  if (!grid.Inside(start.first, start.second) || !grid.Inside(end.first, end.second)) return {};
  const double bodyX = WrappedWay(from.x, body.x) / kUnitsPerFixed, bodyZ = WrappedWay(from.z, body.z) / kUnitsPerFixed;
  const auto FromBody = [&](int32_t i, int32_t j) {
    return std::hypot(grid.ColumnOf(bodyX) * kGridStep - i * kGridStep, grid.RowOf(bodyZ) * kGridStep - j * kGridStep);
  };
  // Breadth first over the grid, a step never climbing more than a person climbs.
  std::vector<int32_t> cameFrom(enterable.size(), -1);
  std::deque<Point> open{start};
  cameFrom[grid.Index(start.first, start.second)] = static_cast<int32_t>(grid.Index(start.first, start.second));
  while (!open.empty() && cameFrom[grid.Index(end.first, end.second)] < 0) {
    const Point at = open.front();
    open.pop_front();
    for (const Point& step : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
      const int32_t i = at.first + step.first, j = at.second + step.second;
      if (!grid.Inside(i, j) || cameFrom[grid.Index(i, j)] >= 0 || !enterable[grid.Index(i, j)]) continue;
      if (std::abs(grid.Height(i, j) - grid.Height(at.first, at.second)) > climb) continue;
      const double nearer = FromBody(i, j) - FromBody(at.first, at.second);
      if (FromBody(i, j) < keepOff && nearer < 0) continue;
      cameFrom[grid.Index(i, j)] = static_cast<int32_t>(grid.Index(at.first, at.second));
      open.push_back({i, j});
    }
  }
  if (cameFrom[grid.Index(end.first, end.second)] < 0) return {};
  std::vector<Point> cells;
  for (size_t at = grid.Index(end.first, end.second);; at = static_cast<size_t>(cameFrom[at])) {
    cells.insert(cells.begin(), {static_cast<int32_t>(at % grid.Width()), static_cast<int32_t>(at / grid.Width())});
    if (static_cast<int32_t>(at) == cameFrom[at]) break;
  }
  // The corners: from each, straight on to the farthest cell of the way seen over enterable
  // ground without a step too high.
  const auto straight = [&](const Point& a, const Point& b) {
    const int32_t samples = 2 * std::max(std::abs(b.first - a.first), std::abs(b.second - a.second));
    double last = grid.Height(a.first, a.second), lastFromBody = FromBody(a.first, a.second);
    for (int32_t s = 1; s <= samples; ++s) {
      const double t = static_cast<double>(s) / samples;
      const int32_t i = static_cast<int32_t>(std::lround(a.first + t * (b.first - a.first)));
      const int32_t j = static_cast<int32_t>(std::lround(a.second + t * (b.second - a.second)));
      if (!enterable[grid.Index(i, j)] || std::abs(grid.Height(i, j) - last) > climb) return false;
      if (FromBody(i, j) < keepOff && FromBody(i, j) < lastFromBody) return false;
      lastFromBody = FromBody(i, j);
      last = grid.Height(i, j);
    }
    return true;
  };
  std::vector<Vec3> corners;
  for (size_t at = 0; at + 1 < cells.size();) {
    size_t next = at + 1;
    while (next + 1 < cells.size() && straight(cells[at], cells[next + 1])) ++next;
    corners.push_back(next + 1 < cells.size() ? grid.PointAt(cells[next].first, cells[next].second) : to);
    at = next;
  }
  if (corners.empty()) corners.push_back(to);
  return corners;
}
