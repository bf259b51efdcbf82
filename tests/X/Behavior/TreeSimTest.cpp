/*
 * Tests the tree interpreter through TestPerson, built from a stack depth, a root tree id and a
 * MemoryTrees source. Nodes with opcodes such as 301 call the tree of that id and push a frame.
 * Other opcodes run person.primitive, and each such run is logged in person.calls. run(0, true)
 * takes one step, while run(0, false) goes on until a primitive stops it or an error ends it;
 * errors are logged in person.errors. The checks read the stack through Top, Depth and Frame.
 */
#include <gtest/gtest.h>

#include "X/PeopleTest.h"
#include "X/TreeTestSupport.h"
#include "game/city/CellRecords.h"

namespace {

// A node target of T or F returns from its tree with true or false instead of moving to another
// node.
constexpr int8_t T = kReturnTrue;
constexpr int8_t F = kReturnFalse;

class TreeSimTest : public PeopleTest {
protected:
  MemoryTrees mTrees;
};

TEST_F(TreeSimTest, ASingleStepEvaluatesOneNode) {
  mTrees.trees[300] = {MakeNode(10, 1, 1), MakeNode(301, 0, 0), MakeNode(11, 0, 0)};
  mTrees.trees[301] = {MakeNode(12, T, T)};
  TestPerson person(4, 300, &mTrees);
  // A single step answers 0: primitive 10 runs and the frame moves on to node 1.
  EXPECT_EQ(person.run(0, true), 0);
  EXPECT_EQ(person.calls, std::vector<int32_t>{10});
  EXPECT_EQ(person.Top()->node, 1);
  EXPECT_EQ(person.run(0, true), 0);  // the call: a push and no primitive
  EXPECT_EQ(person.calls.size(), 1u);
  EXPECT_EQ(person.Depth(), 2);
  EXPECT_EQ(person.Top()->treeId, 301);
}

TEST_F(TreeSimTest, ACallPassesItsParametersOrTheDefaultsForAllFF) {
  struct Case {
    std::array<uint8_t, 8> bytes;
    std::array<uint8_t, 8> expected;
  };
  // Eight 0xFF bytes stand for the defaults 1 to 8. Any other pattern, even one byte short of all
  // 0xFF, is passed as written.
  const Case cases[] = {
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {1, 2, 3, 4, 5, 6, 7, 8}},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}},
      {{9, 0, 0, 0, 0, 0, 0, 0}, {9, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    TreeNode call = MakeNode(301, 0, 0);
    std::memcpy(call.params, c.bytes.data(), 8);
    mTrees.trees[300] = {call};
    mTrees.trees[301] = {MakeNode(12, 0, 0)};
    TestPerson person(4, 300, &mTrees);
    person.run(0, true);
    ASSERT_EQ(person.Depth(), 2);
    EXPECT_EQ(0, std::memcmp(person.Top()->params, c.expected.data(), 8));
  }
}

// A called tree's return makes the calling node branch on its own targets, in the same run.
TEST_F(TreeSimTest, AReturnBranchesTheCallingNodeInTheSameRun) {
  struct Case {
    int8_t calledTarget;
    int32_t expectedCall;
  };
  for (const Case& c : {Case{T, 20}, Case{F, 30}}) {
    mTrees.trees[300] = {MakeNode(301, 1, 2), MakeNode(20, 1, 1), MakeNode(30, 2, 2)};
    mTrees.trees[301] = {MakeNode(21, 1, 1), MakeNode(22, c.calledTarget, c.calledTarget)};
    TestPerson person(4, 300, &mTrees);
    // Only opcodes 20 and 30 stop the run; 21 and 22 answer true, so the run carries on through
    // the called tree.
    person.primitive = [](TreeFrame&, const TreeNode& node) {
      return node.opcode == 20 || node.opcode == 30 ? kPrimStop : kPrimTrue;
    };
    EXPECT_EQ(person.run(0, false), 1);
    // Tree 301 runs 21 and then 22, which returns T or F. Calling node 0 then branches to node 1
    // (opcode 20) or node 2 (opcode 30), which stops with the stack back at depth 1.
    EXPECT_EQ(person.calls, (std::vector<int32_t>{21, 22, c.expectedCall}));
    EXPECT_EQ(person.Depth(), 1);
  }
}

TEST_F(TreeSimTest, ACallOnAFullStackReportsAndLeavesTheStack) {
  mTrees.trees[300] = {MakeNode(301, 0, 0)};
  mTrees.trees[301] = {MakeNode(302, 0, 0)};
  mTrees.trees[302] = {MakeNode(12, 0, 0)};
  TestPerson person(2, 300, &mTrees);
  // With room for two frames, 300 pushes 301, and 301's call to 302 fails, ending the run with one
  // error.
  EXPECT_EQ(person.run(0, false), 1);
  EXPECT_EQ(person.errors, std::vector<int32_t>{kTreeErrorStackFull});
  EXPECT_EQ(person.Depth(), 2);
  EXPECT_EQ(person.Top()->treeId, 301);
  // A direct push onto the full stack answers 0 and adds no frame.
  EXPECT_EQ(person.push(nullptr, nullptr, 302), 0);
  EXPECT_EQ(person.Depth(), 2);
}

TEST_F(TreeSimTest, PrimitiveResultsStopOrGoOn) {
  struct Case {
    std::vector<int32_t> results;
    int32_t runResult;
    size_t calls;
    const char* assertion;
  };
  const Case cases[] = {
      {{kPrimUndefined}, 0, 1, nullptr},
      {{kPrimStop}, 1, 1, nullptr},
      {{kPrimContinue, kPrimStop}, 1, 2, nullptr},  // 3 re-reads the same node
      {{7}, 0, 1, "bad return code"},
  };
  for (const Case& c : cases) {
    mAsserts.clear();
    mTrees.trees[300] = {MakeNode(10, 1, 1), MakeNode(11, 1, 1)};
    TestPerson person(4, 300, &mTrees);
    size_t next = 0;
    // Each primitive call takes the next result from the case, so a case with one result must end
    // after one call.
    person.primitive = [&](TreeFrame&, const TreeNode&) { return c.results[next++]; };
    EXPECT_EQ(person.run(0, false), c.runResult);
    EXPECT_EQ(person.calls.size(), c.calls);
    // No case leaves node 0, not even the one that reads it twice.
    EXPECT_EQ(person.Top()->node, 0);
    if (c.assertion) {
      EXPECT_TRUE(Asserted(c.assertion));
    } else {
      EXPECT_TRUE(mAsserts.empty());
    }
  }
}

TEST_F(TreeSimTest, ARootReturnEmptiesTheStackUntilTheRestart) {
  mTrees.trees[300] = {MakeNode(10, T, T)};
  TestPerson person(4, 300, &mTrees);
  EXPECT_EQ(person.run(0, false), 1);
  // Returning from the only frame logs both errors and leaves the stack empty.
  EXPECT_EQ(person.errors, (std::vector<int32_t>{kTreeErrorStackEmpty, kTreeErrorRootReturned}));
  EXPECT_TRUE(person.Empty());
  EXPECT_EQ(person.run(0, false), 0);  // an empty stack runs nothing
  EXPECT_EQ(person.calls.size(), 1u);
  // pushroot puts tree 300 back as the root, and the next run stops on its primitive.
  person.pushroot(&mTrees, 300);
  person.primitive = [](TreeFrame&, const TreeNode&) { return kPrimStop; };
  EXPECT_EQ(person.run(0, false), 1);
  EXPECT_EQ(person.calls.size(), 2u);
  EXPECT_EQ(person.Depth(), 1);
}

TEST_F(TreeSimTest, ARunStopsPast128Passes) {
  // Node 0 targets itself, so only the pass limit ends the run, after kMaxPasses + 1 primitive
  // calls.
  mTrees.trees[300] = {MakeNode(10, 0, 0)};
  TestPerson person(4, 300, &mTrees);
  EXPECT_EQ(person.run(0, false), 1);
  EXPECT_EQ(person.errors, std::vector<int32_t>{kTreeErrorTooManyPasses});
  EXPECT_EQ(person.calls.size(), static_cast<size_t>(TreeSim::kMaxPasses + 1));
  EXPECT_EQ(person.Depth(), 1);
}

TEST_F(TreeSimTest, AMissingNodeOrABadTargetStopsTheRun) {
  struct Case {
    std::vector<TreeNode> nodes;
    int32_t error;
  };
  const Case cases[] = {
      {{}, kTreeErrorNoNode},                        // the root tree is absent
      {{MakeNode(303, 0, 0)}, kTreeErrorNoNode},     // calls an absent tree
      {{MakeNode(10, 5, 5)}, kTreeErrorBadTarget},   // past the tree's end
      {{MakeNode(10, -3, -3)}, kTreeErrorBadTarget},
  };
  for (const Case& c : cases) {
    mTrees.trees.erase(300);
    if (!c.nodes.empty()) mTrees.trees[300] = c.nodes;
    TestPerson person(4, 300, &mTrees);
    EXPECT_EQ(person.run(0, false), 1);
    EXPECT_EQ(person.errors, std::vector<int32_t>{c.error});
    // Every failure leaves the root frame on node 0.
    EXPECT_EQ(person.Frame(0).node, 0);
  }
}

TEST_F(TreeSimTest, APushTakesTheCallersSourceAndStackObjectUnlessGivenItsOwn) {
  MemoryTrees other;
  mTrees.trees[300] = {MakeNode(10, 0, 0)};
  TestPerson person(4, 300, &mTrees);
  dyobj object;
  person.Top()->stackObject = &object;
  // Given no source or stack object, the push copies the caller's.
  ASSERT_EQ(person.push(nullptr, nullptr, 301), 1);
  EXPECT_EQ(person.Top()->source, &mTrees);
  EXPECT_EQ(person.Top()->stackObject, &object);
  ASSERT_EQ(person.push(&other, nullptr, 302), 1);
  EXPECT_EQ(person.Top()->source, &other);
  // pushroot leaves a stack of one frame with no stack object, whatever was pushed before.
  person.pushroot(&mTrees, 300);
  EXPECT_EQ(person.Depth(), 1);
  EXPECT_EQ(person.Top()->stackObject, nullptr);
}

TEST_F(TreeSimTest, APrimitiveThatPushesBranchesOnTheNewFrame) {
  mTrees.trees[300] = {MakeNode(26, 0, 0)};
  mTrees.trees[301] = {MakeNode(10, 1, 1), MakeNode(11, 1, 1)};
  TestPerson person(4, 300, &mTrees);
  person.primitive = [&](TreeFrame&, const TreeNode& node) {
    // The push's result becomes opcode 26's result and branches the new frame. Tree 301's node 0
    // is passed over on its true target, and node 1 (opcode 11) runs next.
    if (node.opcode == 26) return person.push(nullptr, nullptr, 301);
    return kPrimStop;
  };
  EXPECT_EQ(person.run(0, false), 1);
  EXPECT_EQ(person.calls, (std::vector<int32_t>{26, 11}));
}

TEST_F(TreeSimTest, TreeParametersByScope) {
  struct Case {
    int16_t scope;
    int16_t index;
    int16_t value;
    bool hasAddress;
    int32_t error;
  };
  // A scope or an index the people never use is the tree's fault: an error, never a box.
  const Case cases[] = {
      {3, 5, 55, true, -1},
      {3, 47, 477, true, -1},
      {3, 48, 0, false, kParamErrorBadAttribute},
      {3, -1, 0, false, kParamErrorBadAttribute},
      {7, 1234, 1234, false, -1},
      {9, 2, 0x0605, true, -1},
      {9, 4, 0, false, kParamErrorBadLocal},
      {0, 1, 0, false, kParamErrorBadScope},
      {10, 1, 0, false, kParamErrorBadScope},
      {1, 1, 0, false, kParamErrorBadScope},
      {4, 1, 0, false, kParamErrorBadScope},
      {8, 1, 0, false, kParamErrorBadScope},
      {11, 1, 0, false, kParamErrorBadScope},
      {2, 1, 0, false, kParamErrorBadScope},
      {5, 1, 0, false, kParamErrorBadScope},
      {6, 1, 0, false, kParamErrorBadScope},
      {12, 1, 0, false, kParamErrorBadScope},
  };
  mTrees.trees[300] = {MakeNode(10, 0, 0)};
  for (const Case& c : cases) {
    mAsserts.clear();
    TestPerson person(4, 300, &mTrees);
    person.push(nullptr, nullptr, 301);  // the default parameters: locals 0x0201 ... 0x0807
    person.attributes[5] = 55;
    person.attributes[47] = 477;
    // The address starts non-null so the check below can see whether treeparam cleared it.
    int16_t* address = reinterpret_cast<int16_t*>(1);
    // Scope 3 reads attributes 0 to 47, scope 7 answers the index itself, and scope 9 reads the
    // pushed frame's locals, so local 2 gives 0x0605.
    EXPECT_EQ(person.treeparam(c.scope, c.index, &address), c.value) << c.scope << "/" << c.index;
    EXPECT_EQ(address != nullptr, c.hasAddress) << c.scope << "/" << c.index;
    EXPECT_EQ(person.errors, c.error < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.error});
    EXPECT_TRUE(mAsserts.empty()) << c.scope << "/" << c.index;
    if (c.hasAddress) {
      EXPECT_EQ(*address, c.value);
    }
  }
}

TEST_F(TreeSimTest, AStackWithoutRoomIsRefused) {
  mTrees.trees[300] = {MakeNode(10, 0, 0)};
  // A stack depth of 0 is refused with an assertion, and a run then does nothing.
  TestPerson person(0, 300, &mTrees);
  EXPECT_TRUE(Asserted("bad stack"));
  EXPECT_TRUE(person.Empty());
  EXPECT_EQ(person.run(0, false), 0);
  EXPECT_TRUE(person.calls.empty());
}

}  // namespace
