/*
 * Tests the primitives that RegisterTreePrimitives puts into a PrimitiveTable by running single
 * nodes for a TestPerson whose root tree 300 is one opcode-10 node. Expression builds an opcode-2
 * node: the lhs and rhs indexes go in words 0 and 1, and the operator and both scopes go in
 * parameter bytes 5 to 7. Here scope 3 names a person attribute and scope 7 a literal value.
 * Results and errors are read from the person, and table faults from asserted messages.
 */
#include <gtest/gtest.h>

#include "X/PeopleTest.h"
#include "X/TreeTestSupport.h"
#include "X/Y/PeopleRandom.h"

namespace {

// An expression node: lhs (scope, index) OP rhs (scope, index).
TreeNode Expression(uint8_t lhsScope, int16_t lhs, uint8_t op, uint8_t rhsScope, int16_t rhs) {
  TreeNode node = MakeNode(2, 1, 0, {lhs, rhs, 0, 0});
  node.params[5] = op;
  node.params[6] = lhsScope;
  node.params[7] = rhsScope;
  return node;
}

class TreePrimitivesTest : public PeopleTest {
protected:
  void SetUp() override {
    PeopleTest::SetUp();
    RegisterTreePrimitives(mTable);
    mTrees.trees[300] = {MakeNode(10, 0, 0)};
  }
  // Runs one node as the person's primitive.
  int32_t Run(TestPerson& person, const TreeNode& node) { return mTable.Run(person, *person.Top(), node); }

  PrimitiveTable mTable;
  MemoryTrees mTrees;
};

TEST_F(TreePrimitivesTest, ExpressionsByOperator) {
  struct Case {
    uint8_t op;
    int16_t lhs;
    int16_t rhs;
    int32_t result;
    int16_t after;
    int32_t error;
  };
  const Case cases[] = {
      {0, 5, 3, 1, 5, -1},          {0, 3, 5, 0, 3, -1},      {1, 3, 5, 1, 3, -1},
      {2, 4, 4, 1, 4, -1},          {2, 4, 5, 0, 4, -1},      {3, 4, 5, 1, 9, -1},
      {4, 4, 5, 1, -1, -1},         {5, 4, 5, 1, 5, -1},      {6, 4, 5, 1, 20, -1},
      {7, 9, 2, 1, 4, -1},          {7, 9, 0, -1, 9, 0},      // division by zero leaves lhs
      {8, 4, 3, 1, 4, -1},          {8, 4, 2, 0, 4, -1},      {9, 4, 1, 1, 5, -1},
      {10, 5, 3, 1, 1, -1},         {9, 4, 15, -1, 4, 12},    {8, 4, 0, -1, 4, 12},
      {11, 4, 5, -1, 4, 0},         {5, 0, 30000, 1, 25000, -1},  {5, 0, -30000, 1, -25000, -1},
      {6, 300, 300, 1, 25000, -1},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh person, with attribute 3 as lhs and the literal c.rhs as rhs.
    TestPerson person(4, 300, &mTrees);
    person.attributes[3] = c.lhs;
    EXPECT_EQ(Run(person, Expression(3, 3, c.op, 7, c.rhs)), c.result) << int(c.op) << " " << c.rhs;
    EXPECT_EQ(person.attributes[3], c.after) << int(c.op) << " " << c.rhs;
    // Worked examples: op 3 with 4 and 5 leaves 9, op 4 leaves -1, op 6 leaves 20, and op 7 with 9
    // and 2 leaves 4.
    EXPECT_EQ(person.errors, c.error < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.error});
    // A value past ±25000 is held at that bound and counts one overflow. Assigning 30000 gives
    // 25000, and 300 × 300 = 90000 gives 25000 as well.
    EXPECT_EQ(person.overflows, c.after == 25000 || c.after == -25000 ? 1 : 0);
  }
}

TEST_F(TreePrimitivesTest, AnAssignmentToALiteralIsRefused) {
  TestPerson person(4, 300, &mTrees);
  EXPECT_EQ(Run(person, Expression(7, 3, 5, 7, 4)), -1);
  EXPECT_EQ(person.errors, std::vector<int32_t>{18});
  EXPECT_TRUE(Asserted("didn't define result in a primitive!"));
}

TEST_F(TreePrimitivesTest, ACountDownStopsUntilItsLocalReachesZero) {
  mTrees.trees[300] = {MakeNode(0, 1, 1, {3, 0, 0, 0}), MakeNode(10, 1, 1)};
  TestPerson person(4, 300, &mTrees);
  // Pointing table at mTable makes run use the registered primitives.
  person.table = &mTable;
  // Local 3 starts at 2. The first two runs each stop on node 0 and bring it to 0; the third
  // passes on to node 1.
  person.Top()->SetLocal(3, 2);
  EXPECT_EQ(person.run(0, false), 1);
  EXPECT_EQ(person.run(0, false), 1);
  EXPECT_EQ(person.Top()->node, 0);
  EXPECT_EQ(person.Top()->Local(3), 0);
  // Opcode 10 is registered to stop, so the third run ends on node 1.
  mTable.Register(10, [](TreeSim&, TreeFrame&, const TreeNode&) { return kPrimStop; });
  EXPECT_EQ(person.run(0, false), 1);
  EXPECT_EQ(person.Top()->node, 1);
}

TEST_F(TreePrimitivesTest, ARandomLocalStaysBelowItsRange) {
  // A fixed seed makes the 200 draws the same on every run.
  RandomSeed(1234);
  TestPerson person(4, 300, &mTrees);
  for (int i = 0; i < 200; ++i) {
    // Parameters {0, 2, 7, 6} put a value from 0 up to 5 into local 2.
    EXPECT_EQ(Run(person, MakeNode(7, 1, 1, {0, 2, 7, 6})), 1);
    EXPECT_GE(person.Top()->Local(2), 0);
    EXPECT_LT(person.Top()->Local(2), 6);
  }
  EXPECT_TRUE(person.errors.empty());
  // An empty range and a local past the frame's are the tree's faults: errors, no box.
  EXPECT_EQ(Run(person, MakeNode(7, 1, 1, {0, 2, 7, 0})), 1);
  EXPECT_EQ(Run(person, MakeNode(7, 1, 1, {0, 4, 7, 3})), 1);
  EXPECT_EQ(Run(person, MakeNode(0, 1, 1, {-1, 0, 0, 0})), 1);
  EXPECT_EQ(person.errors, (std::vector<int32_t>{kPrimErrorEmptyRange, kParamErrorBadLocal, kParamErrorBadLocal}));
  EXPECT_TRUE(mAsserts.empty());
}

TEST_F(TreePrimitivesTest, TheTableRefusesWhatItCannotRun) {
  TestPerson person(4, 300, &mTrees);
  // 64 is past the table's range, so registering it only asserts.
  mTable.Register(64, nullptr);
  EXPECT_TRUE(Asserted("primitive enum out of range when registering primitive"));
  EXPECT_EQ(Run(person, MakeNode(64, 0, 0)), -1);
  EXPECT_TRUE(Asserted("primcode out of range in tryelement"));
  EXPECT_EQ(Run(person, MakeNode(-1, 0, 0)), -1);
  EXPECT_EQ(Run(person, MakeNode(5, 0, 0)), -1);
  EXPECT_TRUE(Asserted("primproc not defined for a primitive"));
  // A handler that answers -1 counts as giving no result.
  mTable.Register(5, [](TreeSim&, TreeFrame&, const TreeNode&) { return -1; });
  EXPECT_EQ(Run(person, MakeNode(5, 0, 0)), -1);
  EXPECT_TRUE(Asserted("didn't define result in a primitive!"));
}

}  // namespace
