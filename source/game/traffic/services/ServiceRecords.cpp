// The fire truck's and the police car's own fields in their "AUTO" records.
#include "game/traffic/autos/AutoRecordLayout.h"
#include "game/traffic/services/FireTruck.h"
#include "game/traffic/services/PoliceCar.h"

using namespace auto_record;

namespace {

// The fire truck's fields lie in bytes 676 to 699. The police car's start at 700, in the same
// bytes the fire truck's end at. Each police goal takes 44 bytes (700, 744, 788), and the flag
// follows at 832.
constexpr size_t kFirstWord = 676;
constexpr size_t kFireDistance = 680;
constexpr size_t kAim = 684;
constexpr size_t kLastWord = 696;
constexpr size_t kFireTruckEnd = 700;
constexpr size_t kPursuitGoal = 700;
constexpr size_t kDestGoal1 = 744;
constexpr size_t kDestGoal2 = 788;
// Offset within a police goal of its vertex's 2-byte tile, which stands in for the vertex pointer.
constexpr size_t kGoalImage = 42;
constexpr size_t kPursuitFlag = 832;
constexpr size_t kPoliceEnd = 836;
// Each aim component must lie within -2.0 to 2.0 in 16.16.
constexpr Fixedpoint kUnitBound = 2 * kFixedOne;

bool Within(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

bool IsPlacedRecord(const AutoRecord& record) { return (static_cast<uint32_t>(Get32(record, kFlags)) & AUTO_PLACED) != 0; }

void PutPoliceGoal(AutoRecord& record, size_t at, const RoadGoal& goal, bool placed) {
  PutGoal(record, at, goal);
  // Only a placed car has a vertex tile written; the check requires those two bytes to be zero for
  // an unplaced one.
  if (placed) PutTile(record, at + kGoalImage, VertexTileOf(goal));
}

RoadGoal GetPoliceGoal(const AutoRecord& record, size_t at) {
  RoadGoal goal = GetGoal(record, at);
  // The pointer is rebuilt from the stored tile; an unplaced car's goal gets no vertex.
  goal.pRGV = IsPlacedRecord(record) ? VertexOfTile(GetTile(record, at + kGoalImage)) : nullptr;
  return goal;
}

const char* CheckPoliceGoal(const AutoRecord& record, size_t at) {
  // The goal's first four bytes, its pointer slot, must be zero.
  if (!ZeroFrom(record, at, at + 4)) return "police goal pointer";
  if (!IsPlacedRecord(record)) return ZeroFrom(record, at + kGoalImage, at + kGoalImage + 2) ? nullptr : "police goal vertex";
  // A placed car's goal must agree with the road graph at its stored vertex tile.
  return CheckGoalOnGraph(GetGoal(record, at), GetTile(record, at + kGoalImage), true, true);
}

}  // namespace

size_t FireTruck::KindEnd() const { return kFireTruckEnd; }

void FireTruck::SaveKind(AutoRecord& record) const {
  Put32(record, kFirstWord, firstWord);
  Put32(record, kFireDistance, targetDistance);
  PutVec(record, kAim, aim);
  Put32(record, kLastWord, lastWord);
}

const char* FireTruck::CheckKind(const AutoRecord& record) const {
  if (Get32(record, kFireDistance) < 0) return "fire distance";
  // Three 4-byte components at 684, 688 and 692.
  for (size_t at = kAim; at < kAim + 12; at += 4)
    if (!Within(Get32(record, at), -kUnitBound, kUnitBound)) return "aim";
  return nullptr;
}

void FireTruck::LoadKind(const AutoRecord& record) {
  firstWord = Get32(record, kFirstWord);
  targetDistance = Get32(record, kFireDistance);
  aim = GetVec(record, kAim);
  lastWord = Get32(record, kLastWord);
  // The targets were not kept: at the scene the truck looks for its fire again.
  targetFire = nullptr;
  currentDyObjFire = nullptr;
}

size_t PoliceCar::KindEnd() const { return kPoliceEnd; }

void PoliceCar::SaveKind(AutoRecord& record) const {
  PutPoliceGoal(record, kPursuitGoal, pursuitGoal, IsPlaced());
  PutPoliceGoal(record, kDestGoal1, destGoal1, IsPlaced());
  PutPoliceGoal(record, kDestGoal2, destGoal2, IsPlaced());
  Put32(record, kPursuitFlag, pursuitFlag);
}

const char* PoliceCar::CheckKind(const AutoRecord& record) const {
  // The fire truck's bytes: no field of the police car.
  if (!ZeroFrom(record, kFirstWord, kPursuitGoal)) return "bytes 676-699";
  for (size_t at : {kPursuitGoal, kDestGoal1, kDestGoal2}) {
    if (const char* field = CheckPoliceGoal(record, at)) return field;
  }
  // The pursuit flag may be only 0 or 1.
  return Within(Get32(record, kPursuitFlag), 0, 1) ? nullptr : "pursuit flag";
}

void PoliceCar::LoadKind(const AutoRecord& record) {
  pursuitGoal = GetPoliceGoal(record, kPursuitGoal);
  destGoal1 = GetPoliceGoal(record, kDestGoal1);
  destGoal2 = GetPoliceGoal(record, kDestGoal2);
  pursuitFlag = Get32(record, kPursuitFlag);
  // The suspect is not kept in the record: it is searched for again around the car's goal tile.
  // The copy is passed because FindSuspect overwrites the tile with the suspect's own.
  GridLoc tile = goal.gridLoc;
  suspect = IsPlaced() ? FindSuspect(tile) : nullptr;
}
