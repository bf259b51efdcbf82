// Putting a dispatched vehicle on its route: the goal it starts on, the path's two ends, the
// lane it drives off in, the icon at the destination and the blip on the radar map.
#include "game/radar/RadarBlips.h"
#include "game/traffic/TrafficAssert.h"
#include "game/traffic/roads/RoadDirections.h"
#include "game/traffic/roads/RoadGraph.h"
#include "game/traffic/services/EmergencyVehicle.h"

namespace {

bool SameVertex(const RoadGraphVertex* a, const RoadGraphVertex* b) { return a && a == b; }

// The way wanted when it leads out of the junction, else its first open way.
int AnyWayOut(const RoadGraphVertex& v, int wanted) {
  if (wanted >= 0 && wanted < 4 && (OpenDirections(v) & DirectionBit(wanted))) return wanted;
  for (int d = 0; d < 4; ++d) {
    if (OpenDirections(v) & DirectionBit(d)) return d;
  }
  return 0;
}

bool SameGoal(const RoadGoal& a, const RoadGoal& b) { return a.pRGV == b.pRGV && a.heading == b.heading; }

}  // namespace

void EmergencyVehicle::ChooseGoal(const RoadGoal& start1, const RoadGoal& start2, const RoadGoal& dest1,
                                  const RoadGoal& dest2, const RoadGoal& result) {
  if (result.pRGV) {
    // The destination lies on the vehicle's own road, before the next junction: no route.
    TRAFFIC_CHECK(start1.pRGV || start2.pRGV, "startGoal1.pRGV || startGoal2.pRGV", "P3emrvcl");
    goal = SameGoal(result, start1) && start2.pRGV ? start2 : start1;
    path.length = 0;
    path.dispatchPathIndex = 0;
    return;
  }
  const RoadGraphVertex* from = RouteStartVertex(gRoadGraph, start1, start2);
  if (!from || !BuildDispatchPath(path, gRoadGraph, gRoadGraph.KeyOf(*from), gRoadGraph.KeyOf(*dest1.pRGV))) path.length = 0;
  if (start1.edge == kOnVertex) {
    // A junction start: off along the route's first edge, which the index has passed.
    goal = start1;
    goal.heading = goal.edge = path.length > 1 ? path.directions[0] : AnyWayOut(*start1.pRGV, dest1.edge);
    path.dispatchPathIndex = 1;
  } else {
    const RoadGraphEdge& first = start1.pRGV->edges[path.directions[0] & 3];
    const bool alongOwnRoad = path.length > 1 && start2.pRGV && SameVertex(gRoadGraph.Neighbour(first), start2.pRGV);
    goal = alongOwnRoad || !start2.pRGV ? start1 : start2;
    path.dispatchPathIndex = alongOwnRoad ? 1 : 0;
  }
  EndPathAtDestination(dest1, dest2);
}

void EmergencyVehicle::EndPathAtDestination(const RoadGoal& dest1, const RoadGoal& dest2) {
  const RoadGraphVertex& target = *dest1.pRGV;
  const bool passesDestination =
      path.length > 1 && SameVertex(gRoadGraph.Vertex(target.parentColumn, target.parentYIndex), dest2.pRGV);
  if (passesDestination || dest1.edge == kOnVertex) {
    // The route's last edge passes the destination, or the destination is the last junction.
    if (path.length > 0) --path.length;
  } else if (path.length > 0) {
    path.directions[path.length - 1] = static_cast<uint8_t>(dest1.edge);
  }
}

void EmergencyVehicle::StartOnLane(int32_t entryDirection) {
  flags &= ~(kAutoKerbModes | kAutoHighway | kAutoInJunction | kAutoRightOfWay);
  sideOffset = 0;
  waitTime = 0;
  travelDirection = entryDirection & 3;
  distance = 0;
  step = 0;
  lane = TurnNeeded(travelDirection, goal.heading & 3);
  SetSegmentLength(LaneSegmentLength());
  ComputeTargetSpeed();
  SetPositionOnLane(1);
}

void EmergencyVehicle::SetDispatchGoals(const RoadGoal& start1, const RoadGoal& start2, const RoadGoal& dest1,
                                        const RoadGoal& dest2, GridLoc destination, const RoadGoal& result,
                                        int32_t kind, int32_t state) {
  if (kind != -1) dispatchKind = kind;
  speedState = state;
  StartJob();
  ChooseGoal(start1, start2, dest1, dest2, result);
  iconTile = destination;
  StartOnLane(travelDirection);
  RemoveMapBlip(dyObj.ownerIndex);
  const GridLoc at = PositionTile();
  AddMapBlip(dyObj.ownerIndex, BlipKind(), at.x, at.y, iconTile.x, iconTile.y);
  SendIconTo(destination);
}

void EmergencyVehicle::PlaceAtStation(int32_t station, const RoadGoal& station1, const RoadGoal& station2,
                                      GridLoc road, const RoadGoal& dest1, const RoadGoal& dest2,
                                      GridLoc destination, int32_t access, const RoadGoal& result, int32_t kind,
                                      int32_t state) {
  stationIndex = station;
  homeTile = road;
  if (kind != -1) dispatchKind = kind;
  speedState = state;
  if (!TRAFFIC_CHECK(!(flags & AUTO_PLACED), "!(flags & AUTO_PLACED)", "P3emrvcl") ||
      !TRAFFIC_CHECK(flags & AUTO_INITIALIZED, "flags & AUTO_INITIALIZED", "P3emrvcl") ||
      !TRAFFIC_CHECK(dest1.pRGV, "destGoal1.pRGV", "P3emrvcl") ||
      !TRAFFIC_CHECK(station1.pRGV, "stationGoal1.pRGV", "P3emrvcl"))
    return;
  StartJob();
  ChooseGoal(station1, station2, dest1, dest2, result);
  iconTile = destination;
  flags |= AUTO_PLACED;
  goal.gridLoc = road;
  LinkToCell(road);
  StartOnLane(access);
  AddMapBlip(dyObj.ownerIndex, BlipKind(), road.x, road.y, iconTile.x, iconTile.y);
  SendIconTo(destination);
}
