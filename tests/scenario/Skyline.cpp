/*
 * Finds the height of the tallest thing along straight ways across the city's cell map.
 * TallestOnTheWay samples one line between two tiles. TallestAhead fans such lines across an angle
 * either side of a bearing, keeps their highest, and needs only a start tile.
 */
#include "scenario/Skyline.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/city/CellMap.h"
#include "game/city/CellRecords.h"

Fixedpoint TallestOnTheWay(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, int32_t tiles) {
  constexpr int32_t kSteps = 256;
  constexpr int32_t kBeside = 1;
  int32_t highest = INT32_MIN;
  for (int32_t step = 0; step <= kSteps; ++step) {
    // 257 evenly spaced samples with truncating division: from x 0 to 10, step 128 gives x 5.
    const int32_t x = fromX + (toX - fromX) * step / kSteps, y = fromY + (toY - fromY) * step / kSteps;
    if (std::max(std::abs(x - fromX), std::abs(y - fromY)) > tiles) break;
    for (int32_t dy = -kBeside; dy <= kBeside; ++dy) {
      for (int32_t dx = -kBeside; dx <= kBeside; ++dx) {
        const cell_info* cell = CellOfTile(x + dx, y + dy);
        if (cell != nullptr) highest = std::max(highest, cell->originY + cell->topY);
      }
    }
  }
  // Where no sampled cell exists, the height is 0; otherwise the cell sum is scaled to fixed
  // point.
  return highest == INT32_MIN ? 0 : highest * kFixedOne;
}

Fixedpoint TallestAhead(int32_t tileX, int32_t tileY, double bearing, double swing, double tiles) {
  constexpr double kDegreesPerRadian = 57.29577951308232;
  // TallestOnTheWay looks a tile to either side: ways two tiles apart at their end leave none out.
  constexpr double kApartAtTheEnd = 2;
  // Makes the way ends two tiles apart: at 330 tiles the step is 2/330 radians, about 0.35
  // degrees.
  const double step = kApartAtTheEnd / std::max(tiles, 1.0) * kDegreesPerRadian;
  Fixedpoint tallest = 0;
  for (double aside = -swing; aside <= swing; aside += step) {
    // Tiles run east with x and south with y.
    const double radians = (bearing + aside) / kDegreesPerRadian;
    const int32_t toX = tileX + static_cast<int32_t>(std::lround(tiles * std::sin(radians)));
    // Subtracted because y grows southward while the bearing counts from north.
    const int32_t toY = tileY - static_cast<int32_t>(std::lround(tiles * std::cos(radians)));
    tallest = std::max(tallest, TallestOnTheWay(tileX, tileY, toX, toY));
  }
  return tallest;
}
