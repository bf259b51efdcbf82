#include "citygen/CityStations.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "citygen/CityPlan.h"
#include "game/city/CityArrays.h"

namespace {

constexpr int kStationSize = 3;
// Hospital, police station, fire station.
constexpr uint8_t kStationKinds[] = {209, 210, 211};

struct Tile {
  int x, y;
};

bool IsOrdinaryRoad(const CityArrays& city, int x, int y) {
  if (!InCity(x, y)) return false;
  const uint32_t id = CityTileId(city, x, y);
  return id >= 29 && id <= 43;
}

// Where the dispatch finds a station's road: its centre, or two tiles out on one side.
bool HasRoadAccess(const CityArrays& city, const PlacedBuilding& station) {
  const int cx = station.x + 1, cy = station.y + 1;
  if (IsOrdinaryRoad(city, cx, cy)) return true;
  for (int d = 0; d < 4; ++d) {
    if (IsOrdinaryRoad(city, cx + 2 * kStepX[d], cy + 2 * kStepY[d])) return true;
  }
  return false;
}

// Trees, homes, shops, offices and industry give way; the stations and the sites stay.
bool GivesWay(uint8_t id) { return (id >= 6 && id <= 12) || (id >= 112 && id <= 207 && id != 119); }

bool Overlaps(const PlacedBuilding& b, int x, int y, int size) {
  return b.x < x + size && x < b.x + b.size && b.y < y + size && y < b.y + b.size;
}

bool Inside(const PlacedBuilding& b, int x, int y, int size) {
  return b.x >= x && b.y >= y && b.x + b.size <= x + size && b.y + b.size <= y + size;
}

// Level dry land clear of the networks, as the district buildings stand on.
bool IsBuildingLand(const CityPlan& plan, int x, int y, uint8_t altitude) {
  if (!InCity(x, y) || x > plan.eastStreet || plan.reserved[x][y]) return false;
  if (plan.water[x][y] || plan.slope[x][y] || plan.altitude[x][y] != altitude) return false;
  return !plan.road[x][y] && !plan.rail[x][y] && !plan.piece[x][y];
}

// Whether a station may stand on the block: level building land whose buildings all give
// way and lie wholly inside it.
bool Clearable(const CityPlan& plan, const std::vector<PlacedBuilding>& buildings, int x, int y) {
  if (!InCity(x, y)) return false;
  for (int dx = 0; dx < kStationSize; ++dx) {
    for (int dy = 0; dy < kStationSize; ++dy) {
      if (!IsBuildingLand(plan, x + dx, y + dy, plan.altitude[x][y])) return false;
    }
  }
  return std::all_of(buildings.begin(), buildings.end(), [&](const PlacedBuilding& b) {
    return !Overlaps(b, x, y, kStationSize) || (GivesWay(b.id) && Inside(b, x, y, kStationSize));
  });
}

int TileDistance(const Tile& a, const Tile& b) {
  const int dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y);
  return std::max(dx, dy) + std::min(dx, dy) / 2;
}

// The ordinary road pieces, nearest the point first (in map order on ties).
std::vector<Tile> RoadsNearestTo(const CityArrays& city, const Tile& point) {
  std::vector<Tile> roads;
  for (int y = 0; y < kPlanSide; ++y) {
    for (int x = 0; x < kPlanSide; ++x) {
      if (IsOrdinaryRoad(city, x, y)) roads.push_back({x, y});
    }
  }
  std::stable_sort(roads.begin(), roads.end(),
                   [&](const Tile& a, const Tile& b) { return TileDistance(a, point) < TileDistance(b, point); });
  return roads;
}

// The station nearest the point whose centre lies two tiles from a road and in the area;
// false when none fits.
bool PlaceNear(const CityPlan& plan, const CityArrays& city, std::vector<PlacedBuilding>& buildings, uint8_t kind,
               const Tile& point, const std::function<bool(int, int)>& inArea) {
  for (const Tile& road : RoadsNearestTo(city, point)) {
    for (int d = 0; d < 4; ++d) {
      const int x = road.x - 2 * kStepX[d] - 1, y = road.y - 2 * kStepY[d] - 1;
      if (!inArea(x + 1, y + 1) || !Clearable(plan, buildings, x, y)) continue;
      std::erase_if(buildings, [&](const PlacedBuilding& b) { return Overlaps(b, x, y, kStationSize); });
      buildings.push_back({x, y, kStationSize, kind, 4});
      return true;
    }
  }
  return false;
}

}  // namespace

void AddStationsToEveryQuarter(const CityPlan& plan, const CityArrays& city, std::vector<PlacedBuilding>& buildings) {
  const int middleX = plan.eastStreet / 2, middleY = kPlanSide / 2;
  const auto quarter = [&](int x, int y) { return (x < middleX ? 0 : 1) + (y < middleY ? 0 : 2); };
  const Tile middles[4] = {{middleX / 2, middleY / 2},
                           {(middleX + plan.eastStreet) / 2, middleY / 2},
                           {middleX / 2, (middleY + kPlanSide) / 2},
                           {(middleX + plan.eastStreet) / 2, (middleY + kPlanSide) / 2}};
  for (uint8_t kind : kStationKinds) {
    bool served[4] = {};
    for (const PlacedBuilding& b : buildings) {
      if (b.id == kind && HasRoadAccess(city, b)) served[quarter(b.x + 1, b.y + 1)] = true;
    }
    for (int q = 0; q < 4; ++q) {
      if (served[q]) continue;
      PlaceNear(plan, city, buildings, kind, middles[q], [&](int x, int y) { return quarter(x, y) == q; });
    }
  }
}
