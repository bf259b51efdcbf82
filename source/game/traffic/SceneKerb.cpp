// A sent vehicle finding a kerb place at its scene, or coming round again for one.
#include "game/traffic/AutoTable.h"
#include "game/traffic/EmergencyVehicle.h"
#include "game/traffic/RoadGraph.h"
#include "game/traffic/RoadPathSearch.h"

namespace {

// How far past the scene's tile a kerb place is still the scene's.
constexpr int32_t kKerbSearchTiles = 2;

uint16_t Packed(GridLoc tile) { return static_cast<uint16_t>(tile.x | tile.y << 8); }

}  // namespace

bool EmergencyVehicle::MayStopNearScene() {
  if (OnIconTile() && !(flags & kAutoKerbModes)) flags |= kAutoArrived;
  if (!(flags & kAutoArrived)) return false;
  if (P3TileDistance(Packed(goal.gridLoc), Packed(iconTile)) > kKerbSearchTiles) {
    // Every place near the scene was taken: round the block and try again.
    flags &= ~kAutoArrived;
    RouteTo(iconTile);
    return false;
  }
  return CanPullOver();
}

void EmergencyVehicle::TurnedBack() {
  if (speedState == kStateToScene) RouteTo(iconTile, true);
  if (speedState == kStateHome) RouteTo(homeTile, true);
}

bool EmergencyVehicle::RouteTo(GridLoc tile, bool avoidWayTurnedFrom) {
  if (!goal.pRGV || goal.edge < 0 || goal.edge > 3) return false;
  const RoadGraphVertex* next = gRoadGraph.Neighbour(goal.pRGV->edges[goal.edge]);
  RoadGoal dest1, dest2, passed;
  gRoadGraph.GoalsForTile(tile, tile, dest1, dest2, passed);
  if (!next || !dest1.pRGV) return false;
  const uint16_t from = gRoadGraph.KeyOf(*next), to = gRoadGraph.KeyOf(*dest1.pRGV);
  // Turned back, the vehicle drives from the way it turned on back to the vertex behind it.
  const RoadPathSearch::ClosedWay turnedFrom{from, gRoadGraph.KeyOf(*goal.pRGV)};
  const bool found = (avoidWayTurnedFrom && RoadPathSearch::ShortestPath(gRoadGraph, from, to, turnedFrom) == 1) ||
                     RoadPathSearch::ShortestPath(gRoadGraph, from, to) == 1;
  if (!found) return false;
  DispatchPath route;
  if (!BuildDispatchPath(route, gRoadGraph, from, to)) return false;
  path = route;
  EndPathAtDestination(dest1, dest2);
  path.dispatchPathIndex = 0;
  return true;
}
