/*
 * Drives PersonHitReaction and the hit dispatch against people woken in the small world, and
 * checks which hits push a reaction tree and which are refused. Most checks read the top tree of
 * the person's stack through TopTree: 600 is the ambient tree left in place, and 900 and up are
 * reactions. The shared gPeopleClock decides whether a repeated call comes too soon. The last test
 * runs each reaction to its end with simanim, gathering the animations, sounds and steps it
 * produced.
 */
#include "X/Objects/person/PersonHitReaction.h"

#include <gtest/gtest.h>

#include <set>

#include "X/Body/BodyLists.h"
#include "X/Objects/PeopleLibraryWorld.h"
#include "X/Objects/person/BodyTypes.h"
#include "X/Objects/pool/PeopleClock.h"
#include "X/Objects/pool/YAvatar.h"
#include "game/effects/HitDispatch.h"
#include "game/world/WorldGlobals.h"

namespace {

class PersonHitReactionTest : public PeopleLibraryWorld {
 protected:
  void SetUp() override {
    PeopleLibraryWorld::SetUp();
    gCameraMode = CMODE_PERSON;  // people are heard
    hitter.position = CellMiddle(60, 29);  // a cell north of the people
  }
  // Gives -1 when the stack is empty, so a person with no tree matches no tree id.
  int32_t TopTree(const YObject& person) const { return person.Top() ? person.Top()->treeId : -1; }
  dyobj hitter;
};

TEST_F(PersonHitReactionTest, AMegaphoneCallWithinFourTicksOfTheLastHitIsIgnored) {
  YObject& person = Awake(0, 60, 30);
  gPeopleClock.ticks = 100;
  // Hitter type 1 pushes tree 900 and records on the person the hit tree, the detail passed in (7)
  // and the hitter.
  PersonHitReaction(1, &hitter, person.object, 7);
  EXPECT_EQ(TopTree(person), 900);
  EXPECT_EQ(person.Attr(kAttrHitTree), 900);
  EXPECT_EQ(person.Attr(kAttrHitDetail), 7);
  EXPECT_EQ(person.lastHitter, &hitter);
  // Clearing the hit tree and restarting leaves only the time of the last hit, tick 100, to decide
  // the cases below.
  person.SetAttr(kAttrHitTree, 0);
  person.restartTree();
  struct Case {
    uint32_t tick;
    bool pushed;
  } cases[] = {{103, false}, {104, true}};
  for (const Case& c : cases) {
    gPeopleClock.ticks = c.tick;
    PersonHitReaction(1, &hitter, person.object, 0);
    EXPECT_EQ(TopTree(person) == 900, c.pushed) << c.tick;
  }
}

TEST_F(PersonHitReactionTest, RiotersKeepTheirReactionButACallGivesWayAndThePlayerNeverReacts) {
  struct Case {
    int16_t riot;
    int16_t current;  // the reaction under way
    int32_t hitterType;
    bool pushed;
  } cases[] = {
      {1, 903, 0, false},  // a rioter in a reaction other than 900 ignores the hit
      {1, 900, 1, false},  // and in 900 ignores another call
      {1, 900, 3, true},   // a call gives way to a missile
      {0, 903, 0, true},   // others always react
      {1, 0, 0, true},     // a rioter not reacting reacts
  };
  YObject& person = Awake(1, 60, 30);
  gPeopleClock.ticks = 500;
  for (const Case& c : cases) {
    person.restartTree();
    person.SetAttr(kAttrRiot, c.riot);
    person.SetAttr(kAttrHitTree, c.current);
    PersonHitReaction(c.hitterType, &hitter, person.object, 0);
    // Anything other than 600 on top counts as a pushed reaction; restartTree at the start of each
    // case puts 600 back.
    EXPECT_EQ(TopTree(person) != 600, c.pushed) << c.riot << " " << c.current << " " << c.hitterType;
  }
  YAvatar& avatar = *TheAvatar();
  const int16_t depth = avatar.Depth();
  // The player's person keeps its stack depth and its zero hit tree even for a type 3 hit, which
  // the other cases react to.
  PersonHitReaction(3, &hitter, avatar.object, 0);
  EXPECT_EQ(avatar.Depth(), depth);
  EXPECT_EQ(avatar.Attr(kAttrHitTree), 0);
}

TEST_F(PersonHitReactionTest, RefusedHits) {
  YObject& person = Awake(2, 60, 30);
  // Type 20 lies outside the dispatch's range and only asserts.
  PersonHitReaction(20, &hitter, person.object, 0);
  EXPECT_TRUE(XAsserted("hitter type out of range in personhitdispatch"));
  PersonHitReaction(13, &hitter, person.object, 0);
  EXPECT_EQ(TopTree(person), 600) << "type 13 has no reaction";
  dyobj stranger;
  // A dyobj naming pool slot 2 that is not that person's own object is refused, and the person is
  // left untouched.
  stranger.ownerIndex = 2;
  PersonHitReaction(0, &hitter, stranger, 0);
  EXPECT_TRUE(XAsserted("passed a bad dyobject for person"));
  EXPECT_EQ(TopTree(person), 600);
}

// A person strolling on the ambient tree is hit through the dispatch with each code: it acts
// out its reaction, then walks on.
TEST_F(PersonHitReactionTest, EachHitIsActedOutAndThePersonWalksOn) {
  struct Case {
    int32_t code;
    int32_t tree;
    uint32_t animation;
    int32_t sound;  // -1: none
    int32_t leastSteps, mostSteps;
  } cases[] = {
      {1, 900, FourCharCode("HipH"), 4, 0, 0},    {2, 901, FourCharCode("1Run"), -1, 1, 20}, {0, 902, FourCharCode("FaCl"), 8, 0, 3},
      {14, 902, FourCharCode("FaCl"), 8, 0, 3},   {3, 903, FourCharCode("Whoa"), 13, 1, 30}, {16, 903, FourCharCode("Whoa"), 13, 1, 30},
      {4, 904, FourCharCode("Whoa"), 5, 1, 10},   {5, 905, FourCharCode("FaCl"), 8, 1, 30},  {7, 906, FourCharCode("FaCl"), 9, 1, 20},
      {12, 906, FourCharCode("FaCl"), 9, 1, 20},
      {15, 902, FourCharCode("FaCl"), 8, 0, 3},   {6, 903, FourCharCode("Whoa"), 13, 1, 30},  {9, 903, FourCharCode("Whoa"), 13, 1, 30},
      {10, 903, FourCharCode("Whoa"), 13, 1, 30}, {8, 906, FourCharCode("FaCl"), 9, 1, 20},   {11, 906, FourCharCode("FaCl"), 9, 1, 20},
  };
  int32_t id = 10;
  for (const Case& c : cases) {
    YObject& person = Awake(id++, 60, 30);
    person.SetAttr(kAttrSoundsOn, 1);
    // Five ticks get the fresh person under way on its ambient tree before it is hit.
    for (int tick = 0; tick < 5; ++tick) person.simanim();
    ++gPeopleClock.ticks;
    // A result of 1 means the dispatch delivered the hit to the person.
    ASSERT_EQ(DispatchObjectHit(c.code, 0, person.object, &hitter, -1, 0), 1) << c.code;
    ASSERT_EQ(person.Top()->treeId, c.tree) << c.code;
    std::set<bPrivAnim*> animations;
    std::set<int32_t> sounds;
    int32_t steps = 0;
    int tick = 0;
    // The reaction is over once the hit tree attribute is back to 0, and 200 ticks bound the wait.
    // A tick counts as a step only when the position changed.
    for (; tick < 200 && person.Attr(kAttrHitTree) != 0; ++tick) {
      const Vec3 before = person.object.position;
      person.simanim();
      animations.insert(person.animation);
      sounds.insert(person.Attr(kAttrSoundCode));
      if (person.object.position != before) ++steps;
    }
    EXPECT_LT(tick, 200) << c.code << ": the reaction ends";
    EXPECT_TRUE(animations.count(GetPrivAnim(person.body, c.animation))) << c.code;
    if (c.sound >= 0) {
      EXPECT_TRUE(sounds.count(c.sound)) << c.code;
    }
    EXPECT_GE(steps, c.leastSteps) << c.code;
    EXPECT_LE(steps, c.mostSteps) << c.code;
    EXPECT_EQ(person.Depth(), 1) << c.code << ": back on its root tree";
    int32_t movedAfter = 0;
    for (int more = 0; more < 150; ++more) {
      const Vec3 before = person.object.position;
      person.simanim();
      if (person.object.position != before) ++movedAfter;
    }
    EXPECT_GT(movedAfter, 0) << c.code << ": it walks on";
    EXPECT_EQ(person.Frame(0).treeId, 600);
    person.sleepnow();  // out of the next one's way
  }
  // Ids start at 10, so person 17 took the eighth case (code 5) and person 18 the ninth (code 7).
  // Only code 5 raises attribute 40.
  EXPECT_EQ(PoolPerson(17)->Attr(40), 1) << "the gassing is counted";
  EXPECT_EQ(PoolPerson(18)->Attr(40), 0);
  EXPECT_FALSE(XAsserted("primproc not defined for a primitive"));
  EXPECT_FALSE(XAsserted("no last hitter"));
}

}  // namespace
