#pragma once
// The player's way after a getaway car, shared by the scenarios that chase one.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

#include "game/city/CellMap.h"
#include "game/city/CitySites.h"
#include "game/heli/fleet/HeliEquipment.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/traffic/autos/CriminalAuto.h"
#include "scenario/MissionPlays.h"

namespace robber_scenario {


struct Crime {
  uint32_t type;
  const char* name;  // the mission's name less its number
  int32_t bonusPoints;
  int32_t bonusMoney;
};

class CrimeScenario : public virtual MissionPlays {
protected:
  static CriminalAuto* GetawayCarOf(int32_t missionId) {
    for (Auto* vehicle : gKindTables[kKindCriminalCar]) {
      if (vehicle != nullptr && vehicle->IsPlaced() && vehicle->missionId == missionId)
        return static_cast<CriminalAuto*>(vehicle);
    }
    return nullptr;
  }
  static double Apart(const Vec3& a, const Vec3& b) {
    return std::hypot(Units(WrappedWay(a.x, b.x)), Units(WrappedWay(a.z, b.z)));
  }
  // How far the nearest police car out on the road is from the point.
  static double PoliceFrom(const Vec3& point) {
    double nearest = INFINITY;
    for (Auto* police : gKindTables[kKindPoliceCar]) {
      if (police != nullptr && police->IsPlaced()) nearest = std::min(nearest, Apart(police->dyObj.position, point));
    }
    return nearest;
  }
  static bool AnyGetawayCarOnTheRoad() {
    for (const Auto* vehicle : gKindTables[kKindCriminalCar]) {
      if (vehicle != nullptr && vehicle->IsPlaced()) return true;
    }
    return false;
  }
  // Aboard the Trainer at the start, away from the getaway cars on the road, farther than
  // the player sees.
  void FlyAwayFromTheGetawayCars() {
    constexpr int32_t kAway = 40;  // tiles along each axis
    constexpr int32_t kEdge = 4;
    int32_t dx = 0, dy = 0;
    for (const Auto* vehicle : gKindTables[kKindCriminalCar]) {
      if (vehicle == nullptr || !vehicle->IsPlaced()) continue;
      dx += gCitySites.start.x - vehicle->CellTile().x;
      dy += gCitySites.start.y - vehicle->CellTile().y;
    }
    const int32_t x = std::clamp(gCitySites.start.x + (dx < 0 ? -kAway : kAway), kEdge, kCityTiles - kEdge);
    const int32_t y = std::clamp(gCitySites.start.y + (dy < 0 ? -kAway : kAway), kEdge, kCityTiles - kEdge);
    ASSERT_NO_FATAL_FAILURE(BoardAt(gCitySites.start.x, gCitySites.start.y));
    ASSERT_TRUE(FlyToHeight(HighOverTheWay(x, y, kCruise)));
    ASSERT_TRUE(FlyToTile(x, y, 24 * kFixedOne)) << HeliSummary();
  }
  int32_t StartCrime(uint32_t type) {
    const int32_t id = StartMissionNear(type, gCitySites.start.x + 3, gCitySites.start.y + 3);
    if (id >= 0) {
      EXPECT_NE(GetawayCarOf(id), nullptr) << "the getaway car drives off";
    }
    return id;
  }
  // Into the air, then after the getaway car until the arrest: the helicopter flies to
  // where the car will be a couple of seconds on, sends a police car after it once near,
  // and calls it to pull over while the police car is close behind it. A police car that
  // went home or lost the car (the driver back in it and off again) leaves the chase to
  // another: the player sends one again, once the last had its time to come, and chases on
  // while the crime runs.
  void ChaseUntilArrest(int32_t id) {
    constexpr double kNear = 100.0;
    constexpr double kPoliceLost = 400.0;
    constexpr double kPoliceComing = 30;  // seconds a police car is given to come before another is sent
    constexpr double kLeadSeconds = 2;
    constexpr double kLimitSeconds = 600;  // the game gives a crime up this long after its start
    constexpr Fixedpoint kHangBack = 40 * kFixedOne;
    ASSERT_NO_FATAL_FAILURE(BoardAt(gCitySites.start.x, gCitySites.start.y));
    ASSERT_TRUE(FlyToHeight(kChaseHeight)) << HeliSummary();
    int64_t nextSend = 0;
    Vec3 last = GetawayCarOf(id)->dyObj.position;
    for (const int64_t end = Deadline(kLimitSeconds); StepsPlayed() < end && GetMission(id) != nullptr;) {
      const CriminalAuto* car = GetawayCarOf(id);
      ASSERT_NE(car, nullptr) << "the getaway car left the road before the arrest";
      const Vec3 at = car->dyObj.position;
      if (car->state == CriminalAuto::kDriverOut) {
        // Stopped: the player hangs back beside it and watches the officers at work.
        SteerToward(at.x + kHangBack, at.z + kHangBack, 8 * kFixedOne);
      } else {
        // The car's way over the last step, carried on for the lead.
        const double lead = kLeadSeconds / LastStepSeconds();
        SteerTowardNoFarther(at.x + static_cast<Fixedpoint>(WrappedWay(last.x, at.x) * lead),
                             at.z + static_cast<Fixedpoint>(WrappedWay(last.z, at.z) * lead));
      }
      last = at;
      if (!KeepChaseHeight(car->CellTile().x, car->CellTile().y)) HoldBack();
      const bool near = Apart(HeliPosition(), at) < kNear;
      if (near && StepsPlayed() >= nextSend && PoliceFrom(at) > kPoliceLost) {
        Press(kCommandDispatchPoliceCar);
        nextSend = Deadline(kPoliceComing);
      }
      if (near && PoliceFrom(at) < kNear && car->state < CriminalAuto::kDriverOut) Press(kCommandPullOver);
      Step();
    }
    ReleaseAll();
    ASSERT_EQ(GetMission(id), nullptr) << "the driver was arrested";
  }
  // Toward the point, but never toward one farther than a stretch ahead: SteerToward flies
  // faster the farther the point, and after a car across the city it would fly too fast to
  // climb over a tower that comes up on the way.
  void SteerTowardNoFarther(Fixedpoint x, Fixedpoint z) {
    constexpr double kFarthest = 600.0;
    const Vec3 from = HeliPosition();
    const double dx = Units(WrappedWay(from.x, x)), dz = Units(WrappedWay(from.z, z));
    const double scale = std::min(1.0, kFarthest / std::max(std::hypot(dx, dz), 1.0));
    SteerToward(from.x + static_cast<Fixedpoint>(dx * scale * kFixedOne),
                from.z + static_cast<Fixedpoint>(dz * scale * kFixedOne), 8 * kFixedOne);
  }
  // The collective that keeps the chase's height over the roofs below, and over the towers
  // around the helicopter and on the whole way to the car: a chase held over the roof below
  // runs into the side of the next tower, and one that turns after the car into a tower
  // beside it. Whether the helicopter is high enough to fly on; below that it climbs before
  // it flies any nearer to what stands over it.
  bool KeepChaseHeight(int32_t carX, int32_t carY) {
    constexpr Fixedpoint kSlack = 4 * kFixedOne;
    constexpr Fixedpoint kOverTheTowers = 24 * kFixedOne;
    constexpr Fixedpoint kTooLow = 8 * kFixedOne;
    constexpr int32_t kTilesAround = 2;
    const Fixedpoint towers = std::max(TallestOnTheWay(carX, carY), TallestAround(kTilesAround));
    const Fixedpoint wanted = std::max(Heli().topHeight + kChaseHeight, towers + kOverTheTowers);
    const Fixedpoint y = HeliPosition().y;
    Release(kCommandIncreaseAltitude);
    Release(kCommandDecreaseAltitude);
    if (y < wanted - kSlack) Hold(kCommandIncreaseAltitude);
    if (y > wanted + kSlack) Hold(kCommandDecreaseAltitude);
    return y >= towers + kOverTheTowers - kTooLow;
  }
  // The height of the tallest thing standing within `reach` tiles of the helicopter's.
  Fixedpoint TallestAround(int32_t reach) {
    int32_t highest = INT32_MIN;
    for (int32_t dy = -reach; dy <= reach; ++dy) {
      for (int32_t dx = -reach; dx <= reach; ++dx) {
        const cell_info* cell = CellOfTile(Heli().cellX + dx, Heli().cellY + dy);
        if (cell != nullptr) highest = std::max(highest, cell->originY + cell->topY);
      }
    }
    return highest == INT32_MIN ? 0 : highest * kFixedOne;
  }
  // Too low to fly on: no forward key, and the backward key while it still flies forward.
  void HoldBack() {
    const HeliRec& heli = Heli();
    const double ahead = Units(heli.stepX) * Units(heli.heading.x) + Units(heli.stepZ) * Units(heli.heading.z);
    Release(kCommandMoveForward);
    Release(kCommandMoveBackward);
    if (ahead > 0) Hold(kCommandMoveBackward);
  }
  void ExpectArrested(int32_t id, const Crime& crime) {
    ExpectWon(id);
    const MissionRec& last = *LastSeen(id);
    EXPECT_EQ(MissionCount(last, WorldEventKind::kCriminalArrested), 1);
    EXPECT_EQ(std::string(last.name).rfind(crime.name, 0), 0u) << last.name;
    char line[96];
    std::snprintf(line, sizeof line, "%s:  Ended  Bonus award  %d Points  %d Dollars", last.name, crime.bonusPoints,
                  crime.bonusMoney);
    EXPECT_TRUE(Logged(line)) << line;
  }

  static constexpr Fixedpoint kChaseHeight = 60 * kFixedOne;
  static constexpr Fixedpoint kCruise = 200 * kFixedOne;
};

}  // namespace robber_scenario
