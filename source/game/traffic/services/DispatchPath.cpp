/*
 * Reads back the route a road search left in the vertices' parent links and arrival directions,
 * walking from the target toward the start.
 */
#include "game/traffic/services/DispatchPath.h"

#include "game/traffic/TrafficAssert.h"
#include "game/traffic/roads/RoadGraph.h"
#include "game/traffic/roads/RoadPathSearch.h"

namespace {

constexpr int kLongestRoute = 255;

struct Link {
  const RoadGraphVertex* vertex;
  uint16_t key;
};

// The vertex's parent on the route, or a null vertex when the link is not set.
Link ParentOf(const RoadGraph& graph, const RoadGraphVertex& v) {
  if (v.parentColumn == kNoIndex || v.parentYIndex == kNoIndex) return {nullptr, 0};
  return {graph.Vertex(v.parentColumn, v.parentYIndex), PackVertexKey(v.parentColumn, v.parentYIndex)};
}

}  // namespace

// Counts vertices target first, so start, A, target gives 3; a null parent ends the walk with 0.
int RouteLength(const RoadGraph& graph, uint16_t startKey, uint16_t targetKey) {
  Link link{graph.Vertex(KeyColumn(targetKey), KeyYIndex(targetKey)), targetKey};
  int length = 1;
  while (link.vertex && link.key != startKey) {
    if (++length > kLongestRoute) return 0;
    link = ParentOf(graph, *link.vertex);
  }
  return link.vertex ? length : 0;
}

bool BuildDispatchPath(DispatchPath& path, const RoadGraph& graph, uint16_t startKey, uint16_t targetKey) {
  int length = RouteLength(graph, startKey, targetKey);
  if (!TRAFFIC_CHECK(length > 0, "!(index.x == 255 || index.yindex == 255)", "P3emrvcl")) return false;
  Link link{graph.Vertex(KeyColumn(targetKey), KeyYIndex(targetKey)), targetKey};
  // Fills the directions backward from the target, each taken from the arrival stored on the later
  // vertex: for a length of 3, index 1 comes from the target and index 0 from A, and index 2 is
  // left unwritten.
  for (int i = length - 2; i >= 0; --i) {
    path.directions[i] = link.vertex->arrival;
    link = ParentOf(graph, *link.vertex);
  }
  path.length = static_cast<uint8_t>(length);
  path.dispatchPathIndex = 0;
  return true;
}

const RoadGraphVertex* RouteStartVertex(const RoadGraph& graph, const RoadGoal& goal1, const RoadGoal& goal2) {
  // goal1's vertex is kept when goal2 is set or the edge is outside 0 to 3; only a lone goal with
  // a real edge moves on to that edge's neighbour.
  if (!goal1.pRGV || goal2.pRGV || goal1.edge < 0 || goal1.edge > 3) return goal1.pRGV;
  return graph.Neighbour(goal1.pRGV->edges[goal1.edge]);
}
