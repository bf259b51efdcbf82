// The crimes, robber first: a getaway car drives off through the city; the player follows
// it, sends a police car after it and calls it to pull over through the megaphone while the
// police car is at its heels; the officers arrest the driver.
#include <ostream>

#include "scenario/RobberScenario.h"

namespace robber_scenario {

// In the order the player meets them in the city's rolls; the burglar's end has no term of
// its own.
constexpr Crime kCrimes[] = {
    {kMissionRobber, "ROBBER", 400, 900},
    {kMissionMugger, "MUGGER", 400, 900},
    {kMissionBurglar, "BURGLAR", 0, 0},
    {kMissionArsonist, "ARSONIST", 400, 900},
};

// A failing case names its crime.
void PrintTo(const Crime& crime, std::ostream* out) { *out << crime.name; }


class CrimeKindScenario : public CrimeScenario, public testing::WithParamInterface<Crime> {};

TEST_P(CrimeKindScenario, TheGetawayCarIsCalledToPullOverBeforeThePoliceAndTheDriverIsArrested) {
  WinsOverChance([&] {
    StartUserGame();
    BuyInTheCatalog(kEquipmentMegaphone);
    const int32_t id = StartCrime(GetParam().type);
    ASSERT_GE(id, 0);
    ASSERT_NO_FATAL_FAILURE(ChaseUntilArrest(id));
    ExpectArrested(id, GetParam());
  });
}

// Saved while the getaway car drives and opened again: the car drives on from where it was
// with its mission, and the chase wins as before.
TEST_P(CrimeKindScenario, AGameSavedWhileTheGetawayCarDrivesOpensWithTheChaseStillOn) {
  StartUserGame();
  BuyInTheCatalog(kEquipmentMegaphone);
  const int32_t id = StartCrime(GetParam().type);
  ASSERT_GE(id, 0);
  PlayFor(10);
  ASSERT_NE(GetawayCarOf(id), nullptr);
  const Vec3 before = GetawayCarOf(id)->dyObj.position;
  SaveAndReopen("crime");
  ASSERT_NE(GetMission(id), nullptr) << "the mission runs on";
  ASSERT_NE(GetawayCarOf(id), nullptr) << "the getaway car is back on the road";
  EXPECT_EQ(GetawayCarOf(id)->dyObj.position, before);
  ASSERT_NO_FATAL_FAILURE(ChaseUntilArrest(id));
  ExpectArrested(id, GetParam());
}

// Nobody chases the robber: 600 s after the start the mission is given up, with its line in
// the log and nothing paid, and its getaway car is done with the city (else five such crimes
// would hold every getaway car and the city could start no crime again).
TEST_F(CrimeScenario, ARobberNobodyChasesGetsAwayAndTheMissionIsCanceled) {
  StartUserGame();
  const int32_t id = StartCrime(kMissionRobber);
  ASSERT_GE(id, 0);
  const std::string name = GetMission(id)->name;
  ASSERT_TRUE(Until([&] { return GetMission(id) == nullptr; }, 610)) << "the mission ran out of time";
  EXPECT_TRUE(Ledger(name).canceled);
  EXPECT_FALSE(Ledger(name).ended);
  EXPECT_EQ(MoneyNow(), startMoney);
  EXPECT_EQ(PointsNow(), startPoints);
  // Done with the city, it stands where it was and leaves the road once the player no
  // longer sees it: the player flies off the other way.
  ASSERT_TRUE(Until([&] { return GetawayCarOf(id) == nullptr; }, 1)) << "the car drops the mission";
  ASSERT_NO_FATAL_FAILURE(FlyAwayFromTheGetawayCars());
  EXPECT_TRUE(Until([&] { return !AnyGetawayCarOnTheRoad(); }, 300)) << "the car leaves the road";
}

INSTANTIATE_TEST_SUITE_P(Crimes, CrimeKindScenario, testing::ValuesIn(kCrimes),
                         [](const testing::TestParamInfo<Crime>& info) { return std::string(info.param.name); });

}  // namespace robber_scenario
