/*
 * Checks what a car's LookAhead reports for the space just in front of it. AheadOf gives the point
 * one radius plus 5.0 along the car's direction, where the tests put a thing or another auto.
 * LookAhead returns a code naming what blocks the lane and sets blocker to it. Further cases cover
 * which cars may enter an occupied junction, when the right-of-way and in-junction flags get set,
 * and that nothing is looked for on a bridge.
 */
#include <gtest/gtest.h>

#include "game/city/CellMap.h"
#include "game/traffic/TrafficWorld.h"

namespace {

// The point a car looks at: its radius and 5.0 ahead.
Vec3 AheadOf(const Auto& car, int extra = 0) {
  // extra lengthens the reach in whole units; the point keeps the car's own height.
  const Fixedpoint reach = car.dyObj.radius + 5 * kFixedOne + extra * kFixedOne;
  return {car.dyObj.position.x + FixMul(car.direction.x, reach), car.dyObj.position.y,
          car.dyObj.position.z + FixMul(car.direction.z, reach)};
}

class LookAhead : public TrafficWorld {};

struct ThingCase {
  const char* name;
  uint32_t type;
  int32_t code;
};
void PrintTo(const ThingCase& c, std::ostream* out) { *out << c.name; }

class ThingsAhead : public LookAhead, public testing::WithParamInterface<ThingCase> {};

TEST_P(ThingsAhead, NameWhatStandsInTheLane) {
  StartGrid();
  Place(Car(0), 40, 33, 2);
  dyobj& thing = Thing(GetParam().type, AheadOf(Car(0)));
  dyobj* blocker = nullptr;
  // Each kind of thing must give its own code, and blocker must point at it unless the code is 0.
  EXPECT_EQ(Car(0).LookAhead(0, blocker), GetParam().code);
  EXPECT_EQ(blocker, GetParam().code ? &thing : nullptr);
}

// A boat has no code of its own and gives the general one; a puff flagged not-hit is ignored.
INSTANTIATE_TEST_SUITE_P(Things, ThingsAhead,
                         testing::Values(ThingCase{"Person", kDyobjPerson, kPersonAhead},
                                         ThingCase{"Helicopter", kDyobjHelicopter, kHelicopterAhead},
                                         ThingCase{"Debris", kDyobjDebris, kDebrisAhead},
                                         ThingCase{"Boat", kDyobjBoat, kThingAhead},
                                         ThingCase{"Puff", kDyobjPuff | kDyobjNotHit, kWayClear}),
                         [](const testing::TestParamInfo<ThingCase>& info) { return info.param.name; });

TEST_F(LookAhead, AThingBesideTheBoxIsNotInTheWay) {
  StartGrid();
  Place(Car(0), 40, 33, 2);
  Vec3 beside = AheadOf(Car(0));
  beside.x += 16 * kFixedOne;  // the other lane
  Thing(kDyobjPerson, beside);
  dyobj* blocker = nullptr;
  EXPECT_EQ(Car(0).LookAhead(0, blocker), kWayClear);
}

struct AutoCase {
  const char* name;
  int heading;  // of the car ahead: 2 the same way, 0 the other
  uint32_t flags;
  int32_t code;
};
void PrintTo(const AutoCase& c, std::ostream* out) { *out << c.name; }

class AutosAhead : public LookAhead, public testing::WithParamInterface<AutoCase> {};

TEST_P(AutosAhead, OnlyMovingAutosOfTheSameWayBlock) {
  StartGrid();
  Place(Car(0), 40, 33, 2);
  Auto& other = Car(1);
  other.goal = Car(0).goal;
  other.direction = Car(0).direction;
  // Reversing the direction makes the other car oncoming while it shares the goal and the spot.
  if (GetParam().heading == 0) other.direction = {-other.direction.x, -other.direction.y, -other.direction.z};
  other.dyObj.position = AheadOf(Car(0));
  // Marked placed and linked into the goal's cell, like a car on the road.
  other.flags |= AUTO_PLACED | GetParam().flags;
  other.LinkToCell(other.goal.gridLoc);
  dyobj* blocker = nullptr;
  EXPECT_EQ(Car(0).LookAhead(0, blocker), GetParam().code);
}

// A car ahead going the same way blocks while moving or jammed. A stopped or pulling-over one, or
// one coming the other way, leaves the way clear.
INSTANTIATE_TEST_SUITE_P(Autos, AutosAhead,
                         testing::Values(AutoCase{"Moving", 2, 0, kAutoAhead}, AutoCase{"Oncoming", 0, 0, kWayClear},
                                         AutoCase{"Stopped", 2, kAutoStopped, kWayClear},
                                         AutoCase{"PullingOver", 2, kAutoPullingOver, kWayClear},
                                         AutoCase{"Jammed", 2, kAutoJammed, kAutoAhead}),
                         [](const testing::TestParamInfo<AutoCase>& info) { return info.param.name; });

struct JunctionCase {
  const char* name;
  int32_t model;  // of the car that comes to the junction; 0 civilian
  uint32_t otherFlags;
  int32_t code;
};
void PrintTo(const JunctionCase& c, std::ostream* out) { *out << c.name; }

class JunctionAhead : public LookAhead, public testing::WithParamInterface<JunctionCase> {};

TEST_P(JunctionAhead, AnOccupiedJunctionHoldsTheCarsWithoutRightOfWay) {
  StartGrid();
  Place(Car(0), 40, 39, 2);
  Auto& car = Car(0);
  if (GetParam().model) car.model = GetParam().model;
  car.step = 8;  // near the junction's edge
  car.SetSegmentLength(6 * kFixedOne);
  car.SetPositionOnLane(0);
  Auto& other = Car(1);
  random.script = {0};  // it heads east, out of the lane box
  ASSERT_TRUE(other.SeekGoal(static_cast<uint16_t>(40 | 40 << 8)));
  ASSERT_EQ(other.goal.gridLoc.y, 40);
  other.flags |= GetParam().otherFlags;
  dyobj* blocker = nullptr;
  EXPECT_EQ(car.LookAhead(0, blocker), GetParam().code);
  // Only the ambulance and fire truck models get the right-of-way flag, which takes them through a
  // junction another car holds.
  EXPECT_EQ((car.flags & kAutoRightOfWay) != 0, GetParam().model != 0);
}

// A moving car in the junction gives kJunctionTaken; a stopped or jammed one counts as an auto
// ahead.
INSTANTIATE_TEST_SUITE_P(Cars, JunctionAhead,
                         testing::Values(JunctionCase{"Moving", 0, 0, kJunctionTaken},
                                         JunctionCase{"Stopped", 0, kAutoStopped, kAutoAhead},
                                         JunctionCase{"Jammed", 0, kAutoJammed, kAutoAhead},
                                         JunctionCase{"Ambulance", kModelAmbulance, 0, kWayClear},
                                         JunctionCase{"FireTruck", kModelFireTruck, 0, kWayClear}),
                         [](const testing::TestParamInfo<JunctionCase>& info) { return info.param.name; });

// Car 0 is in the junction at (41, 41) and car 1 takes the one at (42, 41). The first car still
// finds the way clear and keeps both junction flags.
TEST_F(LookAhead, InTheJunctionACarTakesTheRightOfWayFromTheNext) {
  // Two junctions side by side.
  StartRoads({". 29 29 .", "30 43 43 30", ". 29 29 ."}, 40, 40);
  Place(Car(0), 41, 41, 1);
  Auto& car = Car(0);
  car.step = 8;
  car.SetSegmentLength(6 * kFixedOne);
  car.SetPositionOnLane(0);
  random.script = {1};  // it heads south, out of the lane box
  ASSERT_TRUE(Car(1).SeekGoal(static_cast<uint16_t>(42 | 41 << 8)));
  ASSERT_EQ(Car(1).goal.gridLoc.x, 42);
  dyobj* blocker = nullptr;
  EXPECT_EQ(car.LookAhead(0, blocker), kWayClear);
  EXPECT_TRUE(car.flags & kAutoInJunction);
  EXPECT_TRUE(car.flags & kAutoRightOfWay);
}

TEST_F(LookAhead, OnABridgeNothingIsLookedFor) {
  // Four bridge tiles lie between two junctions; the car stands on one of them, so a person right
  // ahead does not count.
  StartRoads({"43 w30 w30 w30 w30 43"}, 40, 40);
  Place(Car(0), 42, 40, 1);
  Thing(kDyobjPerson, AheadOf(Car(0)));
  dyobj* blocker = nullptr;
  EXPECT_EQ(Car(0).LookAhead(0, blocker), kWayClear);
}

}  // namespace
