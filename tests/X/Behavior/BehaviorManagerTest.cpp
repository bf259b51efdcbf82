/*
 * Tests loading behaviour trees from a resource file built with PeopleFileWriter. Each tree is a
 * BHAV resource holding a big-endian 16-bit node count followed by 12-byte nodes. Load writes and
 * opens the file, then builds a BehaviorManager over the primitive source, passing mFile for both
 * of its files. Lookups go through GetNode, NodeCount, HasTree and GetTreeName. Failures show as
 * asserted messages, message boxes or a fault string.
 */
#include <gtest/gtest.h>

#include <array>

#include "X/Behavior/BehaviorManager.h"
#include "X/Behavior/BhavSwizzle.h"
#include "X/Behavior/PeopleBehaviors.h"
#include "X/ResFileFixture.h"
#include "X/TreeTestSupport.h"
#include "peoplefiles/TreeCompiler.h"

namespace {

// A tree's bytes as the file holds them: the count, then per node the opcode, the targets
// and eight parameter bytes.
std::vector<uint8_t> TreeBytes(int16_t count, const std::vector<std::array<uint8_t, 12>>& nodes) {
  // The count is written high byte first: 2 gives 0x00 0x02, and -1 gives 0xFF 0xFF.
  std::vector<uint8_t> bytes = {static_cast<uint8_t>(count >> 8), static_cast<uint8_t>(count)};
  for (const auto& node : nodes) bytes.insert(bytes.end(), node.begin(), node.end());
  return bytes;
}

std::array<uint8_t, 12> NodeBytes(uint16_t opcode) {
  // The targets 0xFE and 0xFF read back as -2 and -1. The eight parameter bytes are all distinct,
  // so each byte's place after swizzling can be seen.
  return {static_cast<uint8_t>(opcode >> 8), static_cast<uint8_t>(opcode), 0xFE, 0xFF, 0x11, 0x22, 0x33, 0x44,
          0x55, 0x66, 0x77, 0x88};
}

class BehaviorManagerTest : public ResFileTest {
protected:
  void TearDown() override {
    // The manager holds a pointer to mFile, so it is destroyed before the file is closed.
    mManager.reset();
    mFile.Close();
    ResFileTest::TearDown();
  }
  void Load(const PeopleFileWriter& writer) {
    ASSERT_EQ(mFile.Open(Save(writer.Build()).c_str()), 0);
    mManager = std::make_unique<BehaviorManager>(&mPrimitives, &mFile, &mFile);
  }

  CachedResFile mFile;
  PrimTreeSource mPrimitives;
  std::unique_ptr<BehaviorManager> mManager;
};

TEST_F(BehaviorManagerTest, ParametersAreSwizzledByOpcode) {
  struct Case {
    uint16_t opcode;
    std::array<int16_t, 4> words;
    uint32_t longValue;
    std::array<uint8_t, 4> upperBytes;
  };
  const Case cases[] = {
      {1, {}, 0x11223344, {0x55, 0x66, 0x77, 0x88}},
      {6, {}, 0x11223344, {0x55, 0x66, 0x77, 0x88}},
      {2, {0x1122, 0x3344, 0, 0}, 0, {0x55, 0x66, 0x77, 0x88}},
      {4, {0x1122, 0x3344, 0x5566, 0x7788}, 0, {}},
      {700, {0x1122, 0x3344, 0x5566, 0x7788}, 0, {}},
  };
  PeopleFileWriter writer;
  // Each case is its own one-node tree, numbered 1000 plus its opcode.
  for (const Case& c : cases) writer.AddResource("BHAV", static_cast<int16_t>(1000 + c.opcode), "", TreeBytes(1, {NodeBytes(c.opcode)}));
  Load(writer);
  for (const Case& c : cases) {
    const TreeNode* node = mManager->GetNode(1000 + c.opcode, 0);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->opcode, c.opcode);
    EXPECT_EQ(node->trueTarget, -2);
    EXPECT_EQ(node->falseTarget, -1);
    // A zero longValue means the first four bytes are checked as words, and a zero first upper
    // byte means the last four are too. Opcodes 1 and 6 read their first four bytes as 0x11223344,
    // and opcode 2 keeps its upper four bytes in file order.
    if (c.longValue) {
      EXPECT_EQ(node->Long(), c.longValue);
    } else {
      EXPECT_EQ(node->Word(0), c.words[0]);
      EXPECT_EQ(node->Word(1), c.words[1]);
    }
    if (c.upperBytes[0]) {
      EXPECT_EQ(0, std::memcmp(node->params + 4, c.upperBytes.data(), 4)) << c.opcode;
    } else {
      EXPECT_EQ(node->Word(2), c.words[2]);
      EXPECT_EQ(node->Word(3), c.words[3]);
    }
  }
}

TEST_F(BehaviorManagerTest, IdsOnBothSidesOfTheBoundaryAreFoundInTheOneFile) {
  PeopleFileWriter writer;
  writer.AddResource("BHAV", 4094, "Global", TreeBytes(2, {NodeBytes(4), NodeBytes(5)}));
  writer.AddResource("BHAV", 4095, "Private", TreeBytes(1, {NodeBytes(6)}));
  Load(writer);
  EXPECT_EQ(mManager->FileForId(4094), &mFile);
  EXPECT_EQ(mManager->FileForId(255), nullptr);
  ASSERT_NE(mManager->GetNode(4094, 1), nullptr);
  EXPECT_EQ(mManager->GetNode(4094, 1)->opcode, 5);
  EXPECT_EQ(mManager->GetNode(4095, 0)->opcode, 6);
  // Out-of-range indexes on either side and an absent tree all give nullptr.
  EXPECT_EQ(mManager->GetNode(4094, 2), nullptr);  // node N
  EXPECT_EQ(mManager->GetNode(4094, -1), nullptr);
  EXPECT_EQ(mManager->GetNode(4093, 0), nullptr);
  uint8_t name[256];
  mManager->GetTreeName(4095, name);
  // The name comes back length-prefixed: name[0] holds the length, followed by that many
  // characters.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(name + 1), name[0]), "Private");
  mManager->GetTreeName(4000, name);
  // An absent tree gives an empty name and raises the assertion checked below.
  EXPECT_EQ(name[0], 0);
  EXPECT_TRUE(Asserted("couldn't get tree from global behavior file"));
  EXPECT_EQ(mManager->PrimitiveCount(), 64);
}

TEST_F(BehaviorManagerTest, TreesWhoseCountDoesNotFitAreLeftOut) {
  PeopleFileWriter writer;
  // Three trees are left out: a count of -1, a count of 3 with bytes for only two nodes, and a
  // single byte with no room for a count. Only tree 303 loads.
  writer.AddResource("BHAV", 300, "", TreeBytes(-1, {NodeBytes(4)}));
  writer.AddResource("BHAV", 301, "", TreeBytes(3, {NodeBytes(4), NodeBytes(4)}));
  writer.AddResource("BHAV", 302, "", {0x00});
  writer.AddResource("BHAV", 303, "", TreeBytes(1, {NodeBytes(4)}));
  Load(writer);
  EXPECT_FALSE(mManager->HasTree(300));
  EXPECT_FALSE(mManager->HasTree(301));
  EXPECT_FALSE(mManager->HasTree(302));
  EXPECT_EQ(mManager->NodeCount(303), 1);
  EXPECT_EQ(mManager->TreeCount(false), 1);
}

TEST_F(BehaviorManagerTest, TheSwizzleLeavesAShortTreeAsItIsButForItsCount) {
  std::vector<uint8_t> bytes = TreeBytes(2, {NodeBytes(4)});
  std::vector<uint8_t> expected = bytes;
  // The count of 2 has room for just one node, so the swizzle writes -1 in native byte order and
  // leaves the node's bytes untouched.
  SwizzleBhav(bytes.data(), static_cast<uint32_t>(bytes.size()));
  int16_t count;
  std::memcpy(&count, bytes.data(), 2);
  EXPECT_EQ(count, -1);
  EXPECT_TRUE(std::equal(bytes.begin() + 2, bytes.end(), expected.begin() + 2));
}

// A missing file is told in the program-error box; a damaged one is refused with the rule it
// broke and no box. Either way the people have no trees.
TEST_F(BehaviorManagerTest, AMissingOrDamagedFileLeavesThePeopleWithoutTrees) {
  std::vector<std::string> boxes;
  // Each box is answered with IDIGNORE so none waits for a reply, and its caption is kept for the
  // checks.
  platform::SetMessageBoxHandler([&](const std::string&, const std::string& caption, uint32_t) {
    boxes.push_back(caption);
    return platform::IDIGNORE;
  });
  struct Case {
    std::string path;
    bool damaged;
  };
  for (const Case& c : {Case{mFolder.Game("Missing.df"), false}, Case{Save({1, 2, 3, 4, 5}, "Broken.df"), true}}) {
    SCOPED_TRACE(c.path);
    // Per-case state is cleared so one case's asserts and boxes do not count for the next.
    mAsserts.clear();
    boxes.clear();
    PeopleBehaviors behaviors;
    std::string fault;
    EXPECT_FALSE(behaviors.Open(c.path.c_str(), &fault));
    EXPECT_EQ(Asserted("could not open global behaviors file"), !c.damaged);
    EXPECT_EQ(boxes, c.damaged ? std::vector<std::string>{} : std::vector<std::string>{"Program Error"});
    EXPECT_EQ(fault.empty(), !c.damaged) << fault;
    EXPECT_EQ(behaviors.Manager(), nullptr);
  }
  // The handler captures boxes by reference, so it is removed before the vector goes out of scope.
  platform::SetMessageBoxHandler({});
}

TEST_F(BehaviorManagerTest, TheGeneratedFileLoadsWithTheAmbientTree) {
  std::string error;
  // BuildPeopleFile answers with empty bytes on failure and puts the reason in error.
  std::vector<uint8_t> bytes = BuildPeopleFile(HALVORINE_SOURCE_DATA, error);
  ASSERT_FALSE(bytes.empty()) << error;
  PeopleBehaviors behaviors;
  ASSERT_TRUE(behaviors.Open(Save(bytes).c_str()));
  BehaviorManager* manager = behaviors.Manager();
  ASSERT_NE(manager, nullptr);
  int32_t count = manager->NodeCount(600);
  ASSERT_GT(count, 0);
  for (int32_t i = 0; i < count; ++i) {
    const TreeNode* node = manager->GetNode(600, i);
    ASSERT_NE(node, nullptr);
    // It never returns: every target is a node of the tree.
    EXPECT_GE(node->trueTarget, 0);
    EXPECT_LT(node->trueTarget, count);
    EXPECT_GE(node->falseTarget, 0);
    EXPECT_LT(node->falseTarget, count);
  }
  uint8_t name[256];
  manager->GetTreeName(600, name);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(name + 1), name[0]), "Ambient stroll");
}

}  // namespace
