#include "scenario/BurningCarScenario.h"

namespace burning_car_scenario {

// A car burns in the street: the player fills the bucket at the nearest water, hangs over
// the car and drops the water on it; the car is out and the mission is won.
TEST_F(BurningCarScenario, TheBucketPutsTheCarOutAndTheMissionIsWon) {
  WinsOverChance([&] {
    int32_t waterX = 0, waterY = 0;
    const int32_t id = StartWithABurningCar(waterX, waterY);
    ASSERT_GE(id, 0);
    const std::string name = GetMission(id)->name;
    ASSERT_NO_FATAL_FAILURE(PutOutTheCar(id, waterX, waterY));
    ASSERT_TRUE(Until([&] { return GetMission(id) == nullptr; }, 5)) << "the car is out";
    ExpectWon(id);
    EXPECT_EQ(MissionCount(*LastSeen(id), WorldEventKind::kCarDoused), 1);
    EXPECT_EQ(MissionCount(*LastSeen(id), WorldEventKind::kCarBurned), 0);
    EXPECT_TRUE(Logged(name + ":  Car Doused Inc Money!  30 Dollars"));
  });
}

// Nobody puts the car out: 120 s after it caught fire it explodes and leaves the road, and the
// mission ends with the burned car's bonus below nothing; the log pays what it says.
TEST_F(BurningCarScenario, ACarLeftBurningExplodesAndTheMissionEndsInTheRed) {
  int32_t waterX = 0, waterY = 0;
  const int32_t id = StartWithABurningCar(waterX, waterY);
  ASSERT_GE(id, 0);
  const std::string name = GetMission(id)->name;
  // The car's record may come back onto the road as another car soon after, and the
  // explosion's debris set that one burning too: the car itself is watched leaving the road.
  const Auto* car = BurningCarOf(id);
  ASSERT_NE(car, nullptr);
  bool leftTheRoad = false;
  ASSERT_TRUE(Until(
      [&] {
        leftTheRoad = leftTheRoad || !car->IsPlaced();
        return GetMission(id) == nullptr;
      },
      130))
      << "the car burned out";
  EXPECT_TRUE(leftTheRoad);
  const MissionRec& last = *LastSeen(id);
  EXPECT_EQ(MissionCount(last, WorldEventKind::kCarBurned), 1);
  EXPECT_EQ(MissionCount(last, WorldEventKind::kCarDoused), 0);
  EXPECT_TRUE(Logged(name + ":  Car Burned Inc Points!  -10 Points"));
  const MissionLedgerLines ledger = Ledger(name);
  EXPECT_LT(ledger.bonusPoints, 0);
  EXPECT_EQ(ledger.bonusMoney, 0);
  ExpectPaidAsLogged();
  EXPECT_LT(PointsNow(), startPoints);
}

// Saved while the car burns and opened again: the car burns on where it stood, with the time
// it had left, and the player puts it out for the win.
TEST_F(BurningCarScenario, AGameSavedWhileACarBurnsOpensWithTheCarBurningAndIsWon) {
  WinsOverChance([&] {
    int32_t waterX = 0, waterY = 0;
    const int32_t id = StartWithABurningCar(waterX, waterY);
    ASSERT_GE(id, 0);
    PlayFor(10);
    ASSERT_NE(BurningCarOf(id), nullptr);
    const Vec3 before = BurningCarOf(id)->dyObj.position;
    const Fixedpoint timeLeft = BurningCarOf(id)->incidentTimer;
    SaveAndReopen("burning-car");
    ASSERT_NE(GetMission(id), nullptr) << "the mission runs on";
    ASSERT_NE(BurningCarOf(id), nullptr) << "the car burns on";
    EXPECT_EQ(BurningCarOf(id)->dyObj.position, before);
    EXPECT_EQ(BurningCarOf(id)->incidentTimer, timeLeft);
    ASSERT_NO_FATAL_FAILURE(PutOutTheCar(id, waterX, waterY));
    ASSERT_TRUE(Until([&] { return GetMission(id) == nullptr; }, 5)) << "the car is out";
    ExpectWon(id);
    EXPECT_EQ(MissionCount(*LastSeen(id), WorldEventKind::kCarDoused), 1);
  });
}

}  // namespace burning_car_scenario
