/*
 * Tests the kerb behaviour of an Auto. A car placed at (40, 33), heading south, is sent to the
 * kerb by UpdateMode; it moves sideways while pulling over, stands with a countdown, and then
 * pulls out once no moving car of its heading shares its cell. A second car set into the same
 * cell, facing the same way, blocks the pull-out or is the one made to give way.
 */
#include <gtest/gtest.h>

#include "TrafficWorld.h"
#include "game/city/CellMap.h"
#include "game/world/WorldFrameTime.h"

namespace {

class KerbMachine : public TrafficWorld {
protected:
  void SetUp() override {
    TrafficWorld::SetUp();
    StartGrid();
    Place(Car(0), 40, 33, 2);
    ViewFrom(40, 36);
  }
  // Ticks until the car stands at the kerb; false when it never does.
  bool RunToStop(Auto& car) {
    // The 300-frame cap makes a car that never stops fail the test instead of looping forever.
    for (int frame = 0; frame < 300 && !(car.flags & kAutoStopped); ++frame) car.Tick();
    return (car.flags & kAutoStopped) != 0;
  }
  // Another car in the first one's cell, heading its way.
  Auto& Beside(Auto& first) {
    Auto& other = Car(1);
    other.goal = first.goal;
    other.direction = first.direction;
    other.dyObj.position = first.dyObj.position;
    // Shifted 20 units along z so the two cars stand apart, and linked to its cell so the first
    // car's checks of that cell see it.
    other.dyObj.position.z += 20 * kFixedOne;
    other.flags |= AUTO_PLACED;
    other.LinkToCell(other.goal.gridLoc);
    return other;
  }
};

TEST_F(KerbMachine, PullingOverMovesHalfTheDistanceSidewaysUpTo13) {
  Auto& car = Car(0);
  car.UpdateMode(-1);
  EXPECT_EQ(car.flags & kAutoKerbModes, kAutoPullingOver);
  EXPECT_EQ(car.sideOffset, 0);
  EXPECT_EQ(car.countdown, 4 * kFixedOne);
  const Fixedpoint travel = FixMul(car.speed, FrameStep);
  const Fixedpoint laneX = car.dyObj.position.x;
  car.Tick();
  // Each tick moves the car sideways by half its travel that frame (speed times FrameStep); the
  // offset stops at 13 units.
  EXPECT_EQ(car.sideOffset, travel / 2);
  // Heading south the kerb lies west.
  EXPECT_NEAR(car.dyObj.position.x, laneX - travel / 2, 2);
  ASSERT_TRUE(RunToStop(car));
  EXPECT_EQ(car.sideOffset, 13 * kFixedOne);
  EXPECT_EQ(car.countdown, 4 * kFixedOne);
  const Vec3 stopped = car.dyObj.position;
  // Once stopped, the position holds and the countdown falls by one FrameStep per tick.
  car.Tick();
  EXPECT_EQ(car.dyObj.position, stopped);
  EXPECT_EQ(car.countdown, 4 * kFixedOne - FrameStep);
}

TEST_F(KerbMachine, AProtectedAutoStopsForLong) {
  Car(0).flags |= kAutoMissionCar;
  Car(0).UpdateMode(kModelPoliceCar);
  // A mission car given the police model stands for 32000 s instead of 4 s.
  EXPECT_EQ(Car(0).countdown, 32000 * kFixedOne);
}

TEST_F(KerbMachine, AStoppedAutoWaitsForMovingTrafficOfItsHeadingThenPullsOut) {
  Auto& car = Car(0);
  car.UpdateMode(-1);
  ASSERT_TRUE(RunToStop(car));
  Auto& other = Beside(car);
  Run(car, 121);  // the 4.0 s countdown runs out
  EXPECT_LE(car.countdown, 0);
  EXPECT_TRUE(car.flags & kAutoStopped);  // a moving car of its heading shares the cell
  // Only when the other car stands still too does the stopped car begin pulling out.
  other.flags |= kAutoStopped;
  car.Tick();
  EXPECT_EQ(car.flags & kAutoKerbModes, kAutoPullingOut);
  for (int frame = 0; frame < 300 && (car.flags & kAutoKerbModes); ++frame) car.Tick();
  EXPECT_EQ(car.flags & kAutoKerbModes, 0u);
  EXPECT_EQ(car.sideOffset, 0);
}

TEST_F(KerbMachine, AutosMakeWayOnlyWhereTheyMayPullOver) {
  Auto& car = Car(0);
  Auto& other = Beside(car);
  EXPECT_TRUE(other.CanPullOver());
  // A car already waiting, or flagged kAutoCannotPullOver, cannot pull over.
  other.waitTime = 1;
  EXPECT_FALSE(other.CanPullOver());
  other.waitTime = 0;
  other.flags |= kAutoCannotPullOver;
  EXPECT_FALSE(other.CanPullOver());
  other.flags &= ~kAutoCannotPullOver;
  // A fire truck making way pulls the other car over but keeps driving itself.
  car.model = kModelFireTruck;
  car.MakeWay();
  EXPECT_EQ(other.flags & kAutoKerbModes, kAutoPullingOver);
  EXPECT_EQ(car.flags & kAutoKerbModes, 0u);
}

}  // namespace
