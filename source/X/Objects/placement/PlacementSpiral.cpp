/*
 * Builds the 48-cell square spiral of offsets once, on first use, and picks the cell the spiral
 * starts from. That cell lies off the viewer's position, along or across the view direction, by a
 * fraction of PeopleSightCells.
 */
#include "X/Objects/placement/PlacementSpiral.h"

#include "X/Objects/placement/PeopleSight.h"
#include "game/city/CellMap.h"

namespace {

constexpr int32_t kLongestLeg = 7;
constexpr CellStep kLegs[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

std::array<CellStep, kPlacementSpiralCells> WalkSpiral() {
  std::array<CellStep, kPlacementSpiralCells> cells{};
  CellStep at{0, 0};
  int32_t count = 0;
  int32_t length = 0;
  // The length grows before each north and south leg, giving legs 1, 1, 2, 2, ... 6, 6 (42 cells);
  // the seventh north leg is cut to 6, which fills the last 6 cells.
  for (int32_t leg = 0; count < kPlacementSpiralCells; leg = (leg + 1) % 4) {
    if (leg == 0 || leg == 2) ++length;
    const int32_t steps = length == kLongestLeg ? kLongestLeg - 1 : length;
    for (int32_t i = 0; i < steps && count < kPlacementSpiralCells; ++i) {
      cells[static_cast<std::size_t>(count++)] = at;
      at.x += kLegs[leg].x;
      at.y += kLegs[leg].y;
    }
  }
  return cells;
}

}  // namespace

const std::array<CellStep, kPlacementSpiralCells>& PlacementSpiral() {
  static const std::array<CellStep, kPlacementSpiralCells> cells = WalkSpiral();
  return cells;
}

CellStep PlacementStartCell(const ViewerInfo& viewer, int32_t choice) {
  const int32_t sight = PeopleSightCells();
  const Fixedpoint fx = viewer.viewX;
  const Fixedpoint fz = viewer.viewZ;
  Fixedpoint ox = 0, oz = 0;
  int32_t cells = sight / 2 + 1;
  switch (choice) {
    // (fz, -fx) and (-fz, fx) are the view direction turned a quarter turn each way; with a sight
    // of 20, the side cells lie 5 off, behind 10 and ahead 11.
    case 0: cells = sight / 4; ox = fz; oz = -fx; break;
    case 1: cells = sight / 4; ox = -fz; oz = fx; break;
    case 2: cells = sight / 2; ox = -fx; oz = -fz; break;
    default: ox = fx; oz = fz; break;
  }
  // The cell count is scaled by kCellUnits to move in world units, then converted back to a cell
  // by the point's x and z.
  const Fixedpoint x = viewer.position.x + ox * cells * kCellUnits;
  const Fixedpoint z = viewer.position.z + oz * cells * kCellUnits;
  return {CellXOfPoint(x), CellYOfPoint(z)};
}
