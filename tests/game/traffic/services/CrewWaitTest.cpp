#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/city/CellMap.h"
#include "game/traffic/ServiceWorld.h"
#include "game/traffic/services/ServiceVehicles.h"

// A service vehicle waits at its scene for the crew it let out, leaves within a few seconds of
// the crew's answer, and starts its next job with no answer left over.
namespace crew_wait_test {

constexpr int kFramesPerSecond = 30;
constexpr int kCrewOut = 60 * kFramesPerSecond;
constexpr int kFewSeconds = 3 * kFramesPerSecond;
constexpr int kJobs = 5;

class CrewWait : public ServiceWorld, public testing::WithParamInterface<ServiceKind> {
protected:
  EmergencyVehicle& Vehicle() {
    return static_cast<EmergencyVehicle&>(*gKindTables[GetParam()][0]);
  }

  // Readies the scene and sends the vehicle: the ambulance to the middle road, the fire truck
  // to a burning wreck beside the middle road, the police car to a speeder standing on the
  // south road.
  bool Send() {
    switch (GetParam()) {
      case kKindAmbulance: return P3AmbulanceDispatch(2, 4, 45, 40) == 1;
      case kKindFireTruck:
        CellOfTile(46, 41)->flags |= kCellBurning;
        if (!wreck) wreck = &Thing(kDyobjBurning, CellCentre(46, 41));
        wreck->flags |= kDyobjBurning;
        return P3FireTruckDispatch(1, 4, 46, 41) == 1;
      default: {
        Auto& speeder = Car(0);
        if (!speeder.IsPlaced()) Place(speeder, 42, 50, 1);
        speeder.flags = (speeder.flags | kAutoMissionCar) & ~kAutoStoppedByPolice;
        speeder.speed = 0;
        return P3PoliceDispatch(4, 4, 40, 47) == 1;
      }
    }
  }

  // The crew's tree telling its car it is back aboard (1) or not coming (0).
  void CrewTells(int32_t value) { ASSERT_EQ(P3AutoSetPendingTarget(Vehicle().dyObj.ownerIndex, value), 1); }

  bool LeavesWithin(int frames) {
    EmergencyVehicle& car = Vehicle();
    return RunUntil(car, frames, [&] { return !car.IsPlaced(); });
  }

  dyobj* wreck = nullptr;
};

TEST_P(CrewWait, FiveJobsInARowWaitForTheCrewAndLeaveOnItsAnswer) {
  StartWithStations();
  EmergencyVehicle& car = Vehicle();
  for (int job = 1; job <= kJobs; ++job) {
    SCOPED_TRACE("job " + std::to_string(job));
    ASSERT_TRUE(Send());
    const size_t offers = people.offers.size();
    ASSERT_TRUE(RunUntil(car, 3000, [&] { return car.speedState != kStateToScene; }));
    ASSERT_EQ(car.speedState, kStateAtScene);
    ASSERT_GT(people.offers.size(), offers) << "no crew got out";
    // The answer of the job before does not send it off: it stands while its crew is out.
    ASSERT_FALSE(LeavesWithin(kCrewOut));
    if (wreck) {
      // The firefighter tells the truck it stands beside it while the truck sprays; once the
      // fire is out the truck waits for it to climb aboard.
      CrewTells(1);
      wreck->flags &= ~kDyobjBurning;
      ASSERT_FALSE(LeavesWithin(10 * kFramesPerSecond));
      EXPECT_EQ(car.speedState, kStateCruise);
    }
    CrewTells(1);
    ASSERT_TRUE(LeavesWithin(kFewSeconds));
    EXPECT_EQ(car.speedState, kStateHome);
    EXPECT_EQ(StationListOfModel(car.model)->stationList[0].quanVehiclesDispatched, 0);
  }
  EXPECT_TRUE(assertions.empty());
}

// A crew that gives up on its car (not reached in time) answers 0: the car goes all the same.
TEST_P(CrewWait, ACrewNotComingBackLetsTheVehicleGo) {
  StartWithStations();
  EmergencyVehicle& car = Vehicle();
  ASSERT_TRUE(Send());
  ASSERT_TRUE(RunUntil(car, 3000, [&] { return car.speedState != kStateToScene; }));
  if (wreck) {
    wreck->flags &= ~kDyobjBurning;
    ASSERT_FALSE(LeavesWithin(kFramesPerSecond));
  }
  CrewTells(0);
  EXPECT_TRUE(LeavesWithin(kFewSeconds));
}

// A crew that never answers is let go when its vehicle leaves without it: its members walk on
// as passers-by rather than wait for a vehicle gone home, through its next jobs.
TEST_P(CrewWait, ACrewThatNeverAnswersIsReleasedWhenItsVehicleLeaves) {
  StartWithStations();
  EmergencyVehicle& car = Vehicle();
  ASSERT_TRUE(Send());
  ASSERT_TRUE(RunUntil(car, 3000, [&] { return car.speedState != kStateToScene; }));
  EXPECT_TRUE(people.releasedCrews.empty());
  if (wreck) wreck->flags &= ~kDyobjBurning;
  ASSERT_TRUE(LeavesWithin(300 * kFramesPerSecond));
  EXPECT_EQ(people.releasedCrews, std::vector<int32_t>{car.dyObj.ownerIndex});
}

INSTANTIATE_TEST_SUITE_P(Kinds, CrewWait, testing::Values(kKindAmbulance, kKindFireTruck, kKindPoliceCar),
                         [](const testing::TestParamInfo<ServiceKind>& info) {
                           switch (info.param) {
                             case kKindAmbulance: return std::string("Ambulance");
                             case kKindFireTruck: return std::string("FireTruck");
                             default: return std::string("PoliceCar");
                           }
                         });

}  // namespace crew_wait_test
