// A sent vehicle finding a kerb place at its scene, or coming round again for one.
#include <utility>

#include "game/traffic/autos/AutoTable.h"
#include "game/traffic/roads/RoadGraph.h"
#include "game/traffic/roads/RoadPathSearch.h"
#include "game/traffic/services/EmergencyVehicle.h"

namespace {

// How far past the scene's tile a kerb place is still the scene's.
constexpr int32_t kKerbSearchTiles = 2;

uint16_t Packed(GridLoc tile) { return static_cast<uint16_t>(tile.x | tile.y << 8); }

// Whether the tile of the two goals lies on the road between the two vertices.
bool OnRoadBetween(const RoadGoal& dest1, const RoadGoal& dest2, const RoadGraphVertex& a, const RoadGraphVertex& b) {
  if (!dest1.pRGV || !dest2.pRGV) return false;
  return (dest1.pRGV == &a && dest2.pRGV == &b) || (dest1.pRGV == &b && dest2.pRGV == &a);
}

// The vertex the way a goal follows leads to, or null when the goal follows none.
const RoadGraphVertex* WayEnd(const RoadGoal& goal) {
  if (!goal.pRGV || goal.edge < 0 || goal.edge > 3) return nullptr;
  return gRoadGraph.Neighbour(goal.pRGV->edges[goal.edge]);
}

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

void EmergencyVehicle::TurnedBack(const RoadGoal& heldOn) {
  if (speedState == kStateToScene) RouteTo(iconTile, &heldOn);
  if (speedState == kStateHome) RouteTo(homeTile, &heldOn);
}

bool EmergencyVehicle::RouteTo(GridLoc tile, const RoadGoal* heldOn) {
  const RoadGraphVertex* next = WayEnd(goal);
  RoadGoal dest1, dest2, passed;
  gRoadGraph.GoalsForTile(tile, tile, dest1, dest2, passed);
  if (!next || !dest1.pRGV) return false;
  const uint16_t from = gRoadGraph.KeyOf(*next);
  bool found = false;
  if (heldOn) {
    // Turned back, the vehicle drives from the way it turned on back to the vertex behind it;
    // it was held on the way from its goal's vertex along its goal's edge. Between two
    // junctions the two are the one road; turned back on a junction, the held way is the
    // road out of it that the vehicle was about to take.
    const RoadPathSearch::ClosedWay turnedFrom{from, gRoadGraph.KeyOf(*goal.pRGV)};
    const RoadGraphVertex* heldTo = WayEnd(*heldOn);
    const RoadGraphVertex& heldFrom = heldTo ? *heldOn->pRGV : *next;
    if (!heldTo) heldTo = goal.pRGV;
    const RoadPathSearch::ClosedWay closed[] = {turnedFrom, {gRoadGraph.KeyOf(heldFrom), gRoadGraph.KeyOf(*heldTo)}};
    // The tile on the very road it was held on is come to from that road's far end, round
    // the block, or the vehicle would drive into what held it again from the same end.
    const bool fromFarEnd = OnRoadBetween(dest1, dest2, heldFrom, *heldTo) && dest1.pRGV == &heldFrom;
    if (fromFarEnd) std::swap(dest1, dest2);
    found = RoadPathSearch::ShortestPath(gRoadGraph, from, gRoadGraph.KeyOf(*dest1.pRGV), closed) == 1;
    if (!found && fromFarEnd) std::swap(dest1, dest2);
    // With no other way round, it keeps only off the lane it turned from.
    if (!found) found = RoadPathSearch::ShortestPath(gRoadGraph, from, gRoadGraph.KeyOf(*dest1.pRGV), {&turnedFrom, 1}) == 1;
  }
  const uint16_t to = gRoadGraph.KeyOf(*dest1.pRGV);
  if (!found && RoadPathSearch::ShortestPath(gRoadGraph, from, to) != 1) return false;
  DispatchPath route;
  if (!BuildDispatchPath(route, gRoadGraph, from, to)) return false;
  path = route;
  EndPathAtDestination(dest1, dest2);
  path.dispatchPathIndex = 0;
  return true;
}
