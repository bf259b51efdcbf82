#include <cstdio>

#include "scenario/TrafficJamScenario.h"

namespace traffic_jam_scenario {

// A car stuck in the street, and the cars behind it join it until the jam forms: the
// player flies over it and calls through the megaphone for the area to be cleared until
// the cars that formed it drive on, and every car in it with them.
TEST_F(TrafficJamScenario, TheMegaphoneClearsTheJamAndTheMissionIsWon) {
  WinsOverChance([&] {
    StartUserGame();
    BuyInTheCatalog(kEquipmentMegaphone);
    const int32_t id = StartJam();
    ASSERT_GE(id, 0);
    const std::string name = GetMission(id)->name;
    ASSERT_NO_FATAL_FAILURE(FlyOverTheJam(id));
    ASSERT_NO_FATAL_FAILURE(ClearTheJam(id));
    ExpectWon(id);
    const MissionRec& last = *LastSeen(id);
    EXPECT_GT(MissionCount(last, WorldEventKind::kCarJammed), 2) << "the jam had formed";
    EXPECT_GE(MissionCount(last, WorldEventKind::kCarFreed), kJamFormedBy) << "the cars that formed it were freed";
    EXPECT_TRUE(Logged(name + ":  Car Unjam Inc Money!  3 Dollars"));
    EXPECT_EQ(JammedCarsOf(id), 0);
  });
}

// The city's own jam: in a new user game the player waits beside the Trainer on the start pad
// until the city reports a jam. Seen from the pad the city sends its traffic up the highway
// by the ramps at (32, 30), and a car that cannot get off it starts a jam there that dozens
// join. The player flies over, frees the cars at its front with the megaphone and wins it,
// and the queue behind them drives on.
TEST_F(TrafficJamScenario, TheCitysOwnJamOnTheBusyHighwayIsWonFromItsFront) {
  WinsOverChance([&] {
    StartUserGame();
    BuyInTheCatalog(kEquipmentMegaphone);
    constexpr double kLongestWait = 60 * 60;  // seconds
    int32_t id = -1;
    ASSERT_TRUE(Until([&] { return (id = ReportedJam()) >= 0; }, kLongestWait)) << "the city reported a jam";
    const double reportedAt = StepsPlayed() * kStepSeconds;
    const std::string name = GetMission(id)->name;
    ASSERT_TRUE(Logged(name + " Started Directly DELAYED.")) << "a car that gave up waiting started it";
    ASSERT_NO_FATAL_FAILURE(FlyOverTheJam(id));
    const int32_t jammedWhenOver = MissionCount(*GetMission(id), WorldEventKind::kCarJammed);
    ASSERT_NO_FATAL_FAILURE(ClearTheJam(id));
    ExpectWon(id);
    const MissionRec& last = *LastSeen(id);
    EXPECT_GE(MissionCount(last, WorldEventKind::kCarFreed), kJamFormedBy);
    EXPECT_EQ(JammedCarsOf(id), 0) << "its queue drives on";
    // How busy the road was: the cars that had joined it by the time the player came over it,
    // and those the player freed before the rest drove on.
    std::printf("  %s reported after %.0f s at (%d, %d): %d cars jammed when the player came, %d in all, %d freed\n",
                name.c_str(), reportedAt, last.placeX, last.placeY, jammedWhenOver,
                MissionCount(last, WorldEventKind::kCarJammed), MissionCount(last, WorldEventKind::kCarFreed));
  });
}

// Nobody comes: 300 s after it began the jam is given up, its cars drive on, and nothing is
// paid.
TEST_F(TrafficJamScenario, AJamLeftAloneIsCanceledAndItsCarsDriveOn) {
  StartUserGame();
  const int32_t id = StartJam();
  ASSERT_GE(id, 0);
  const std::string name = GetMission(id)->name;
  ASSERT_TRUE(Until([&] { return GetMission(id) == nullptr; }, 360)) << "the jam ran out of time";
  EXPECT_TRUE(Ledger(name).canceled);
  EXPECT_FALSE(Ledger(name).ended);
  EXPECT_EQ(JammedCarsOf(id), 0) << "its cars are freed";
  EXPECT_EQ(MoneyNow(), startMoney);
  EXPECT_EQ(PointsNow(), startPoints);
}

// Saved while the jam stands and opened again: its cars are still stuck where they were,
// and the megaphone clears them for the win.
TEST_F(TrafficJamScenario, AGameSavedWhileTheJamStandsOpensWithTheJamAndIsWon) {
  WinsOverChance([&] {
    StartUserGame();
    BuyInTheCatalog(kEquipmentMegaphone);
    const int32_t id = StartJam();
    ASSERT_GE(id, 0);
    ASSERT_TRUE(WaitForTheJamToForm(id)) << "the jam formed";
    const int32_t jammed = JammedCarsOf(id);
    SaveAndReopen("traffic-jam");
    ASSERT_NE(GetMission(id), nullptr) << "the mission runs on";
    EXPECT_EQ(GetMission(id)->state, kMissionRunning);
    EXPECT_EQ(JammedCarsOf(id), jammed);
    ASSERT_NO_FATAL_FAILURE(FlyOverTheJam(id));
    ASSERT_NO_FATAL_FAILURE(ClearTheJam(id));
    ExpectWon(id);
  });
}

}  // namespace traffic_jam_scenario
