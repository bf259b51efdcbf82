/*
 * Tests KickOutOfHeli, which takes a seated pool person out of the current helicopter and stands
 * it on the ground. SetUp seeds the random source, builds the people pool and starts the
 * helicopters with the starting model as the current one. Passenger wakes pool person 3 at the
 * helicopter's position and seats it, so each test starts with one rider. The primitive answers 1
 * when the person gets off and 0 when it refuses, with an assertion text for each refusal.
 */
#include "X/Objects/primitives/KickOutOfHeli.h"

#include <gtest/gtest.h>

#include "X/Y/PeopleRandom.h"

#include "X/Objects/PeopleWorld.h"
#include "X/Objects/person/PersonGroundHeight.h"
#include "X/Objects/person/PersonMaster.h"
#include "X/Objects/pool/PeoplePool.h"

namespace {

class KickOutOfHeliTest : public PeopleWorld {
 protected:
  void SetUp() override {
    PeopleWorld::SetUp();
    RandomSeed(4242);
    AllocatePeoplePool(nullptr);
    xasserts.clear();  // no bodies here to choose from
    StartHelicopters(0);
    // The current helicopter is the starting model's record, the same one Passenger boards.
    gCurrentHeli = &gHeliRecs[kStartingHeliModel];
  }
  void TearDown() override {
    FreePeoplePool();
    PeopleWorld::TearDown();
  }
  // Pool person 3, awake beside the helicopter and seated in it.
  YObject& Passenger() {
    YObject& person = *PoolPerson(3);
    const Vec3 at = HeliBody(gHeliRecs[kStartingHeliModel])->position;
    SetCellToLocation(person, at, 255, 255);
    person.wake();
    // EXPECT rather than ASSERT here, because a gtest ASSERT cannot be used in a function that
    // returns a reference.
    EXPECT_TRUE(SetMasterObject(person, HeliBody(gHeliRecs[kStartingHeliModel])));
    return person;
  }
};

TEST_F(KickOutOfHeliTest, APassengerStandsOnTheGroundSeenAndOutOfTheCabin) {
  YObject& person = Passenger();
  // A seated passenger is unseen.
  ASSERT_EQ(person.Attr(kAttrVisible), 0);
  const int32_t seatsBefore = gHeliRecs[kStartingHeliModel].cabin.FreeSeats();
  EXPECT_EQ(KickOutOfHeli(3), 1);
  EXPECT_EQ(person.master, nullptr);
  EXPECT_EQ(person.Attr(kAttrVisible), 1);
  // Getting off frees exactly one seat.
  EXPECT_EQ(gHeliRecs[kStartingHeliModel].cabin.FreeSeats(), seatsBefore + 1);
  const Vec3& at = person.object.position;
  // The person stands three units above the ground height at its own x and z.
  EXPECT_EQ(at.y, P3PersonGroundHeight(at.x, at.z) + 3 * kFixedOne);
  EXPECT_TRUE(xasserts.empty()) << xasserts.front();
}

TEST_F(KickOutOfHeliTest, RefusalsAnswerZero) {
  YObject& person = Passenger();
  struct Case {
    int32_t id;
    const char* assertion;
  } cases[] = {
      {150, "couldn't get person to kick out of heli"},
      {-1, "couldn't get person to kick out of heli"},
  };
  for (const Case& c : cases) {
    xasserts.clear();
    // Id 150 and id -1 both fail to yield a person and give the same assertion.
    EXPECT_EQ(KickOutOfHeli(c.id), 0) << c.id;
    EXPECT_TRUE(XAsserted(c.assertion)) << c.id;
  }
  ASSERT_EQ(KickOutOfHeli(3), 1);
  xasserts.clear();
  // Once standing, the person is visible, so a second kick is refused and the master stays null.
  EXPECT_EQ(KickOutOfHeli(3), 0) << "standing already";
  EXPECT_TRUE(XAsserted("person to kick out of heli is already visible!"));
  EXPECT_EQ(person.master, nullptr);
}

}  // namespace
