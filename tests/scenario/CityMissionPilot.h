#pragma once
// The player's pilot for any mission the city starts: the equipment its kind needs, bought
// in the catalog, and the pilot of its kind flown from where the helicopter stands.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/city/CitySites.h"
#include "game/heli/fleet/HeliEquipment.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "game/traffic/offroad/Train.h"
#include "game/traffic/offroad/TrainTable.h"
#include "screens/hangar/CatalogTrade.h"
#include "scenario/BoatRescueScenario.h"
#include "scenario/BurningCarScenario.h"
#include "scenario/MedevacScenario.h"
#include "scenario/PlaneCrashScenario.h"
#include "scenario/RiotWinScenario.h"
#include "scenario/RobberScenario.h"
#include "scenario/RooftopRescueScenario.h"
#include "scenario/TrafficJamScenario.h"
#include "scenario/TrainRescueScenario.h"

namespace city_mission_pilot {

constexpr uint32_t kCrimes = kMissionRobber | kMissionArsonist | kMissionBurglar | kMissionMugger;

// A mission's kind as the table counts it.
inline std::string KindOf(uint32_t typeBits) {
  if (typeBits & kMissionBurningCar) return "burning car";
  if (typeBits & kMissionTrafficJam) return "traffic jam";
  if (typeBits & kCrimes) return "crime";
  if (typeBits & kMissionRiot) return "riot";
  if (typeBits & kMissionMedevac) return "medevac";
  if (typeBits & kMissionPlaneCrash) return "plane crash";
  if ((typeBits & kMissionTrainCrash) && (typeBits & kMissionRescue)) return "train rescue";
  if (typeBits & kMissionTrainCrash) return "train crash";
  if (typeBits & kMissionRooftop) return "rooftop rescue";
  if (typeBits & kMissionBoat) return "boat rescue";
  if (typeBits & kMissionTransport) return "transport";
  if (typeBits & kMissionFire) return "fire";
  return "other";
}

class CityMissionPilot : public burning_car_scenario::BurningCarScenario,
                         public traffic_jam_scenario::TrafficJamScenario,
                         public robber_scenario::CrimeScenario,
                         public medevac_scenario::MedevacScenario,
                         public riot_win_scenario::RiotWinScenario,
                         public rooftop_rescue_scenario::RooftopRescueScenario,
                         public boat_rescue_scenario::BoatRescueScenario,
                         public train_rescue_scenario::TrainRescueScenario,
                         public crash_scenario::CrashScenario {
protected:
  // The boat's and the train's pilots each hold their own rescue, named through their class.
  using Boat = boat_rescue_scenario::BoatRescueScenario;
  using TrainRescue = train_rescue_scenario::TrainRescueScenario;
  using Crash = crash_scenario::CrashScenario;

  // The equipment a mission of the type is flown with: the bucket for fires and burning
  // cars, the megaphone for jams and crimes, the tear-gas launcher for a riot (its rioters
  // give up to gas alone, and the launcher comes with ten rounds), the harness for the
  // rescues. The rest need none.
  static uint32_t EquipmentFor(uint32_t typeBits) {
    if (typeBits & kMissionBurningCar) return kEquipmentBucket;
    if (typeBits & (kMissionTrafficJam | kCrimes)) return kEquipmentMegaphone;
    if (typeBits & kMissionRiot) return kEquipmentTeargas;
    if (typeBits & (kMissionRooftop | kMissionBoat | kMissionRescue)) return kEquipmentHarness;
    if (typeBits & (kMissionMedevac | kMissionTransport | kMissionPlaneCrash | kMissionTrainCrash)) return 0;
    return typeBits & kMissionFire ? kEquipmentBucket : 0;
  }
  // As a player who knows the prices: nothing before the first take-off, and when a mission
  // comes, what it needs that the helicopter lacks, bought in the catalog with the game's
  // money. What the money does not cover is not bought, and the mission is not flown.
  void BuyWhatTheMissionNeeds(uint32_t typeBits) {
    const uint32_t needed = EquipmentFor(typeBits);
    int32_t price = 0;
    for (int32_t item = 0; item < 32; ++item) {
      if ((needed >> item & 1u) != 0 && !HasEquipment(item)) price += GoodPrice(CatalogGood{false, item});
    }
    if (price == 0) return;
    ASSERT_NO_FATAL_FAILURE(SellWhatTheMissionDoesNotNeed(needed, price));
    ASSERT_GE(MoneyNow(), price) << "its equipment costs " << price << ", more than the money";
    for (int32_t item = 0; item < 32; ++item) {
      if ((needed >> item & 1u) != 0 && !HasEquipment(item)) {
        ASSERT_NO_FATAL_FAILURE(BuyInTheCatalog(1u << item));
      }
    }
  }

  // Short of the price, as a player would: in the catalog, the equipment this mission does
  // not need is sold, the item worth least first, until the money covers the price; nothing
  // is sold when all of it would not cover it.
  void SellWhatTheMissionDoesNotNeed(uint32_t needed, int32_t price) {
    std::vector<CatalogGood> spare;
    int32_t worth = MoneyNow();
    for (int32_t item = 0; item < 32; ++item) {
      const CatalogGood good{false, item};
      if ((needed >> item & 1u) != 0 || !IsSellOffered(good) || GoodValue(good) <= 0) continue;
      spare.push_back(good);
      worth += GoodValue(good);
    }
    if (MoneyNow() >= price || worth < price) return;
    std::sort(spare.begin(), spare.end(),
              [](const CatalogGood& a, const CatalogGood& b) { return GoodValue(a) < GoodValue(b); });
    for (const CatalogGood& good : spare) {
      if (MoneyNow() >= price) break;
      ASSERT_TRUE(SellGood(good)) << "equipment " << good.number << " sold for " << GoodValue(good);
    }
  }

  // The mission the city started that is not over and that the player has not taken yet; -1.
  static int32_t NextMission(const std::set<int32_t>& taken) {
    for (const MissionRec& mission : GetMissionTable().slots) {
      if (mission.InUse() && taken.count(mission.id) == 0) return mission.id;
    }
    return -1;
  }

  // From where the helicopter stands (a player on foot is set beside it on the start pad),
  // the pilot of the mission's kind; a fire's pilot calls `besideFill` before and after each
  // bucket it fills.
  void FlyTheMission(int32_t id, const std::function<void()>& besideFill) {
    const MissionRec& mission = *GetMission(id);
    const uint32_t bits = mission.typeBits;
    const int32_t placeX = mission.placeX, placeY = mission.placeY;
    const auto start = gCitySites.start;
    int32_t waterX = 0, waterY = 0;
    ASSERT_NO_FATAL_FAILURE(BuyWhatTheMissionNeeds(bits));
    if ((bits & kMissionBurningCar) == 0) LetGoOfTheWater();
    if (bits & kMissionBurningCar) {
      ASSERT_TRUE(NearestWater(placeX, placeY, waterX, waterY));
      ASSERT_NO_FATAL_FAILURE(PutOutTheCar(id, waterX, waterY));
    } else if (bits & kMissionTrafficJam) {
      ASSERT_NO_FATAL_FAILURE(FlyOverTheJam(id));
      ASSERT_NO_FATAL_FAILURE(ClearTheJam(id));
    } else if (bits & kCrimes) {
      ASSERT_NE(GetawayCarOf(id), nullptr) << "the getaway car drives";
      ASSERT_NO_FATAL_FAILURE(ChaseUntilArrest(id));
    } else if (bits & kMissionTransport) {
      ASSERT_NO_FATAL_FAILURE(BoardAt(start.x, start.y));
      ASSERT_NO_FATAL_FAILURE(PickUpPassengers(id));
      ASSERT_NO_FATAL_FAILURE(DeliverPassengers(id));
    } else if (bits & kMissionMedevac) {
      ASSERT_NO_FATAL_FAILURE(TakeTheHurtToHospital(id));
    } else if (bits & kMissionRiot) {
      ASSERT_NO_FATAL_FAILURE(BoardAt(start.x, start.y));
      ASSERT_TRUE(FlyHighToTheRiot(id)) << HeliSummary();
      bool warned = false;
      int32_t fired = 0;
      ASSERT_NO_FATAL_FAILURE(GasTheCrowdUntilItIsGone(id, warned, fired));
    } else if (bits & kMissionRooftop) {
      ASSERT_NO_FATAL_FAILURE(BoardAt(start.x, start.y));
      const int32_t people = MissionCount(mission, WorldEventKind::kPeoplePlaced);
      ASSERT_NO_FATAL_FAILURE(RescueEveryoneOnTheRoof(id, placeX, placeY, people));
    } else if (bits & kMissionBoat) {
      ASSERT_NO_FATAL_FAILURE(LiftTheBoatersAboard(id));
    } else if ((bits & kMissionTrainCrash) && (bits & kMissionRescue)) {
      ASSERT_NO_FATAL_FAILURE(LiftTheStrandedOffTheTrain(id));
    } else if ((bits & (kMissionPlaneCrash | kMissionTrainCrash)) != 0 && (bits & kMissionRescue) == 0) {
      ASSERT_NO_FATAL_FAILURE(BoardAt(start.x, start.y));
      ASSERT_NO_FATAL_FAILURE(FlyOutToTheCrash(id, [] {
        const Train* train = gTrainTable[0];
        return train != nullptr && train->placed ? &train->cars[0] : nullptr;
      }));
      ASSERT_NO_FATAL_FAILURE(FlyTheHurtToTheHospital());
    } else if (bits & kMissionFire) {
      ASSERT_TRUE(NearestWater(placeX, placeY, waterX, waterY));
      ASSERT_NO_FATAL_FAILURE(BoardAt(start.x, start.y));
      ASSERT_TRUE(FlyToHeight(kFireCruise)) << HeliSummary();
      ASSERT_NO_FATAL_FAILURE(LowerBucket());
      ASSERT_NO_FATAL_FAILURE(FightFire(id, waterX, waterY, besideFill));
    } else {
      FAIL() << "no pilot of this kind is reached from this scenario";
    }
  }

  // Water a fire left in the bucket weighs the Trainer down too much to climb high, with
  // passengers aboard above all: before any mission but a burning car, which the water left
  // may put out, the player lets it go.
  void LetGoOfTheWater() {
    constexpr double kEmptying = 10;  // seconds
    if (gCurrentHeli == nullptr || Heli().water == 0) return;
    Hold(kCommandReleaseBucket);
    Until([&] { return Heli().water == 0; }, kEmptying);
    Release(kCommandReleaseBucket);
  }

  // The boat's people, lifted aboard one by one on the harness.
  void LiftTheBoatersAboard(int32_t id) {
    Boat::id = id;
    Boat::name = GetMission(id)->name;
    Boat::people = Boat::OnBoard();
    ASSERT_GT(Boat::people, 0) << "the boaters wait";
    ASSERT_NO_FATAL_FAILURE(BoardAt(gCitySites.start.x, gCitySites.start.y));
    ASSERT_NO_FATAL_FAILURE(Boat::LiftEveryoneAboard());
  }

  // The people stranded on the running train, lifted off it on the harness.
  void LiftTheStrandedOffTheTrain(int32_t id) {
    TrainRescue::id = id;
    TrainRescue::name = GetMission(id)->name;
    TrainRescue::people = TrainRescue::OnBoard();
    ASSERT_GT(TrainRescue::people, 0) << "the stranded wait on the train";
    ASSERT_NO_FATAL_FAILURE(BoardAt(gCitySites.start.x, gCitySites.start.y));
    ASSERT_NO_FATAL_FAILURE(LiftEveryoneInTime());
  }

  // Won: it ended with its bonus, not canceled; a burning car only once the car was doused.
  bool Won(int32_t id) const {
    const MissionRec* last = LastSeen(id);
    if (last == nullptr || GetMission(id) != nullptr) return false;
    const MissionLedgerLines ledger = Ledger(last->name);
    if (!ledger.ended || ledger.canceled) return false;
    return (last->typeBits & kMissionBurningCar) == 0 || MissionCount(*last, WorldEventKind::kCarDoused) > 0;
  }
};

}  // namespace city_mission_pilot
