/*
 * Tests StartMission, StartMissionDirect and StartMissionNear against a scripted starter installed
 * for fire, traffic jam, plane crash and train crash. A start takes the first free slot, gives the
 * next id after furtherCount, and names the mission from its category's counter. It then logs and
 * announces the start and sets the countdown. A refused start frees its slot and says nothing. The
 * near search tries the tile itself and then rings around it, staying on the 128-by-128 city.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "MissionFixture.h"
#include "game/missions/MissionAnnouncement.h"

namespace {

class MissionStartTest : public MissionFixture {
protected:
  void SetUp() override {
    MissionFixture::SetUp();
    ScriptedStarter::Reset();
    MissionTypeHooks hooks;
    hooks.start = ScriptedStarter::Start;
    // Riot gets no hooks, so it serves as the type with no starter.
    for (uint32_t type : {kMissionFire, kMissionTrafficJam, kMissionPlaneCrash, kMissionTrainCrash})
      SetMissionTypeHooks(type, hooks);
  }
};

TEST_F(MissionStartTest, AStartTakesTheFirstFreeSlotTheNextIdAndItsCategorysNumber) {
  // Slot 0 holds id 1 but furtherCount is 4. The new ids 5 to 8 follow the counter, not the ids
  // already in the table, and the missions fill slots 1 to 4.
  Table().slots[0].flags = kMissionInUse;
  Table().slots[0].id = 1;
  Table().furtherCount = 4;
  EXPECT_EQ(StartMission(kMissionFire, 10, 20), 5);
  EXPECT_EQ(StartMission(kMissionTrainCrash, 11, 21), 6);
  EXPECT_EQ(StartMission(kMissionPlaneCrash, 12, 22), 7);
  EXPECT_EQ(StartMission(kMissionFire, 13, 23), 8);
  EXPECT_STREQ(Table().slots[1].name, "FIRE 1");
  EXPECT_STREQ(Table().slots[2].name, "TRAIN CRASH 1");
  EXPECT_STREQ(Table().slots[3].name, "PLANE CRASH 2") << "the crashes share their counter";
  EXPECT_STREQ(Table().slots[4].name, "FIRE 2");
  EXPECT_EQ(Table().furtherCount, 8);
  EXPECT_EQ(Table().activeCount, 4);
  EXPECT_EQ(Table().slots[1].placeX, 10);
  EXPECT_EQ(GetCurrentMission(), &Table().slots[1]) << "the first mission is selected";
  ASSERT_EQ(Logged().size(), 4u);
  EXPECT_EQ(Logged()[0], (LoggedLine{1, kMissionFire, 5, "FIRE 1 Started "}));
  EXPECT_EQ(Shown().size(), 4u) << "start lines go to the message lines";
}

TEST_F(MissionStartTest, ADelayedStartIsCountedAsDelayed) {
  ScriptedStarter::state = kMissionDelayed;
  EXPECT_EQ(StartMission(kMissionTrafficJam, 3, 4), 1);
  EXPECT_EQ(Logged().back().text, "TRAFFIC JAM 1 Started DELAYED");
  EXPECT_EQ(Table().delayedCount, 1);
  EXPECT_EQ(Table().activeCount, 0);
}

TEST_F(MissionStartTest, TheAnnouncementNamesTypeAndPlace) {
  // A single scripted random value is consumed while the announcement is built, and the heard list
  // is compared as the exact sequence of sounds.
  random.values = {20};
  ASSERT_EQ(StartMission(kMissionTrafficJam, 100, 10), 1);
  EXPECT_EQ(heard, (std::vector<HeardSound>{{50, 150}, {53, 50}, {78 + 10, 50}, {71, 50}}));
}

TEST_F(MissionStartTest, ThePlacePieceIsTheNinthOfTheCity) {
  struct Case {
    int32_t x, y, piece;
  };
  // The cases fit piece = 69 + 3 * row + column, each taken by thirds of the city. Tile 42 is
  // still in the first third and 43 in the second, so (0,43) gives 69 + 3 = 72. Coordinates past
  // the edges are clamped: (200,255) gives 77 and (-3,90) gives 75.
  const Case cases[] = {{0, 0, 69},     {42, 0, 69},    {43, 0, 70},   {127, 0, 71}, {0, 43, 72},
                        {64, 64, 73},   {127, 127, 77}, {0, 127, 75},  {200, 255, 77}, {-3, 90, 75}};
  for (const Case& c : cases) EXPECT_EQ(AnnouncementPlacePiece(c.x, c.y), c.piece) << c.x << "," << c.y;
}

TEST_F(MissionStartTest, ARefusedStartFreesItsSlotAndSaysNothing) {
  // Only (1,1) is accepted. A plain start tries just its own tile, (2,2), so it is refused.
  ScriptedStarter::accepted = {{1, 1}};
  EXPECT_EQ(StartMission(kMissionFire, 2, 2), -1);
  EXPECT_FALSE(Table().slots[0].InUse());
  EXPECT_EQ(Table().activeCount, 0);
  EXPECT_TRUE(Logged().empty());
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(Table().nameCounters[0], 1);
}

TEST_F(MissionStartTest, NoStartWithoutAStarterAFreeSlotOrAPlaceOnTheMap) {
  // The starter is never called in any of these four cases, because each is rejected first.
  EXPECT_EQ(StartMission(kMissionRiot, 5, 5), -1) << "no starter";
  EXPECT_EQ(StartMission(kMissionFire | kMissionRiot, 5, 5), -1) << "no such type";
  EXPECT_EQ(StartMission(kMissionFire, 256, 5), -1);
  EXPECT_EQ(StartMission(kMissionFire, 5, -1), -1);
  EXPECT_TRUE(ScriptedStarter::tried.empty());
  // With every slot taken, the start fails before an id is used up, so furtherCount stays 0.
  for (MissionRec& m : Table().slots) m.flags = kMissionInUse;
  EXPECT_EQ(StartMission(kMissionFire, 5, 5), -1) << "no free slot";
  EXPECT_EQ(Table().furtherCount, 0);
}

TEST_F(MissionStartTest, AStartSetsTheCountdownByTheLevel) {
  SetCityDifficulty(3);
  MissionCountdown() = 5;
  ASSERT_GE(StartMission(kMissionFire, 1, 1), 1);
  EXPECT_EQ(MissionCountdown(), 150 * kFixedOne);
}

TEST_F(MissionStartTest, AJamStartedAtACarSaysSo) {
  // The auto is only handed through to the type's starter.
  static unsigned char car[64];
  // The buffer only provides an address to pass. Auto's members are never read here.
  Auto& vehicle = *reinterpret_cast<Auto*>(car);
  EXPECT_EQ(StartMissionDirect(kMissionTrafficJam, vehicle), -1) << "no starter at a vehicle";
  // seen is static so the hook lambda can set it without capturing.
  static Auto* seen = nullptr;
  MissionTypeHooks hooks;
  hooks.startAtVehicle = [](MissionRec& m, Auto& at) {
    seen = &at;
    m.placeX = 5;
    m.state = kMissionDelayed;
    return true;
  };
  SetMissionTypeHooks(kMissionTrafficJam, hooks);
  EXPECT_EQ(StartMissionDirect(kMissionTrafficJam, vehicle), 1);
  EXPECT_EQ(seen, &vehicle);
  EXPECT_EQ(Logged().back(), (LoggedLine{1, kMissionTrafficJam, 1, "TRAFFIC JAM 1 Started Directly DELAYED."}));
  EXPECT_EQ(Table().delayedCount, 1);
  hooks.startAtVehicle = [](MissionRec&, Auto&) { return false; };
  SetMissionTypeHooks(kMissionTrafficJam, hooks);
  EXPECT_EQ(StartMissionDirect(kMissionTrafficJam, vehicle), -1);
  // The refused start had taken slot 1 (slot 0 holds the earlier jam) and gave it back.
  EXPECT_FALSE(Table().slots[1].InUse());
}

// The tiles tried, ring by ring outward; tiles off the city are never offered.
TEST_F(MissionStartTest, AStartNearATileTriesItThenTheRingsAroundIt) {
  struct Case {
    const char* name;
    int32_t x, y;
    std::vector<std::pair<int32_t, int32_t>> accepted;
    std::vector<std::pair<int32_t, int32_t>> tried;
  };
  // From (10,10), the first ring begins at the top-left (9,9) and moves along the top row. At
  // (0,0), the ring tiles off the city are skipped, so (1,0) and (1,1) follow directly. At
  // (127,127), the same order skips x = 128 and y = 128 and ends on the left side at (126,127).
  const Case cases[] = {
      {"the tile itself", 10, 10, {{10, 10}}, {{10, 10}}},
      {"the first ring", 10, 10, {{11, 9}}, {{10, 10}, {9, 9}, {10, 9}, {11, 9}}},
      {"the city's corner", 0, 0, {{1, 1}}, {{0, 0}, {1, 0}, {1, 1}}},
      {"the far corner", 127, 127, {{126, 127}}, {{127, 127}, {126, 126}, {127, 126}, {126, 127}}},
  };
  for (const Case& c : cases) {
    MissionReset();
    ScriptedStarter::Reset();
    ScriptedStarter::accepted = c.accepted;
    EXPECT_GT(StartMissionNear(kMissionFire, c.x, c.y), 0) << c.name;
    EXPECT_EQ(ScriptedStarter::tried, c.tried) << c.name;
  }
}

TEST_F(MissionStartTest, AStartNearATileGivesUpAfterItsTriesOrOffTheCity) {
  // The only accepted tile is off the city, so no tile ever takes the mission and the search runs
  // through all of its tries.
  ScriptedStarter::accepted = {{200, 200}};
  EXPECT_EQ(StartMissionNear(kMissionFire, 64, 64), -1);
  EXPECT_FALSE(Table().slots[0].InUse());
  EXPECT_FALSE(ScriptedStarter::tried.empty());
  for (const auto& [x, y] : ScriptedStarter::tried) {
    EXPECT_TRUE(x >= 0 && x < 128 && y >= 0 && y < 128) << x << "," << y;
    EXPECT_LE(std::max(std::abs(x - 64), std::abs(y - 64)), 32) << "a few dozen tiles out at most";
  }
  // A start tile just off any edge fails before anything is tried.
  for (const auto& [x, y] : std::vector<std::pair<int32_t, int32_t>>{{128, 5}, {5, 128}, {-1, 0}, {0, -1}}) {
    ScriptedStarter::Reset();
    EXPECT_EQ(StartMissionNear(kMissionFire, x, y), -1) << x << "," << y;
    EXPECT_TRUE(ScriptedStarter::tried.empty()) << x << "," << y;
  }
}

}  // namespace
