#include "scenario/RiotWinScenario.h"

namespace riot_win_scenario {

// A riot in the street: the player, who bought the tear gas and the megaphone, hangs a
// grenade's range off the crowd facing it, calls "clear the area" and fires tear gas where
// a grenade comes down among the rioters, until every rioter (passers-by who joined too)
// has given up; out of rounds, the player lands, refills at the check-up and flies back.
// The riot ends with its bonus.
TEST_F(RiotWinScenario, TearGasBreaksUpTheRiot) {
  WinsOverChance([&] {
    StartUserGame();
    BuyInTheCatalog(kEquipmentTeargas | kEquipmentMegaphone);
    const int32_t id = StartMissionNear(kMissionRiot, gCitySites.start.x + 4, gCitySites.start.y + 4);
    ASSERT_GE(id, 0);
    BoardAt(gCitySites.start.x, gCitySites.start.y);
    ASSERT_TRUE(FlyToHeight(kOverTheCrowd));
    bool warned = false;
    int32_t fired = 0;
    ASSERT_NO_FATAL_FAILURE(GasTheCrowdUntilItIsGone(id, warned, fired));
    ASSERT_TRUE(Until([&] { return GetMission(id) == nullptr; }, 10)) << "the riot is over";
    EXPECT_TRUE(warned);
    ExpectWon(id);
    const MissionRec& last = *LastSeen(id);
    EXPECT_GT(MissionCount(last, WorldEventKind::kRioterJoined), 0);
    EXPECT_GE(MissionCount(last, WorldEventKind::kRioterGaveUp), MissionCount(last, WorldEventKind::kRioterJoined))
        << "every rioter gave up";
    EXPECT_GT(fired, 0);
  });
}

}  // namespace riot_win_scenario
