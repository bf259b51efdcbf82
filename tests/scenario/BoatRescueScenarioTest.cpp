#include <functional>
#include <string>

#include "X/Objects/PeoplePool.h"
#include "X/Objects/TileClasses.h"
#include "X/Objects/YObject.h"
#include "game/city/CitySites.h"
#include "game/city/TileObjects.h"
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
constexpr uint32_t kRescued = 16;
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
  // The mission's people still riding the boat, and one of them.
  int32_t OnBoard(const YObject** one = nullptr) const {
    int32_t count = 0;
    for (int32_t person = 0; person < kPoolSize; ++person) {
      const YObject* p = PoolPerson(person);
      if (!p || !p->IsAwake() || p->missionId != id || p->master != &RescueBoat().dyObj) continue;
      if (one != nullptr) *one = p;
      ++count;
    }
    return count;
  }
  // Over a boater with the harness lowered, its end held where the boater stands: the
  // collective in short touches, judged a second ahead by the climb rate. Until the test
  // holds, at most `frames`; whether it came to hold.
  bool HangHarnessOverTheBoat(const std::function<bool()>& test, int32_t frames) {
    Hold(kCmdLowerWinch);
    bool held = false;
    for (int32_t i = 0; i < frames && !(held = test()); ++i) {
      const YObject* boater = nullptr;
      if (OnBoard(&boater) == 0) break;
      const Vec3 at = boater->object.position;
      SteerToward(at.x, at.z, kFixedOne);
      Release(kCmdClimb);
      Release(kCmdDescend);
      const dyobj* harness = Heli().harness;
      if (harness != nullptr) {
        const Fixedpoint deck = at.y;
        const Fixedpoint ahead = harness->position.y + Heli().verticalSpeed;
        if (ahead < deck - kFixedOne) Hold(kCmdClimb);
        if (ahead > deck + kFixedOne) Hold(kCmdDescend);
      }
      Frame();
    }
    ReleaseAll();
    return held || test();
  }
  // With the cabin full the player lands on the nearest street and the rescued get off.
  void SetDownTheRescued() {
    int32_t streetX = -1, streetY = -1;
    ASSERT_TRUE(NearestStreet(RescueBoat().tile.x, RescueBoat().tile.y, streetX, streetY));
    ASSERT_TRUE(FlyToHeight(60 * kFixedOne));
    ASSERT_TRUE(FlyToTile(streetX, streetY, 16 * kFixedOne)) << HeliSummary();
    ASSERT_TRUE(LandOnTile(streetX, streetY)) << HeliSummary();
    ASSERT_TRUE(Until([&] { return Heli().cabin.Count() == 0; }, 300)) << "they got off";
  }
  static bool NearestStreet(int32_t x, int32_t y, int32_t& streetX, int32_t& streetY) {
    for (int32_t reach = 1; reach < 16; ++reach)
      for (int32_t i = x - reach; i <= x + reach; ++i)
        for (int32_t j = y - reach; j <= y + reach; ++j) {
          if (i < 0 || j < 0 || i >= kCityTiles || j >= kCityTiles) continue;
          if (TileClassOfObject(tileObjID(i, j)) != kRoadClass) continue;
          streetX = i, streetY = j;
          return true;
        }
    return false;
  }
  void FlyOverTheBoat() {
    ASSERT_TRUE(FlyToHeight(60 * kFixedOne));
    const Vec3 boat = RescueBoat().dyObj.position;
    ASSERT_TRUE(FlyTo(boat.x, boat.z, 2 * kFixedOne, 900)) << HeliSummary();
  }

  int32_t id = -1;
  std::string name;
  int32_t people = 0;
};

// Over the boat the player lowers the harness to its deck; a boater takes hold of it and
// climbs aboard as it is raised, one after another until all are rescued.
TEST_F(BoatRescueScenario, TheBoatersAreLiftedAboardOneByOneAndTheRescueIsWon) {
  ASSERT_NO_FATAL_FAILURE(StartRescue());
  ASSERT_NO_FATAL_FAILURE(FlyOverTheBoat());
  for (int32_t lifted = 0; lifted < people; ++lifted) {
    SCOPED_TRACE(testing::Message() << "boater " << lifted);
    if (Heli().cabin.FreeSeats() == 0) {
      ASSERT_NO_FATAL_FAILURE(SetDownTheRescued());
      ASSERT_NO_FATAL_FAILURE(FlyOverTheBoat());
    }
    const int32_t aboard = Heli().cabin.Count();
    ASSERT_TRUE(HangHarnessOverTheBoat([&] { return Heli().harnessOccupied != 0; }, 600)) << HeliSummary();
    Hold(kCmdRaiseWinch);
    ASSERT_TRUE(Until([&] { return Heli().cabin.Count() == aboard + 1; }, 100)) << "climbed aboard";
    Release(kCmdRaiseWinch);
  }
  ASSERT_TRUE(Until([&] { return GetMission(id) == nullptr; }, 50));
  ExpectWon(id);
  EXPECT_EQ(MissionCount(*LastSeen(id), kRescued), people);
  EXPECT_TRUE(Logged(name + ":  Person Rescued Inc Money!  50 Dollars"));
  EXPECT_FALSE(HasDataSetFault()) << DataSetFaultText();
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
