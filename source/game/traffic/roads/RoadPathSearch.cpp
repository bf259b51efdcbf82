/*
 * Runs both route searches in one loop over the shared gPathQueue, ordered either by summed edge
 * Time or by the Distance from a vertex to the target. A vertex is settled the first time it is
 * popped, taking that entry's parent and arrival direction, so its parent links hold the route
 * that RouteLength and BuildDispatchPath read back.
 */
#include "game/traffic/roads/RoadPathSearch.h"

#include <cstdlib>

#include "game/traffic/roads/PathQueue.h"
#include "game/traffic/roads/RoadGraph.h"
#include "game/traffic/services/DispatchPath.h"

namespace {

enum class Ordering { kTravelTime, kTileDistance };

uint16_t TileOf(const RoadGraphVertex& v) { return static_cast<uint16_t>(v.x | v.y << 8); }

bool IsClosed(std::span<const RoadPathSearch::ClosedWay> closed, uint16_t from, uint16_t to) {
  for (const RoadPathSearch::ClosedWay& way : closed) {
    if (way.from == from && way.to == to) return true;
  }
  return false;
}

void ResetSearchFields(RoadGraph& graph) {
  for (int x = 0; x < kCitySize; ++x) {
    for (int yindex = 0; yindex < graph.RGLength[x]; ++yindex) {
      RoadGraphVertex& v = graph.column[x][yindex];
      v.closed = 0;
      v.parentColumn = v.parentYIndex = kNoIndex;
    }
  }
}

int Search(RoadGraph& graph, uint16_t startKey, uint16_t targetKey, Ordering ordering,
           std::span<const RoadPathSearch::ClosedWay> closed = {}) {
  RoadGraphVertex* start = graph.Vertex(KeyColumn(startKey), KeyYIndex(startKey));
  RoadGraphVertex* target = graph.Vertex(KeyColumn(targetKey), KeyYIndex(targetKey));
  if (!start || !target) return 0;
  // When start equals target, the vertex is made its own parent, so RouteLength finds a route of
  // 1; no other vertex's fields are reset.
  if (start == target) {
    target->arrival = kNoIndex;
    target->parentColumn = static_cast<uint8_t>(KeyColumn(targetKey));
    target->parentYIndex = static_cast<uint8_t>(KeyYIndex(targetKey));
    return 1;
  }
  // In tile-distance order the path cost is ignored, so the queue is ordered only by each vertex's
  // distance to the target.
  auto costOf = [&](const RoadGraphVertex& v, int32_t pathCost) {
    return ordering == Ordering::kTravelTime ? pathCost : RoadPathSearch::Distance(TileOf(v), TileOf(*target));
  };
  gPathQueue.Reset();
  ResetSearchFields(graph);
  PathEntry first{static_cast<uint8_t>(KeyColumn(startKey)), static_cast<uint8_t>(KeyYIndex(startKey))};
  first.cost = costOf(*start, 0);
  gPathQueue.Push(first);
  while (!gPathQueue.Empty()) {
    PathEntry entry = gPathQueue.Pop();
    RoadGraphVertex* v = graph.Vertex(entry.column, entry.yindex);
    // A vertex can be queued more than once; only its first pop counts.
    if (!v || v->closed) continue;
    v->parentColumn = entry.parentColumn;
    v->parentYIndex = entry.parentYIndex;
    v->arrival = entry.arrival;
    v->closed = 1;
    // A route longer than 255 vertices reaches the target but still fails.
    if (v == target) return RouteLength(graph, startKey, targetKey) > 0 ? 1 : 0;
    for (int d = 0; d < 4; ++d) {
      // A dead-end edge leads back to v itself, already closed, so it is skipped below.
      if (!(OpenDirections(*v) & 1u << d)) continue;
      const RoadGraphEdge& edge = v->edges[d];
      RoadGraphVertex* next = graph.Neighbour(edge);
      if (!next || next->closed) continue;
      if (IsClosed(closed, PackVertexKey(entry.column, entry.yindex), PackVertexKey(edge.column, edge.yindex))) continue;
      gPathQueue.Push({edge.column, edge.yindex, static_cast<uint8_t>(d), entry.column, entry.yindex,
                       costOf(*next, entry.cost + edge.Time)});
    }
  }
  return 0;
}

}  // namespace

namespace RoadPathSearch {

// E.g. tiles (0, 0) and (6, 4): dx 6, dy 4, distance 6 + 2 = 8.
int Distance(uint16_t a, uint16_t b) {
  int dx = std::abs((b & 255) - (a & 255)), dy = std::abs((b >> 8) - (a >> 8));
  return dy < dx ? dx + (dy >> 1) : dy + (dx >> 1);
}

int ShortestPath(RoadGraph& graph, uint16_t start, uint16_t target, std::span<const ClosedWay> closed) {
  return Search(graph, start, target, Ordering::kTravelTime, closed);
}

int GreedyPath(RoadGraph& graph, uint16_t start, uint16_t target) {
  return Search(graph, start, target, Ordering::kTileDistance);
}

}  // namespace RoadPathSearch
