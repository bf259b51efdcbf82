/*
 * Turns each reported world event into an award, then into a change to the mission it names.
 * AwardEvent finds the mission by id and pays the amount times the kind's per-unit money and
 * points. It also plays sounds and logs lines. MissionReportEvent then hands the event to
 * ApplyToMission. That step sets places, raises type bits, adds to counters or changes the state.
 * State changes go through SetState, so the table's active and delayed counts follow the state. A
 * delayed jam or crash that becomes running places its crowd through the type's hook.
 */
#include "game/missions/MissionEvents.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "Drovane/debug/DebugLog.h"
#include "game/missions/MissionLedger.h"
#include "game/missions/MissionSounds.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "pel3d/math/Wrap32.h"

namespace {

constexpr int32_t kSoundPaid = 36;
constexpr int32_t kSoundShotDown = 39;
constexpr int32_t kGridCells = 256;
constexpr size_t kLineBytes = 128;
constexpr int32_t kJamFormed = 2;  // jammed cars beyond this make a delayed jam active

// Per-unit awards indexed by event kind number; any kind not set keeps a null name and zero money
// and points.
struct AwardTable {
  EventAward rows[kWorldEventKinds];
  constexpr AwardTable() : rows() {
    Set(WorldEventKind::kFlameAdded, {"Flame add", 0, -20});
    Set(WorldEventKind::kFlameDoused, {"Flame douse", 50, 0});
    Set(WorldEventKind::kBuildingDestroyed, {"Building Destroyed", 0, -100});
    Set(WorldEventKind::kBuildingSaved, {"Building Saved", 100, 0});
    Set(WorldEventKind::kDebrisCreated, {"Debris Created", 0, -10});
    Set(WorldEventKind::kDebrisDoused, {"Debris Doused", 20, 0});
    Set(WorldEventKind::kPersonRescued, {"Person Rescued", 50, 0});
    Set(WorldEventKind::kPersonTransported, {"Person Transport", 30, 0});
    Set(WorldEventKind::kPersonMedevaced, {"Person Medevac", 70, 0});
    Set(WorldEventKind::kPersonPickedUp, {"Person Pickup", 10, 0});
    Set(WorldEventKind::kCarDoused, {"Car Doused", 30, 0});
    Set(WorldEventKind::kCarFreed, {"Car Unjam", 3, 0});
    Set(WorldEventKind::kCarBurned, {"Car Burned", 0, -10});
    Set(WorldEventKind::kSpeederCaught, {"Speeder Caught", 100, 30});
    Set(WorldEventKind::kUfoShotDown, {"UFO Shot Down", 1500, 900});
  }
  constexpr void Set(WorldEventKind kind, EventAward award) { rows[EventKindNumber(kind)] = award; }
};
constexpr AwardTable kAwards;

// Clamps a 64-bit product into int32 range: 3,000,000 UFOs at 900 dollars gives 2,700,000,000,
// held at INT32_MAX.
int32_t Held(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

void LogAwardLine(const MissionRec* mission, const char* format, const char* eventName, int32_t value) {
  char line[kLineBytes];
  // The format takes the mission name, the award name and the value in that order; these lines go
  // to the log only, not to the message lines.
  std::snprintf(line, sizeof line, format, mission ? mission->name : "NO MISSION", eventName, value);
  LogMissionLine(mission, line, false);
}

bool OnMap(const WorldEvent& event) {
  return event.x >= 0 && event.x < kGridCells && event.y >= 0 && event.y < kGridCells;
}

// A place kind: a position off the map would leave the table unloadable, so it is refused.
void SetPlace(const WorldEvent& event, int32_t& x, int32_t& y) {
  if (!OnMap(event)) {
    DebugPrintf("ReportEvent: kind %u's place %d, %d lies off the map.\n", EventKindNumber(event.kind), event.x,
                event.y);
    return;
  }
  x = event.x;
  y = event.y;
}

void AddToCounter(MissionRec& mission, const WorldEvent& event) {
  // A kind with no counter gives null and is dropped; the sum wraps instead of overflowing.
  int32_t* counter = MissionCounter(mission, event.kind);
  if (counter != nullptr) *counter = wrap32::Add(*counter, event.amount);
}

void PlaceCrowd(MissionRec& mission) {
  const MissionTypeHooks& hooks = MissionTypeHooksAt(MissionBaseTypeRow(mission));
  if (hooks.placeCrowd != nullptr) hooks.placeCrowd(mission);
}

// Moves the mission between the active and the delayed count when its state changes class.
void SetState(MissionRec& mission, int32_t state) {
  MissionTable& table = GetMissionTable();
  // The class is read before and after the change, so a move within one class, or to the same
  // state, leaves both counts alone.
  bool wasDelayed = mission.CountsAsDelayed();
  mission.state = state;
  if (wasDelayed == mission.CountsAsDelayed()) return;
  int32_t& from = wasDelayed ? table.delayedCount : table.activeCount;
  int32_t& to = wasDelayed ? table.activeCount : table.delayedCount;
  // The max keeps the count from going below 0.
  from = std::max(from - 1, 0);
  ++to;
  // A mission's time limit counts from the moment it became active.
  if (wasDelayed) mission.elapsed = 0;
}

void JamGrows(MissionRec& mission, const WorldEvent& event) {
  AddToCounter(mission, event);
  // The jam turns running once the jammed-car counter passes 2, so the third jammed car (counter
  // 3) does it; after that the state is no longer delayed and the crowd is not placed again.
  if (mission.state != kMissionDelayed || MissionCount(mission, WorldEventKind::kCarJammed) <= kJamFormed) return;
  SetState(mission, kMissionRunning);
  PlaceCrowd(mission);
}

// Only the states a crash moves its mission through are taken.
void CrashState(MissionRec& mission, const WorldEvent& event) {
  if (event.amount != kMissionRunning && event.amount != kMissionDelayed && event.amount != kMissionHandedOn) {
    DebugPrintf("ReportEvent: %s cannot take the state %d.\n", mission.name, event.amount);
    return;
  }
  // Read before SetState, which overwrites the state.
  bool wasDelayed = mission.state == kMissionDelayed;
  SetState(mission, event.amount);
  bool crashed = (mission.typeBits & (kMissionPlaneCrash | kMissionTrainCrash)) != 0;
  // Only a plane or train crash that goes from delayed to running places its crowd; other missions
  // and other moves only change state.
  if (wasDelayed && event.amount == kMissionRunning && crashed) PlaceCrowd(mission);
}

// The speeder caught and the shot-down plane pay, and are no mission's business; neither is a
// kind past the last.
bool ChangesMission(WorldEventKind kind) {
  return EventKindNumber(kind) < EventKindNumber(WorldEventKind::kSpeederCaught);
}

void ApplyToMission(MissionRec& mission, const WorldEvent& event) {
  switch (event.kind) {
    case WorldEventKind::kPlace: SetPlace(event, mission.placeX, mission.placeY); break;
    case WorldEventKind::kDestination: SetPlace(event, mission.destX, mission.destY); break;
    case WorldEventKind::kThirdPlace: SetPlace(event, mission.thirdX, mission.thirdY); break;
    case WorldEventKind::kDebrisCreated:
      // Debris, medevac and transport events also mark the mission with the matching type bit
      // before counting, so a mission can gain kinds of work after it starts.
      mission.typeBits |= kMissionDebris;
      AddToCounter(mission, event);
      break;
    case WorldEventKind::kMedevacNeeded:
      mission.typeBits |= kMissionMedevac;
      AddToCounter(mission, event);
      break;
    case WorldEventKind::kTransportNeeded:
      mission.typeBits |= kMissionTransport;
      AddToCounter(mission, event);
      break;
    case WorldEventKind::kCarJammed: JamGrows(mission, event); break;
    case WorldEventKind::kMissionState: CrashState(mission, event); break;
    // Every other kind only adds to its counter, if it has one.
    default: AddToCounter(mission, event); break;
  }
}

}  // namespace

EventAward EventAwardOf(WorldEventKind kind) {
  // A kind numbered past the table gives an empty award: no name, no money, no points.
  return EventKindNumber(kind) < kWorldEventKinds ? kAwards.rows[EventKindNumber(kind)] : EventAward{};
}

void AwardEvent(const WorldEvent& event, int32_t& slot) {
  // The slot is set before any early return, so MissionReportEvent can still apply an event that
  // pays nothing.
  slot = FindMissionSlot(event.missionId);
  if (event.flags & kEventNoAward) return;
  const MissionRec* mission = slot < 0 ? nullptr : &GetMissionTable().slots[slot];
  // A delayed mission's events are neither paid nor logged; an event naming no mission is still
  // paid.
  if (mission != nullptr && mission->state == kMissionDelayed) return;
  EventAward award = EventAwardOf(event.kind);
  // Three flames added give 3 × -20 = -60 dollars and 0 points.
  int32_t money = Held(int64_t{event.amount} * award.money);
  int32_t points = Held(int64_t{event.amount} * award.points);
  PayMissionAward(points, money);
  if (money != 0) PlayMissionSound(kSoundPaid);
  if (event.kind == WorldEventKind::kUfoShotDown) PlayMissionSound(kSoundShotDown);
  // Set even when both values come to 0; -1 when the event names no mission.
  LastAwardedMissionId() = mission ? mission->id : -1;
  if (money != 0) LogAwardLine(mission, "%s:  %s Inc Money!  %d Dollars", award.name, money);
  // A loss is logged as a negative increase.
  if (points != 0) LogAwardLine(mission, "%s:  %s Inc Points!  %d Points", award.name, points);
}

void MissionReportEvent(const WorldEvent& event) {
  int32_t slot = -1;
  AwardEvent(event, slot);
  if (slot < 0) return;
  MissionRec& mission = GetMissionTable().slots[slot];
  // A freed slot, or a kind that only pays, stops here.
  if (!mission.InUse() || !ChangesMission(event.kind)) return;
  ApplyToMission(mission, event);
}
