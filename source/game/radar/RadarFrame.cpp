/*
 * Converts between world cells and radar pixels for one frame, wrapping across the 256-cell map so
 * the centre cell sits at the image's middle.
 */
#include "game/radar/RadarFrame.h"

#include "game/city/CellMap.h"

namespace {

// The shortest way from one cell coordinate to another across the map's wrap: -128..127.
int32_t WrappedOffset(int32_t from, int32_t to) {
  // From 250 to 3: (3 - 250) & 255 = 9, which is under 128, so the result is 9. From 3 to 250: 247
  // is 128 or more, so the result is -9.
  const int32_t offset = (to - from) & (kMapSize - 1);
  return offset >= kMapSize / 2 ? offset - kMapSize : offset;
}

}  // namespace

MapCell RadarFrame::CellAt(int32_t column, int32_t row) const {
  return {(centre.x + column - Columns() / 2) & (kMapSize - 1), (centre.y + row - Rows() / 2) & (kMapSize - 1)};
}

RadarPixel RadarFrame::CellMiddle(int32_t x, int32_t y) const {
  const int32_t column = WrappedOffset(centre.x, x) + Columns() / 2;
  const int32_t row = WrappedOffset(centre.y, y) + Rows() / 2;
  return {column * CellSize() + CellSize() / 2, row * CellSize() + CellSize() / 2};
}
