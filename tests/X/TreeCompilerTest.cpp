/*
 * Tests the tree compiler, which turns text sources into trees whose bytes are a big-endian node
 * count followed by twelve bytes per node. One test compiles a caller and the walker it calls and
 * compares every node's bytes; the other compiles broken sources and expects the exact error,
 * naming file and line.
 */
#include <gtest/gtest.h>

#include "peoplefiles/TreeCompiler.h"
#include "platform/files/BigEndian.h"

namespace {

const char* const kCaller = R"(# calls the walker
tree 700 Caller
start:  call 701 no parameters   then next else start
        attr 18 = 5              always next
        local 2 bit+ 3           always next
        animate 'NoMo'           then true else false
)";
const char* const kWalker = R"(tree 701 Walker
        prim 4 1 2 3 4           then true else false
)";

// Skips the two-byte count: node 3 starts at byte 2 + 36 = 38.
std::vector<uint8_t> Node(const CompiledTree& tree, int32_t index) {
  auto at = tree.bytes.begin() + 2 + 12 * index;
  return std::vector<uint8_t>(at, at + 12);
}

TEST(TreeCompilerTest, ASourceBecomesItsNodes) {
  std::vector<CompiledTree> trees;
  std::string error;
  ASSERT_TRUE(CompileTrees({{"caller.tree", kCaller}, {"walker.tree", kWalker}}, trees, error)) << error;
  ASSERT_EQ(trees.size(), 2u);
  EXPECT_EQ(trees[0].id, 700);
  EXPECT_EQ(trees[0].name, "Caller");
  // Four nodes of twelve bytes after the count give 50 bytes.
  ASSERT_EQ(trees[0].bytes.size(), 2u + 12 * 4);
  EXPECT_EQ(platform::ReadBE16(trees[0].bytes.data()), 4);
  EXPECT_EQ(Node(trees[0], 0), (std::vector<uint8_t>{0x02, 0xBD, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(Node(trees[0], 1), (std::vector<uint8_t>{0, 2, 2, 2, 0, 18, 0, 5, 0, 5, 3, 7}));
  EXPECT_EQ(Node(trees[0], 2), (std::vector<uint8_t>{0, 2, 3, 3, 0, 2, 0, 3, 0, 9, 9, 7}));
  EXPECT_EQ(Node(trees[0], 3), (std::vector<uint8_t>{0, 1, 0xFE, 0xFF, 'N', 'o', 'M', 'o', 0, 0, 0, 0}));
  EXPECT_EQ(Node(trees[1], 0), (std::vector<uint8_t>{0, 4, 0xFE, 0xFF, 0, 1, 0, 2, 0, 3, 0, 4}));
}

TEST(TreeCompilerTest, ABrokenSourceIsNamedWithItsLine) {
  struct Case {
    std::string text;
    std::string error;
  };
  std::string tooLong = "tree 702 Long\n";
  for (int i = 0; i < 129; ++i) tooLong += "countdown 0 always next\n";
  const Case cases[] = {
      {"tree 702 A\n\nwander 1 always true\n", "b.tree:3: unknown primitive \"wander\""},
      {"tree 702 A\nprim 3 always true\n", "b.tree:2: unknown primitive \"prim 3\""},
      {"tree 702 A\ncountdown 0 always true\ncountdown 0 always next\n", "b.tree:3: target past the end of the tree"},
      {"tree 702 A\ncountdown 0 then nowhere else true\n", "b.tree:2: unknown label \"nowhere\""},
      {"tree 702 A\ncall 999 always true\n", "b.tree:2: calls tree 999, which is missing"},
      {"# again\ntree 700 Again\ncountdown 0 always true\n", "b.tree:2: tree 700 is already defined at a.tree:2"},
      {tooLong, "b.tree:130: more than 128 nodes"},
      {"tree 702 A\ncountdown 0\n", "b.tree:2: a node ends with \"then T else F\" or \"always T\""},
      {"tree 702 A\nattr 18 ? 5 always true\n", "b.tree:2: an expression needs an operator"},
      {"tree 702 A\ncountdown 1 2 3 4 5 always true\n", "b.tree:2: more than four parameter words"},
      {"tree 100 A\n", "b.tree:1: a tree needs an id from 256 to 30000"},
      {"tree 702 A\n", "b.tree:1: a tree without nodes"},
  };
  for (const Case& c : cases) {
    std::vector<CompiledTree> trees;
    std::string error;
    // Each broken source sits between the caller and the walker, so the caller's call to 701 still
    // resolves, and tree 700 already exists when b.tree is read.
    EXPECT_FALSE(CompileTrees({{"a.tree", kCaller}, {"b.tree", c.text}, {"walker.tree", kWalker}}, trees, error));
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
