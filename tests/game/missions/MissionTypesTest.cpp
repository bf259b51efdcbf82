/*
 * Checks the mission-type table lookups. MissionBaseTypeRow picks a mission's row from its type
 * bits, and from its name where two types appear together. FindMissionTypeRow matches an exact bit
 * set, and FindMissionTypeRowNamed matches a row's name words. Each check reads the row back
 * through MissionTypeRowAt and maps a negative row to 0, so that "no row" compares as type 0.
 */
#include "game/missions/MissionTypes.h"

#include <gtest/gtest.h>

#include <cstring>

#include "game/missions/MissionTable.h"

namespace {

// Sets only typeBits and name, copying at most sizeof name - 1 characters so a long name never
// overruns the buffer.
MissionRec Mission(uint32_t bits, const char* name = "") {
  MissionRec mission;
  mission.typeBits = bits;
  std::strncpy(mission.name, name, sizeof mission.name - 1);
  return mission;
}

TEST(MissionTypesTest, AMissionKeepsTheTypeItStartedAsWhateverBitsEventsAdd) {
  struct Case {
    const char* name;
    MissionRec mission;
    uint32_t type;  // 0: none
  };
  // Bits added by events (debris, medevac, transport) leave the row unchanged. The burning-car row
  // holds the debris bit, so both bit sets land on it. Medevac plus transport is settled only by
  // the name: "MEDEVAC 2" against "TRANSPORT 4". Debris alone, no bits, and two base types at once
  // give no row.
  const Case cases[] = {
      {"fire", Mission(kMissionFire), kMissionFire},
      {"fire with debris and medevac", Mission(kMissionFire | kMissionDebris | kMissionMedevac), kMissionFire},
      {"burning car", Mission(kMissionBurningCar | kMissionDebris), kMissionBurningCar | kMissionDebris},
      {"burning car's debris bit", Mission(kMissionBurningCar), kMissionBurningCar | kMissionDebris},
      {"train rescue", Mission(kMissionTrainCrash | kMissionRescue | kMissionTransport),
       kMissionTrainCrash | kMissionRescue},
      {"rooftop rescue", Mission(kMissionRooftop | kMissionRescue | kMissionDebris), kMissionRooftop | kMissionRescue},
      {"medevac", Mission(kMissionMedevac), kMissionMedevac},
      {"transport", Mission(kMissionTransport | kMissionDebris), kMissionTransport},
      {"medevac that moved people", Mission(kMissionMedevac | kMissionTransport, "MEDEVAC 2"), kMissionMedevac},
      {"transport with a medevac", Mission(kMissionMedevac | kMissionTransport, "TRANSPORT 4"), kMissionTransport},
      {"debris alone", Mission(kMissionDebris), 0},
      {"no bits", Mission(0), 0},
      {"two types at once", Mission(kMissionFire | kMissionRiot), 0},
  };
  for (const Case& c : cases) {
    int32_t row = MissionBaseTypeRow(c.mission);
    EXPECT_EQ(row < 0 ? 0 : MissionTypeRowAt(row).bits, c.type) << c.name;
  }
}

TEST(MissionTypesTest, EveryRowNamesItsMissions) {
  EXPECT_EQ(FindMissionTypeRow(kMissionFire), 0);
  // Rooftop rescue is the last row, and rooftop without rescue finds nothing, because only the
  // exact bit set matches.
  EXPECT_EQ(FindMissionTypeRow(kMissionRooftop | kMissionRescue), kMissionTypeRows - 1);
  EXPECT_EQ(FindMissionTypeRow(kMissionRooftop), -1);
  EXPECT_STREQ(MissionTypeRowAt(FindMissionTypeRow(kMissionBoat | kMissionRescue)).nameFormat, "BOAT RESCUE %d");
  // The speeder row exists but has an empty name format.
  EXPECT_STREQ(MissionTypeRowAt(FindMissionTypeRow(kMissionSpeeder)).nameFormat, "");
  // Each row's bits must stay inside kMissionTypeMask, and each nameCounter must index below
  // kMissionNameCounters.
  for (int32_t row = 0; row < kMissionTypeRows; ++row) {
    EXPECT_EQ(MissionTypeRowAt(row).bits & ~kMissionTypeMask, 0u) << row;
    EXPECT_LT(MissionTypeRowAt(row).nameCounter, kMissionNameCounters) << row;
  }
}

TEST(MissionTypesTest, AKindIsFoundByTheWordsOfItsMissionsNames) {
  struct Case {
    const char* words;
    uint32_t type;  // 0: none
  };
  // Only the exact, upper-case name words match. A format with "%d", a numbered name, a single
  // word of a two-word name, and the speeder row with its empty format all give no row.
  const Case cases[] = {
      {"FIRE", kMissionFire},
      {"PLANE CRASH", kMissionPlaneCrash},
      {"TRAIN RESCUE", kMissionTrainCrash | kMissionRescue},
      {"BURNING CAR", kMissionBurningCar | kMissionDebris},
      {"ROOFTOP RESCUE", kMissionRooftop | kMissionRescue},
      {"", 0},
      {"FIRE %d", 0},
      {"FIRE 1", 0},
      {"fire", 0},
      {"PLANE", 0},
      {"CRASH", 0},
      {"SPEEDER", 0},
  };
  for (const Case& c : cases) {
    const int32_t row = FindMissionTypeRowNamed(c.words);
    EXPECT_EQ(row < 0 ? 0 : MissionTypeRowAt(row).bits, c.type) << '"' << c.words << '"';
  }
}

}  // namespace
