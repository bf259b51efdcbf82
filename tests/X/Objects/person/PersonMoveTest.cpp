#include "X/Objects/person/PersonMove.h"

#include <gtest/gtest.h>

#include "X/Objects/PeopleWorld.h"
#include "X/Objects/person/PersonDirections.h"
#include "X/Objects/person/PersonGroundHeight.h"
#include "game/city/CityArrays.h"
#include "game/city/GroundHeight.h"

namespace {

class PersonMoveTest : public PeopleWorld {
 protected:
  void SetUp() override {
    // Row 40: open ground (class 2), parks (140, class 10), a road (29, class 7), water.
    Block(44, 40, 1, 140);
    Block(45, 40, 1, 140);
    Block(46, 40, 1, 29);
    SetAltitude(48, 40, 0, 1);
    // A hill west of cell 33; the parks' bodies stand 24.0 high.
    for (int x = 28; x <= 31; ++x) SetAltitude(x, 40, 3);
    // An island cell ringed by water.
    for (int x = 60; x <= 62; ++x)
      for (int y = 60; y <= 62; ++y)
        if (x != 61 || y != 61) SetAltitude(x, y, 0, 1);
    PeopleWorld::SetUp();
  }
  static Vec3 East(int units) { return {Units(units), 0, 0}; }
};

TEST_F(PersonMoveTest, AStepOverOpenGroundMovesTheObjectAndRelinksItInTheNewCell) {
  StandingPerson walker(1, 42, 40);
  const MoveOutcome outcome = PersonMove(walker.person, East(40), kMoveFree, nullptr);
  EXPECT_EQ(outcome.result, kMoveDone);
  EXPECT_EQ(walker.person.cellX, 43);
  EXPECT_TRUE(Linked(walker.person.object, 43, 40));
  EXPECT_FALSE(Linked(walker.person.object, 42, 40));
  EXPECT_EQ(walker.person.object.position.x, CellMiddle(42, 40).x + Units(40));
  EXPECT_EQ(PersonMove(walker.person, {}, kMoveFree, nullptr).result, kMoveStill);
}

TEST_F(PersonMoveTest, PeopleStandOnTheHigherOfTheGroundAndTheCellsStaticObjects) {
  const Vec3 open = CellMiddle(43, 40);
  const Vec3 park = CellMiddle(44, 40);
  EXPECT_EQ(P3PersonGroundHeight(open.x, open.z), GroundHeight(open.x, open.z));
  EXPECT_EQ(P3PersonGroundHeight(park.x, park.z), GroundHeight(park.x, park.z) + Units(24)) << "the park's body";
}

TEST_F(PersonMoveTest, WhatStopsAMoveGivesItsResult) {
  struct Case {
    int fromX;
    int units;
    uint32_t mode;
    int16_t roadOnly;
    int16_t climb;
    int32_t result;
  } cases[] = {
      {33, -40, kMoveFree, 0, 6, kMoveClimbUp},             // the hill's slope
      {32, 40, kMoveFree, 0, 6, kMoveClimbDown},
      {43, 40, kMoveFree, 0, 6, kMoveClimbUp},              // onto a park's body
      {43, 40, kMoveFree, 0, 30, kMoveDone},                // a better climber
      {47, 40, kMoveFree, 0, 6, kMoveNotWalkable},          // water
      {45, 40, kMoveClassBound, 0, 30, kMoveClassRefused},  // a park walker kept off the road
      {45, 40, kMoveFree, 0, 30, kMoveDone},                // the same walker unbound
      {46, 40, kMoveFree, 1, 30, kMoveOffRoad},             // a road-only person leaving the road
      {46, -40, kMoveFree, 1, 30, kMoveOffRoad},
  };
  for (const Case& c : cases) {
    StandingPerson walker(1, c.fromX, 40);
    walker.person.SetAttr(kAttrRoadOnly, c.roadOnly);
    walker.person.SetAttr(kAttrClimbLimit, c.climb);
    EXPECT_EQ(PersonMove(walker.person, East(c.units), c.mode, nullptr).result, c.result) << c.fromX << " " << c.units;
  }
  StandingPerson edge(1, 127, 40);
  EXPECT_EQ(PersonMove(edge.person, East(40), kMoveFree, nullptr).result, kMoveNotWalkable) << "past the city";
}

TEST_F(PersonMoveTest, EnteringAnotherClassIsReportedAndTaken) {
  StandingPerson walker(1, 43, 40);
  walker.person.SetAttr(kAttrClimbLimit, 30);
  EXPECT_EQ(walker.person.locationClass, 2);
  const MoveOutcome outcome = PersonMove(walker.person, East(40), kMoveClassBound, nullptr);
  EXPECT_EQ(outcome.result, kMoveDone) << "an unallowed class may be left";
  EXPECT_TRUE(outcome.classChanged);
  EXPECT_EQ(outcome.newClass, 10);
  EXPECT_EQ(walker.person.locationClass, 10);
}

// A building burnt down under a person standing on its lot: the person takes the class of
// what is there now and walks on, with no assertion box.
TEST_F(PersonMoveTest, APlaceThatChangedUnderAPersonIsTakenAsItIsNow) {
  for (const int16_t ambient : {1, 0}) {
    StandingPerson walker(1, 44, 40);
    walker.person.SetAttr(kAttrAmbient, ambient);
    walker.person.SetAttr(kAttrClimbLimit, 30);
    ASSERT_EQ(walker.person.locationClass, 10);
    const uint8_t park = gCityArrays->auxPtr1[44][40];
    gCityArrays->auxPtr1[44][40] = 0;
    const MoveOutcome outcome = PersonMove(walker.person, {0, 0, Units(4)}, kMoveFree, nullptr);
    gCityArrays->auxPtr1[44][40] = park;
    EXPECT_EQ(outcome.result, kMoveDone);
    EXPECT_EQ(walker.person.locationClass, 2);
    EXPECT_TRUE(xasserts.empty()) << xasserts.front();
  }
}

TEST_F(PersonMoveTest, AFullCellRefusesAClassBoundPerson) {
  StandingPerson a(2, 45, 40), b(3, 45, 40, East(10)), c(4, 45, 40, East(-10)), d(5, 45, 40, {0, 0, Units(10)});
  StandingPerson walker(1, 44, 40);
  walker.person.SetAttr(kAttrClimbLimit, 30);
  EXPECT_EQ(PersonMove(walker.person, East(40), kMoveClassBound, nullptr).result, kMoveClassRefused);
  UnlinkPerson(d.person);
  EXPECT_EQ(PersonMove(walker.person, East(40), kMoveClassBound, nullptr).result, kMoveDone);
}

TEST_F(PersonMoveTest, OthersInTheWayAreMetAndTheStackObjectIsReached) {
  StandingPerson walker(1, 42, 40);
  StandingPerson other(2, 42, 40, East(6));
  MoveOutcome outcome = PersonMove(walker.person, East(2), kMoveFree, nullptr);
  EXPECT_EQ(outcome.result, kMoveMetPerson);
  EXPECT_EQ(outcome.met, &other.person.object);
  EXPECT_EQ(PersonMove(walker.person, East(2), kMoveFree, &other.person.object).result, kMoveReachedStackObject);
  UnlinkPerson(other.person);
  dyobj car;
  car.flags = kDyobjDrawn | kDyobjAuto;
  car.radius = Units(3);
  car.position = {walker.person.object.position.x + Units(7), 0, walker.person.object.position.z};
  ASSERT_TRUE(LinkToCell(CellOfTile(42, 40), car));
  EXPECT_EQ(PersonMove(walker.person, East(2), kMoveFree, nullptr).result, kMoveMetObject);
  EXPECT_EQ(PersonMove(walker.person, {0, 0, Units(7)}, kMoveFree, nullptr).result, kMoveDone) << "beside it";
  UnlinkFromCell(CellOfTile(42, 40), car);
}

// A helicopter's square reaches far round its body. It keeps people off, but not one walking
// to its harness: the harness hangs below it.
TEST_F(PersonMoveTest, AHelicopterKeepsNobodyFromItsHarness) {
  StandingPerson walker(1, 42, 40);
  const Vec3 at = walker.person.object.position;
  dyobj heli;
  heli.flags = kDyobjDrawn | kDyobjHelicopter;
  heli.radius = Units(20);
  heli.position = {at.x + Units(15), at.y + Units(15), at.z};
  dyobj harness;
  harness.flags = kDyobjDrawn | kDyobjHelicopter | kDyobjNotHit;
  harness.position = {at.x + Units(15), at.y, at.z};
  ASSERT_TRUE(LinkToCell(CellOfTile(42, 40), heli));
  ASSERT_TRUE(LinkToCell(CellOfTile(42, 40), harness));
  const struct {
    const DrawObject* walkingTo;
    int32_t result;
  } cases[] = {{nullptr, kMoveMetObject}, {&harness, kMoveDone}, {&heli, kMoveReachedStackObject}};
  for (const auto& c : cases) {
    walker.person.object.position = at;
    EXPECT_EQ(PersonMove(walker.person, East(2), kMoveFree, c.walkingTo).result, c.result);
  }
  UnlinkFromCell(CellOfTile(42, 40), harness);
  UnlinkFromCell(CellOfTile(42, 40), heli);
}

// A helicopter keeps people off only where it reaches their height as well as their place:
// landed beside them it stops them, hovering over them it lets them walk on under it.
TEST_F(PersonMoveTest, AHelicopterStopsThoseItsBodyReachesOnTheHeightAsWell) {
  StandingPerson walker(1, 42, 40);
  const Vec3 at = walker.person.object.position;
  const Fixedpoint standing = P3PersonGroundHeight(at.x + Units(2), at.z) + Units(3);
  dyobj heli;
  heli.flags = kDyobjDrawn | kDyobjHelicopter;
  heli.radius = Units(20);
  ASSERT_TRUE(LinkToCell(CellOfTile(42, 40), heli));
  const Fixedpoint reach = heli.radius + walker.person.object.radius;
  const struct {
    const char* what;
    Fixedpoint above;
    int32_t result;
  } cases[] = {
      {"landed", Units(4), kMoveMetObject},
      {"at the edge of its reach above", reach, kMoveMetObject},
      {"at the edge of its reach below", -reach, kMoveMetObject},
      {"just out of reach above", reach + 1, kMoveDone},
      {"hovering high", Units(300), kMoveDone},
  };
  for (const auto& c : cases) {
    walker.person.object.position = at;
    heli.position = {at.x + Units(15), standing + c.above, at.z};
    EXPECT_EQ(PersonMove(walker.person, East(2), kMoveFree, nullptr).result, c.result) << c.what;
  }
  UnlinkFromCell(CellOfTile(42, 40), heli);
}

// A passenger put aboard the helicopter stays linked where it went aboard: the player
// carrying the next one walks through its place.
TEST_F(PersonMoveTest, APassengerInTheHelicopterIsInNobodysWay) {
  StandingPerson walker(1, 42, 40);
  StandingPerson passenger(2, 42, 40, East(6));
  dyobj heli;
  heli.flags = kDyobjDrawn | kDyobjHelicopter;
  passenger.person.master = &heli;
  EXPECT_EQ(PersonMove(walker.person, East(2), kMoveFree, nullptr).result, kMoveDone);
  passenger.person.master = nullptr;
  EXPECT_EQ(PersonMove(walker.person, East(2), kMoveFree, nullptr).result, kMoveMetPerson);
}

TEST_F(PersonMoveTest, ARiderStaysOnItsMaster) {
  StandingPerson rider(1, 37, 40);
  dyobj boat;
  boat.position = rider.person.object.position;
  boat.radius = Units(10);
  rider.person.master = &boat;
  EXPECT_EQ(PersonMove(rider.person, East(12), kMoveFree, nullptr).result, kMoveOffMaster);
  EXPECT_EQ(PersonMove(rider.person, {Units(5), Units(1), 0}, kMoveFollowMaster, nullptr).result, kMoveDone);
  EXPECT_EQ(rider.person.object.position.x, boat.position.x + Units(5));
  // The boat turned away under its rider: the step is refused with a debug line, no box.
  boat.position.x -= Units(30);
  xasserts.clear();
  EXPECT_EQ(PersonMove(rider.person, East(1), kMoveFree, nullptr).result, kMoveOffMaster);
  EXPECT_TRUE(Refused("current loc isn't within bounding rect of master object!"));
  EXPECT_TRUE(xasserts.empty()) << xasserts.front();
  // A step back toward it is taken, and is no refusal.
  refusals.clear();
  EXPECT_EQ(PersonMove(rider.person, East(-1), kMoveFree, nullptr).result, kMoveDone);
  EXPECT_TRUE(refusals.empty()) << refusals.front();
  rider.person.master = nullptr;
}

TEST_F(PersonMoveTest, ABlockedMissionPersonTurnsAnEighthEachTryNineAtMost) {
  struct Case {
    int16_t mission;
    int16_t facingAfter;
  } cases[] = {{1, 1}, {0, 0}};  // nine turns from 0 end on 1; an ambient person tries once
  for (const Case& c : cases) {
    StandingPerson walker(1, 61, 61);
    walker.person.SetAttr(kAttrMission, c.mission);
    walker.person.SetAttr(kAttrPace, 600);  // every step lands in the water around
    walker.person.SetAttr(kAttrFacing, 0);
    EXPECT_EQ(PersonStep(walker.person, kMoveFree, nullptr).result, kMoveNotWalkable);
    EXPECT_EQ(walker.person.Attr(kAttrFacing), c.facingAfter);
  }
  StandingPerson free(1, 37, 40);
  free.person.SetAttr(kAttrMission, 1);
  free.person.SetAttr(kAttrFacing, 0);  // walks east
  const Fixedpoint x = free.person.object.position.x;
  EXPECT_EQ(PersonStep(free.person, kMoveFree, nullptr).result, kMoveDone);
  EXPECT_EQ(free.person.object.position.x, x + kPersonSteps[2].x * 4);
}

// Walking to something north-east over the water east of it, a person turns to the nearest
// free heading, north along the shore, not round the other way to the south.
TEST_F(PersonMoveTest, OneWalkingToAnObjectTurnsToTheFreeHeadingNearestItsOwn) {
  struct Case {
    uint32_t mode;
    int16_t facingAfter;
    int northward;  // the sign of the step along z falling
  } cases[] = {{kMoveFree | kMoveNearestHeading, 6, 1}, {kMoveFree, 2, -1}};
  for (const Case& c : cases) {
    StandingPerson walker(1, 47, 40);
    walker.person.SetAttr(kAttrClimbLimit, 6);
    ASSERT_EQ(PersonMove(walker.person, East(30), kMoveFree, nullptr).result, kMoveDone);
    walker.person.SetAttr(kAttrMission, 1);
    walker.person.SetAttr(kAttrPace, 60);  // five units a step: east, north-east and south-east reach the water
    walker.person.SetAttr(kAttrFacing, 7);  // walks north-east
    const Fixedpoint z = walker.person.object.position.z;
    EXPECT_EQ(PersonStep(walker.person, c.mode, nullptr).result, kMoveDone);
    EXPECT_EQ(walker.person.Attr(kAttrFacing), c.facingAfter);
    EXPECT_EQ(walker.person.cellX, 47);
    EXPECT_EQ((z - walker.person.object.position.z > 0) - (z - walker.person.object.position.z < 0), c.northward);
  }
}

}  // namespace
