// Placing an auto on the road: the first free road tile or highway ramp around a cell.
#include "Drovane/base/GameRandom.h"
#include "game/city/CellMap.h"
#include "game/city/CityArrays.h"
#include "game/city/CityStart.h"
#include "game/traffic/TrafficAssert.h"
#include "game/traffic/autos/Auto.h"
#include "game/traffic/roads/LaneTables.h"
#include "game/traffic/roads/P3Road.h"
#include "game/traffic/roads/RoadDirections.h"
#include "game/traffic/roads/RoadGraph.h"
#include "game/traffic/roads/RoadTiles.h"
#include "game/traffic/roads/SpiralSearch.h"
#include "game/world/DrawnMotion.h"

namespace {

// Passed to the spiral search as the number of rings examined around the start tile.
constexpr int kSeekRadius = 9;

// Without city arrays every tile reads as id 0.
uint32_t TileIdAt(int x, int y) { return gCityArrays ? CityTileId(*gCityArrays, x, y) : 0; }

// Straights and junctions: the pieces an auto can start on.
bool IsStartPiece(uint32_t id) { return kStraightRoads.Holds(id) || IsJunctionId(id); }

// Walks the cell's object list through nextFirst, skipping the auto itself; only objects flagged
// kDyobjAuto count, and a null cell holds nothing.
bool HoldsAuto(const cell_info* cell, const dyobj& self) {
  for (const DrawObject* object = cell ? cell->firstObjects : nullptr; object; object = object->nextFirst) {
    if (object != &self && (object->flags & kDyobjAuto)) return true;
  }
  return false;
}

// Any object other than the auto itself counts, so a ramp cell must be completely empty.
bool HoldsAnything(const cell_info* cell, const dyobj& self) {
  for (const DrawObject* object = cell ? cell->firstObjects : nullptr; object; object = object->nextFirst) {
    if (object != &self) return true;
  }
  return false;
}

}  // namespace

// Returns 1 as soon as one placement succeeds. It returns 0 when there are no city arrays or when
// no tile within the radius takes the auto. A ramp tile is tried before a road start on the same
// tile.
int32_t Auto::SeekGoal(uint16_t start) {
  if (!gCityArrays) return 0;
  // Service vehicles, the criminal car and mission cars never join a highway from here.
  const bool mayTakeRamp = !IsServiceModel(model) && model != kModelCriminalCar && !(flags & kAutoMissionCar);
  uint16_t tile = start;
  SpiralSearch spiral;
  spiral.Start(kSeekRadius);
  do {
    // In a do-while loop, continue jumps to the condition, so spiral.Next still advances past
    // tiles outside the city.
    if (!SpiralSearch::InCity(tile)) continue;
    const GridLoc at{static_cast<uint8_t>(TileX(tile)), static_cast<uint8_t>(TileY(tile))};
    const uint32_t id = TileIdAt(at.x, at.y);
    const cell_info* cellThere = CellOfTile(at.x, at.y);
    if (kHighwayRamps.Holds(id) && mayTakeRamp && !HoldsAnything(cellThere, dyObj) && PlaceOnHighway(at)) return 1;
    // Autos placed in one frame spread over the tiles instead of piling up on one lane.
    if (IsStartPiece(id) && !HoldsAuto(cellThere, dyObj) && PlaceOnRoad(at)) return 1;
  } while (spiral.Next(tile));
  return 0;
}

// Tries the four directions in turn from a random start and takes the first one in which this
// tile's road connects to its neighbour. It then resets the auto's lane state and links the auto
// into the tile's cell.
bool Auto::PlaceOnRoad(GridLoc tile) {
  RoadGoal first, second, passed;
  gRoadGraph.GoalsForTile(tile, tile, first, second, passed);
  if (!first.pRGV) return false;
  TRAFFIC_CHECK(tile.x == first.gridLoc.x && tile.y == first.gridLoc.y,
                "scanLoc.x == goal.gridLoc.x && scanLoc.y == goal.gridLoc.y", "P3auto");
  const bool onVertex = first.edge == kOnVertex;
  const uint32_t id = TileIdAt(tile.x, tile.y);
  const int s = GameRand() % 4;
  const RoadGoal* chosen = nullptr;
  int d = 0;
  for (int i = 1; i <= 4 && !chosen; ++i) {
    // With s = 2 the order is 3, 0, 1, 2, so every direction is tried exactly once.
    d = (s + i) & 3;
    const uint32_t bit = DirectionBit(d);
    if (!P3RoadConnects(id, TileIdAt(tile.x + kTileStepX[d], tile.y + kTileStepY[d]), bit, bit)) continue;
    // Off a junction the goals of the tile's two ways are the headings to choose from.
    if (onVertex) chosen = &first;
    else if (first.heading == d) chosen = &first;
    else if (second.pRGV && second.heading == d) chosen = &second;
  }
  // If no direction connects, the auto is left exactly as it was.
  if (!TRAFFIC_CHECK(chosen, "i<4", "P3auto")) return false;
  // Leaves the old cell before the goal and flags change and before LinkToCell puts it into the
  // new one.
  if (IsPlaced()) UnlinkFromCell(CellTile());
  goal = *chosen;
  goal.heading = d;
  if (onVertex) goal.edge = d;
  TRAFFIC_CHECK(goal.slope <= 2, "goal.slope >= 0 && goal.slope <= 2", "P3auto");
  // Clears the kerb, highway, junction and right-of-way modes and sets the placed flag; all other
  // flags are kept.
  flags = (flags & ~(kAutoKerbModes | kAutoHighway | kAutoInJunction | kAutoRightOfWay)) | AUTO_PLACED;
  sideOffset = 0;
  waitTime = 0;
  lane = 0;
  step = 0;
  distance = 0;
  travelDirection = d;
  SetSegmentLength(LaneSegmentLength());
  LinkToCell(tile);
  MarkPlaced(dyObj);
  SetPositionOnLane(0);
  ComputeTargetSpeed();
  return true;
}
