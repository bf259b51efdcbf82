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
  // The keys of one look's creeping over the last few units to the point, on the way down to
  // the height or hanging there: the pilot's approach stops short of a point that close, so
  // this one moves at a walking pace. Whether it hangs at the height.
  bool Creep(Fixedpoint x, Fixedpoint z, Fixedpoint height, double& lastY) {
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
    return KeysForHeight(height, lastY);
  }
  // Down over the car to the height where the bucket swings clear of the roof, creeping to
  // stay over it (the brake that ended the flight there may still carry it on), and the
  // bucket emptied onto the car once the helicopter hangs above it there.
  void DropOnCar(int32_t missionId) {
    constexpr Fixedpoint kOver = 6 * kFixedOne;
    constexpr double kLimitSeconds = 90;
    double lastY = Units(HeliPosition().y);
    bool down = false;
    for (const int64_t end = Deadline(kLimitSeconds);
         StepsPlayed() < end && Heli().water > 0 && BurningCarOf(missionId) != nullptr;) {
      const Vec3 car = BurningCarOf(missionId)->dyObj.position;
      const Vec3 at = HeliPosition();
      down = Creep(car.x, car.z, kOverTheCar, lastY) || down;
      const bool over = std::abs(WrappedWay(at.x, car.x)) < kOver && std::abs(WrappedWay(at.z, car.z)) < kOver;
      if (over && down) {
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

  // From the start the player flies with the bucket lowered to the water, fills an eighth of
  // it, climbs clear of the roofs on the way and empties it on the burning car.
  void PutOutTheCar(int32_t id, int32_t waterX, int32_t waterY) {
    ASSERT_NE(BurningCarOf(id), nullptr);
    BoardAt(gCitySites.start.x, gCitySites.start.y);
    ASSERT_NO_FATAL_FAILURE(KeepTheCarsShareOfWhatAnEarlierFireLeft());
    ASSERT_TRUE(FlyToHeight(kFireCruise)) << HeliSummary();
    if (Heli().bucketStowed != 0) {
      ASSERT_NO_FATAL_FAILURE(LowerBucket());
    }
    if (Heli().water < CarShareOfWater()) {
      ASSERT_NO_FATAL_FAILURE(FillBucketAtWater(waterX, waterY, kCarShare));
    }
    ASSERT_NE(BurningCarOf(id), nullptr) << "the car still burns";
    const Vec3 car = BurningCarOf(id)->dyObj.position;
    ASSERT_TRUE(FlyToHeight(OverTheWayToTheCar(car))) << HeliSummary();
    ASSERT_TRUE(FlyTo(car.x, car.z, 12 * kFixedOne)) << HeliSummary();
    DropOnCar(id);
  }

  // Water left in the bucket from an earlier fire weighs the Trainer down so far that the
  // climb over the roofs takes longer than the car burns: just off the pad, the bucket is
  // lowered and emptied down to the car's share, which spares the trip to the water.
  void KeepTheCarsShareOfWhatAnEarlierFireLeft() {
    constexpr Fixedpoint kOffThePad = 20 * kFixedOne;
    constexpr double kEmptyingSeconds = 30;
    const int32_t share = CarShareOfWater();
    if (Heli().water <= share) return;
    ASSERT_TRUE(FlyToHeight(kOffThePad)) << HeliSummary();
    if (Heli().bucketStowed != 0) {
      ASSERT_NO_FATAL_FAILURE(LowerBucket());
    }
    Hold(kCommandReleaseBucket);
    const bool emptied = Until([&] { return Heli().water <= share; }, kEmptyingSeconds);
    Release(kCommandReleaseBucket);
    ASSERT_TRUE(emptied) << "the bucket emptied to the car's share, water " << Heli().water;
  }
  int32_t CarShareOfWater() { return static_cast<int32_t>(FindHeliModel(Heli().model)->waterCapacity * kCarShare); }

  // Up from the water only as high as the bucket needs to hang clear of the tallest roofs
  // on the way to the car: the lower it flies, the less it has to come down over the car.
  Fixedpoint OverTheWayToTheCar(const Vec3& car) {
    constexpr Fixedpoint kBucketBelow = 40 * kFixedOne;  // the rope's length
    return HighOverTheWay(CellXOfPoint(car.x), CellYOfPoint(car.z), kOverTheCar) + kBucketBelow;
  }

  static constexpr Fixedpoint kOverTheCar = 35 * kFixedOne;
  // Any water that reaches a burning car puts it out, and the car burns out 120 s after it
  // caught fire: an eighth of a bucket fills sooner and leaves the Trainer light, quicker to
  // climb away from the water and to turn toward the car.
  static constexpr double kCarShare = 0.125;
};

}  // namespace burning_car_scenario
