#pragma once
#include <cstdint>

// Where a chain stands on the current row: x (20.12) and, as the rules ask, u and v (16.16),
// the fog level (16.16) and the colour (a 16.16 palette index).
struct ChainPoint {
  int32_t x = 0;
  int32_t u = 0;
  int32_t v = 0;
  int32_t level = 0;
  int32_t colour = 0;
  int32_t z = 0;  // 16.16 depth, with the perspective rule
};
