#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/world/ViewerCell.h"

// The radar map's image and how a drawing of it lays the world's cells out: 128 x 112
// pixels, 1, 2, 4 or 8 pixels a cell by the zoom (0 to 3), the centre cell's top-left
// corner at the image's middle; the map wraps at 256 cells like the world.
constexpr int32_t kRadarWidth = 128;
constexpr int32_t kRadarHeight = 112;
constexpr int32_t kRadarZoomMin = 0;
constexpr int32_t kRadarZoomMax = 3;

struct RadarPixel {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const RadarPixel&) const = default;
};

struct RadarFrame {
  MapCell centre;
  int32_t zoom = kRadarZoomMin;

  int32_t CellSize() const { return 1 << zoom; }
  int32_t Columns() const { return kRadarWidth >> zoom; }
  int32_t Rows() const { return kRadarHeight >> zoom; }
  // The world cell shown in the column and row of cells.
  MapCell CellAt(int32_t column, int32_t row) const;
  // The pixel at the middle of the cell (its top-left one at 1 pixel a cell); it may lie
  // outside the image.
  RadarPixel CellMiddle(int32_t x, int32_t y) const;
};

inline bool IsInsideRadar(int32_t x, int32_t y) { return x >= 0 && y >= 0 && x < kRadarWidth && y < kRadarHeight; }

using RadarImage = std::array<uint8_t, kRadarWidth * kRadarHeight>;

// One pixel, left out when it falls outside the image.
inline void PutRadarPixel(RadarImage& image, int32_t x, int32_t y, uint8_t colour) {
  if (IsInsideRadar(x, y)) image[static_cast<size_t>(y * kRadarWidth + x)] = colour;
}
