#pragma once
#include <cstdint>
#include <string_view>

struct MissionRec;
class Auto;

// The mission types, by type bits, with their name formats and the hooks through which each
// type starts its incident, checks its end and places its crowd.

enum MissionTypeBit : uint32_t {
  kMissionFire = 0x1,
  kMissionSpeeder = 0x2,
  kMissionPlaneCrash = 0x4,
  kMissionDebris = 0x8,  // also set by the first debris event
  kMissionRescue = 0x10,
  kMissionMedevac = 0x20,
  kMissionTransport = 0x40,
  kMissionBoat = 0x80,
  kMissionTrainCrash = 0x100,
  kMissionRobber = 0x200,
  kMissionBurningCar = 0x400,
  kMissionTrafficJam = 0x800,
  kMissionRiot = 0x1000,
  kMissionArsonist = 0x2000,
  kMissionBurglar = 0x4000,
  kMissionMugger = 0x20000,
  kMissionRooftop = 0x80000,
};

// Every bit a mission's type may hold.
constexpr uint32_t kMissionTypeMask = 0x7FFFu | kMissionMugger | kMissionRooftop;

struct MissionTypeRow {
  uint32_t bits;
  const char* nameFormat;  // "" for the speeder, which has no name of its own
  int32_t nameCounter;     // which of the table's name counters numbers it
};

constexpr int32_t kMissionTypeRows = 16;
const MissionTypeRow& MissionTypeRowAt(int32_t row);
// The row of exactly these type bits, or -1.
int32_t FindMissionTypeRow(uint32_t bits);
// The row whose missions are named by the words (as "PLANE CRASH" names "PLANE CRASH 3"), or
// -1; the speeder has no name and is never found.
int32_t FindMissionTypeRowNamed(std::string_view words);
// The row a running mission was started as: its type bits less those that events add
// (debris, medevac, transport); a mission left with only those is told apart by its name.
int32_t MissionBaseTypeRow(const MissionRec& mission);

// What the type's end check found.
enum class MissionCheck {
  kGoesOn,
  kDone,      // ends with its bonus
  kCanceled,  // ends with the "Canceled." line
  kLeaves,    // handed on to a mission of its own: leaves with the "Handed on" line, no bonus
};

// A type's hooks; a type without a starter accepts no position.
struct MissionTypeHooks {
  // Sets up the mission's incident at the grid position, giving it its place (and the
  // delayed state when it waits for its incident); false refuses the position.
  bool (*start)(MissionRec& mission, int32_t x, int32_t y) = nullptr;
  // Sets up the mission's incident at a vehicle (a jam that forms behind an auto).
  bool (*startAtVehicle)(MissionRec& mission, Auto& vehicle) = nullptr;
  // Run every world step for each mission of the type in use.
  MissionCheck (*check)(MissionRec& mission) = nullptr;
  // Puts the mission's people in place when a delayed mission becomes active.
  void (*placeCrowd)(MissionRec& mission) = nullptr;
  // Clears what the mission left in the world when it is cancelled.
  void (*cancel)(MissionRec& mission) = nullptr;
  // The mission's people (victims, passengers, rioters, the stranded) are part of it, and a
  // saved game holds none of them.
  bool peopleUnsaved = false;
};

void SetMissionTypeHooks(uint32_t bits, const MissionTypeHooks& hooks);
// The hooks of a type row (none for -1).
const MissionTypeHooks& MissionTypeHooksAt(int32_t row);
// Forgets every type's hooks (tests).
void ClearMissionTypeHooks();
