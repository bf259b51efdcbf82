/*
 * Starts every mission type on the default city through the generator's own start path, drives
 * each to its end by reporting the world events play would report, and checks that each logged its
 * bonus line. The fixture builds game state, career table and mission system in its constructor
 * and tears them down in its destructor. StartWorld must run first in each test: it seeds the
 * generators, lets traffic settle and holds back the generator's own countdown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drovane/base/GameRandom.h"
#include "X/Objects/DefaultCityWorld.h"
#include "X/Objects/missions/MissionPlaces.h"
#include "X/Y/PeopleRandom.h"
#include "game/missions/MissionCrowd.h"
#include "game/career/CareerTable.h"
#include "game/career/EventLog.h"
#include "game/career/GameState.h"
#include "game/fire/FireOut.h"
#include "game/fire/FireTable.h"
#include "game/missions/MissionSystem.h"
#include "game/missions/MissionTick.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldInit.h"
#include "game/world/WorldReset.h"
#include "game/world/WorldResources.h"
#include "game/world/WorldShutdown.h"
#include "game/world/WorldTick.h"
#include "game/traffic/autos/Auto.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/traffic/offroad/TrainTable.h"

namespace {

using enum WorldEventKind;

// Both random generators get this seed, so the city, its traffic and the tiles drawn are the same
// on every run.
constexpr uint32_t kSeed = 9090;
constexpr int32_t kSettleFrames = 300;  // ten seconds of traffic around the player

// Every mission type on the default city, started where the generator would start it, with
// the game's own vehicles, fire and people.
class DefaultCityMissions : public DefaultCityWorld {
 protected:
  DefaultCityMissions() {
    ResetGameState();
    InitCareerTable();
    InstallMissionSystem();
    TheEventLog().Clear();
  }
  // Mission services and type hooks are cleared so that no later test calls into this fixture's
  // mission system.
  ~DefaultCityMissions() override {
    WorldShutdown();
    FreeWorldResources();
    MissionReset();
    InstallMissionServices(nullptr);
    ClearMissionTypeHooks();
    TheEventLog().Clear();
    ResetGameState();
  }

  void StartWorld() {
    GameSeedRand(kSeed);
    ASSERT_EQ(WorldInit(), 1);
    RandomSeed(kSeed);
    WorldReset(1);
    FrameStep = kFixedOne / 30;
    for (int32_t frame = 0; frame < kSettleFrames; ++frame) WorldTick();
    // Whatever the settling ticks started is cleared before the test's own missions.
    MissionReset();
    MissionCountdown() = 30000 * kFixedOne;  // no mission but the test's
  }

  // Started as the generator starts it: random tiles of the city, 64 at the most.
  static MissionRec* Start(uint32_t type) {
    // Each try draws x and then y from GameRand over the 128 by 128 tiles. The context pointer is
    // not used.
    const auto randomTile = [](void*, int32_t& x, int32_t& y) {
      x = GameRand() % 128;
      y = GameRand() % 128;
    };
    // The tests treat a null record as no tried tile taking the mission.
    return GetMission(StartMissionTrying(type, randomTile, nullptr, kMissionStartTries));
  }
  static void Report(WorldEventKind kind, const MissionRec& mission, int32_t amount, int32_t x = 0, int32_t y = 0) {
    ReportEvent(WorldEvent{kind, mission.id, x, y, amount, 0});
  }
  static bool Ended(const std::string& name) {
    for (const EventLogEntry& entry : TheEventLog().Entries()) {
      // rfind from position 0 matches only at the start, so this is a prefix test. For a mission
      // named N, only a line beginning "N:  Ended  Bonus award" counts.
      if (std::string(entry.text.data()).rfind(name + ":  Ended  Bonus award", 0) == 0) return true;
    }
    return false;
  }

};

TEST_F(DefaultCityMissions, EveryTypeStartsItsIncidentAndPeopleAndEndsWithItsBonus) {
  StartWorld();
  struct Run {
    uint32_t type;
    std::string name;
  };
  std::vector<Run> runs;
  // Each mission that started is remembered by type and name, so the final loop can look for its
  // bonus line.
  const auto start = [&](uint32_t type) -> MissionRec* {
    MissionRec* mission = Start(type);
    EXPECT_NE(mission, nullptr) << "no place took a mission of type " << type;
    if (mission) runs.push_back({type, mission->name});
    return mission;
  };

  MissionRec* medevac = start(kMissionMedevac);
  ASSERT_NE(medevac, nullptr);
  const int32_t victims = MissionCount(*medevac, kPeoplePlaced);
  EXPECT_GE(victims, 1);
  // The medevac's tile is kept because it is known to have taken victims, and the crashes below
  // are placed there.
  const int32_t streetX = medevac->placeX, streetY = medevac->placeY;
  Report(kPersonMedevaced, *medevac, victims);

  if (MissionRec* transport = start(kMissionTransport)) {
    const int32_t passengers = MissionCount(*transport, kPeoplePlaced);
    EXPECT_GE(passengers, 1);
    Report(kPersonPickedUp, *transport, passengers);
    // The tick between pickup and delivery is expected to move the mission's place to its
    // destination.
    MissionTick();
    EXPECT_EQ(transport->placeX, transport->destX) << "the passengers are flown to the destination";
    Report(kPersonTransported, *transport, passengers);
  }
  if (MissionRec* riot = start(kMissionRiot)) {
    const int32_t joined = MissionCount(*riot, kRioterJoined);
    EXPECT_EQ(joined, MissionCount(*riot, kPeoplePlaced)) << "every rioter joined the riot";
    Report(kRioterGaveUp, *riot, joined);
  }
  if (MissionRec* fire = start(kMissionFire)) {
    EXPECT_GT(MissionCount(*fire, kFlameAdded), 0) << "flames were lit";
    // Only live flames tied to this fire's id are put out. Flames of other missions stay.
    for (FireObject& flame : FireTable) {
      if ((flame.flags & kFireLive) && flame.missionId == fire->id) PutOutFire(flame, true);
    }
  }
  for (uint32_t type : {kMissionTrainCrash | kMissionRescue, kMissionBoat | kMissionRescue}) {
    MissionRec* rescue = start(type);
    if (!rescue) continue;
    EXPECT_GE(MissionCount(*rescue, kPeopleStranded), 1) << "people wait on the vehicle";
    Report(kPersonRescued, *rescue, MissionCount(*rescue, kPeopleStranded));
  }
  P3TrainResetAll();  // the rescued train is back on its way: free for a crash
  for (uint32_t type : {kMissionPlaneCrash, kMissionTrainCrash}) {
    MissionRec* crash = start(type);
    if (!crash) continue;
    // A crash starts delayed. It runs only after its place and a running state are reported, which
    // the next two reports do.
    EXPECT_EQ(crash->state, kMissionDelayed);
    // The wreck comes down where the medevac's victims were found.
    Report(kPlace, *crash, 0, streetX, streetY);
    Report(kMissionState, *crash, kMissionRunning);
    EXPECT_EQ(MissionCount(*crash, kPeoplePlaced), 3) << "three victims lie near the wreck";
    Report(kPersonMedevaced, *crash, MissionCount(*crash, kPeoplePlaced));
  }
  if (MissionRec* roof = start(kMissionRooftop | kMissionRescue)) {
    EXPECT_GE(MissionCount(*roof, kPeoplePlaced), 1) << "people wait on the burning roof";
    Report(kPersonRescued, *roof, MissionCount(*roof, kPeoplePlaced));
  }
  if (MissionRec* car = start(kMissionBurningCar | kMissionDebris)) Report(kCarDoused, *car, 1);
  if (MissionRec* jam = start(kMissionTrafficJam)) {
    Report(kCarJammed, *jam, 2);
    EXPECT_EQ(jam->state, kMissionRunning);
    // Cleared as the megaphone clears it: the car that stalled first drives on.
    constexpr int32_t kRelease = 2;
    for (Auto* car : gAutoTable) {
      if (car != nullptr && (car->flags & kAutoJammed) && car->missionId == jam->id) car->HandleMessage(kRelease, -1, 0);
    }
  }
  for (uint32_t type : {kMissionBurglar, kMissionRobber, kMissionMugger, kMissionArsonist}) {
    if (MissionRec* crime = start(type)) Report(kCriminalArrested, *crime, 1);
  }

  // One last tick lets the missions whose ends were reported write their bonus lines before they
  // are checked.
  MissionTick();
  for (const Run& run : runs) EXPECT_TRUE(Ended(run.name)) << run.name << " has no bonus line";
  // The runs add up to 15: 1 medevac, 1 transport, 1 riot, 1 fire, 2 rescues, 2 crashes, 1 roof, 1
  // burning car, 1 jam and 4 crimes.
  EXPECT_EQ(runs.size(), 15u) << "every type but the speeder, which nothing starts";
  EXPECT_TRUE(problems.empty()) << problems.front();
}

// A wreck with no tile within two rings where the hurt may lie (in the water, off the shore)
// still has its hurt placed, farther out, so that the crash can be won.
TEST_F(DefaultCityMissions, AWreckWithNoPlaceBesideItHasItsHurtPlacedFartherOut) {
  StartWorld();
  // Asks whether any cell in the square of side 2 x rings + 1 around (x, y) suits a victim; for
  // two rings that is 5 by 5. Cells off the map are passed to KindSuitsCell as they are.
  const auto suitsWithin = [](int32_t x, int32_t y, int32_t rings) {
    for (int32_t dy = -rings; dy <= rings; ++dy)
      for (int32_t dx = -rings; dx <= rings; ++dx)
        if (KindSuitsCell(kKindVictim, x + dx, y + dy)) return true;
    return false;
  };
  int32_t wreckX = -1, wreckY = -1;
  // Picks the first tile, in row order, with no victim cell within two rings but one within four.
  // A wreck there must have its hurt placed farther out.
  for (int32_t y = 0; y < 128 && wreckX < 0; ++y)
    for (int32_t x = 0; x < 128 && wreckX < 0; ++x)
      if (!suitsWithin(x, y, 2) && suitsWithin(x, y, 4)) wreckX = x, wreckY = y;
  ASSERT_GE(wreckX, 0) << "the city has a place two rings from any place for the hurt";
  MissionRec* crash = Start(kMissionPlaneCrash);
  ASSERT_NE(crash, nullptr);
  // The wreck is moved to that tile before it is set running, so its hurt are placed around it.
  Report(kPlace, *crash, 0, wreckX, wreckY);
  Report(kMissionState, *crash, kMissionRunning);
  EXPECT_GT(MissionCount(*crash, kPeoplePlaced), 0) << "the hurt of the wreck at " << wreckX << ", " << wreckY;
}

}  // namespace
