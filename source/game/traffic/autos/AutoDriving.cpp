// One frame of an auto's driving along the lanes of the road tiles.
#include "Drovane/base/GameRandom.h"
#include "game/city/CellMap.h"
#include "game/city/CityArrays.h"
#include "game/city/CityStart.h"
#include "game/effects/PuffTable.h"
#include "game/effects/Puffs.h"
#include "game/missions/MissionTable.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "game/missions/WorldEvent.h"
#include "game/missions/MissionServices.h"
#include "game/traffic/autos/Auto.h"
#include "game/traffic/autos/AutoSounds.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/traffic/roads/LaneTables.h"
#include "game/traffic/roads/RoadDirections.h"
#include "game/traffic/roads/RoadGraph.h"
#include "game/traffic/roads/RoadTiles.h"
#include "game/traffic/TrafficAssert.h"
#include "game/world/WorldFrameTime.h"

namespace {

constexpr Fixedpoint kHornWait = 5 * kFixedOne;
constexpr Fixedpoint kPersonWait = 60 * kFixedOne;
constexpr Fixedpoint kAutoWait = 70 * kFixedOne;
constexpr Fixedpoint kJoinJamWait = 20 * kFixedOne;
constexpr Fixedpoint kDebrisWait = 30 * kFixedOne;
// Before a junction a burning car holds, a car would stand until it blew up two minutes on.
constexpr Fixedpoint kJunctionWait = 30 * kFixedOne;
// How long a service vehicle waits for a car or a person in its lane before it turns back.
constexpr Fixedpoint kServiceHeldWait = 30 * kFixedOne;
constexpr int32_t kSoundTurn = 49;
constexpr int32_t kStraightCrossing = 10;
constexpr int32_t kLastLaneStep = 9;
constexpr int32_t kRunningStates = 6;  // a mission state below it runs

// The bend's row of the lane tables.
int BendKind(uint32_t id) { return static_cast<int>(id - kRoadBends.first); }

uint32_t TileIdOf(GridLoc tile) { return gCityArrays ? CityTileId(*gCityArrays, tile.x, tile.y) : 0; }
bool OnWater(GridLoc tile) { return gCityArrays && CityWaterField(*gCityArrays, tile.x, tile.y) != 0; }

// How long a car waits for what is in its way before it gives up; 0 waits on (a closed level
// crossing, a helicopter, anything else in the road).
Fixedpoint WaitLimit(int32_t code) {
  switch (code) {
    case kPersonAhead: return kPersonWait;
    case kAutoAhead: return kAutoWait;
    case kJunctionTaken: return kJunctionWait;
    case kDebrisAhead: return kDebrisWait;
    default: return 0;
  }
}

Vec3 Behind(const Vec3& position, const Vec3& direction) {
  return {position.x - 16 * direction.x, position.y - 16 * direction.y, position.z - 16 * direction.z};
}

}  // namespace

// The tyres' smoke is the world's and their sound only heard: whether a sound still plays
// depends on the wall clock, so the smoke must not wait on it, or a replay would not play
// alike twice.
void Auto::Screech(int32_t sound) {
  if (!GetAutoSounds().IsPlaying(sound)) GetAutoSounds().Play(sound, dyObj.position);
  const Vec3 at = Behind(dyObj.position, direction);
  AddPuff(CellXOfPoint(at.x), CellYOfPoint(at.z), at, kPuffExhaust);
}

void Auto::Drive() {
  if (flags & kAutoBurning) {
    BurningStep();
    return;
  }
  if (flags & kAutoJammed) {
    JamStep();
    return;
  }
  if ((flags & kAutoMissionCar) && (flags & kAutoStoppedByPolice) && IsWayClear()) {
    ReportEvent({WorldEventKind::kSpeederCaught, -1, 0, 0, 1, 0});
    flags &= ~(kAutoMissionCar | kAutoStoppedByPolice);
    EndStop();
  }
  if (waitTime > kHornWait) Horn();
  Fixedpoint travel = (flags & kAutoStopped) ? 0 : FixMul(speed, FrameStep);
  dyobj* blocker = nullptr;
  const int32_t code = LookAhead(travel, blocker);
  if (code != kWayClear) {
    waitTime += FrameStep;
    if (!GiveUpWaiting(code, blocker)) return;
  }
  if (IsCriminalOrMissionCar() && waitTime != 0) {
    Screech(kSoundTyres);
    if (flags & kAutoMissionCar) MakeWay();
  }
  waitTime = 0;
  if (flags & kAutoHighway) {
    HighwayStep(travel);
    return;
  }
  DriveOnLanes(travel);
}

bool Auto::GiveUpWaiting(int32_t code, const dyobj* blocker) {
  if (code == kAutoAhead && blocker && waitTime > kJoinJamWait && !IsProtected()) {
    const Auto* other = blocker->ownerIndex < kAutoSlots ? gAutoTable[blocker->ownerIndex] : nullptr;
    const MissionRec* mission = other && (other->flags & kAutoJammed) ? GetMission(other->missionId) : nullptr;
    if (mission && (mission->typeBits & kMissionTrafficJam) && mission->state < kRunningStates) {
      SetJammed(other->missionId);
      return false;
    }
  }
  // A service vehicle drives into a junction whoever holds it, so two of them can meet there,
  // each in the other's lane, and neither ever gives way; a crowd standing in the road holds
  // it for as long as the crowd's mission lasts, when that is where it was sent; and a jam
  // standing beyond a level crossing shuts the crossing for as long. Held by a car, a person or
  // a crossing's queue for half a minute, it turns back and takes another way.
  const bool queueAtCrossing = code == kCrossingClosed && blocker != nullptr;
  const bool heldInLane = code == kPersonAhead || code == kAutoAhead || queueAtCrossing;
  if (heldInLane && IsEmergencyModel(model) && !(flags & kAutoHighway)) {
    if (waitTime <= kServiceHeldWait) return false;
    const RoadGoal heldOn = goal;
    TurnAround();
    TurnedBack(heldOn);
    return true;
  }
  const Fixedpoint limit = WaitLimit(code);
  if (limit == 0 || waitTime <= limit) return false;
  // A protected auto waits out debris, but a crowd standing in its lane holds a getaway car
  // for as long as the crowd's mission lasts, and a car ahead that waits on such a crowd as
  // long: off the highway it turns back from a person or a car, as it does from a held
  // junction, and starts no jam.
  const bool heldOnLanes = (code == kPersonAhead || code == kAutoAhead) && !(flags & kAutoHighway);
  const bool turnsFromIt = code == kJunctionTaken || heldOnLanes;
  if (IsProtected() && !turnsFromIt) return false;
  if (!IsProtected() && code != kJunctionTaken && GameRand() % 16 == 0) {
    const int32_t mission = StartMissionDirect(kMissionTrafficJam, *this);
    if (mission != -1) SetJammed(mission);
    return false;
  }
  if (flags & kAutoHighway) {
    Unplace();  // no way back on a highway: the car leaves the road
    return false;
  }
  TurnAround();
  return true;
}

void Auto::DriveOnLanes(Fixedpoint travel) {
  if (hailCount > 0) --hailCount;
  while (SegmentLength() > 0 && SegmentLength() <= distance + travel) {
    travel -= SegmentLength() - distance;
    distance = 0;
    AdvanceTile();
    if (!IsPlaced() || (flags & kAutoHighway)) return;
  }
  SetPositionOnLane(distance + travel);
  distance += travel;
}

Fixedpoint Auto::LaneSegmentLength() const {
  if (step >= kStraightCrossing) return gLaneTables.crossingLength;
  return gLaneTables.segmentLength[lane & 3][step][goal.slope <= 2 ? goal.slope : 1];
}

void Auto::AdvanceTile() {
  if (step < kLastLaneStep) {
    ++step;
    SetSegmentLength(LaneSegmentLength());
    return;
  }
  UnlinkFromCell(goal.gridLoc);
  const int heading = goal.heading & 3;
  goal.gridLoc.x = static_cast<uint8_t>(goal.gridLoc.x + kTileStepX[heading]);
  goal.gridLoc.y = static_cast<uint8_t>(goal.gridLoc.y + kTileStepY[heading]);
  if (!OnWater(goal.gridLoc) && !IsRoadByte(TileIdOf(goal.gridLoc) & 0xFF)) {
    TRAFFIC_CHECK(false, "auto drove onto a tile that is neither road nor water", "P3auto");
    flags &= ~AUTO_PLACED;
    PickRandomGoal();
    return;
  }
  LinkToCell(goal.gridLoc);
  step = kStraightCrossing;
  travelDirection = heading;
  gRoadGraph.CheckGoal(goal);
  if (goal.edge == kOnVertex) {
    lane = ChooseTurn(goal);
    goal.heading = goal.edge = TurnToDirection(lane, travelDirection);
    step = 0;
    SetSegmentLength(gLaneTables.segmentLength[lane][0][1]);
  } else if (goal.heading != travelDirection) {
    step = 0;
    lane = TurnNeeded(travelDirection, goal.heading & 3);
    SetSegmentLength(LaneSegmentLength());
  } else {
    lane = 0;
    SetSegmentLength(gLaneTables.crossingLength);
  }
  if (lane != 0 && IsCriminalOrMissionCar()) Screech(kSoundTurn);
  const uint32_t id = TileIdOf(goal.gridLoc);
  if (kRoadBends.Holds(id)) {
    step = kStraightCrossing;
    lane = 0;
    const int kind = BendKind(id);
    SetSegmentLength(gLaneTables.bendChords[kind][BendVariant(kind, travelDirection)].length);
  }
  ComputeTargetSpeed();
}

void Auto::SetPositionOnLane(Fixedpoint along) {
  const GridLoc tile = goal.gridLoc;
  Vec3 position{TileCentreX(tile.x), edgeHeight, TileCentreZ(tile.y)};
  const int slope = goal.slope <= 2 ? static_cast<int>(goal.slope) : 1;
  const LaneTables& t = gLaneTables;
  const uint32_t id = TileIdOf(tile);
  const Matrix* matrix = nullptr;
  if (step >= kStraightCrossing && kRoadBends.Holds(id)) {
    const int kind = BendKind(id), variant = BendVariant(kind, travelDirection);
    position.x += t.bendChords[kind][variant].startX;
    position.z += t.bendChords[kind][variant].startZ;
    direction = t.bendDirection[variant];
    matrix = &t.bendMatrix[variant];
  } else if (step >= kStraightCrossing) {
    const int heading = goal.heading & 3;
    position.x += t.crossingStart[heading].x;
    position.z += t.crossingStart[heading].z;
    direction = t.crossingDirection[heading][slope];
    matrix = &t.crossingMatrix[heading][slope];
  } else {
    const LanePoint& point = t.points[lane & 3][travelDirection & 3][step];
    position.x += point.x;
    position.z += point.z;
    direction = t.segmentDirection[lane & 3][travelDirection & 3][step][slope];
    matrix = &t.segmentMatrix[lane & 3][travelDirection & 3][step][slope];
  }
  const Fixedpoint previous = distance;
  dyObj.position = WrapPointToWorld({position.x + FixMul(direction.x, along), position.y + FixMul(direction.y, along),
                                     position.z + FixMul(direction.z, along)});
  if (flags & kAutoKerbModes) KerbMove((along - previous) / 2);
  dyObj.orientation = *matrix;
}

void Auto::TurnAround() {
  if (step < kStraightCrossing) {
    if (lane == 3) return;
    // The same figure driven the other way: a right turn back is a left turn from the far
    // side, and the other way round. It leaves the tile by the side it came in from.
    const int cameFrom = ReverseDirection(travelDirection);
    const bool turningOnVertex = (lane == 1 || lane == 2) && goal.pRGV && goal.gridLoc.x == goal.pRGV->x &&
                                 goal.gridLoc.y == goal.pRGV->y;
    if (lane == 1) {
      lane = 2;
      travelDirection = (travelDirection + 3) & 3;
    } else if (lane == 2) {
      lane = 1;
      travelDirection = (travelDirection + 1) & 3;
    } else {
      travelDirection = ReverseDirection(travelDirection);
    }
    step = kLastLaneStep - step;
    gRoadGraph.ReverseGoal(goal);
    // On its vertex, reversing the goal turns its way out of the junction back, which is a
    // way in for a turn: the figure driven back leaves by the side it came in from.
    if (turningOnVertex) goal.heading = goal.edge = cameFrom;
    SetSegmentLength(LaneSegmentLength());
  } else {
    travelDirection = ReverseDirection(goal.heading & 3);
    gRoadGraph.ReverseGoal(goal);
    const uint32_t id = TileIdOf(goal.gridLoc);
    if (kRoadBends.Holds(id)) {
      const int kind = BendKind(id);
      SetSegmentLength(gLaneTables.bendChords[kind][BendVariant(kind, travelDirection)].length);
    } else {
      SetSegmentLength(gLaneTables.crossingLength);
    }
  }
  distance = SegmentLength() - distance;
  if (distance < 0) distance = 0;
}
