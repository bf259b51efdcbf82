// Missions the player lets go: a fire left to burn the building down, passengers never
// brought to their destination.
#include <cstdint>
#include <string>

#include "game/city/CitySites.h"
#include "game/missions/FireMission.h"
#include "game/missions/MissionBonus.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "game/missions/WorldEventKind.h"
#include "scenario/MissionPlays.h"

namespace lose_scenario {

// A building burns three minutes a floor at the default difficulty, and the flames may
// spread; a transport is called off after ten minutes.
constexpr double kBurnDownSeconds = 1200;
constexpr double kTransportLimitSeconds = 600 + 10;

class LoseScenario : public MissionPlays {
protected:
  bool Over(int32_t missionId) { return GetMission(missionId) == nullptr; }
};

// Nobody fights the fire: its building burns down, and the mission ends with the loss taken
// from the points (the building, every flame it spread) and no money for it.
TEST_F(LoseScenario, AFireLeftAloneBurnsTheBuildingDownAndCostsPoints) {
  StartUserGame();
  const int32_t id = StartMissionNear(kMissionFire, gCitySites.start.x + 3, gCitySites.start.y + 3);
  ASSERT_GE(id, 0);
  const std::string name = GetMission(id)->name;
  ASSERT_TRUE(Until([&] { return Over(id); }, kBurnDownSeconds)) << "the fire burned out";
  EXPECT_FALSE(FireBurnsForMission(id));
  const MissionRec& last = *LastSeen(id);
  EXPECT_GE(MissionCount(last, WorldEventKind::kBuildingDestroyed), 1);
  EXPECT_EQ(MissionCount(last, WorldEventKind::kBuildingSaved), 0);
  EXPECT_EQ(MissionCount(last, WorldEventKind::kFlameDoused), 0);
  const MissionLedgerLines ledger = Ledger(name);
  ASSERT_TRUE(ledger.ended) << name << " ended";
  EXPECT_FALSE(ledger.canceled);
  const MissionBonus bonus = ComputeMissionBonus(last);
  EXPECT_LT(bonus.points, 0);
  EXPECT_EQ(ledger.bonusPoints, bonus.points);
  EXPECT_EQ(ledger.bonusMoney, 0) << "a loss pays nothing";
  EXPECT_TRUE(Logged(name + ":  Building Destroyed Inc Points!  -100 Points"));
  EXPECT_EQ(ledger.awardMoney, 0);
  EXPECT_FALSE(Logged(name + ":  Building Saved Inc Money!  100 Dollars"));
  EXPECT_EQ(MoneyNow(), startMoney);
  EXPECT_LT(PointsNow(), startPoints);
  ExpectPaidAsLogged();
}

// The passengers are picked up but never flown on: after ten minutes the transport is
// called off, with no bonus and nothing for them but their pick-up.
TEST_F(LoseScenario, PassengersNotDeliveredInTimeEndTheTransportCanceled) {
  int32_t id = -1;
  ASSERT_NO_FATAL_FAILURE(PickUpATransport(id));
  const std::string name = GetMission(id)->name;
  const int32_t picked = MissionCount(*GetMission(id), WorldEventKind::kPersonPickedUp);
  ASSERT_TRUE(Until([&] { return Over(id); }, kTransportLimitSeconds)) << "the transport was called off";
  const MissionRec& last = *LastSeen(id);
  // Its record as the end left it.
  EXPECT_GE(last.elapsed, 599 * kFixedOne);
  EXPECT_EQ(MissionCount(last, WorldEventKind::kPersonTransported), 0);
  const MissionLedgerLines ledger = Ledger(name);
  EXPECT_TRUE(ledger.canceled);
  EXPECT_TRUE(Logged(name + ":  Canceled."));
  EXPECT_FALSE(ledger.ended) << "no bonus";
  EXPECT_EQ(ledger.awardMoney, 10 * picked) << "the pick-ups alone were paid";
  EXPECT_EQ(ledger.awardPoints, 0);
  // The city lives on for the ten minutes: a flame that no mission lit (the second plane's
  // laser, while the air base's helicopter stands on its pad) costs its points as well.
  EXPECT_EQ(PointsNow(), startPoints + Ledger("NO MISSION").awardPoints);
  ExpectPaidAsLogged();
}

}  // namespace lose_scenario
