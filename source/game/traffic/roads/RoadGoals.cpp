/*
 * Moves road goals over the road graph tile by tile, and places or turns them on tiles. Callers
 * step gridLoc with MoveAlongHeading and then call CheckGoal, which counts the tile through the
 * edge's steps; past the last step it lands the goal on the neighbour vertex. GoalsForTile walks
 * out from a tile to the vertex at each end and drives a goal back to the tile. ReverseGoal drives
 * forward and back the same way to face a goal round.
 */
#include "game/traffic/TrafficAssert.h"
#include "game/traffic/roads/RoadDirections.h"
#include "game/traffic/roads/RoadGraph.h"
#include "game/traffic/roads/RoadWalk.h"

namespace {

// Enough moves for a goal to pass the longest edge there can be.
constexpr int kMaxGoalMoves = 2 * kMaxWalkTiles + 2;

bool SameTile(GridLoc a, GridLoc b) { return a.x == b.x && a.y == b.y; }

void MoveAlongHeading(RoadGoal& goal) {
  goal.gridLoc.x = static_cast<uint8_t>(goal.gridLoc.x + kTileStepX[goal.heading & 3]);
  goal.gridLoc.y = static_cast<uint8_t>(goal.gridLoc.y + kTileStepY[goal.heading & 3]);
}

const RoadStep* CurrentStep(const RoadGoal& goal) {
  // Null for no vertex, an edge outside 0..3 such as kOnVertex, or an edge whose steps are all
  // done.
  if (!goal.pRGV || goal.edge < 0 || goal.edge > 3) return nullptr;
  const RoadGraphEdge& edge = goal.pRGV->edges[goal.edge];
  return goal.stepIndex < edge.stepCount ? &edge.steps[goal.stepIndex] : nullptr;
}

// A goal standing on its vertex.
RoadGoal StandingGoal(RoadGraphVertex& vertex) {
  RoadGoal goal;
  goal.pRGV = &vertex;
  goal.gridLoc = {vertex.x, vertex.y};
  goal.openDirections = OpenDirections(vertex);
  goal.deadEndDirections = DeadEndDirections(vertex);
  goal.highway = vertex.highway;
  return goal;
}

// Drives the goal tile by tile until it stands on a vertex, or on the tile it started from
// facing the other way (coming back from a dead end); false when neither happens.
bool DriveToVertexOrBack(const RoadGraph& graph, RoadGoal& goal) {
  const GridLoc start = goal.gridLoc;
  const int back = ReverseDirection(goal.heading);
  for (int moves = 0; moves < kMaxGoalMoves && goal.pRGV; ++moves) {
    MoveAlongHeading(goal);
    graph.CheckGoal(goal);
    if (goal.edge == kOnVertex) return true;
    if (SameTile(goal.gridLoc, start) && goal.heading == back) return true;
  }
  return false;
}

}  // namespace

void RoadGraph::TakeVertex(RoadGoal& goal, const RoadGraphVertex& vertex) const {
  goal.highway = vertex.highway;
  goal.openDirections = OpenDirections(vertex);
  goal.deadEndDirections = DeadEndDirections(vertex);
}

void RoadGraph::SetGoalSlope(RoadGoal& goal) const {
  goal.slope = 1;
  int x = goal.gridLoc.x, y = goal.gridLoc.y;
  if (!mCity || x >= kCitySize || y >= kCitySize) return;
  int terrain = mCity->auxPtr3[x][y];
  if (terrain < 1 || terrain > 4) return;
  // Terrain 1-4 climbs toward west, north, east, south.
  goal.slope = goal.heading == ((terrain + 2) & 3) ? 2 : 0;
}

void RoadGraph::CheckGoal(RoadGoal& goal) const {
  if (!goal.pRGV) return;
  if (!TRAFFIC_CHECK(goal.edge >= 0 && goal.edge < 4, "pGoal->edge >= 0 && pGoal->edge < 4", "P3rdgrph")) return;
  const RoadGraphEdge& edge = goal.pRGV->edges[goal.edge];
  if (goal.stepIndex < edge.stepCount) {
    const RoadStep& step = edge.steps[goal.stepIndex];
    // tileCount starts at -1, so the first tile of a step makes it 0 and takes that step's
    // heading.
    if (StepFurtherTiles(step) > goal.tileCount) {
      if (++goal.tileCount == 0) goal.heading = StepDirection(step);
    } else {
      goal.highway = static_cast<uint32_t>(StepHighway(step));
      // Finishing the last step pushes stepIndex to stepCount, so the block below lands the goal
      // on the neighbour vertex in this same call.
      if (++goal.stepIndex < edge.stepCount) {
        goal.tileCount = 0;
        goal.heading = StepDirection(edge.steps[goal.stepIndex]);
      }
    }
  }
  if (goal.stepIndex >= edge.stepCount) {
    RoadGraphVertex* next = Neighbour(edge);
    if (!next) return;
    goal.pRGV = next;
    TakeVertex(goal, *next);
    // These hold only because callers move gridLoc before calling.
    TRAFFIC_CHECK(goal.gridLoc.x == next->x, "pGoal->gridLoc.x == pRGV->x", "P3rdgrph");
    TRAFFIC_CHECK(goal.gridLoc.y == next->y, "pGoal->gridLoc.y == pRGV->y", "P3rdgrph");
    goal.edge = kOnVertex;
    goal.stepIndex = 0;
    goal.tileCount = -1;
  }
  SetGoalSlope(goal);
}

bool RoadGraph::GoalAlongRoad(RoadGoal& goal, int nx, int ny, int direction, GridLoc tile, GridLoc reference) const {
  bool passed = false;
  RoadWalkEnd end = WalkRoad(*this, nx, ny, direction, [&](int x, int y, int) {
    if (x == reference.x && y == reference.y) passed = true;
  });
  // On a dead end or no vertex, goal is left as it was and only passed is reported.
  RoadGraphVertex* vertex = end.deadEnd ? nullptr : VertexAt(end.x, end.y);
  if (!vertex) return passed;
  RoadGoal placed = StandingGoal(*vertex);
  placed.heading = placed.edge = ReverseDirection(end.heading);
  for (int moves = 0; !SameTile(placed.gridLoc, tile); ++moves) {
    MoveAlongHeading(placed);
    CheckGoal(placed);
    // A road that joins a highway without a junction is no edge of the graph: the way back
    // from the vertex passes by the tile. The tile then has no goal that way.
    if (placed.edge == kOnVertex) return passed;
    if (!TRAFFIC_CHECK(moves < kMaxGoalMoves, "way back to the tile too long", "P3rdgrph")) return passed;
  }
  // The step's own highway and slope replace those SetGoalSlope read from the terrain.
  if (const RoadStep* step = CurrentStep(placed)) {
    placed.highway = static_cast<uint32_t>(StepHighway(*step));
    placed.slope = static_cast<uint32_t>(StepSlope(*step));
  }
  goal = placed;
  return passed;
}

void RoadGraph::GoalsForTile(GridLoc tile, GridLoc reference, RoadGoal& goal1, RoadGoal& goal2, RoadGoal& result) const {
  goal1 = goal2 = result = RoadGoal{};
  if (IsVertexTile(tile.x, tile.y)) {
    if (RoadGraphVertex* vertex = VertexAt(tile.x, tile.y)) goal1 = result = StandingGoal(*vertex);
    return;
  }
  for (int d = 0; d < 4; ++d) {
    int nx = 0, ny = 0;
    if (!UsableDirection(tile.x, tile.y, d, nx, ny)) continue;
    RoadGoal goal;
    bool passed = GoalAlongRoad(goal, nx, ny, d, tile, reference);
    if (!goal.pRGV) continue;
    (goal1.pRGV ? goal2 : goal1) = goal;
    if (passed) result = goal;
  }
}

void RoadGraph::ReverseGoal(RoadGoal& goal) const {
  if (!goal.pRGV) return;
  if (goal.gridLoc.x == goal.pRGV->x && goal.gridLoc.y == goal.pRGV->y) {
    // A heading or edge still at -2 stays as it is.
    if (goal.heading >= 0) goal.heading = ReverseDirection(goal.heading);
    if (goal.edge >= 0) goal.edge = ReverseDirection(goal.edge);
    return;
  }
  if (goal.heading < 0 || goal.heading > 3 || goal.edge < 0 || goal.edge > 3) return;
  const GridLoc start = goal.gridLoc;
  RoadGoal driven = goal;
  if (!DriveToVertexOrBack(*this, driven)) return;
  // A goal back from a dead end already faces the other way on its start tile.
  if (driven.edge != kOnVertex) {
    goal = driven;
    return;
  }
  // Having reached a vertex, the goal turns round there and drives back to the start. If it meets
  // a vertex first, the goal is left unchanged.
  driven.heading = driven.edge = ReverseDirection(driven.heading);
  for (int moves = 0; !SameTile(driven.gridLoc, start); ++moves) {
    MoveAlongHeading(driven);
    CheckGoal(driven);
    if (driven.edge == kOnVertex) return;  // the way back passes by (see GoalAlongRoad)
    if (!TRAFFIC_CHECK(moves < kMaxGoalMoves, "way back to the start too long", "P3rdgrph")) return;
  }
  goal = driven;
}
