#include "game/heli/flight/AutopilotCourse.h"

#include <algorithm>
#include <cstdlib>

#include "game/city/CellMap.h"
#include "game/city/GroundHeight.h"
#include "game/city/TerrainMaps.h"

namespace {

constexpr Fixedpoint kSampleStep = (kCellUnits / 2) * kFixedOne;
// A pad, a kerb or a lamp stands this little above its cell's ground.
constexpr int32_t kFlatStep = 3;
constexpr int kSearchReach = 10;
constexpr int kCityCells = 128;

// The top of the cell's record: its height plus its bodies' greatest height; no record, 0.
Fixedpoint RecordTop(int x, int y) {
  const cell_info* cell = CellOfTile(x, y);
  return cell ? (cell->originY + cell->topY) * kFixedOne : 0;
}

Fixedpoint HighestAround(int x, int y) {
  Fixedpoint top = RecordTop(x, y);
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) top = std::max(top, RecordTop(x + dx, y + dy));
  return top;
}

bool IsWater(int x, int y) {
  const uint8_t kind = TerrainKind(x, y);
  return kind >= kKindWaterFirst && kind <= kKindWaterLast;
}

// Open ground, a road or a pad with nothing tall beside it.
bool IsLandingSpot(int x, int y) {
  if (x < 0 || y < 0 || x >= kCityCells || y >= kCityCells || IsWater(x, y)) return false;
  const cell_info* cell = CellOfTile(x, y);
  if (!cell || cell->size != 1 || cell->topY > kFlatStep) return false;
  return HighestAround(x, y) <= (cell->originY + kFlatStep) * kFixedOne;
}

}  // namespace

Fixedpoint HighestOnCourse(const Vec3& from, const Vec3& to) {
  const Fixedpoint wayX = WrappedWay(from.x, to.x);
  const Fixedpoint wayZ = WrappedWay(from.z, to.z);
  const int64_t longest = std::max(std::llabs(wayX), std::llabs(wayZ));
  const int64_t samples = longest / kSampleStep + 1;
  Fixedpoint top = 0;
  for (int64_t i = 0; i <= samples; ++i) {
    const Fixedpoint x = WrapToWorld(static_cast<Fixedpoint>(from.x + wayX * i / samples));
    const Fixedpoint z = WrapToWorld(static_cast<Fixedpoint>(from.z + wayZ * i / samples));
    top = std::max({top, GroundHeight(x, z), HighestAround(CellXOfPoint(x), CellYOfPoint(z))});
  }
  return top;
}

TileSite LandingSpotNear(TileSite site) {
  // Ring by ring outward, each ring's cells in a fixed order: the nearest spot wins.
  for (int reach = 0; reach <= kSearchReach; ++reach) {
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) {
        if (std::max(std::abs(dx), std::abs(dy)) != reach) continue;
        if (IsLandingSpot(site.x + dx, site.y + dy)) return {site.x + dx, site.y + dy};
      }
    }
  }
  return site;
}
