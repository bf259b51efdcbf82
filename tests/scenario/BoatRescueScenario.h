#pragma once
// The harness rescues' shared steps: people stranded on a vehicle (a capsized boat, a
// stopped train) are lifted aboard one by one on the lowered harness.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "X/Objects/pool/PeoplePool.h"
#include "X/Objects/placement/TileClasses.h"
#include "X/Objects/pool/YObject.h"
#include "game/city/CellMap.h"
#include "game/city/CitySites.h"
#include "game/city/TileObjects.h"
#include "game/heli/fleet/HeliEquipment.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "Drovane/files/DataSetFault.h"
#include "game/traffic/offroad/Boat.h"
#include "game/traffic/offroad/BoatTable.h"
#include "scenario/MissionPlays.h"

namespace harness_rescue_scenario {


class HarnessRescueScenario : public virtual MissionPlays {
protected:
  // The object the stranded ride, and how fast it moves (units a second); null when it is
  // gone.
  virtual const dyobj* Vehicle() const = 0;
  virtual Vec3 VehicleVelocity() const { return {}; }
  // The tile to set the rescued down near.
  virtual TileSite VehicleTile() const = 0;

  // The rescue of the type starts near the start site; the player boards the Trainer,
  // fitted with the winch and harness.
  void StartRescue(uint32_t typeBits) {
    StartUserGame();
    BuyInTheCatalog(kEquipmentHarness);
    id = StartMissionNear(typeBits, gCitySites.start.x, gCitySites.start.y);
    ASSERT_GE(id, 0);
    name = GetMission(id)->name;
    people = MissionCount(*GetMission(id), WorldEventKind::kPeopleStranded);
    ASSERT_GT(people, 0);
    BoardAt(gCitySites.start.x, gCitySites.start.y);
    PlayFor(0.4);
    DeclineCheckup();
  }
  // The mission's people still riding the vehicle, and one of them.
  int32_t OnBoard(const YObject** one = nullptr) const {
    int32_t count = 0;
    for (int32_t person = 0; person < kPoolSize; ++person) {
      const YObject* p = PoolPerson(person);
      if (!p || !p->IsAwake() || p->missionId != id || p->master == nullptr || p->master != Vehicle()) continue;
      if (one != nullptr) *one = p;
      ++count;
    }
    return count;
  }
  // A pilot's hands over a point moving at the velocity: turn toward where it will be in a
  // second, and fly at its speed plus a share of the distance still between.
  void ChaseStep(const Vec3& at, const Vec3& velocity) {
    constexpr double kAimRadians = 0.08;
    constexpr double kAheadRadians = 0.5;
    constexpr double kSpeedPerUnitLeft = 0.8;
    constexpr double kSpeedSlack = 2.0;
    constexpr double kStopSpeed = 1.0;
    const HeliRec& heli = Heli();
    const Vec3 me = HeliPosition();
    const double tx = Units(WrappedWay(me.x, at.x)) + Units(velocity.x);
    const double tz = Units(WrappedWay(me.z, at.z)) + Units(velocity.z);
    const double distance = std::hypot(tx, tz);
    const double hx = Units(heli.heading.x), hz = Units(heli.heading.z);
    const double error = std::atan2(hx * tz - hz * tx, hx * tx + hz * tz);  // > 0: the point lies left
    const double ahead = (Units(heli.stepX) * hx + Units(heli.stepZ) * hz) / kStepSeconds;
    for (int32_t command : {kCommandRotateLeft, kCommandRotateRight, kCommandMoveForward, kCommandMoveBackward}) Release(command);
    if (distance > kStopSpeed && std::abs(error) > kAimRadians) Hold(error > 0 ? kCommandRotateLeft : kCommandRotateRight);
    const double along = Units(velocity.x) * hx + Units(velocity.z) * hz;
    const double wanted = std::abs(error) < kAheadRadians ? along + distance * kSpeedPerUnitLeft : 0.0;
    if (ahead > wanted + kSpeedSlack) {
      Hold(kCommandMoveBackward);
    } else if (ahead < wanted - kSpeedSlack) {
      Hold(kCommandMoveForward);
    }
  }
  // One step of the hands that keep the harness's end at the point as it moves: the
  // collective in short touches, judged a second ahead by the climb rate.
  void HoldHarnessAt(const Vec3& at, const Vec3& velocity) {
    ChaseStep(at, velocity);
    HoldHarnessHeight(at.y);
    Step();
  }
  // The collective that keeps the harness's end at the height.
  void HoldHarnessHeight(Fixedpoint y) {
    Release(kCommandIncreaseAltitude);
    Release(kCommandDecreaseAltitude);
    const dyobj* harness = Heli().harness;
    if (harness != nullptr) {
      const Fixedpoint ahead = harness->position.y + Heli().verticalSpeed;
      if (ahead < y - kFixedOne) Hold(kCommandIncreaseAltitude);
      if (ahead > y + kFixedOne) Hold(kCommandDecreaseAltitude);
    }
  }
  // Over one of the stranded with the harness lowered, its end held where that one stands.
  // Until the test holds, at most `seconds`; whether it came to hold.
  bool HangHarnessOverThem(const std::function<bool()>& test, double seconds) {
    Hold(kCommandLowerWinch);
    bool held = false;
    for (const int64_t end = Deadline(seconds); StepsPlayed() < end && !(held = test());) {
      const YObject* stranded = nullptr;
      if (OnBoard(&stranded) == 0) break;
      HoldHarnessAt(stranded->object.position, VehicleVelocity());
    }
    ReleaseAll();
    return held || test();
  }
  // Where the harness's end hangs from one of the stranded, and how many ride the vehicle.
  std::string HarnessSummary() {
    const YObject* stranded = nullptr;
    const int32_t riding = OnBoard(&stranded);
    const dyobj* harness = Heli().harness;
    std::string text = "; " + std::to_string(riding) + " on the vehicle, the harness " +
                       (Heli().harnessLowered ? "let down" : "not let down");
    if (harness == nullptr || stranded == nullptr) return text;
    const Vec3 a = harness->position, b = stranded->object.position;
    char line[160];
    std::snprintf(line, sizeof line, ", its end %.1f across and %.1f above one of them",
                  std::hypot(Units(WrappedWay(b.x, a.x)), Units(WrappedWay(b.z, a.z))), Units(a.y - b.y));
    return text + line;
  }
  // The lowered harness brought to the stranded until one of them takes hold of it.
  virtual void BringTheHarnessToThem() {
    ASSERT_TRUE(HangHarnessOverThem([&] { return Heli().harnessOccupied != 0; }, 90)) << HeliSummary() << HarnessSummary();
  }
  // Up above everything on the way to them (the towers between stand higher than the start
  // pad's roofs), then over to them.
  virtual void FlyOverThem() {
    constexpr Fixedpoint kLowest = 60 * kFixedOne;
    ASSERT_TRUE(FlyToHeight(HighOverTheWay(VehicleTile().x, VehicleTile().y, kLowest), 150));
    ASSERT_NE(Vehicle(), nullptr);
    const Vec3 at = Vehicle()->position;
    ASSERT_TRUE(FlyTo(at.x, at.z, 24 * kFixedOne, 150)) << HeliSummary();
  }
  // With the cabin full the player lands on the nearest dry street or open ground with room
  // to land, and the rescued get off. A boat may float far out, where the nearest shore is a
  // beach or a park many tiles off and the streets lie farther still.
  virtual void SetDownTheRescued() {
    constexpr int32_t kShoreReach = 24;
    ASSERT_TRUE(LandNear(VehicleTile().x, VehicleTile().y, {}, kShoreReach, false)) << HeliSummary();
    ASSERT_TRUE(Until([&] { return Heli().cabin.Count() == 0; }, 30)) << "they got off";
  }
  // Each of the stranded takes hold of the lowered harness and climbs aboard as it is
  // raised; with the cabin full the rescued are set down first. Then the mission ends with
  // its bonus.
  void LiftEveryoneAboard() {
    ASSERT_NO_FATAL_FAILURE(StowTheBucket());
    ASSERT_NO_FATAL_FAILURE(FlyOverThem());
    for (int32_t lifted = 0; lifted < people; ++lifted) {
      SCOPED_TRACE(testing::Message() << "stranded " << lifted);
      if (Heli().cabin.FreeSeats() == 0) {
        ASSERT_NO_FATAL_FAILURE(SetDownTheRescued());
        ASSERT_NO_FATAL_FAILURE(FlyOverThem());
      }
      const int32_t aboard = Heli().cabin.Count();
      ASSERT_NO_FATAL_FAILURE(BringTheHarnessToThem());
      Hold(kCommandRaiseWinch);
      ASSERT_TRUE(Until([&] { return Heli().cabin.Count() == aboard + 1; }, 10)) << "climbed aboard";
      Release(kCommandRaiseWinch);
    }
    ASSERT_TRUE(Until([&] { return GetMission(id) == nullptr; }, 5));
    ExpectWon(id);
    EXPECT_EQ(MissionCount(*LastSeen(id), WorldEventKind::kPersonRescued), people);
    EXPECT_TRUE(Logged(name + ":  Person Rescued Inc Money!  50 Dollars"));
    EXPECT_FALSE(HasDataSetFault()) << DataSetFaultText();
  }
  // Nobody came: the vehicle's end took its people, and the mission ended with the bonus
  // its losses give (points taken, no money).
  void ExpectAllLost() {
    const MissionRec& last = *LastSeen(id);
    EXPECT_EQ(MissionCount(last, WorldEventKind::kPersonLost), people);
    const MissionLedgerLines ledger = Ledger(name);
    EXPECT_TRUE(ledger.ended);
    EXPECT_FALSE(ledger.canceled);
    EXPECT_EQ(ledger.bonusPoints, -60 * people);
    EXPECT_EQ(ledger.bonusMoney, 0);
    EXPECT_EQ(PointsNow() - startPoints, ledger.awardPoints + ledger.bonusPoints);
    EXPECT_EQ(MoneyNow() - startMoney, ledger.awardMoney);
  }
  int32_t id = -1;
  std::string name;
  int32_t people = 0;
};

}  // namespace harness_rescue_scenario

namespace boat_rescue_scenario {

// A boat capsized on the water with its people on board, waiting for the harness.
class BoatRescueScenario : public harness_rescue_scenario::HarnessRescueScenario {
protected:
  const Boat& RescueBoat() const { return *gBoatTable[0]; }
  const dyobj* Vehicle() const override { return &RescueBoat().dyObj; }
  TileSite VehicleTile() const override { return {RescueBoat().tile.x, RescueBoat().tile.y}; }
};

}  // namespace boat_rescue_scenario
