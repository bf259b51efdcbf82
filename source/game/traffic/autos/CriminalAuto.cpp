/*
 * A getaway car built on Auto with a fixed model and its own state, kind and two timers. These are
 * saved right after the Auto part of the record, and the rest must be zero. Free functions fill
 * the criminal kind table, start an unplaced car near a tile for a mission and reporting where it
 * is, and end every car of a mission by marking it done.
 */
#include "game/traffic/autos/CriminalAuto.h"

#include <memory>

#include "Drovane/base/GameRandom.h"
#include "Drovane/debug/DebugLog.h"
#include "game/missions/MissionServices.h"
#include "game/traffic/autos/AutoRecordLayout.h"
#include "game/traffic/autos/AutoTable.h"

using namespace auto_record;

namespace {

constexpr Fixedpoint kStateTimerBase = 100 * kFixedOne;
// The product is formed in 64 bits because kStateTimerRange is int64_t. If GameRand stays below
// kRandomSpan, the timer lies from 100 up to just under 700 units.
constexpr int64_t kStateTimerRange = 600 * kFixedOne;
constexpr int64_t kRandomSpan = 32768;
constexpr Fixedpoint kFleeSpeedFactor = 2 * kFixedOne;
constexpr int32_t kCriminalCars = 5;

// The criminal car's fields behind the Auto part of its record.
constexpr size_t kState = kDerived;
// Four 4-byte fields, so kCriminalEnd is kDerived + 16, byte 286, the first byte CheckRecord
// requires to be zero.
constexpr size_t kKind = kDerived + 4;
constexpr size_t kStateTimer = kDerived + 8;
constexpr size_t kFleeTimer = kDerived + 12;
constexpr size_t kCriminalEnd = kDerived + 16;

bool Within(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// The first free place of the criminal kind table, or null when it is full.
Auto** FreeKindEntry() {
  for (Auto*& entry : gKindTables[kKindCriminalCar]) {
    if (!entry) return &entry;
  }
  return nullptr;
}

}  // namespace

CriminalAuto::CriminalAuto() { model = kModelCriminalCar; }

// Resets the hail count, flee timer and pending target so that nothing from a previous mission
// carries over.
void CriminalAuto::Start(int32_t mission, int32_t buildingKind) {
  missionId = mission;
  state = kDrivingOff;
  kind = buildingKind;
  hailCount = 0;
  fleeTimer = 0;
  pendingTarget = 0;
  NewStateTimer();
}

void CriminalAuto::NewStateTimer() {
  stateTimer = kStateTimerBase + static_cast<Fixedpoint>(GameRand() * kStateTimerRange / kRandomSpan);
}

void CriminalAuto::ReportPlace() const {
  const GridLoc tile = CellTile();
  ReportEvent({WorldEventKind::kDestination, missionId, tile.x, tile.y, 0, 0});
}

void CriminalAuto::ComputeTargetSpeed() {
  Auto::ComputeTargetSpeed();
  // A fleeing car runs at twice the speed Auto computes, since the factor is 2 * kFixedOne.
  if (state == kFleeing) speed = FixMul(speed, kFleeSpeedFactor);
}

// Passes the cause to Auto in only two cases: a police car after at least one hail, or while
// looking for its target and not already pulling over or stopped. Once the driver is out or the
// car is done, nothing changes its mode.
void CriminalAuto::UpdateMode(int32_t cause) {
  if (state == kDriverOut || state == kDone) return;
  const bool caught = cause == kModelPoliceCar && hailCount != 0;
  const bool stopsAtTarget = state == kLookingForTarget && !(flags & (kAutoPullingOver | kAutoStopped));
  if (caught || stopsAtTarget) Auto::UpdateMode(cause);
}

void CriminalAuto::PickRandomGoal() {
  // Placed by its mission only; the clock restarts so it never runs over while it waits.
  timer = 0;
}

// The fields are written in the order CheckRecord tests them and LoadRecord reads them back.
void CriminalAuto::SaveRecord(AutoRecord& record) const {
  Auto::SaveRecord(record);
  Put32(record, kState, state);
  Put32(record, kKind, kind);
  Put32(record, kStateTimer, stateTimer);
  Put32(record, kFleeTimer, fleeTimer);
}

// The Auto part is checked first; the timers must stay within plus or minus kTimerBound.
const char* CriminalAuto::CheckRecord(const AutoRecord& record) const {
  if (const char* field = CheckAutoPart(record)) return field;
  if (!Within(Get32(record, kState), kDrivingOff, kDone)) return "criminal state";
  if (!Within(Get32(record, kKind), 0, kKinds - 1)) return "criminal kind";
  if (!Within(Get32(record, kStateTimer), -kTimerBound, kTimerBound)) return "criminal state timer";
  if (!Within(Get32(record, kFleeTimer), -kTimerBound, kTimerBound)) return "criminal flee timer";
  return ZeroFrom(record, kCriminalEnd) ? nullptr : "bytes 286-835";
}

void CriminalAuto::LoadRecord(const AutoRecord& record) {
  Auto::LoadRecord(record);
  state = Get32(record, kState);
  kind = Get32(record, kKind);
  stateTimer = Get32(record, kStateTimer);
  fleeTimer = Get32(record, kFleeTimer);
  // A driver out on foot is not in a saved game (no person is): the car takes it as back
  // aboard and drives on with its mission, which stays one the player can win.
  if (state == kDriverOut && pendingTarget == 0) {
    DebugPrintf("The getaway car %d was saved with its driver out; it drives on with the driver aboard.\n",
                dyObj.ownerIndex);
    pendingTarget = 1;
    pendingValue = 1;
  }
}

// Returns 0 when the table is full, the slot is out of range or Init fails; in every case nothing
// is stored in the table. The entry is filled only after Init succeeds, so a failed car is deleted
// by its unique_ptr.
int32_t P3CriminalCreate(int32_t slot) {
  Auto** entry = FreeKindEntry();
  if (!entry || slot < 0 || slot >= kAutoSlots) return 0;
  auto car = std::make_unique<CriminalAuto>();
  if (!car->Init(slot)) return 0;
  *entry = car.release();
  return 1;
}

int32_t P3CreateCriminalCars(int32_t firstSlot) {
  int32_t made = 0;
  while (made < kCriminalCars && P3CriminalCreate(firstSlot + made)) ++made;
  return made;
}

int32_t P3StartCriminalCar(int32_t missionId, int32_t kind, int32_t tileX, int32_t tileY) {
  if (!Within(kind, 0, CriminalAuto::kKinds - 1) || !Within(tileX, 0, 255) || !Within(tileY, 0, 255)) return 0;
  // Only the first unplaced car is tried: if it cannot find a road, the call returns 0 without
  // trying the others.
  for (Auto* entry : gKindTables[kKindCriminalCar]) {
    auto* car = static_cast<CriminalAuto*>(entry);
    if (!car || car->IsPlaced()) continue;
    if (!car->SeekGoal(static_cast<uint16_t>(tileX | tileY << 8))) return 0;
    car->Start(missionId, kind);
    // Reports the tile the car actually landed on, which may differ from the requested one, in the
    // same event ReportPlace sends.
    const GridLoc tile = car->CellTile();
    ReportEvent({WorldEventKind::kDestination, missionId, tile.x, tile.y, 0, 0});
    return 1;
  }
  return 0;
}

void P3EndCriminalCar(int32_t missionId) {
  for (Auto* entry : gKindTables[kKindCriminalCar]) {
    auto* car = static_cast<CriminalAuto*>(entry);
    if (!car || !car->IsPlaced() || car->missionId != missionId) continue;
    car->state = CriminalAuto::kDone;
    // -1 clears the mission id, so a later call with the same mission no longer matches this car.
    car->missionId = -1;
  }
}
