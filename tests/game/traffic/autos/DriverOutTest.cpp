#include <gtest/gtest.h>

#include <climits>

#include "game/traffic/TrafficWorld.h"
#include "game/traffic/autos/AutoTable.h"

namespace {

class DriverOut : public TrafficWorld {
protected:
  void SetUp() override {
    TrafficWorld::SetUp();
    InstallPeopleServices(&people);
  }
  void TearDown() override {
    InstallPeopleServices(nullptr);
    TrafficWorld::TearDown();
  }
  PeopleRecorder people;
  // A speeder of the mission standing at the kerb.
  Auto& StoppedSpeeder() {
    Auto& car = Car(0);
    Place(car, 40, 45, 0);
    car.flags |= kAutoMissionCar | kAutoStopped;
    car.missionId = 12;
    return car;
  }
};

TEST_F(DriverOut, AStoppedSpeederWithAPendingTargetLetsItsDriverOut) {
  StartGrid();
  Auto& car = StoppedSpeeder();
  ASSERT_EQ(P3AutoSetPendingTarget(0, 3), 1);
  people.acceptFrom = 2;
  car.UpdateMode(-1);
  EXPECT_EQ(car.pendingTarget, 0);
  EXPECT_EQ(car.exitTime, 120 * kFixedOne);
  ASSERT_EQ(people.offers.size(), 3u);
  const PeopleRecorder::Offer& first = people.offers[0];
  EXPECT_EQ(first.type, 14);
  EXPECT_EQ(first.kind, 7);
  EXPECT_EQ(first.x, 40);
  EXPECT_EQ(first.y, 45);
  EXPECT_EQ(first.missionId, 12);
  EXPECT_EQ(first.onTopOf, &car.dyObj);
  // The first point lies radius + 5.0 away at angle 0, the next ones turn by 10 degrees.
  EXPECT_EQ(first.place.x, car.dyObj.position.x);
  EXPECT_EQ(first.place.z, car.dyObj.position.z + car.dyObj.radius + 5 * kFixedOne);
  EXPECT_GT(people.offers[1].place.x, first.place.x);
}

TEST_F(DriverOut, NoPointTakingTheDriverLeavesTheTargetPending) {
  StartGrid();
  Auto& car = StoppedSpeeder();
  ASSERT_EQ(P3AutoSetPendingTarget(0, 3), 1);
  people.acceptFrom = SIZE_MAX;
  car.UpdateMode(-1);
  EXPECT_EQ(car.pendingTarget, 1);
  // Six rings from radius + 5.0 to below radius + 64.0, 36 angles each.
  EXPECT_EQ(people.offers.size(), 6u * 36u);
}

TEST_F(DriverOut, OnlyAStoppedSpeederWithATargetGetsOut) {
  StartGrid();
  Auto& car = StoppedSpeeder();
  people.acceptFrom = 0;
  car.UpdateMode(-1);  // no pending target
  car.pendingTarget = 1;
  car.flags &= ~kAutoMissionCar;
  car.UpdateMode(-1);  // no speeder
  car.flags = (car.flags | kAutoMissionCar) & ~kAutoStopped;
  car.UpdateMode(-1);  // not at the kerb yet: it pulls over
  EXPECT_TRUE(people.offers.empty());
  EXPECT_EQ(car.pendingTarget, 1);
}

}  // namespace
