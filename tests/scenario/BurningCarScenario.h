#pragma once
// The player's way to a burning car, shared by the scenarios that put one out.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/city/CellMap.h"
#include "game/city/CitySites.h"
#include "game/heli/fleet/HeliEquipment.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "game/traffic/autos/Auto.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/world/WorldGlobals.h"
#include "scenario/MissionPlays.h"

namespace burning_car_scenario {

constexpr uint32_t kBurningCar = kMissionBurningCar | kMissionDebris;

class BurningCarScenario : public virtual MissionPlays {
protected:
  // The car the mission set burning, while it burns; null once it is out or gone.
  static const Auto* BurningCarOf(int32_t missionId) {
    for (const Auto* vehicle : gAutoTable) {
      if (vehicle != nullptr && vehicle->IsPlaced() && (vehicle->flags & kAutoBurning) &&
          vehicle->missionId == missionId)
        return vehicle;
    }
    return nullptr;
  }
  // The keys of one look's creeping over the last few units to the point, holding the level:
  // the pilot's approach stops short of a point that close, so this one moves at a walking
  // pace.
  void Creep(Fixedpoint x, Fixedpoint z, Fixedpoint level, double& lastY) {
    constexpr double kAimRadians = 0.15;
    constexpr double kCreepSpeed = 1.5;  // units a second
    constexpr double kNear = 1.0;
    const Vec3 at = HeliPosition();
    const double dx = Units(WrappedWay(at.x, x)), dz = Units(WrappedWay(at.z, z));
    const double hx = Units(Heli().heading.x), hz = Units(Heli().heading.z);
    const double error = std::atan2(hx * dz - hz * dx, hx * dx + hz * dz);  // > 0: the point lies left
    const double ahead = (Units(Heli().stepX) * hx + Units(Heli().stepZ) * hz) / kStepSeconds;
    for (int32_t command : {kCommandRotateLeft, kCommandRotateRight, kCommandMoveForward, kCommandMoveBackward}) Release(command);
    const bool far = std::hypot(dx, dz) > kNear;
    if (far && std::abs(error) > kAimRadians) Hold(error > 0 ? kCommandRotateLeft : kCommandRotateRight);
    if (far && std::abs(error) < kAimRadians && ahead < kCreepSpeed) Hold(kCommandMoveForward);
    if (ahead > (far ? 2 * kCreepSpeed : kCreepSpeed / 2)) Hold(kCommandMoveBackward);
    KeysForLevel(level, lastY);
  }
  // One look's keys on the way to the point: up toward the level, turned toward the point,
  // and on toward it while the bucket clears what stands in the next few tiles to the tile;
  // short of that it climbs first, braking to a creep. The Trainer climbs slowly, so the
  // climb is flown on the way wherever the roofs let it. A stowed bucket is let down once the
  // helicopter is off the pad. Whether it stands within `near` of the point.
  bool ClimbOnToward(Fixedpoint x, Fixedpoint z, int32_t tileX, int32_t tileY, Fixedpoint level, Fixedpoint near,
                     double& lastY) {
    constexpr Fixedpoint kClearance = 10 * kFixedOne;
    constexpr int32_t kTilesAhead = 4;
    constexpr double kCreepSpeed = 5.0;  // units a second
    const bool arrived = SteerToward(x, z, near);
    KeysForLevel(level, lastY);
    const Vec3 at = HeliPosition();
    const bool clear = at.y - kBucketBelow > TallestOnTheWay(tileX, tileY, kTilesAhead) + kClearance;
    const double hx = Units(Heli().heading.x), hz = Units(Heli().heading.z);
    const double ahead = (Units(Heli().stepX) * hx + Units(Heli().stepZ) * hz) / kStepSeconds;
    if (!clear) Release(kCommandMoveForward);
    if (!clear && ahead > kCreepSpeed) Hold(kCommandMoveBackward);
    if (Heli().bucketStowed != 0 && Heli().heightAboveGround > kOffThePad) {
      Hold(kCommandLowerBucket);
    } else {
      Release(kCommandLowerBucket);
    }
    return arrived;
  }

  // From the pad over to the water, climbing on the way only as high as the bucket needs to
  // hang clear of the roofs, and braking to stand over it as FlyHighOverWater does; whether
  // it arrived with the bucket let down.
  bool FlyLowToTheWater(int32_t waterX, int32_t waterY) {
    constexpr Fixedpoint kNear = 24 * kFixedOne;
    constexpr double kLimitSeconds = 150;
    const Fixedpoint level = Heli().topHeight + OverTheWayTo(waterX, waterY);
    const Fixedpoint x = TileCentreX(waterX), z = TileCentreZ(waterY);
    double lastY = Units(HeliPosition().y);
    bool arrived = false;
    for (const int64_t end = Deadline(kLimitSeconds); StepsPlayed() < end && !arrived;) {
      arrived = ClimbOnToward(x, z, waterX, waterY, level, kNear, lastY) && Heli().bucketStowed == 0;
      if (arrived) continue;
      MindTheNose(x, z);
      Step();
    }
    ReleaseAll();
    return arrived;
  }

  // From the water over to the car and the bucket emptied onto it, climbing on the way. The
  // helicopter never comes down over the car: the water falls straight down from the bucket
  // and reaches the car in a few seconds from that height. The last units it creeps, to stay
  // over the car while the brake that ended the flight still carries it on, and the bucket is
  // emptied whenever it hangs above the car.
  void FlyOverTheCarAndDrop(int32_t missionId) {
    constexpr Fixedpoint kOver = 6 * kFixedOne;
    constexpr Fixedpoint kCreepFrom = 12 * kFixedOne;
    constexpr double kLimitSeconds = 150;
    const Vec3 start = BurningCarOf(missionId)->dyObj.position;
    const int32_t carX = CellXOfPoint(start.x), carY = CellYOfPoint(start.z);
    const Fixedpoint level = Heli().topHeight + OverTheWayTo(carX, carY);
    double lastY = Units(HeliPosition().y);
    for (const int64_t end = Deadline(kLimitSeconds);
         StepsPlayed() < end && Heli().water > 0 && BurningCarOf(missionId) != nullptr;) {
      const Vec3 car = BurningCarOf(missionId)->dyObj.position;
      const Vec3 at = HeliPosition();
      const Fixedpoint dx = WrappedWay(at.x, car.x), dz = WrappedWay(at.z, car.z);
      if (std::hypot(Units(dx), Units(dz)) < Units(kCreepFrom)) {
        Creep(car.x, car.z, level, lastY);
      } else {
        ClimbOnToward(car.x, car.z, carX, carY, level, kCreepFrom, lastY);
      }
      if (std::abs(dx) < kOver && std::abs(dz) < kOver && Heli().bucketStowed == 0) {
        Hold(kCommandReleaseBucket);
      } else {
        Release(kCommandReleaseBucket);
      }
      Step();
    }
    ReleaseAll();
  }
  // A user game with the bucket bought, a burning car started through the mission's own
  // start, and the water nearest it; the mission's id, or -1.
  int32_t StartWithABurningCar(int32_t& waterX, int32_t& waterY) {
    StartUserGame();
    if (HasFatalFailure()) return -1;
    BuyInTheCatalog(kEquipmentBucket);
    const int32_t id = StartMissionNear(kBurningCar, gCitySites.start.x, gCitySites.start.y);
    if (id < 0) return id;
    const MissionRec& mission = *GetMission(id);
    EXPECT_TRUE(NearestWater(mission.placeX, mission.placeY, waterX, waterY));
    return id;
  }

  // Aboard and in the air, as after a mission flown just before.
  bool Flying() { return gCurrentHeli != nullptr && gCameraMode == kCameraChase && Heli().state != kHeliLanded; }

  // From the start, or from where it flies after a mission, the player flies to the water,
  // letting the bucket down on the way, fills an eighth of it, climbs clear of the roofs on
  // the way to the burning car and empties it from there onto the car.
  void PutOutTheCar(int32_t id, int32_t waterX, int32_t waterY) {
    ASSERT_NE(BurningCarOf(id), nullptr);
    if (!Flying()) BoardAt(gCitySites.start.x, gCitySites.start.y);
    ASSERT_NO_FATAL_FAILURE(KeepTheCarsShareOfWhatAnEarlierFireLeft());
    if (Heli().water < CarShareOfWater()) {
      ASSERT_TRUE(FlyLowToTheWater(waterX, waterY)) << "reached the water, " << HeliSummary();
      ASSERT_NO_FATAL_FAILURE(FillBucketAtWater(waterX, waterY, kCarShare, OverTheWayTo(waterX, waterY)));
    }
    ASSERT_NE(BurningCarOf(id), nullptr) << "the car still burns";
    FlyOverTheCarAndDrop(id);
  }

  // Water left in the bucket from an earlier fire weighs the Trainer down so far that the
  // climb over the roofs takes longer than the car burns: just off the pad, or where it
  // flies, the bucket is lowered and emptied down to the car's share, which spares the trip
  // to the water.
  void KeepTheCarsShareOfWhatAnEarlierFireLeft() {
    constexpr double kEmptyingSeconds = 30;
    const int32_t share = CarShareOfWater();
    if (Heli().water <= share) return;
    if (Flying()) {
      // A fire's last bucket may have been filled just now: hanging in the water, the bucket
      // would fill again while it empties.
      ASSERT_TRUE(ClimbAtLeast(kBucketBelow + kOffThePad)) << HeliSummary();
    } else {
      ASSERT_TRUE(FlyToHeight(kOffThePad)) << HeliSummary();
    }
    if (Heli().bucketStowed != 0) {
      ASSERT_NO_FATAL_FAILURE(LowerBucket());
    }
    Hold(kCommandReleaseBucket);
    const bool emptied = Until([&] { return Heli().water <= share; }, kEmptyingSeconds);
    Release(kCommandReleaseBucket);
    ASSERT_TRUE(emptied) << "the bucket emptied to the car's share, water " << Heli().water;
  }
  int32_t CarShareOfWater() { return static_cast<int32_t>(FindHeliModel(Heli().model)->waterCapacity * kCarShare); }

  // Only as high as the bucket needs to hang clear of the tallest roofs on the way to the
  // tile: the lower it flies, the sooner it is up and, at the water, down again.
  Fixedpoint OverTheWayTo(int32_t tileX, int32_t tileY) {
    return HighOverTheWay(tileX, tileY, kOverTheRoofs) + kBucketBelow;
  }

  // Just off the pad, where the bucket may go down.
  static constexpr Fixedpoint kOffThePad = 20 * kFixedOne;
  // The bucket hangs at least this high over the roofs below the helicopter (and over the
  // tallest on the way by what HighOverTheWay keeps).
  static constexpr Fixedpoint kOverTheRoofs = 35 * kFixedOne;
  static constexpr Fixedpoint kBucketBelow = 40 * kFixedOne;  // the rope's length
  // Any water that reaches a burning car puts it out, and the car burns out 120 s after it
  // caught fire: an eighth of a bucket fills sooner and leaves the Trainer light, quicker to
  // climb away from the water and to turn toward the car.
  static constexpr double kCarShare = 0.125;
};

}  // namespace burning_car_scenario
