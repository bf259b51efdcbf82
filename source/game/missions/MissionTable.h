#pragma once
#include <cstddef>
#include <cstdint>

#include "game/missions/WorldEventKind.h"
#include "pel3d/math/FixedPoint.h"

// The running missions: one global table of 30 slots, saved whole as the "MSSN" chunk.

constexpr int32_t kMissionSlots = 30;
constexpr int32_t kMissionNameCounters = 10;
// A mission's name with its zero.
constexpr size_t kMissionNameBytes = 36;
// The per-kind event counters of a record (the saved worth has fields of its own).
constexpr int32_t kMissionEventCounters = 31;

// Flags: the slot holds a mission.
constexpr uint32_t kMissionInUse = 0x1;

// States: running; waiting for its incident (a jam that has not formed, a plane still in the
// air); handed on (a crash whose fire became a mission of its own).
constexpr int32_t kMissionRunning = 0;
constexpr int32_t kMissionDelayed = 2;
constexpr int32_t kMissionHandedOn = 4;

struct MissionRec {
  char name[kMissionNameBytes] = {};
  int32_t id = 0;
  int32_t placeX = 0, placeY = 0;
  int32_t destX = 0, destY = 0;
  int32_t thirdX = 0, thirdY = 0;
  Fixedpoint elapsed = 0;  // seconds since the start
  int32_t savedWorthMoney = 0;  // kSavedWorthMoney's counter
  int32_t savedWorthPoints = 0;  // kSavedWorthPoints' counter
  uint32_t flags = 0;
  uint32_t typeBits = 0;
  int32_t state = kMissionRunning;
  // Event counters in the order of kEventCounterKinds.
  int32_t counters[kMissionEventCounters] = {};

  bool InUse() const { return (flags & kMissionInUse) != 0; }
  // Delayed and handed-on missions count as delayed; running ones as active.
  bool CountsAsDelayed() const { return state == kMissionDelayed || state == kMissionHandedOn; }
};

struct MissionTable {
  // The number each category shows next in a mission's name.
  int32_t nameCounters[kMissionNameCounters] = {};
  int32_t activeCount = 0;
  int32_t delayedCount = 0;
  // The highest id given so far; the next mission gets one more.
  int32_t furtherCount = 0;
  int32_t currentId = 0;  // the selected mission; 0 for none
  MissionRec slots[kMissionSlots];
};

// The event kinds whose counters a record holds, in their order in the record.
constexpr WorldEventKind kEventCounterKinds[kMissionEventCounters] = {
    WorldEventKind::kFlameAdded,
    WorldEventKind::kBuildingIgnited,
    WorldEventKind::kFlameDoused,
    WorldEventKind::kFlameOut,
    WorldEventKind::kBuildingDestroyed,
    WorldEventKind::kBuildingSaved,
    WorldEventKind::kDebrisCreated,
    WorldEventKind::kDebrisDoused,
    WorldEventKind::kDebrisEnded,
    WorldEventKind::kBurningDebrisHit,
    WorldEventKind::kRioterJoined,
    WorldEventKind::kMedevacNeeded,
    WorldEventKind::kTransportNeeded,
    WorldEventKind::kPeopleStranded,
    WorldEventKind::kPeoplePlaced,
    WorldEventKind::kFireSpread,
    WorldEventKind::kPersonRescued,
    WorldEventKind::kPersonTransported,
    WorldEventKind::kPersonMedevaced,
    WorldEventKind::kPersonPickedUp,
    WorldEventKind::kCriminalArrested,
    WorldEventKind::kRioterGaveUp,
    WorldEventKind::kPeopleSpare,
    WorldEventKind::kPersonLost,
    WorldEventKind::kPersonNoted,
    WorldEventKind::kPassengerLost,
    WorldEventKind::kCarBurning,
    WorldEventKind::kCarJammed,
    WorldEventKind::kCarDoused,
    WorldEventKind::kCarBurned,
    WorldEventKind::kCarFreed,
};

// The record's counter of an event kind, or null for a kind without one.
int32_t* MissionCounter(MissionRec& mission, WorldEventKind kind);
// The counter's value; 0 for a kind without one.
int32_t MissionCount(const MissionRec& mission, WorldEventKind kind);

MissionTable& GetMissionTable();
// Every slot free, the counts 0, no mission selected, the name counters 1 and the next roll
// 180 s away.
void MissionReset();
// Not saved: seconds until the generator rolls again.
Fixedpoint& MissionCountdown();
// The id of the mission the last award went to (-1 for none).
int32_t& LastAwardedMissionId();

// The slot of the mission in use with that id, or -1.
int32_t FindMissionSlot(int32_t missionId);
