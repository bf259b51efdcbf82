/*
 * Builds the stations of one building kind and ranks, by road distance to a destination, either
 * those stations or the vehicles on the road. The constructor copies the building bytes and keeps
 * one tile per 3 x 3 block. It turns each block that reaches a drivable road into a record.
 * RankStations or RankVehicles then fill a min-heap, and PopStation or PopVehicle empty it nearest
 * first, so a Rank call must come before its pops. The three global lists are made and freed
 * together, and P3StationReleaseVehicle lowers a station's count of vehicles out.
 */
#include "game/traffic/services/StationList.h"

#include <algorithm>
#include <memory>

#include "game/city/CityArrays.h"
#include "game/city/CityStart.h"
#include "game/traffic/TrafficAssert.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/traffic/roads/MinHeap.h"
#include "game/traffic/roads/RoadGraph.h"
#include "game/traffic/roads/RoadPathSearch.h"
#include "game/traffic/roads/RoadTiles.h"
#include "game/traffic/roads/SpiralSearch.h"
#include "game/traffic/services/EmergencyVehicle.h"

// Owned by P3CreateStationLists and P3FreeStationLists, which delete and null all three together.
StationList* gAmbulanceList = nullptr;
StationList* gPoliceList = nullptr;
StationList* gFireList = nullptr;

namespace {

constexpr int kBuildingSide = 3;
constexpr int kAccessReach = 2;  // from the centre to a road tile beside the building
// The spiral's radius for P3FindNearestRoadTile; no tile beyond it is tried.
constexpr int kRoadSearchRadius = 128;
// The distance both rankings put in heap slot 0; real entries go after it.
constexpr int32_t kSentinelDistance = -1;

using ScratchMap = std::vector<uint8_t>;  // [x * 128 + y]

bool InCity(int x, int y) { return x >= 0 && y >= 0 && x < kCitySize && y < kCitySize; }

uint16_t Packed(GridLoc tile) { return PackTile(tile.x, tile.y); }

// Clears the other tiles of the 3 x 3 block whose first tile is (x, y), within the map, so
// the building is found once.
void ClearRestOfBlock(ScratchMap& scratch, int x, int y) {
  // The bounds stop at the map's edge, so a block in the last rows or columns clears only its
  // tiles inside the map.
  for (int bx = x; bx < std::min(x + kBuildingSide, kCitySize); ++bx) {
    for (int by = y; by < std::min(y + kBuildingSide, kCitySize); ++by) {
      if (bx != x || by != y) scratch[static_cast<size_t>(bx * kCitySize + by)] = 0;
    }
  }
}

// The station of the building whose first tile is (x, y), when it reaches a road on which
// a vehicle can drive somewhere.
bool MakeStation(const CityArrays& city, int x, int y, StationRecord& station) {
  // The centre is one tile on from the block's first tile in both axes, so a first tile in the
  // last row or column gives a centre outside the map and no station.
  GridLoc centre{static_cast<uint8_t>(x + 1), static_cast<uint8_t>(y + 1)};
  if (!InCity(centre.x, centre.y)) return false;
  GridLoc road = centre;
  // Moves road from the centre to the access tile when the centre is not road itself.
  const int32_t access = P3StationFindRoadAccess(city, road);
  if (access == kNoAccess) return false;
  RoadGoal result;
  gRoadGraph.GoalsForTile(road, road, station.stationGoal1, station.stationGoal2, result);
  // A road whose both ways end dead has no goal: no vehicle could leave by it.
  if (!station.stationGoal1.pRGV) return false;
  // These fields are written only once the block qualifies; on false the caller drops the record.
  station.accessDirection = access;
  station.centre = centre;
  station.road = road;
  station.quanVehiclesDispatched = 0;
  return true;
}

int32_t StationKey(const StationRank& rank) { return rank.distance; }
int32_t VehicleKey(const VehicleRank& rank) { return rank.distance; }

}  // namespace

bool IsStationRoadTile(const CityArrays& city, int x, int y) {
  if (!InCity(x, y)) return false;
  const uint8_t id = city.auxPtr1[x][y];
  return kGroundRoads.Holds(id);
}

int32_t P3StationFindRoadAccess(const CityArrays& city, GridLoc& tile) {
  static constexpr int kOutX[4] = {0, kAccessReach, 0, -kAccessReach};
  static constexpr int kOutY[4] = {-kAccessReach, 0, kAccessReach, 0};
  // The starting way depends on the tile, e.g. centre (10, 7): 17 & 3 = 1, so the order tried is
  // (12, 7), (10, 9), (8, 7), (10, 5).
  const int first = (tile.x + tile.y) & 3;
  // A centre that is road itself keeps its tile and reports the starting way.
  if (IsStationRoadTile(city, tile.x, tile.y)) return first;
  for (int i = 0; i < 4; ++i) {
    const int d = (first + i) & 3;
    const int x = tile.x + kOutX[d], y = tile.y + kOutY[d];
    if (!IsStationRoadTile(city, x, y)) continue;
    // The tile moves only on success; on kNoAccess it still holds the centre.
    tile = {static_cast<uint8_t>(x), static_cast<uint8_t>(y)};
    return d;
  }
  return kNoAccess;
}

bool P3FindNearestRoadTile(const CityArrays& city, GridLoc& tile, const std::function<bool(GridLoc)>& accept) {
  // Without an accept test, any station road tile fits.
  const auto fits = [&](GridLoc at) { return IsStationRoadTile(city, at.x, at.y) && (!accept || accept(at)); };
  if (fits(tile)) return true;
  uint16_t at = Packed(tile);
  SpiralSearch spiral;
  spiral.Start(kRoadSearchRadius);
  // The spiral hands back the tiles around the packed start out to the radius, and the first one
  // that fits is taken.
  while (spiral.Next(at)) {
    const GridLoc candidate{static_cast<uint8_t>(TileX(at)), static_cast<uint8_t>(TileY(at))};
    if (!fits(candidate)) continue;
    tile = candidate;
    return true;
  }
  return false;
}

bool P3FindNearestKerbTile(const CityArrays& city, GridLoc& tile, RoadGoal& goal1, RoadGoal& goal2) {
  RoadGoal passed;
  // Each candidate that gets past the junction test overwrites goal1 and goal2. The search stops
  // at the first accepted tile, so on success they hold that tile's goals.
  const auto servable = [&](GridLoc at) {
    if (IsJunctionId(CityTileId(city, at.x, at.y))) return false;
    gRoadGraph.GoalsForTile(at, at, goal1, goal2, passed);
    return goal1.pRGV != nullptr;
  };
  return P3FindNearestRoadTile(city, tile, servable);
}

StationList::StationList(const CityArrays& city, uint8_t kind) {
  // Works on a copy so that blocks can be cleared without touching the city's bytes.
  ScratchMap scratch(static_cast<size_t>(kCitySize * kCitySize));
  for (int x = 0; x < kCitySize; ++x) {
    for (int y = 0; y < kCitySize; ++y) scratch[static_cast<size_t>(x * kCitySize + y)] = city.auxPtr1[x][y];
  }
  // In x-then-y order, the first tile met of a block is its corner with the least x and y.
  // Clearing the other eight keeps only that corner, e.g. a hospital over x 10-12, y 4-6 survives
  // as (10, 4).
  for (int x = 0; x < kCitySize; ++x) {
    for (int y = 0; y < kCitySize; ++y) {
      if (scratch[static_cast<size_t>(x * kCitySize + y)] == kind) ClearRestOfBlock(scratch, x, y);
    }
  }
  // Scanned y outer, x inner, so stations are indexed by row, then column. These indices are the
  // station IDs that the rankings and P3StationReleaseVehicle use.
  for (int y = 0; y < kCitySize; ++y) {
    for (int x = 0; x < kCitySize; ++x) {
      StationRecord station;
      if (scratch[static_cast<size_t>(x * kCitySize + y)] == kind && MakeStation(city, x, y, station))
        stationList.push_back(station);
    }
  }
  // One slot more than the most entries, for the sentinel in slot 0. The vehicle heap holds at
  // most kVehicleCapacity entries.
  mStationHeap.resize(stationList.size() + 1);
  mVehicleHeap.resize(kVehicleCapacity + 1);
}

void StationList::RankStations(GridLoc tile) {
  mStationHeap[0] = {kSentinelDistance, 0};
  int count = 0;
  for (size_t i = 0; i < stationList.size(); ++i) {
    const StationRecord& station = stationList[i];
    // A station with any vehicle out is left out of the ranking.
    if (station.quanVehiclesDispatched >= 1) continue;
    const int32_t distance = RoadPathSearch::Distance(Packed(station.centre), Packed(tile));
    // The push raises count, which ends as the number of ranked stations.
    MinHeapPush(mStationHeap.data(), count, StationRank{distance, static_cast<int32_t>(i)}, StationKey);
  }
  mStationCount = count;
}

void StationList::RankVehicles(GridLoc tile, EmergencyVehicle* const* table, int32_t n) {
  mVehicleHeap[0] = {kSentinelDistance, nullptr};
  int count = 0;
  // Stops after kVehicleCapacity entries, so it ranks the first eligible vehicles in table order,
  // not the nearest of all. It skips a null or unplaced vehicle and any whose speedState is
  // kStateToScene or later.
  for (int32_t i = 0; i < n && count < kVehicleCapacity; ++i) {
    EmergencyVehicle* vehicle = table[i];
    if (!vehicle || !vehicle->IsPlaced() || vehicle->speedState >= kStateToScene) continue;
    const int32_t distance = RoadPathSearch::Distance(Packed(vehicle->PositionTile()), Packed(tile));
    MinHeapPush(mVehicleHeap.data(), count, VehicleRank{distance, vehicle}, VehicleKey);
  }
  mVehicleCount = count;
}

bool StationList::PopStation(int32_t& station) {
  // Empty when nothing was ranked or every entry was already popped; the ID is an index into
  // stationList.
  if (mStationCount == 0) return false;
  station = MinHeapPop(mStationHeap.data(), mStationCount, StationKey).station;
  return true;
}

bool StationList::PopVehicle(EmergencyVehicle*& vehicle) {
  if (mVehicleCount == 0) return false;
  vehicle = MinHeapPop(mVehicleHeap.data(), mVehicleCount, VehicleKey).vehicle;
  return true;
}

void P3FreeStationLists() {
  for (StationList** list : {&gAmbulanceList, &gPoliceList, &gFireList}) {
    delete *list;
    *list = nullptr;
  }
}

void P3CreateStationLists() {
  // Frees first, so when there is no city all three lists stay null.
  P3FreeStationLists();
  if (!gCityArrays) return;
  gAmbulanceList = new StationList(*gCityArrays, kHospital);
  gPoliceList = new StationList(*gCityArrays, kPoliceStation);
  gFireList = new StationList(*gCityArrays, kFireStation);
}

void P3StationReleaseVehicle(StationList* list, int32_t stationID) {
  const bool known = list && stationID >= 0 && static_cast<size_t>(stationID) < list->stationList.size();
  // A failed check returns at once and leaves the count unchanged.
  if (!TRAFFIC_CHECK(known, "stationID < quanStations", "P3staton")) return;
  int32_t& out = list->stationList[static_cast<size_t>(stationID)].quanVehiclesDispatched;
  if (!TRAFFIC_CHECK(out > 0, "stationList[stationID].quanVehiclesDispatched", "P3staton")) return;
  --out;
}

StationList* StationListOfModel(int32_t model) {
  switch (model) {
    case kModelAmbulance: return gAmbulanceList;
    case kModelFireTruck: return gFireList;
    // Every other model, not only police cars, gets the police list.
    default: return gPoliceList;
  }
}
