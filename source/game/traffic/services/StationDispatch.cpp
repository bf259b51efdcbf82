#include "game/traffic/services/StationDispatch.h"

#include "game/city/CityArrays.h"
#include "game/city/CityStart.h"
#include "game/traffic/roads/RoadGraph.h"
#include "game/traffic/roads/RoadPathSearch.h"
#include "game/traffic/services/DispatchFailSound.h"
#include "game/traffic/services/DispatchPath.h"
#include "game/traffic/services/EmergencyVehicle.h"
#include "game/traffic/services/StationList.h"

namespace {

// The goals on the start tile: none needed for a route when the destination lies on the
// start's own road before its next junction. A start on a junction is searched like any other.
struct Start {
  RoadGoal goal1, goal2, result;
};

// False when the start tile's road leads nowhere (both its ways end dead).
bool StartGoals(GridLoc tile, GridLoc destination, Start& start) {
  gRoadGraph.GoalsForTile(tile, destination, start.goal1, start.goal2, start.result);
  if (!start.goal1.pRGV) return false;
  if (start.goal1.edge == kOnVertex) start.result = RoadGoal{};
  return true;
}

// Whether the destination is reached from the start goals: along their own road, or by a
// route searched from where the vehicle's path will begin.
bool Reaches(const Start& start, const RoadGoal& goal1, const RoadGoal& goal2, const RoadGoal& dest1) {
  if (start.result.pRGV) return true;
  const RoadGraphVertex* from = RouteStartVertex(gRoadGraph, goal1, goal2);
  if (!from) return false;
  return RoadPathSearch::ShortestPath(gRoadGraph, gRoadGraph.KeyOf(*from), gRoadGraph.KeyOf(*dest1.pRGV)) == 1;
}

bool SendFromRoad(StationList& list, EmergencyVehicle* const* table, int32_t count, GridLoc destination,
                  const RoadGoal& dest1, const RoadGoal& dest2, int32_t kind, int32_t state) {
  list.RankVehicles(destination, table, count);
  EmergencyVehicle* vehicle = nullptr;
  while (list.PopVehicle(vehicle)) {
    Start start;
    if (vehicle->flags & kAutoHighway) continue;
    if (!StartGoals(vehicle->goal.gridLoc, destination, start) || !Reaches(start, start.goal1, start.goal2, dest1)) continue;
    vehicle->SetDispatchGoals(start.goal1, start.goal2, dest1, dest2, destination, start.result, kind, state);
    return true;
  }
  return false;
}

bool SendFromStation(StationList& list, EmergencyVehicle& vehicle, GridLoc destination, const RoadGoal& dest1,
                     const RoadGoal& dest2, int32_t kind, int32_t state) {
  list.RankStations(destination);
  int32_t index = 0;
  while (list.PopStation(index)) {
    StationRecord& station = list.stationList[static_cast<size_t>(index)];
    Start start;
    // The vehicle starts on the station's own goals, which need not come in the order that
    // the destination gives the road tile's goals.
    if (!StartGoals(station.road, destination, start) || !Reaches(start, station.stationGoal1, station.stationGoal2, dest1)) continue;
    ++station.quanVehiclesDispatched;
    vehicle.PlaceAtStation(index, station.stationGoal1, station.stationGoal2, station.road, dest1, dest2,
                           destination, station.accessDirection, start.result, kind, state);
    return true;
  }
  return false;
}

int32_t Fail() {
  PlayDispatchFailSound();
  return 0;
}

}  // namespace

EmergencyVehicle* P3ChooseDispatchVehicle(int32_t limit, EmergencyVehicle* const* table, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    if (table[i] && !table[i]->IsPlaced()) return table[i];
  }
  for (int32_t s = kStateHome; s <= limit - 1; ++s) {
    for (int32_t i = 0; i < count; ++i) {
      if (table[i] && table[i]->speedState < s) return table[i];
    }
  }
  return nullptr;
}

int32_t P3StationDispatch(StationList* list, int32_t x, int32_t y, int32_t kind, int32_t state,
                          EmergencyVehicle* const* table, int32_t count) {
  EmergencyVehicle* vehicle = P3ChooseDispatchVehicle(state, table, count);
  if (!vehicle || !list || !gCityArrays) return Fail();
  GridLoc destination{static_cast<uint8_t>(x), static_cast<uint8_t>(y)};
  RoadGoal dest1, dest2;
  if (!P3FindNearestKerbTile(*gCityArrays, destination, dest1, dest2)) return Fail();
  const bool sent = vehicle->IsPlaced() ? SendFromRoad(*list, table, count, destination, dest1, dest2, kind, state)
                                        : SendFromStation(*list, *vehicle, destination, dest1, dest2, kind, state);
  return sent ? 1 : Fail();
}
