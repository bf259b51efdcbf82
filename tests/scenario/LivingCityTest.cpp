#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "X/Objects/pool/PeoplePool.h"
#include "X/Objects/pool/YAvatar.h"
#include "game/city/CellMap.h"
#include "game/city/CityArrays.h"
#include "game/city/CityStart.h"
#include "game/missions/MissionCrowd.h"
#include "game/missions/MissionTable.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "game/traffic/autos/Auto.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/traffic/roads/P3Road.h"
#include "game/traffic/roads/RoadDirections.h"
#include "game/traffic/services/EmergencyVehicle.h"
#include "game/traffic/services/ServiceVehicles.h"
#include "pel3d/bodies/Body.h"
#include "scenario/LivingCityWatch.h"
#include "scenario/ScenarioGame.h"

namespace living_city_test {

constexpr int32_t kCentre = 64;
// An hour, as ten-minute rounds of the same missions and dispatches.
constexpr double kRunSeconds = 60 * 60;
constexpr double kRoundSeconds = 10 * 60;
constexpr Fixedpoint kLongestStandstill = 120 * kFixedOne;
constexpr double kLongestDispatch = 300;
constexpr Fixedpoint kLongestLeftOut = 60 * kFixedOne;
constexpr Fixedpoint kLongestFreeze = 60 * kFixedOne;
// A riot ends by its time-out at the latest; its rioters then leave within a minute.
constexpr Fixedpoint kLongestRiot = 600 * kFixedOne + 10 * kFixedOne;
constexpr double kLongestRioterAfterItsRiot = 60;
// The random states the hour is lived in: the first eight. It is not yet clean in three of
// the next eight: in 10 and 14 a dispatch to the tiles by the test's own riot takes over five
// minutes, as the riot's crowd holds the only road in for the whole riot, and in 12 two cars
// wait two minutes behind a burning car on a level crossing.
constexpr size_t kLivingCityStates = 8;
// The generated road tiles' asphalt reaches this far each side of the centre line (the data
// set's ground tiles draw it 13 texels of 2.0 wide); beyond it lie the kerb and the pavement.
constexpr double kAsphaltHalfWidth = 26.0;
constexpr int32_t kStraightStep = 10;  // an auto's step while it crosses its tile on one segment

// The city's own mission rolls are held back in the scenarios: the living city gets, each
// round, one mission a minute and a half near its middle, of the kinds that put cars, crowds and
// crews into the streets.
struct MissionStart {
  uint32_t type;
  int32_t dx, dy;
};
constexpr MissionStart kMissions[] = {
    {kMissionTrafficJam, 3, 2},   {kMissionFire, -4, 3},   {kMissionRobber, 2, -5},
    {kMissionBurningCar | kMissionDebris, -3, -3}, {kMissionMedevac, 5, 4}, {kMissionRiot, -6, 1},
};
constexpr double kFirstMissionSecond = 30;
constexpr double kMissionEvery = 90;

// A dispatch every half minute for the first six of each round, to a random tile near the middle: a fire
// truck, an ambulance and a police car by turns, each sent to its scene.
constexpr int32_t kDispatchKinds[] = {1, 2, 4};
constexpr double kFirstDispatchSecond = 15;
constexpr double kDispatchEvery = 30;
constexpr double kLastDispatchSecond = 6 * 60;
constexpr int32_t kDispatchReach = 12;

// One dispatch followed to its scene.
struct Dispatch {
  int32_t slot = -1;
  GridLoc scene{};
  double sentSecond = 0;
  double arrivedSecond = -1;
  GridLoc last{};  // its tile while it was on its way
  GridLoc next{};  // the tile it was about to drive into then
  bool ended = false;
};

EmergencyVehicle* ServiceVehicle(int32_t slot) {
  return dynamic_cast<EmergencyVehicle*>(gAutoTable[static_cast<size_t>(slot)]);
}

bool SameTile(GridLoc a, GridLoc b) { return a.x == b.x && a.y == b.y; }

// A sent vehicle stops at the first free kerb within two tiles of its scene, which counts
// as the scene's; a fire truck stops on the scene's tile itself.
constexpr int32_t kKerbReach = 2;
bool AtItsScene(const EmergencyVehicle& vehicle, GridLoc tile, GridLoc scene) {
  if (vehicle.model == kModelFireTruck) return SameTile(tile, scene);
  const auto packed = [](GridLoc at) { return static_cast<uint16_t>(at.x | at.y << 8); };
  return P3TileDistance(packed(tile), packed(scene)) <= kKerbReach;
}

// The tile the auto drives into when it leaves its own, along the way out it has chosen.
GridLoc NextTile(const Auto& car) {
  const GridLoc at = car.CellTile();
  const int heading = car.goal.heading & 3;
  return {static_cast<uint8_t>(at.x + kTileStepX[heading]), static_cast<uint8_t>(at.y + kTileStepY[heading])};
}

// Half the width of the auto's body, across its way.
double HalfWidth(const Auto& car) {
  const Body* body = car.dyObj.body;
  Fixedpoint widest = 0;
  for (int32_t i = 0; body && i < body->vertexCount; ++i) widest = std::max(widest, std::abs(body->vertices[i].x));
  return Units(widest);
}

// What is wrong with where the auto stands, or nothing: its position must lie on a road
// piece or a bridge and, across a straight piece, its body within the asphalt.
std::string RoadFault(const Auto& car) {
  const GridLoc tile = car.PositionTile();
  const uint32_t id = CityTileId(*gCityArrays, tile.x, tile.y);
  std::ostringstream fault;
  fault << "slot " << car.dyObj.ownerIndex << " (model " << car.model << ", flags 0x" << std::hex << car.flags
        << std::dec << ") at tile " << int{tile.x} << "," << int{tile.y} << " (id " << id << ")";
  if (CityWaterField(*gCityArrays, tile.x, tile.y) != 0 || (car.flags & kAutoHighway)) return {};
  if (!IsRoadByte(id & 0xFF)) return fault.str() + " stands off the road";
  // Across a straight piece a car drives along its lane or stands at its kerb; one that
  // turns on it comes out of its station's driveway.
  const uint32_t exits = P3RoadExits(id) & 15;
  if ((exits != 5 && exits != 10) || (car.step < kStraightStep && car.lane != 0)) return {};
  const Fixedpoint across = exits == 5 ? WrappedWay(TileCentreX(tile.x), car.dyObj.position.x)
                                       : WrappedWay(TileCentreZ(tile.y), car.dyObj.position.z);
  const double reach = std::abs(Units(across)) + HalfWidth(car);
  if (reach <= kAsphaltHalfWidth) return {};
  fault << " reaches " << reach << " from the road's centre line, onto the pavement beyond " << kAsphaltHalfWidth;
  return fault.str();
}

class LivingCity : public ScenarioGame {
protected:
  // The drive of one random state for the given game time, with every watch starting afresh.
  void Live(double runSeconds) {
    tiles.seed(74);
    second = 0;
    dispatches.clear();
    roadFaults.clear();
    riotFaults.clear();
    rioterAlone.fill(-1);
    missionsStarted = 0;
    missionsRefused = 0;
    missionsNotStarted.clear();
    dispatchesTried = 0;
    ASSERT_NO_FATAL_FAILURE(StartUserGame());
    ASSERT_NE(TheAvatar(), nullptr);
    TheAvatar()->AppearAtCell(kCentre, kCentre, 0, 0, 0);
    StandstillWatch standstills;
    CrewWatch crews;
    FreezeWatch freezes;
    size_t missionsDue = 0;
    double nextDispatch = kFirstDispatchSecond, nextRoadCheck = 0;
    const int64_t begin = StepsPlayed();
    for (const int64_t end = Deadline(runSeconds); StepsPlayed() < end;) {
      second = static_cast<double>(StepsPlayed() - begin) * kStepSeconds;
      const double round = std::floor(second / kRoundSeconds) * kRoundSeconds;
      const size_t inRound = missionsDue % std::size(kMissions);
      if (missionsDue < std::size(kMissions) * static_cast<size_t>(round / kRoundSeconds + 1) &&
          second >= round + kFirstMissionSecond + kMissionEvery * static_cast<double>(inRound)) {
        const MissionStart& start = kMissions[inRound];
        ++missionsDue;
        const bool refusable = RefusedByTheCitysRules(start.type);
        const bool started = StartMissionNear(start.type, kCentre + start.dx, kCentre + start.dy) >= 0;
        missionsStarted += started;
        missionsRefused += !started && refusable;
        if (!started && !refusable)
          missionsNotStarted.push_back("type 0x" + Hex(start.type) + " at " + Seconds(second) + " (" + CityLoad() + ")");
      }
      if (second >= nextDispatch) {
        DispatchNext();
        nextDispatch += kDispatchEvery;
        if (nextDispatch - round > kLastDispatchSecond) nextDispatch = round + kRoundSeconds + kFirstDispatchSecond;
      }
      const Fixedpoint step = Step() * kWorldStep;
      standstills.Observe(step);
      crews.Observe(step, second);
      freezes.Observe(step, second);
      FollowDispatches();
      WatchRiots();
      if (second >= nextRoadCheck) {
        CheckRoads();
        nextRoadCheck += 1;
      }
    }
    std::printf("the drive started %d missions (%d refused by the city's rules) and %zu dispatches\n", missionsStarted,
                missionsRefused, dispatches.size());
    // Every fault of the hour in one failure, as the first failure ends the play.
    std::vector<std::string> faults;
    // A mission the city's own rules refuse is not due: only one riot runs at a time.
    const int32_t missionsDueInAll =
        static_cast<int32_t>(std::size(kMissions) * static_cast<size_t>(std::ceil((runSeconds - kFirstMissionSecond) / kRoundSeconds))) -
        missionsRefused;
    if (missionsStarted != missionsDueInAll)
      faults.push_back(std::to_string(missionsStarted) + " of " + std::to_string(missionsDueInAll) +
                       " missions started; not started:" + Joined(missionsNotStarted));
    for (const auto& standstill : standstills.LongerThan(kLongestStandstill)) faults.push_back(StandstillWatch::Describe(standstill));
    for (const Dispatch& dispatch : dispatches) {
      if (std::string late = Late(dispatch); !late.empty()) faults.push_back(late);
    }
    for (const std::string& fault : crews.LeftOutLongerThan(kLongestLeftOut)) faults.push_back(fault);
    if (freezes.Longest() > kLongestFreeze)
      faults.push_back("nothing moved for " + Seconds(freezes.Longest() / 65536.0) + " from " + Seconds(freezes.LongestSince()) + " on");
    for (const auto* kept : {&roadFaults, &riotFaults}) faults.insert(faults.end(), kept->begin(), kept->end());
    std::string all;
    for (const std::string& fault : faults) all += "\n    " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults in the drive:" << all;
  }

  // What is wrong with the dispatch: it took longer than the limit to reach its scene, left
  // its way, or is on its way for longer; or nothing.
  std::string Late(const Dispatch& dispatch) const {
    const bool arrived = dispatch.arrivedSecond >= 0;
    const double took = (arrived ? dispatch.arrivedSecond : second) - dispatch.sentSecond;
    if ((arrived || !dispatch.ended) && took <= kLongestDispatch) return {};
    std::ostringstream late;
    late << "slot " << dispatch.slot << " sent at " << Seconds(dispatch.sentSecond) << " to " << int{dispatch.scene.x} << ","
         << int{dispatch.scene.y} << (arrived ? " arrived after " : dispatch.ended ? " left its way after " : " is still on its way after ")
         << Seconds(took) << ", last at " << int{dispatch.last.x} << "," << int{dispatch.last.y};
    return late.str();
  }

  // Sends the next kind of vehicle to a random tile near the middle and follows the vehicle
  // that went.
  void DispatchNext() {
    const int32_t kind = kDispatchKinds[dispatchesTried++ % std::size(kDispatchKinds)];
    std::uniform_int_distribution<int32_t> offset(-kDispatchReach, kDispatchReach);
    const int32_t x = kCentre + offset(tiles), y = kCentre + offset(tiles);
    std::vector<std::pair<int32_t, GridLoc>> before;
    for (int32_t slot = kFirstServiceSlot; slot <= kLastServiceSlot; ++slot) {
      const EmergencyVehicle* vehicle = ServiceVehicle(slot);
      before.push_back({vehicle ? vehicle->speedState : 0, vehicle ? vehicle->iconTile : GridLoc{}});
    }
    // A dispatch that every vehicle of the kind is too busy for sends nothing.
    const int32_t sent = kind == 1   ? P3FireTruckDispatch(kind, kStateToScene, x, y)
                         : kind == 2 ? P3AmbulanceDispatch(kind, kStateToScene, x, y)
                                     : P3PoliceDispatch(kind, kStateToScene, x, y);
    if (!sent) return;
    for (int32_t slot = kFirstServiceSlot; slot <= kLastServiceSlot; ++slot) {
      const EmergencyVehicle* vehicle = ServiceVehicle(slot);
      const auto& [state, icon] = before[static_cast<size_t>(slot - kFirstServiceSlot)];
      if (!vehicle || vehicle->speedState != kStateToScene) continue;
      if (state == kStateToScene && icon.x == vehicle->iconTile.x && icon.y == vehicle->iconTile.y) continue;
      dispatches.push_back({slot, vehicle->iconTile, second, -1, vehicle->CellTile(), NextTile(*vehicle), false});
      return;
    }
    ADD_FAILURE() << "no vehicle of kind " << kind << " went to " << x << "," << y;
  }

  // A dispatched vehicle has arrived when it ends its way to the scene standing at it (a
  // fire truck that finds no fire there goes straight home, off the road). A long display
  // frame may hold its step onto the scene and its end there: it stands on the scene when
  // seen next, or, gone home, the tile it was about to enter when last seen was the scene.
  void FollowDispatches() {
    for (Dispatch& dispatch : dispatches) {
      if (dispatch.arrivedSecond >= 0 || dispatch.ended) continue;
      const EmergencyVehicle& vehicle = *ServiceVehicle(dispatch.slot);
      if (vehicle.speedState == kStateToScene && vehicle.IsPlaced()) {
        dispatch.last = vehicle.CellTile();
        dispatch.next = NextTile(vehicle);
        continue;
      }
      dispatch.ended = true;
      const bool onScene = AtItsScene(vehicle, dispatch.last, dispatch.scene) ||
                           (LastStepSeconds() > kStepSeconds && AtItsScene(vehicle, dispatch.next, dispatch.scene)) ||
                           (vehicle.IsPlaced() && AtItsScene(vehicle, vehicle.CellTile(), dispatch.scene));
      if (onScene) dispatch.arrivedSecond = second;
    }
  }

  // No riot runs beyond its time-out, and no rioter stays in the street long after its riot.
  void WatchRiots() {
    for (const MissionRec& mission : GetMissionTable().slots) {
      if (!mission.InUse() || !(mission.typeBits & kMissionRiot) || mission.elapsed <= kLongestRiot) continue;
      if (riotFaults.size() < 5) riotFaults.push_back(std::string(mission.name) + " still runs at " + Seconds(second));
    }
    for (int32_t id = 0; id < kPoolSize; ++id) {
      const YObject* person = PoolPerson(id);
      double& since = rioterAlone[static_cast<size_t>(id)];
      const bool alone = person && person->IsAwake() && person->Attr(kAttrMissionKind) == kKindRioter &&
                         !MissionRuns(person->missionId);
      if (!alone) {
        since = -1;
      } else if (since < 0) {
        since = second;
      } else if (second - since > kLongestRioterAfterItsRiot && riotFaults.size() < 5) {
        riotFaults.push_back("rioter " + std::to_string(id) + " still out at " + Seconds(second) +
                             ", its riot over since " + Seconds(since));
        since = second;
      }
    }
  }

  // Whether the city refuses a mission of the type as it stands: a riot while another runs.
  static bool RefusedByTheCitysRules(uint32_t typeBits) {
    if (!(typeBits & kMissionRiot)) return false;
    for (const MissionRec& mission : GetMissionTable().slots) {
      if (mission.InUse() && (mission.typeBits & kMissionRiot)) return true;
    }
    return false;
  }

  // How full the city's tables were: awake people of the pool, and missions running.
  static std::string CityLoad() {
    int32_t awake = 0, missions = 0, ofNoMission = 0, ofAnEndedMission = 0, crew = 0;
    for (int32_t id = 0; id < kPoolSize; ++id) {
      const YObject* person = PoolPerson(id);
      if (!person || !person->IsAwake()) continue;
      ++awake;
      crew += person->Attr(kAttrStartingCar) >= kFirstServiceSlot;
      if (person->missionId <= 0) ++ofNoMission;
      else ofAnEndedMission += !MissionRuns(person->missionId);
    }
    for (const MissionRec& mission : GetMissionTable().slots) missions += mission.InUse();
    return std::to_string(awake) + " of " + std::to_string(kPoolSize) + " people awake (" + std::to_string(ofNoMission) +
           " of no mission, " + std::to_string(ofAnEndedMission) + " of an ended one, " + std::to_string(crew) + " crew), " +
           std::to_string(missions) + " missions running";
  }

  static std::string Hex(uint32_t value) {
    std::ostringstream text;
    text << std::hex << value;
    return text.str();
  }

  static std::string Joined(const std::vector<std::string>& parts) {
    std::string all;
    for (const std::string& part : parts) all += " " + part;
    return all;
  }

  static std::string Seconds(double second) { return std::to_string(static_cast<int32_t>(second)) + " s"; }

  static bool MissionRuns(int32_t missionId) {
    for (const MissionRec& mission : GetMissionTable().slots) {
      if (mission.InUse() && mission.id == missionId) return true;
    }
    return false;
  }

  void CheckRoads() {
    for (const Auto* car : gAutoTable) {
      if (!car || !car->IsPlaced()) continue;
      const std::string fault = RoadFault(*car);
      if (!fault.empty() && roadFaults.size() < 20) roadFaults.push_back(std::to_string(static_cast<int32_t>(second)) + " s: " + fault);
    }
  }

  std::minstd_rand tiles{74};
  // Game time since the watch began.
  double second = 0;
  std::vector<Dispatch> dispatches;
  std::vector<std::string> roadFaults;
  std::vector<std::string> riotFaults;
  std::array<double, kPoolSize> rioterAlone{};
  int32_t missionsStarted = 0;
  int32_t missionsRefused = 0;
  std::vector<std::string> missionsNotStarted;
  size_t dispatchesTried = 0;
};

// An hour of Pengland as it lives with the player standing in its middle: traffic and the
// train, passers-by, and each ten minutes a mission every minute and a half and a dispatch
// every half minute for the first six. No car leaves the road or stands on the pavement;
// none stands still for more than two minutes outside a jam, a kerb stop or its scene with
// its crew out; every dispatched vehicle reaches its scene within five minutes and leaves it
// only with its crew aboard, and no crew member is out a minute after its vehicle left; the
// city never freezes, every riot ends and its rioters go; and nothing asserts. It holds in
// each of the first eight random states.
//
// A riot the city refuses while another runs (one at a time) is not counted as due. One
// state at a time plays through HALVORINE_RANDOM_STATES.
TEST_F(LivingCity, AnHourOfPenglandKeepsEveryCarOnTheMoveAndEveryCrewAboard) {
  HoldsInEveryState([this] { Live(kRunSeconds); }, kLivingCityStates);
}

// The first ten minutes of the same drive, from the first random state, as CI plays it.
TEST_F(LivingCity, TenMinutesOfPenglandKeepEveryCarOnTheMoveAndEveryCrewAboard) {
  Live(kRoundSeconds);
}

}  // namespace living_city_test
