#include <gtest/gtest.h>

#include <memory>

#include "ResFileFixture.h"
#include "TreeTestSupport.h"
#include "X/Behavior/PeopleBehaviors.h"
#include "X/Y/PeopleRandom.h"
#include "peoplefiles/TreeCompiler.h"

namespace {

constexpr int32_t kPersons = 4;
constexpr int32_t kTreeTicks = 1000;
// Attributes the stand-in primitives keep: steps taken, times blocked, animations set.
constexpr int32_t kSteps = 40;
constexpr int32_t kBlocked = 41;
constexpr int32_t kAnimations = 42;

// Stand-ins for the person's own primitives, drawing from the people's generator: a step is
// blocked one time in eight.
int32_t TestWalk(TreeSim& sim, TreeFrame& frame, const TreeNode& node) {
  auto& person = static_cast<TestPerson&>(sim);
  int16_t left = frame.Local(node.Word(0));
  if (left == 0) return kPrimTrue;
  frame.SetLocal(node.Word(0), static_cast<int16_t>(left - 1));
  if (Random(8) == 0) {
    ++person.attributes[kBlocked];
    return kPrimFalse;
  }
  ++person.attributes[kSteps];
  return kPrimStop;
}

int32_t TestAnimate(TreeSim& sim, TreeFrame&, const TreeNode&) {
  ++static_cast<TestPerson&>(sim).attributes[kAnimations];
  return kPrimTrue;
}

int32_t TestFace(TreeSim& sim, TreeFrame& frame, const TreeNode& node) {
  static_cast<TestPerson&>(sim).attributes[0] = frame.Local(node.Word(0));
  return kPrimTrue;
}

// No riot to join: the stroll's look for one finds nothing.
int32_t TestNoRiot(TreeSim&, TreeFrame&, const TreeNode&) { return kPrimFalse; }

class TreeReplayTest : public ResFileTest {
protected:
  void SetUp() override {
    ResFileTest::SetUp();
    std::string error;
    std::vector<uint8_t> bytes = BuildPeopleFile(HALVORINE_SOURCE_DATA, error);
    ASSERT_FALSE(bytes.empty()) << error;
    ASSERT_TRUE(mBehaviors.Open(Save(bytes).c_str()));
    RegisterTreePrimitives(mTable);
    mTable.Register(1, TestAnimate);
    mTable.Register(4, TestWalk);
    mTable.Register(29, TestFace);
    mTable.Register(36, TestNoRiot);
  }
  void TearDown() override {
    mBehaviors.Close();
    ResFileTest::TearDown();
  }

  // Runs the persons on tree 600 from the seed; the checksum of every tick's tree, node,
  // run result and attributes.
  uint64_t Replay(uint32_t seed, const std::function<void(const TestPerson&)>& eachTick = {}) {
    RandomSeed(seed);
    std::vector<std::unique_ptr<TestPerson>> persons;
    for (int32_t i = 0; i < kPersons; ++i) {
      persons.push_back(std::make_unique<TestPerson>(10, 600, mBehaviors.Manager()));
      persons.back()->table = &mTable;
    }
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](int64_t value) { hash = (hash ^ static_cast<uint64_t>(value)) * 1099511628211ull; };
    for (int32_t tick = 0; tick < kTreeTicks; ++tick)
      for (auto& person : persons) {
        int32_t result = person->run(0, false);
        mix(person->Top()->treeId);
        mix(person->Top()->node);
        mix(result);
        for (int16_t attribute : person->attributes) mix(attribute);
        if (eachTick) eachTick(*person);
      }
    return hash;
  }

  PeopleBehaviors mBehaviors;
  PrimitiveTable mTable;
};

// The held checksum follows tree 600's source: a change to that tree changes it.
TEST_F(TreeReplayTest, OneSeedGivesOneTrace) {
  uint64_t first = Replay(0x5EED);
  EXPECT_EQ(Replay(0x5EED), first);
  EXPECT_NE(Replay(0x5EEE), first);
  EXPECT_EQ(first, 0x6a09cc5cfff67c4dull) << std::hex << first;
}

TEST_F(TreeReplayTest, TheAmbientPersonStrollsForEver) {
  Replay(77, [](const TestPerson& person) {
    EXPECT_EQ(person.Depth(), 1);
    EXPECT_TRUE(person.errors.empty());
    EXPECT_GE(person.attributes[18], 3);
    EXPECT_LE(person.attributes[18], 6);
    EXPECT_GE(person.attributes[0], 0);
    EXPECT_LE(person.attributes[0], 7);
  });
  EXPECT_TRUE(mAsserts.empty());
}

}  // namespace
