/*
 * Scenario tests for the typed mission phrase. An accepted phrase must start a mission of the
 * named kind, select it and place it near the helicopter, and a refused one must start nothing. A
 * phrase set before the game opens must start a fire once play begins. Running missions are
 * compared as slot bitmasks taken before and after each phrase.
 */
#include <bit>
#include <cstdlib>
#include <string>

#include "game/GameSwitches.h"
#include "game/missions/MissionTable.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "scenario/ScenarioGame.h"
#include "screens/menus/MenuWindow.h"

namespace mission_cheat_scenario {

class MissionCheatScenario : public ScenarioGame {
protected:
  void TearDown() override {
    // Cleared so that a phrase set by one test is not applied in the next.
    gGameSwitches.cheatPhrase.clear();
    ScenarioGame::TearDown();
  }

  // The missions running now, one bit a slot.
  static uint32_t RunningSlots() {
    uint32_t slots = 0;
    // Bit n stands for slot n; the shift needs kMissionSlots to be 32 or fewer.
    for (int32_t slot = 0; slot < kMissionSlots; ++slot)
      if (GetMissionTable().slots[slot].InUse()) slots |= 1u << slot;
    return slots;
  }

  // The mission the phrase started: its type is the kind's, and its place lies within a
  // few dozen tiles of the helicopter.
  void ExpectStartedNearTheHeli(uint32_t before, uint32_t typeBits, const std::string& phrase) {
    const uint32_t started = RunningSlots() & ~before;
    ASSERT_NE(started, 0u) << phrase << ": no mission started";
    // The lowest newly set bit picks the slot. With slots 0 and 2 busy before and 0, 2 and 3
    // after, started is 0b1000 and slot 3 is checked.
    const MissionRec& mission = GetMissionTable().slots[std::countr_zero(started)];
    // Every bit of the kind must be set, so the rooftop rescue needs both of its bits.
    EXPECT_EQ(mission.typeBits & typeBits, typeBits) << phrase << ": " << mission.name;
    const MissionRec* selected = GetCurrentMission();
    ASSERT_NE(selected, nullptr) << phrase;
    EXPECT_EQ(selected->id, mission.id) << phrase << ": the started mission is the selected one";
    constexpr int32_t kNear = 32;
    // Within 32 tiles on each axis, compared without wrapping.
    EXPECT_LE(std::abs(mission.placeX - Heli().cellX), kNear) << phrase << ": " << mission.name;
    EXPECT_LE(std::abs(mission.placeY - Heli().cellY), kNear) << phrase << ": " << mission.name;
  }
};

TEST_F(MissionCheatScenario, TheMissionPhraseStartsTheNamedKindNearTheHelicopter) {
  ASSERT_NO_FATAL_FAILURE(StartUserGame());
  struct Case {
    const char* phrase;
    uint32_t typeBits;  // 0: refused
  };
  // Any letter case, extra blanks and a tab between the words are accepted. A missing, glued-on,
  // extra or unknown word is refused.
  const Case cases[] = {
      {"MISSION FIRE", kMissionFire},
      {"mission transport", kMissionTransport},
      {" Mission  Medevac ", kMissionMedevac},
      {"MISSION\tRIOT", kMissionRiot},
      {"MISSION ROBBER", kMissionRobber},
      {"MISSION BURNING  CAR", kMissionBurningCar},
      {"MISSION ROOFTOP RESCUE", kMissionRooftop | kMissionRescue},
      {"MISSION", 0},
      {"MISSION ", 0},
      {"MISSIONFIRE", 0},
      {"MISSION FIRE 2", 0},
      {"MISSION SPEEDER", 0},
      {"MISSION DRAGON", 0},
      {"MISSION FIRE TRUCK", 0},
      {"FIRE", 0},
  };
  for (const Case& c : cases) {
    const uint32_t before = RunningSlots();
    EXPECT_EQ(app->ApplyCheatCode(c.phrase), c.typeBits != 0 ? 1 : 0) << c.phrase;
    if (c.typeBits == 0) {
      EXPECT_EQ(RunningSlots(), before) << c.phrase << ": a refused phrase starts nothing";
    } else {
      ExpectStartedNearTheHeli(before, c.typeBits, c.phrase);
    }
  }
}

TEST_F(MissionCheatScenario, TheCommandLinesMissionPhraseStartsItWhenTheCityIsBuilt) {
  ASSERT_NO_FATAL_FAILURE(OpenMainMenu());
  gGameSwitches.cheatPhrase = "mission fire";
  // The phrase is stored before the main menu is left, and the fire it starts is expected to exist
  // after take-off under the name FIRE 1.
  app->DoMainMenuChoice(kMenuCancelled);
  ASSERT_NO_FATAL_FAILURE(TakeOffFromTheStart());
  const int32_t id = FindMissionOfType(kMissionFire);
  ASSERT_GE(id, 0) << "no fire";
  EXPECT_STREQ(GetMission(id)->name, "FIRE 1");
}

}  // namespace mission_cheat_scenario
