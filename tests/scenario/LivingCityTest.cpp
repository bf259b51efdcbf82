#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "X/Objects/PeoplePool.h"
#include "X/Objects/YAvatar.h"
#include "game/city/CellMap.h"
#include "game/city/CityArrays.h"
#include "game/city/CityStart.h"
#include "game/missions/MissionTypes.h"
#include "game/traffic/Auto.h"
#include "game/traffic/AutoTable.h"
#include "game/traffic/EmergencyVehicle.h"
#include "game/traffic/P3Road.h"
#include "game/traffic/RoadDirections.h"
#include "game/traffic/ServiceVehicles.h"
#include "pel3d/bodies/Body.h"
#include "scenario/LivingCityWatch.h"
#include "scenario/ScenarioGame.h"

namespace living_city_test {

constexpr int32_t kCentre = 64;
constexpr double kRunSeconds = 10 * 60;
constexpr Fixedpoint kLongestStandstill = 60 * kFixedOne;
// The generated road tiles' asphalt reaches this far each side of the centre line (the data
// set's ground tiles draw it 13 texels of 2.0 wide); beyond it lie the kerb and the pavement.
constexpr double kAsphaltHalfWidth = 26.0;
constexpr int32_t kStraightStep = 10;  // an auto's step while it crosses its tile on one segment
constexpr int32_t kFirstServiceSlot = 50;
constexpr int32_t kLastServiceSlot = 64;

// The city's own mission rolls are held back in the scenarios: the living city gets one
// mission a minute and a half near its middle, of the kinds that put cars, crowds and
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

// A dispatch every half minute for the first six, to a random tile near the middle: a fire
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

// The tile the auto drives into when it leaves its own, along the way out it has chosen.
GridLoc NextTile(const Auto& car) {
  const GridLoc at = car.CellTile();
  const int heading = car.goal.heading & 3;
  return {static_cast<uint8_t>(at.x + kTileStepX[heading]), static_cast<uint8_t>(at.y + kTileStepY[heading])};
}

// The crew members of the vehicle in the slot who are out in the city.
int32_t CrewOut(int32_t slot) {
  int32_t out = 0;
  for (int32_t id = 0; id < kPoolSize; ++id) {
    const YObject* person = PoolPerson(id);
    out += person && person->IsAwake() && person->Attr(kAttrStartingCar) == slot;
  }
  return out;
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

  // A dispatched vehicle has arrived when it ends its way to the scene standing on it (a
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
      const bool onScene = SameTile(dispatch.last, dispatch.scene) ||
                           (LastStepSeconds() > kStepSeconds && SameTile(dispatch.next, dispatch.scene)) ||
                           (vehicle.IsPlaced() && SameTile(vehicle.CellTile(), dispatch.scene));
      if (onScene) dispatch.arrivedSecond = second;
    }
  }

  // A vehicle leaves its scene only with every crew member it let out back aboard.
  void WatchCrews() {
    for (int32_t slot = kFirstServiceSlot; slot <= kLastServiceSlot; ++slot) {
      const EmergencyVehicle* vehicle = ServiceVehicle(slot);
      const int32_t state = vehicle ? vehicle->speedState : 0;
      int32_t& before = states[static_cast<size_t>(slot - kFirstServiceSlot)];
      if (before == kStateAtScene && state != kStateAtScene && CrewOut(slot) > 0) {
        crewFaults.push_back("slot " + std::to_string(slot) + " left its scene at " + std::to_string(static_cast<int32_t>(second)) +
                             " s with " + std::to_string(CrewOut(slot)) + " of its crew out");
      }
      before = state;
    }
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
  std::array<int32_t, kLastServiceSlot - kFirstServiceSlot + 1> states{};
  std::vector<std::string> crewFaults;
  std::vector<std::string> roadFaults;
  int32_t missionsStarted = 0;
  size_t dispatchesTried = 0;
};

// Ten minutes of Pengland as it lives with the player standing in its middle: traffic and
// the train, passers-by, a mission every minute and a half and a dispatch every half minute.
// No car leaves the road or stands on the pavement, none stands still for more than a
// minute outside a jam, every dispatched vehicle reaches its scene and leaves it only with
// its crew aboard, and nothing asserts.
TEST_F(LivingCity, TenMinutesOfPenglandKeepEveryCarOnTheMoveAndEveryCrewAboard) {
  StartUserGame();
  ASSERT_NE(TheAvatar(), nullptr);
  TheAvatar()->AppearAtCell(kCentre, kCentre, 0, 0, 0);
  StandstillWatch watch;
  size_t missionsDue = 0;
  double nextDispatch = kFirstDispatchSecond, nextRoadCheck = 0;
  const int64_t begin = StepsPlayed();
  for (const int64_t end = Deadline(kRunSeconds); StepsPlayed() < end;) {
    second = static_cast<double>(StepsPlayed() - begin) * kStepSeconds;
    if (missionsDue < std::size(kMissions) && second >= kFirstMissionSecond + kMissionEvery * missionsDue) {
      const MissionStart& start = kMissions[missionsDue++];
      missionsStarted += StartMissionNear(start.type, kCentre + start.dx, kCentre + start.dy) >= 0;
    }
    if (second >= nextDispatch && nextDispatch <= kLastDispatchSecond) {
      DispatchNext();
      nextDispatch += kDispatchEvery;
    }
    watch.Observe(Step() * kWorldStep);
    FollowDispatches();
    WatchCrews();
    if (second >= nextRoadCheck) {
      CheckRoads();
      nextRoadCheck += 1;
    }
  }
  EXPECT_EQ(missionsStarted, static_cast<int32_t>(std::size(kMissions)));
  for (const auto& standstill : watch.LongerThan(kLongestStandstill)) ADD_FAILURE() << StandstillWatch::Describe(standstill);
  for (const Dispatch& dispatch : dispatches) {
    EXPECT_GE(dispatch.arrivedSecond, 0) << "slot " << dispatch.slot << " sent at " << static_cast<int32_t>(dispatch.sentSecond)
                                        << " s to " << int{dispatch.scene.x} << "," << int{dispatch.scene.y}
                                        << (dispatch.ended ? " left its way at " : " is still on its way at ")
                                        << int{dispatch.last.x} << "," << int{dispatch.last.y};
  }
  for (const std::string& fault : crewFaults) ADD_FAILURE() << fault;
  for (const std::string& fault : roadFaults) ADD_FAILURE() << fault;
}

}  // namespace living_city_test
