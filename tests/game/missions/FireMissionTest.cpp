/*
 * Runs fire missions through the real mission system on the fire world rather than through a
 * recorder. SetUp silences mission sounds, installs a MissionSystem, resets the game state, career
 * table, event log and missions, and then registers the fire mission. TearDown undoes these steps
 * in roughly reverse order. Tests light buildings through StartMission or the generator's
 * MissionTick, and douse flames with water hits. They then check money, points, counters, log
 * lines and the mission ending once its last flame is out.
 */
#include "game/missions/FireMission.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/career/CareerTable.h"
#include "game/career/EventLog.h"
#include "game/career/GameState.h"
#include "game/missions/MissionSounds.h"
#include "game/missions/MissionSystem.h"
#include "game/missions/MissionTick.h"
#include "game/missions/Missions.h"
#include "game/fire/FireIgnition.h"
#include "game/fire/FireWater.h"
#include "game/fire/FireWorld.h"

namespace {

// The world's fire with the game's missions behind it instead of a recorder.
class FireMissionTest : public FireWorld {
protected:
  void SetUp() override {
    FireWorld::SetUp();
    // No-op sound calls, so events can play sounds with nothing recorded.
    SetMissionSoundCalls(&kSilent);
    InstallMissionServices(&system);
    ResetGameState();
    InitCareerTable();
    TheEventLog().Clear();
    MissionReset();
    RegisterFireMission();
  }
  void TearDown() override {
    InstallMissionServices(nullptr);
    ClearMissionTypeHooks();
    MissionReset();
    TheEventLog().Clear();
    ResetGameState();
    SetMissionSoundCalls(nullptr);
    FireWorld::TearDown();
  }

  // Text of the newest log entry; it needs at least one entry.
  static std::string LastLine() { return TheEventLog().Entries().back().text.data(); }
  // Hits the fire with water until it is no longer live. A failed hit makes the assertion return
  // from Douse, so the loop cannot spin forever.
  static void Douse(FireObject& fire) {
    while (fire.flags & kFireLive) ASSERT_TRUE(FireWaterHit(fire.world));
  }

  MissionSystem system;
  static void Quiet(int32_t) {}
  static void QuietQueue(int32_t, uint32_t) {}
  // Static constexpr, so the table handed to SetMissionSoundCalls outlives every test.
  static constexpr MissionSoundCalls kSilent{Quiet, QuietQueue};
};

TEST_F(FireMissionTest, AFireMissionIsPaidPerDousedFlameAndEndsWithItsLastFlame) {
  Block(30, 30, 1, kHouse);
  ASSERT_TRUE(Start());
  // StartMission gives -1 when no building stands on the tile.
  EXPECT_EQ(StartMission(kMissionFire, 31, 31), -1) << "no building there";
  const int32_t id = StartMission(kMissionFire, 30, 30);
  ASSERT_GE(id, 1);
  MissionRec& mission = *GetMission(id);
  EXPECT_STREQ(mission.name, "FIRE 1");
  EXPECT_EQ(mission.placeX, 30);
  // A house gets two flames, each counted as kFlameAdded on the mission.
  EXPECT_EQ(MissionCount(mission, WorldEventKind::kFlameAdded), 2) << "two flames on a house";
  EXPECT_EQ(MissionCount(mission, WorldEventKind::kBuildingIgnited), 1);
  EXPECT_EQ(GetPoints(), 0) << "lit without an award";
  EXPECT_EQ(LastLine(), "FIRE 1 Started ");

  Douse(FireTable[0]);
  // Each doused flame pays 50 dollars.
  EXPECT_EQ(GetMoney(), 50);
  EXPECT_EQ(LastLine(), "FIRE 1:  Flame douse Inc Money!  50 Dollars");
  MissionTick();
  EXPECT_TRUE(mission.InUse()) << "a flame still burns";

  Douse(FireTable[1]);
  // 50 for the first flame, 50 for the second and 100 for the saved building: 200.
  EXPECT_EQ(GetMoney(), 200) << "the second flame and the building saved";
  MissionTick();
  EXPECT_FALSE(mission.InUse());
  EXPECT_EQ(GetMissionTable().activeCount, 0);
  // The end bonus adds 50 points and 100 dollars, so the money goes from 200 to 300.
  EXPECT_EQ(LastLine(), "FIRE 1:  Ended  Bonus award  50 Points  100 Dollars");
  EXPECT_EQ(GetPoints(), 50);
  EXPECT_EQ(GetMoney(), 300);
}

// The bonus grows with what the player saved: a building on a lot of 2 by 2 tiles earns four
// times a house's.
TEST_F(FireMissionTest, ASavedBuildingEarnsItsFireMissionByTheTilesOfItsLot) {
  // A 2 by 2 lot is four tiles. It saves for 200 points and 400 dollars, four times a house's 50
  // and 100.
  Block(40, 20, 2, kApartments);
  ASSERT_TRUE(Start());
  const int32_t id = StartMission(kMissionFire, 40, 20);
  ASSERT_GE(id, 1);
  const MissionRec& mission = *GetMission(id);
  // Douses every flame still live, whichever mission lit it.
  for (FireObject& fire : FireTable) {
    if (fire.flags & kFireLive) Douse(fire);
  }
  EXPECT_EQ(MissionCount(mission, WorldEventKind::kBuildingSaved), 1);
  EXPECT_EQ(MissionCount(mission, WorldEventKind::kSavedWorthPoints), 200) << "points";
  EXPECT_EQ(MissionCount(mission, WorldEventKind::kSavedWorthMoney), 400) << "dollars";
  EXPECT_EQ(MissionCount(mission, WorldEventKind::kFireSpread), 0) << "it never spread";
  MissionTick();
  EXPECT_EQ(LastLine(), "FIRE 1:  Ended  Bonus award  200 Points  400 Dollars");
}

TEST_F(FireMissionTest, TheGeneratorLightsItsFireAtTheFirstBuildingItTries) {
  Block(40, 20, 2, kApartments);
  ASSERT_TRUE(Start());
  // A countdown of zero lets the next MissionTick run the mission generator.
  MissionCountdown() = 0;
  // Fire's share; a fire (no fire burns yet); an empty tile, then the apartments.
  random.script = {0, 10, 5, 5, 40, 20};
  MissionTick();
  const MissionRec* mission = GetCurrentMission();
  ASSERT_NE(mission, nullptr);
  EXPECT_EQ(mission->typeBits, kMissionFire);
  EXPECT_EQ(mission->placeX, 40);
  EXPECT_EQ(mission->placeY, 20);
  // The 2 by 2 apartments get four flames, where a house gets two. Each live flame carries the new
  // mission's id.
  EXPECT_EQ(MissionCount(*mission, WorldEventKind::kFlameAdded), 4);
  for (const FireObject& fire : FireTable) {
    if (fire.flags & kFireLive) {
      EXPECT_EQ(fire.missionId, mission->id);
    }
  }
  EXPECT_EQ(GetMissionTable().activeCount, 1);
}

}  // namespace
