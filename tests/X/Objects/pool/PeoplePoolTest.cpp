/*
 * Tests the pool of people: lookup by id and by dyobj, what sleeping undoes, how sound channels
 * follow the viewer's cell, and the camera-range cut-off. Each test starts from a freshly
 * allocated pool with the awake counts zeroed, every sound channel free and the random generator
 * seeded. TearDown frees the pool before clearing the counts and channels again. Assertion
 * messages land in xasserts, which the tests read by their text.
 */
#include "X/Objects/pool/PeoplePool.h"

#include <gtest/gtest.h>

#include "X/Y/PeopleRandom.h"

#include "X/Objects/PeopleWorld.h"
#include "X/Objects/person/PersonSound.h"
#include "X/Objects/person/PersonSoundChannels.h"
#include "X/Objects/placement/AwakeCounts.h"
#include "X/Objects/placement/OutOfCameraRange.h"
#include "X/Objects/placement/PeopleSight.h"
#include "game/camera/Camera.h"

namespace {

// The pool of the small city's people, asleep, without trees.
class PeoplePoolTest : public PeopleWorld {
 protected:
  void SetUp() override {
    PeopleWorld::SetUp();
    gAwakeCounts = AwakeCounts{};
    FreeAllSoundChannels();
    RandomSeed(4242);
    AllocatePeoplePool(nullptr);
    // Emptied so each test's checks of xasserts see only messages raised after setup.
    xasserts.clear();  // no bodies here to choose from
  }
  void TearDown() override {
    FreePeoplePool();
    FreeAllSoundChannels();
    gAwakeCounts = AwakeCounts{};
    PeopleWorld::TearDown();
  }
  // Pool person `id` awake in the middle of the cell.
  YObject& Awake(int32_t id, int x, int y) {
    YObject& person = *PoolPerson(id);
    // Placed before waking, so the person wakes standing at the middle of cell (x, y).
    SetCellToLocation(person, CellMiddle(x, y), x, y);
    person.wake();
    return person;
  }
};

TEST_F(PeoplePoolTest, AHundredPeopleStartAsleepAndAreFoundByIdAndByObject) {
  for (int32_t id = 0; id < kPoolSize; ++id) {
    ASSERT_NE(PoolPerson(id), nullptr);
    EXPECT_FALSE(PoolPerson(id)->IsAwake());
    EXPECT_EQ(PoolPerson(id)->object.ownerIndex, id);
  }
  EXPECT_EQ(FindPersonById(42), PoolPerson(42));
  EXPECT_EQ(FindPersonByDyobj(&PoolPerson(42)->object), PoolPerson(42));
  // gtest evaluates the streamed front() only when the check fails, so an empty list is never
  // read.
  EXPECT_TRUE(xasserts.empty()) << xasserts.front();
  struct Case {
    int32_t id;
    const char* assertion;
  } refusals[] = {{100, "can't find person with that id"}, {-1, "can't find person with that id"}};
  // Ids 100 and -1 both miss, return null and raise the same message.
  for (const Case& c : refusals) {
    xasserts.clear();
    EXPECT_EQ(FindPersonById(c.id), nullptr);
    EXPECT_TRUE(XAsserted(c.assertion)) << c.id;
  }
  dyobj stranger;
  xasserts.clear();
  EXPECT_EQ(FindPersonByDyobj(&stranger), nullptr);
  EXPECT_TRUE(XAsserted("couldn't get person with that dyobj"));
}

TEST_F(PeoplePoolTest, FindByDyobjTrustsTheOwnerIdAndSaysWhenTheyDisagree) {
  YObject& person = Awake(5, 60, 30);
  // With ownerIndex pointing at 6, the lookup returns person 6 and also reports that the older
  // search disagrees.
  person.object.ownerIndex = 6;
  EXPECT_EQ(FindPersonByDyobj(&person.object), PoolPerson(6));
  EXPECT_TRUE(XAsserted("obj found by old method not found by user1 of dyn"));
  // Restored so person 5's dyobj names it again before TearDown frees the pool.
  person.object.ownerIndex = 5;
}

TEST_F(PeoplePoolTest, SleepingNowCountsOutUnlinksAndFreesTheChannel) {
  YObject& person = Awake(7, 60, 30);
  ASSERT_TRUE(SetSoundChannel(person, 3));
  EXPECT_EQ(gAwakeCounts.ambient, 1);
  person.sleepnow();
  EXPECT_FALSE(person.IsAwake());
  EXPECT_FALSE(person.linked);
  EXPECT_EQ(person.face, -1);
  EXPECT_EQ(person.Attr(kAttrColourShift), -1);
  EXPECT_EQ(person.Attr(kAttrSoundChannel), -1);
  EXPECT_TRUE(IsSoundChannelFree(3));
  EXPECT_EQ(gAwakeCounts.ambient, 0);
  EXPECT_TRUE(xasserts.empty()) << xasserts.front();
}

TEST_F(PeoplePoolTest, ChannelsFollowTheViewerByManhattanDistance) {
  // People at Manhattan distances 0 to 3 from the viewer's cell (60, 30).
  YObject& here = Awake(0, 60, 30);
  YObject& one = Awake(1, 61, 30);
  YObject& two = Awake(2, 61, 31);
  YObject& three = Awake(3, 62, 31);
  // The first update hands out channels nearest first, 0 to the viewer's cell and 1 at distance 1.
  // The second update shows that a channel already held is kept at distance 2 but is dropped and
  // freed at distance 3.
  UpdatePersonSoundChannels(60, 30);
  EXPECT_EQ(here.Attr(kAttrSoundChannel), 0) << "the viewer's own cell first";
  EXPECT_EQ(one.Attr(kAttrSoundChannel), 1);
  EXPECT_EQ(two.Attr(kAttrSoundChannel), -1) << "new channels go only to distances 0 and 1";
  EXPECT_EQ(three.Attr(kAttrSoundChannel), -1);
  ASSERT_TRUE(SetSoundChannel(two, 5));
  ASSERT_TRUE(SetSoundChannel(three, 6));
  UpdatePersonSoundChannels(60, 30);
  EXPECT_EQ(two.Attr(kAttrSoundChannel), 5) << "distance 2 keeps its channel";
  EXPECT_EQ(three.Attr(kAttrSoundChannel), -1) << "distance 3 loses it";
  EXPECT_TRUE(IsSoundChannelFree(6));
}

TEST_F(PeoplePoolTest, AllTwelveChannelsTakenHandsOutNoMore) {
  // Thirteen people share one cell: ids 0 to 11 take channels 0 to 11 in id order, and id 12 gets
  // none.
  for (int32_t id = 0; id < 13; ++id) Awake(id, 60, 30);
  UpdatePersonSoundChannels(60, 30);
  for (int32_t id = 0; id < 12; ++id) EXPECT_EQ(PoolPerson(id)->Attr(kAttrSoundChannel), id);
  EXPECT_EQ(PoolPerson(12)->Attr(kAttrSoundChannel), -1);
  EXPECT_TRUE(IsSoundChannelFree(12)) << "the player's own channels are not handed out";
}

TEST_F(PeoplePoolTest, OutOfRangeByTheOctagonalDistanceDoubledBehindTheCameraAndSpotsByTheRadius) {
  // By the cases, an offset of exactly reach on one axis is still in range and reach + 1 is out.
  const int32_t reach = PeopleSightCells() + 4;
  ViewerInfo viewer;
  viewer.tile = {60, 30};
  viewer.position = CellMiddle(60, 30);
  viewer.viewX = 0;
  viewer.viewZ = kFixedOne;  // looking north, toward smaller cell y
  struct Case {
    int dx, dy;
    int16_t spot;
    bool out;
    const char* what;
  } cases[] = {
      {reach, 0, -1, false, "at the reach ahead on x"},
      {reach + 1, 0, -1, true, "past it"},
      {0, -(reach - 1), -1, false, "ahead of the camera"},
      {0, reach - 1, -1, false, "straight behind: x is not behind"},
      {2, 2 * reach / 3, -1, true, "behind on both axes: doubled"},
      {-2, -(2 * reach / 3), -1, false, "the same ahead"},
      {10, 10, 3, false, "a spot's person within twice the radius"},
      {11, 0, 3, true, "a spot's person past it"},
  };
  for (const Case& c : cases) {
    // Only the case with both offsets positive looks partly toward -x, putting that person behind
    // on x as well as on y. There (2, 2 * reach / 3) counts double and falls out, while its mirror
    // ahead stays in.
    viewer.viewX = c.dx > 0 && c.dy > 0 ? -kFixedOne / 2 : 0;  // behind on x too
    YObject& person = Awake(9, 60 + c.dx, 30 + c.dy);
    // A start spot of 3 replaces the reach with the spot's radius, so (10, 10) is in and (11, 0)
    // is out; with -1 the reach applies.
    person.SetAttr(kAttrStartSpot, c.spot);
    EXPECT_EQ(OutOfCameraRange(person, viewer), c.out) << c.what;
    // Put back to sleep so the next case wakes person 9 afresh in its new cell.
    person.sleepnow();
  }
  YObject& missionPerson = Awake(10, 60, 30);
  // An ambient value of 0 marks a mission person, for which the check asserts and answers false.
  missionPerson.SetAttr(kAttrAmbient, 0);
  EXPECT_FALSE(OutOfCameraRange(missionPerson, viewer));
  EXPECT_TRUE(XAsserted("shouldn't use outofcamerarange for mission people"));
  missionPerson.SetAttr(kAttrAmbient, 1);
}

}  // namespace
