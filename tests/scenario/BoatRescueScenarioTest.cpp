#include <string>

#include "X/Objects/PeoplePool.h"
#include "X/Objects/YObject.h"
#include "game/city/CitySites.h"
#include "game/heli/HeliEquipment.h"
#include "game/missions/MissionBonus.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "game/traffic/offroad/Boat.h"
#include "game/traffic/offroad/BoatTable.h"
#include "game/world/DataSetFault.h"
#include "scenario/ScenarioGame.h"

namespace boat_rescue_scenario {

constexpr uint32_t kStranded = 14;
constexpr uint32_t kLost = 23;
constexpr Fixedpoint kSinkSeconds = 300 * kFixedOne;

// A boat capsized on the water with its people on board, waiting for the harness.
class BoatRescueScenario : public ScenarioGame {
protected:
  // The rescue starts on the water nearest the start site; the player boards the Trainer,
  // fitted with the winch and harness.
  void StartRescue() {
    StartUserGame();
    Equip(kEquipmentHarness);
    id = StartMissionNear(kMissionBoat | kMissionRescue, gCitySites.start.x, gCitySites.start.y);
    ASSERT_GE(id, 0);
    name = GetMission(id)->name;
    people = MissionCount(*GetMission(id), kStranded);
    ASSERT_GT(people, 0);
    BoardAt(gCitySites.start.x, gCitySites.start.y);
    Frames(4);
    DeclineCheckup();
  }
  const Boat& RescueBoat() const { return *gBoatTable[0]; }
  // The mission's people still riding the boat.
  int32_t OnBoard() const {
    int32_t count = 0;
    for (int32_t person = 0; person < kPoolSize; ++person) {
      const YObject* p = PoolPerson(person);
      if (p && p->IsAwake() && p->missionId == id && p->master == &RescueBoat().dyObj) ++count;
    }
    return count;
  }
  // Over the boat with the harness lowered, its end held at the height of the deck: the
  // collective in short touches, judged a second ahead by the climb rate.
  void HangHarnessOverTheBoat(int32_t frames) {
    Hold(kCmdLowerWinch);
    for (int32_t i = 0; i < frames && GetMission(id) != nullptr; ++i) {
      const Vec3 boat = RescueBoat().dyObj.position;
      SteerToward(boat.x, boat.z, kFixedOne);
      Release(kCmdClimb);
      Release(kCmdDescend);
      const dyobj* harness = Heli().harness;
      if (harness != nullptr) {
        const Fixedpoint deck = boat.y + 3 * kFixedOne;
        const Fixedpoint ahead = harness->position.y + Heli().verticalSpeed;
        if (ahead < deck - kFixedOne) Hold(kCmdClimb);
        if (ahead > deck + kFixedOne) Hold(kCmdDescend);
      }
      Frame();
    }
    ReleaseAll();
  }

  int32_t id = -1;
  std::string name;
  int32_t people = 0;
};

// The harness hangs over the boat's deck while its people wave and call: the game plays on
// (their behaviour never stops it as a damaged data file) and they stay aboard the boat.
TEST_F(BoatRescueScenario, TheBoatersCallFromTheDeckWhileTheHarnessHangsOverIt) {
  ASSERT_NO_FATAL_FAILURE(StartRescue());
  ASSERT_TRUE(FlyToHeight(60 * kFixedOne));
  const Vec3 boat = RescueBoat().dyObj.position;
  ASSERT_TRUE(FlyTo(boat.x, boat.z, 2 * kFixedOne, 900)) << HeliSummary();
  HangHarnessOverTheBoat(300);
  EXPECT_FALSE(HasDataSetFault()) << DataSetFaultText();
  EXPECT_EQ(app->mPauseCount, 0);
  ASSERT_NE(GetMission(id), nullptr);
  EXPECT_EQ(Heli().harnessLowered, 1);
  EXPECT_EQ(OnBoard(), people);
}

// Nobody comes: the boat sinks when its time is up, its people are lost, and the mission
// ends with the bonus its losses give (points taken, no money).
TEST_F(BoatRescueScenario, TheBoatSinksWithItsPeopleWhenNobodyComes) {
  ASSERT_NO_FATAL_FAILURE(StartRescue());
  ASSERT_TRUE(Until([&] { return GetMission(id) == nullptr; }, Units(kSinkSeconds) * 10 + 50)) << "the boat sank";
  EXPECT_EQ(RescueBoat().placed, 0);
  const MissionRec& last = *LastSeen(id);
  EXPECT_EQ(MissionCount(last, kLost), people);
  const MissionLedgerLines ledger = Ledger(name);
  EXPECT_TRUE(ledger.ended);
  EXPECT_FALSE(ledger.canceled);
  EXPECT_EQ(ledger.bonusPoints, -60 * people);
  EXPECT_EQ(ledger.bonusMoney, 0);
  EXPECT_EQ(PointsNow() - startPoints, -60 * people);
  EXPECT_EQ(MoneyNow(), startMoney);
}

// Saved while the boat floats with its people aboard: they are not in the saved game, so
// the rescue comes back canceled, and the game plays on with the boat never sinking on
// people who are not there.
TEST_F(BoatRescueScenario, AGameSavedDuringTheRescueOpensWithItCanceledAndPlaysOn) {
  ASSERT_NO_FATAL_FAILURE(StartRescue());
  Frames(100);
  ASSERT_NE(GetMission(id), nullptr);
  SaveAndReopen("boat");
  EXPECT_EQ(GetMission(id), nullptr);
  EXPECT_TRUE(Logged(name + ":  Canceled."));
  Frames(300);
  EXPECT_EQ(FindMissionOfType(kMissionBoat | kMissionRescue), -1);
  EXPECT_FALSE(HasDataSetFault()) << DataSetFaultText();
}

}  // namespace boat_rescue_scenario
