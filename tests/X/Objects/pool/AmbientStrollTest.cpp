#include <gtest/gtest.h>

#include <string>

#include "X/Behavior/PeopleBehaviors.h"
#include "X/Objects/PeopleWorld.h"
#include "X/Objects/pool/YObject.h"
#include "X/Y/PeopleRandom.h"
#include "peoplefiles/PeopleFileWriter.h"
#include "peoplefiles/TreeCompiler.h"

namespace {

// The shipped ambient root tree driving a person of the small city: it paces, walks, rests
// and turns without end.
class AmbientStrollTest : public PeopleWorld {
 protected:
  void SetUp() override {
    PeopleWorld::SetUp();
    std::string error;
    ASSERT_TRUE(WritePeopleFile(HALVORINE_SOURCE_DATA, folder.System("People.df"), error)) << error;
    ASSERT_TRUE(behaviors.Open(folder.Game("People.df").c_str()));
  }
  void TearDown() override {
    behaviors.Close();
    PeopleWorld::TearDown();
  }
  PeopleBehaviors behaviors;
};

TEST_F(AmbientStrollTest, AnAmbientPersonStrollsAtAPaceOfThreeToSixAndNeverReturns) {
  RandomSeed(4242);
  YObject person(0, behaviors.Manager(), {}, 30);
  person.gotosleep();
  SetCellToLocation(person, CellMiddle(60, 30), 60, 30);
  person.wake();
  const Vec3 start = person.object.position;
  int32_t moved = 0;
  for (int tick = 0; tick < 400; ++tick) {
    const Vec3 before = person.object.position;
    person.simanim();
    if (person.object.position != before) ++moved;
    EXPECT_GE(person.Depth(), 1) << "the root tree never returns";
    EXPECT_EQ(person.Frame(0).treeId, 600);
  }
  EXPECT_GE(person.Attr(kAttrPace), 3);
  EXPECT_LE(person.Attr(kAttrPace), 6);
  EXPECT_GT(moved, 20);
  EXPECT_NE(person.object.position, start);
  EXPECT_TRUE(person.linked);
  EXPECT_FALSE(XAsserted("primproc not defined for a primitive"));
  person.gotosleep();
}

// A root tree that returns at once: the run empties the stack, and the person starts over
// on its root tree at its next tick instead of reading below its stack.
TEST_F(AmbientStrollTest, APersonWhoseRootTreeReturnsStartsOverOnItAtItsNextTick) {
  std::vector<CompiledTree> trees;
  std::string error;
  ASSERT_TRUE(CompileTrees({{"quick.tree", "tree 600 Quick\nrandom 0 0 7 4 always true\n"}}, trees, error)) << error;
  PeopleFileWriter writer;
  AddTrees(trees, writer);
  ASSERT_TRUE(writer.Save(folder.Game("Quick.df")));
  PeopleBehaviors quick;
  ASSERT_TRUE(quick.Open(folder.Game("Quick.df").c_str()));
  {
    YObject person(0, quick.Manager(), {}, 31);
    person.gotosleep();
    SetCellToLocation(person, CellMiddle(60, 30), 60, 30);
    person.wake();
    person.simanim();
    EXPECT_TRUE(person.Empty()) << "the root returned";
    EXPECT_EQ(person.primitiveCalls(), 1u);
    person.simanim();
    EXPECT_EQ(person.primitiveCalls(), 2u) << "started over on tree 600";
    person.gotosleep();
  }
  quick.Close();
}

}  // namespace
