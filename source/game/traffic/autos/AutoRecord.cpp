// An auto's "AUTO" record: written field by field, checked against the current city before
// anything is taken from it, and taken back whole, so a save of a load gives the same bytes.
#include <cstdlib>

#include "game/city/CellMap.h"
#include "game/city/CityArrays.h"
#include "game/traffic/autos/Auto.h"
#include "game/traffic/autos/AutoRecordLayout.h"
#include "game/traffic/roads/RoadGraph.h"

using namespace auto_record;

namespace {

// Any flag bit outside this set fails the check.
constexpr uint32_t kKnownFlags = AUTO_INITIALIZED | AUTO_PLACED | kAutoArrived | kAutoKerbModes | kAutoInJunction |
                                 kAutoBurning | kAutoJammed | kAutoRightOfWay | kAutoHighway | kAutoMissionCar |
                                 kAutoStoppedByPolice | kAutoCannotPullOver | kAutoFormedJam;
// Lengths, heights and distances: far beyond any the city holds.
constexpr int32_t kLengthBound = 1 << 30;
// Upper bound for each of the three speeds a record holds.
constexpr Fixedpoint kTopSpeed = 1000 * kFixedOne;
constexpr Fixedpoint kWidestSideOffset = 64 * kFixedOne;
// A unit vector's or a rotation's entries.
constexpr Fixedpoint kUnitBound = 2 * kFixedOne;
// A placed auto stands within this of its cell tile's centre (a highway walk reaches into
// the next 2 x 2 piece).
constexpr Fixedpoint kNearItsTile = 256 * kFixedOne;
// The hail count peaks at 11: it rises by 2 only below 10, so the highest reachable value is 9 +
// 2.
constexpr int32_t kMaxHailCount = 11;
// The smoke handle must lie in 0 to 7.
constexpr int32_t kTrailPhases = 8;

bool Within(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }
bool InCity(GridLoc tile) { return tile.x < kCitySize && tile.y < kCitySize; }

// The type word of an auto's object: burning while the auto burns.
uint16_t DyobjTypeFor(uint32_t autoFlags) {
  // The burning bit follows the auto's burning flag, so the saved object's type is checked against
  // what the saved flags imply.
  return static_cast<uint16_t>(kDyobjAuto | kDyobjDrawn | ((autoFlags & kAutoBurning) ? kDyobjBurning : 0));
}

// Zero, or exactly one of the bits 1, 2, 4 and 8.
bool IsTravelBit(int32_t bit) { return bit == 0 || bit == 1 || bit == 2 || bit == 4 || bit == 8; }

// The tile whose cell a record's auto stands in.
GridLoc CellTileOf(const AutoRecord& record) {
  // A highway auto's cell follows its highway tile; any other auto's cell follows its goal tile.
  return (Get32(record, kFlags) & kAutoHighway) ? GetTile(record, kHighwayTile) : GetTile(record, kGoalGridLoc);
}

// The first damaged field of a placed auto's goal, or null.
const char* CheckPlacedGoal(const AutoRecord& record) {
  const bool highway = (static_cast<uint32_t>(Get32(record, kFlags)) & kAutoHighway) != 0;
  // Checks the saved goal against the road graph, together with the saved vertex tile.
  return CheckGoalOnGraph(GetGoal(record, kGoal), GetTile(record, kVertexTile), highway, false);
}

// The first damaged field of where a placed record's auto stands, or null.
const char* CheckPlacement(const AutoRecord& record) {
  if (const char* field = CheckPlacedGoal(record)) return field;
  // The segment length word must be non-negative and within the length bound.
  if (!Within(Get32(record, kGoalDrivingWord), 0, kLengthBound)) return "segment length";
  const GridLoc tile = CellTileOf(record);
  const GridLoc saved = GetTile(record, kCurrentTile);
  // The saved current tile must equal the tile worked out from the goal or highway tile, and that
  // tile must have a cell.
  if (saved.x != tile.x || saved.y != tile.y || !CellOfTile(tile.x, tile.y)) return "current tile";
  const Vec3 position = GetVec(record, kPosition);
  // Widened to 64 bits so the difference of two 32-bit values cannot overflow. Each of x and z
  // must lie within 256 whole units of the tile centre.
  if (std::abs(static_cast<int64_t>(position.x) - TileCentreX(tile.x)) > kNearItsTile ||
      std::abs(static_cast<int64_t>(position.z) - TileCentreZ(tile.y)) > kNearItsTile ||
      !Within(position.y, -kLengthBound, kLengthBound))
    return "position";
  return nullptr;
}

const char* CheckUnplaced(const AutoRecord& record) {
  // An unplaced auto cannot be burning or jammed.
  if (static_cast<uint32_t>(Get32(record, kFlags)) & (kAutoBurning | kAutoJammed)) return "flags";
  // SaveRecord writes the vertex and current tiles only for a placed auto, so for an unplaced one
  // they are zero only if the record was zero before saving.
  if (!ZeroFrom(record, kVertexTile, kVertexTile + 2)) return "goal vertex";
  if (!ZeroFrom(record, kCurrentTile, kCurrentTile + 2)) return "current tile";
  const Vec3 position = GetVec(record, kPosition);
  for (Fixedpoint value : {position.x, position.y, position.z})
    if (!Within(value, -kLengthBound, kLengthBound)) return "position";
  return nullptr;
}

// Returns "flags" for an unknown bit, a missing initialized bit, two kerb modes at once, or a
// formed-jam bit without the jammed bit.
const char* CheckFlags(uint32_t flags) {
  if (flags & ~kKnownFlags) return "flags";
  if (!(flags & AUTO_INITIALIZED)) return "flags";
  const uint32_t modes = flags & kAutoKerbModes;
  // modes & (modes - 1) clears the lowest set bit, so it is non-zero only when two or more mode
  // bits are set. For example, 0b0110 & 0b0101 = 0b0100.
  if (modes & (modes - 1)) return "flags";  // one kerb mode at a time
  if ((flags & kAutoFormedJam) && !(flags & kAutoJammed)) return "flags";
  return nullptr;
}

// The ranges the driving code indexes its tables with, and the highway walk's tiles.
const char* CheckLanes(const AutoRecord& record) {
  // Slope 0 to 2, lane 0 to 3 and step 0 to 10 keep the lane-table indexes the driving code uses
  // in range; step 10 is the straight crossing.
  if (!InCity(GetTile(record, kGoalGridLoc))) return "goal tile";
  if (!Within(Get32(record, kGoalSlope), 0, 2)) return "goal slope";
  if (!Within(Get32(record, kLane), 0, 3)) return "lane";
  if (!Within(Get32(record, kStep), 0, 10)) return "step";
  if (!Within(Get32(record, kTravelDirection), 0, 3)) return "direction of travel";
  if (!IsTravelBit(Get32(record, kTravelBit))) return "travel bit";
  // The highway walk's tiles are checked only for an auto on the highway.
  if (static_cast<uint32_t>(Get32(record, kFlags)) & kAutoHighway) {
    if (!InCity(GetTile(record, kHighwayTile))) return "highway tile";
    if (!InCity(GetTile(record, kNextTile))) return "next tile";
  }
  return nullptr;
}

const char* CheckMotion(const AutoRecord& record) {
  for (size_t at : {kSlowSpeed, kFastSpeed, kSpeed})
    if (!Within(Get32(record, at), 0, kTopSpeed)) return "speed";
  // The side offset may lie on either side of zero, within 64 units.
  if (!Within(Get32(record, kSideOffset), -kWidestSideOffset, kWidestSideOffset)) return "side offset";
  for (size_t at : {kDistance, kEdgeHeight})
    if (!Within(Get32(record, at), -kLengthBound, kLengthBound)) return "distance";
  // The direction's three 4-byte components.
  for (size_t at = kDirection; at < kDirection + 12; at += 4)
    if (!Within(Get32(record, at), -kUnitBound, kUnitBound)) return "direction";
  // Every 4-byte entry from the matrix up to the goal.
  for (size_t at = kMatrix; at < kGoal; at += 4)
    if (!Within(Get32(record, at), -kUnitBound, kUnitBound)) return "matrix";
  return nullptr;
}

const char* CheckCounters(const AutoRecord& record) {
  for (size_t at : {kWaitTime, kPlaceDelay, kTimer, kCountdown, kExitTime, kIncidentTimer, kSmokeTimer})
    if (!Within(Get32(record, at), -kTimerBound, kTimerBound)) return "timer";
  // The pending target may only be 0 or 1.
  if (!Within(Get32(record, kPendingTarget), 0, 1)) return "pending target";
  if (!Within(Get32(record, kSmokeHandle), 0, kTrailPhases - 1)) return "smoke handle";
  if (!Within(Get32(record, kHailCount), 0, kMaxHailCount)) return "hail count";
  // Four bytes that SaveRecord never writes must stay zero.
  if (!ZeroFrom(record, kUnwritten, kUnwritten + 4)) return "bytes 232-235";
  return nullptr;
}

}  // namespace

// Writes each field at its layout offset; any bytes it does not write keep what the record already
// held.
void Auto::SaveRecord(AutoRecord& record) const {
  Put32(record, kFlags, static_cast<int32_t>(flags));
  PutDyobj(record, kDyobj, dyObj, DyobjTypeFor(flags));
  PutGoal(record, kGoal, goal);
  if (IsPlaced()) {
    PutTile(record, kVertexTile, VertexTileOf(goal));
    // Written so a later check can compare it with the tile worked out from the goal or highway
    // tile.
    PutTile(record, kCurrentTile, CellTile());
  }
  Put32(record, kSideOffset, sideOffset);
  Put32(record, kWaitTime, waitTime);
  PutVec(record, kDirection, direction);
  Put32(record, kSpare, spare);
  Put32(record, kSlowSpeed, slowSpeed);
  Put32(record, kFastSpeed, fastSpeed);
  Put32(record, kPlaceDelay, placeDelay);
  Put32(record, kTimer, timer);
  Put32(record, kEdgeHeight, edgeHeight);
  Put32(record, kCountdown, countdown);
  Put32(record, kTravelBit, travelBit);
  PutTile(record, kHighwayTile, highwayTile);
  PutTile(record, kNextTile, nextTile);
  for (size_t i = 0; i < 4; ++i) PutTile(record, kNeighbourTiles + 2 * i, neighbourTiles[i]);
  Put32(record, kSpeed, speed);
  Put32(record, kTravelDirection, travelDirection);
  Put32(record, kLane, lane);
  Put32(record, kDistance, distance);
  Put32(record, kStep, step);
  Put32(record, kPendingTarget, pendingTarget);
  Put32(record, kPendingValue, pendingValue);
  Put32(record, kExitTime, exitTime);
  Put32(record, kIncidentTimer, incidentTimer);
  Put32(record, kSmokeTimer, smokeTimer);
  Put32(record, kSmokeHandle, static_cast<int32_t>(smokeHandle));
  Put32(record, kMissionId, missionId);
  Put32(record, kHailCount, hailCount);
}

// The checks run in this order because later ones read the flags: the object type, the highway
// tiles and the placed or unplaced branch all depend on them. Returns the first damaged field's
// name, or null if none.
const char* Auto::CheckAutoPart(const AutoRecord& record) const {
  const uint32_t savedFlags = static_cast<uint32_t>(Get32(record, kFlags));
  if (const char* field = CheckFlags(savedFlags)) return field;
  if (!DyobjMatches(record, kDyobj, dyObj, DyobjTypeFor(savedFlags))) return "object";
  // LoadRecord rebuilds the goal's vertex pointer from the vertex tile, so the saved pointer bytes
  // must be zero.
  if (!ZeroFrom(record, kGoal, kGoalStepIndex)) return "goal pointer";
  if (const char* field = CheckLanes(record)) return field;
  if (const char* field = CheckMotion(record)) return field;
  if (const char* field = CheckCounters(record)) return field;
  return (savedFlags & AUTO_PLACED) ? CheckPlacement(record) : CheckUnplaced(record);
}

const char* Auto::CheckRecord(const AutoRecord& record) const {
  if (const char* field = CheckAutoPart(record)) return field;
  // Past the auto's part, every byte from kDerived on must be zero.
  return ZeroFrom(record, kDerived) ? nullptr : "bytes 270-835";
}

void Auto::LoadRecord(const AutoRecord& record) {
  // Unlinks first, while the flags and tiles that CellTile reads are still the old ones; once they
  // are overwritten the auto could not find the cell it is linked in.
  if (IsPlaced()) UnlinkFromCell(CellTile());
  flags = static_cast<uint32_t>(Get32(record, kFlags));
  dyObj.flags = DyobjTypeFor(flags);
  GetDyobjPlace(record, kDyobj, dyObj);
  goal = GetGoal(record, kGoal);
  const GridLoc vertex = GetTile(record, kVertexTile);
  // An unplaced auto gets a null vertex.
  goal.pRGV = IsPlaced() ? VertexOfTile(vertex) : nullptr;
  sideOffset = Get32(record, kSideOffset);
  waitTime = Get32(record, kWaitTime);
  direction = GetVec(record, kDirection);
  spare = Get32(record, kSpare);
  slowSpeed = Get32(record, kSlowSpeed);
  fastSpeed = Get32(record, kFastSpeed);
  placeDelay = Get32(record, kPlaceDelay);
  timer = Get32(record, kTimer);
  edgeHeight = Get32(record, kEdgeHeight);
  countdown = Get32(record, kCountdown);
  travelBit = Get32(record, kTravelBit);
  highwayTile = GetTile(record, kHighwayTile);
  nextTile = GetTile(record, kNextTile);
  for (size_t i = 0; i < 4; ++i) neighbourTiles[i] = GetTile(record, kNeighbourTiles + 2 * i);
  speed = Get32(record, kSpeed);
  travelDirection = Get32(record, kTravelDirection);
  lane = Get32(record, kLane);
  distance = Get32(record, kDistance);
  step = Get32(record, kStep);
  pendingTarget = Get32(record, kPendingTarget);
  pendingValue = Get32(record, kPendingValue);
  exitTime = Get32(record, kExitTime);
  incidentTimer = Get32(record, kIncidentTimer);
  smokeTimer = Get32(record, kSmokeTimer);
  smokeHandle = static_cast<uint32_t>(Get32(record, kSmokeHandle));
  missionId = Get32(record, kMissionId);
  hailCount = Get32(record, kHailCount);
  // Cleared so that an unplaced auto keeps no cell.
  cell = nullptr;
  if (!IsPlaced()) return;
  // Linked as it was saved: its edge height is the saved one.
  const GridLoc tile = CellTile();
  cell = CellOfTile(tile.x, tile.y);
  // With no cell the auto stays unlinked, but its body is still placed.
  if (cell) ::LinkToCell(cell, dyObj);
  PlaceBody();
}
