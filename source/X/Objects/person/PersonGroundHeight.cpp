/*
 * Gives the height a person stands on: the terrain height, raised to the highest top of the static
 * bodies in the point's cell. Each body is probed at the point's offset from the cell origin.
 */
#include "X/Objects/person/PersonGroundHeight.h"

#include <algorithm>

#include "game/city/CellMap.h"
#include "game/city/GroundHeight.h"
#include "pel3d/bodies/BodyHeightProbe.h"

namespace {

constexpr Fixedpoint kProbeRadius = 512;

// The way from a cell's centre (whole units) to a point on the wrapping map.
Fixedpoint OffsetFrom(Fixedpoint point, int centre) {
  // Unsigned arithmetic wraps, and the mask keeps the offset within one world span. Recentring by
  // kWorldHalf yields the shortest signed way across the seam.
  const uint32_t way = static_cast<uint32_t>(point) - static_cast<uint32_t>(centre) * kFixedOne + kWorldHalf;
  return static_cast<Fixedpoint>(way & (2u * kWorldHalf - 1)) - kWorldHalf;
}

}  // namespace

Fixedpoint P3PersonGroundHeight(Fixedpoint x, Fixedpoint z) {
  Fixedpoint height = GroundHeight(x, z);
  const cell_info* cell = CellOfPoint(x, z);
  if (!cell) return height;
  const Fixedpoint bodyX = OffsetFrom(x, cell->originX);
  const Fixedpoint bodyZ = OffsetFrom(z, cell->originZ);
  for (const StaticObjectNode* node = FirstNode(*cell); node; node = NextNode(*node)) {
    if (!node->body) continue;
    uint32_t word = 0;
    const Fixedpoint top = ProbeBodyHeightLocal(node->body, bodyX, 0, bodyZ, word, kProbeRadius);
    // The probe answers relative to the cell origin, so the origin's height is added back in fixed
    // units.
    height = std::max(height, cell->originY * kFixedOne + top);
  }
  return height;
}
