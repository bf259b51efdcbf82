/*
 * Checks that MakeFileFilter rewrites the text in place, turning each separator into a zero byte
 * and dropping whatever follows the first doubled separator, and that FileFilterPairs reads the
 * converted list back as description and pattern pairs.
 */
#include "screens/dialogs/FileFilter.h"

#include <gtest/gtest.h>

namespace {

TEST(FileFilterTest, SeparatorsBecomeZerosAndADoubleOneEndsTheList) {
  const struct {
    std::string text;
    std::string list;
  } cases[] = {
      {"a?b??", std::string("a\0b\0\0", 5)},
      {"a?b??ignored", std::string("a\0b\0\0", 5)},
      {"no separator", "no separator"},
      {"Cities?*.mv2?All?*.*??", std::string("Cities\0*.mv2\0All\0*.*\0\0", 22)},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    MakeFileFilter(text, '?');
    EXPECT_EQ(text, c.list) << c.text;
  }
}

// Lone has no pattern after it, so only two pairs come out, and a list that is just one zero byte
// yields none.
TEST(FileFilterTest, TheListGivesItsPairs) {
  std::string text = "User Games (*.hvu)?*.hvu?All Files (*.*)?*.*?Lone??";
  MakeFileFilter(text, '?');
  const std::vector<FileFilterPair> pairs = FileFilterPairs(text);
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].description, "User Games (*.hvu)");
  EXPECT_EQ(pairs[0].pattern, "*.hvu");
  EXPECT_EQ(pairs[1].pattern, "*.*");
  EXPECT_TRUE(FileFilterPairs(std::string("\0", 1)).empty());
}

}  // namespace
