// Missions saved while they run and opened again: a fire keeps its flames and burns on; a
// transport, whose people the saved game does not hold, opens canceled.
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Drovane/debug/DebugLog.h"
#include "game/city/CitySites.h"
#include "game/fire/FireTable.h"
#include "game/missions/FireMission.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "game/missions/WorldEventKind.h"
#include "scenario/MissionPlays.h"

namespace saved_scenario {

class SavedScenario : public MissionPlays {
protected:
  // Whether the debug log holds the text.
  bool DebugSaid(const std::string& text) {
    const std::string path = files.folder.System("debug-copy.txt");
    SaveDebugLog(path);
    std::ifstream file(path);
    std::stringstream contents;
    contents << file.rdbuf();
    return contents.str().find(text) != std::string::npos;
  }

  // A fire fought with one bucket, still burning.
  void FireHalfFought(int32_t& id, int32_t& waterX, int32_t& waterY) {
    ASSERT_NO_FATAL_FAILURE(FlyOutToAFire(id, waterX, waterY));
    ASSERT_NO_FATAL_FAILURE(FillBucket(waterX, waterY));
    ASSERT_NO_FATAL_FAILURE(DropOnFlames(id));
    ASSERT_NE(GetMission(id), nullptr) << "the fire still burns after one bucket";
  }
};

// A flame as the saved game keeps it.
struct FlameState {
  int32_t cellX, cellY, floorsLeft, missionId;
  Fixedpoint burnTimer, strength;
  Vec3 world;
  bool operator==(const FlameState&) const = default;
};

std::vector<FlameState> Flames() {
  std::vector<FlameState> flames;
  for (const FireObject& fire : FireTable) {
    if (!(fire.flags & kFireLive)) continue;
    flames.push_back({fire.cellX, fire.cellY, fire.floorsLeft, fire.missionId, fire.burnTimer, fire.strength, fire.world});
  }
  return flames;
}

// The fire half fought (one bucket dropped), the game saved and opened: every flame burns on
// where it burned, as strong and with as long to burn, the mission's clock and counts go on
// from where they stood, and the next steps burn on.
TEST_F(SavedScenario, AFireSavedWhileItBurnsOpensBurningAsItWas) {
  int32_t id = -1, waterX = 0, waterY = 0;
  ASSERT_NO_FATAL_FAILURE(FireHalfFought(id, waterX, waterY));
  const std::vector<FlameState> flames = Flames();
  const MissionRec before = *GetMission(id);
  ASSERT_NO_FATAL_FAILURE(SaveAndReopen("fire"));
  ASSERT_NE(GetMission(id), nullptr) << "the fire goes on in the opened game";
  EXPECT_EQ(Flames(), flames);
  EXPECT_EQ(GetMission(id)->elapsed, before.elapsed);
  EXPECT_EQ(MissionCount(*GetMission(id), WorldEventKind::kFlameDoused),
            MissionCount(before, WorldEventKind::kFlameDoused));
  EXPECT_EQ(Heli().bucketStowed, 0);
  Step();
  ASSERT_FALSE(Flames().empty());
  EXPECT_LT(Flames().front().burnTimer, flames.front().burnTimer) << "the flames burn on";
  EXPECT_GT(GetMission(id)->elapsed, before.elapsed);
  ExpectPaidAsLogged();
}

// The fire opened again is fought on from where it stood and won as a fire never saved is:
// the building stands, and the opened game's flames are doused and paid for.
TEST_F(SavedScenario, AFireSavedWhileItBurnsIsWonAfterOpening) {
  WinsOverChance([&] {
    int32_t id = -1, waterX = 0, waterY = 0;
    ASSERT_NO_FATAL_FAILURE(FireHalfFought(id, waterX, waterY));
    const int32_t dousedBefore = MissionCount(*GetMission(id), WorldEventKind::kFlameDoused);
    ASSERT_NO_FATAL_FAILURE(SaveAndReopen("fire"));
    ASSERT_NO_FATAL_FAILURE(FightFire(id, waterX, waterY));
    EXPECT_FALSE(FireBurnsForMission(id));
    ExpectWon(id);
    const MissionRec& last = *LastSeen(id);
    EXPECT_GT(MissionCount(last, WorldEventKind::kFlameDoused), dousedBefore) << "a flame doused in the opened game";
    EXPECT_EQ(MissionCount(last, WorldEventKind::kBuildingSaved), 1) << "the building stands";
    EXPECT_EQ(MissionCount(last, WorldEventKind::kBuildingDestroyed), 0);
    ExpectPaidAsLogged();
  });
}

// Passengers aboard when the game is saved: the saved game holds none of them, so the
// transport opens canceled, with a debug line and its end in the log, and the game plays
// on without a box.
TEST_F(SavedScenario, ATransportSavedWithItsPassengersAboardOpensCanceled) {
  int32_t id = -1;
  ASSERT_NO_FATAL_FAILURE(PickUpATransport(id));
  const std::string name = GetMission(id)->name;
  ASSERT_NE(GetMission(id), nullptr);
  ASSERT_NO_FATAL_FAILURE(SaveAndReopen("transport"));
  EXPECT_EQ(GetMission(id), nullptr);
  EXPECT_TRUE(Logged(name + ":  Canceled."));
  EXPECT_TRUE(DebugSaid("the people of " + name + " are not in the saved game; the mission is canceled."));
  EXPECT_FALSE(Ledger(name).ended);
  // Flown on and set down again, with the record as the log left it.
  ASSERT_TRUE(FlyToHeight(kTransportCruise));
  ASSERT_TRUE(LandNear(gCitySites.start.x, gCitySites.start.y)) << HeliSummary();
  PlayFor(10);
  EXPECT_EQ(FindMissionOfType(kMissionTransport), -1);
  ExpectPaidAsLogged();
}

}  // namespace saved_scenario
