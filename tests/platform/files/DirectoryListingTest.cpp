/*
 * Tests wildcard matching and folder listing. MatchesWildcard follows Windows patterns and ignores
 * case. FindFiles takes a game-form path whose last component is the pattern. It returns the
 * matching entries in byte order, each with a folder flag and its name in the game's characters.
 * TempFolder supplies a scratch folder and gives each path in both system and game form.
 */
#include <gtest/gtest.h>

#include "platform/files/DirectoryListing.h"
#include "support/TempFolder.h"

namespace {

struct WildcardCase {
  const char* pattern;
  const char* name;
  bool matches;
};

class WildcardTest : public testing::TestWithParam<WildcardCase> {};

TEST_P(WildcardTest, FollowsWindowsRules) {
  const WildcardCase& c = GetParam();
  EXPECT_EQ(platform::MatchesWildcard(c.pattern, c.name), c.matches) << c.pattern << " / " << c.name;
}

// A trailing ".*" may match nothing, so "*.*" takes "readme" and "abc.*" takes "ABC" but not
// "abcd". "?" needs exactly one character. "*.txt" does not take "..". An empty pattern matches
// nothing. A pattern must match the whole name, so "*a" rejects "bab".
INSTANTIATE_TEST_SUITE_P(
    Patterns, WildcardTest,
    testing::Values(WildcardCase{"*.*", "readme", true}, WildcardCase{"*.*", "song.wav", true},
                    WildcardCase{"*.*", ".", true}, WildcardCase{"*", "a.b.c", true},
                    WildcardCase{"*.wav", "SONG.WAV", true}, WildcardCase{"*.wav", "song.wave", false},
                    WildcardCase{"*.wav", "wav", false}, WildcardCase{"song?.wav", "song1.wav", true},
                    WildcardCase{"song?.wav", "song.wav", false}, WildcardCase{"s*g*.w?v", "StrongX.WAV", true},
                    WildcardCase{"abc.*", "ABC", true}, WildcardCase{"abc.*", "abcd", false},
                    WildcardCase{"*.txt", "..", false}, WildcardCase{"", "a", false},
                    WildcardCase{"a*", "a", true}, WildcardCase{"*a", "bab", false}));

TEST(DirectoryListingTest, ListsMatchesInByteOrderWithTheirKind) {
  TempFolder folder;
  folder.Write("Radio/b.wav", "");
  folder.Write("Radio/A.WAV", "");
  folder.Write("Radio/notes.txt", "");
  folder.MakeFolder("Radio/Rock.wav");
  std::vector<platform::FoundFile> found;
  // The folder "Radio" is found from "radio" ignoring case. notes.txt is left out. The folder
  // "Rock.wav" matches like a file.
  ASSERT_TRUE(platform::FindFiles(folder.Game("radio\\*.wav"), found));
  // Byte order puts 'A' (0x41) and 'R' (0x52) before 'b' (0x62), so upper case sorts first.
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].name, "A.WAV");
  EXPECT_EQ(found[1].name, "Rock.wav");
  EXPECT_TRUE(found[1].isFolder);
  EXPECT_EQ(found[2].name, "b.wav");
  EXPECT_FALSE(found[2].isFolder);
}

// Names come in the game's characters, whether written in UTF-8 or the old way.
TEST(DirectoryListingTest, NamesComeInTheGamesCharacters) {
  TempFolder folder;
  folder.Write("saves/Caf\xC3\xA9.hvu", "");
  folder.Write("saves/Old\xE9.hvu", "");
  std::vector<platform::FoundFile> found;
  // The UTF-8 name and the single-byte name both come back in the game's one-byte form.
  ASSERT_TRUE(platform::FindFiles(folder.Game("saves\\*.hvu"), found));
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].name, "Caf\xE9.hvu");
  EXPECT_EQ(found[1].name, "Old\xE9.hvu");
}

TEST(DirectoryListingTest, NothingFoundInAMissingFolderOrWithoutAPattern) {
  TempFolder folder;
  std::vector<platform::FoundFile> found;
  // A missing folder or an empty path gives false and leaves the list empty.
  EXPECT_FALSE(platform::FindFiles(folder.Game("missing\\*.*"), found));
  EXPECT_FALSE(platform::FindFiles(folder.Game(""), found));
  EXPECT_TRUE(found.empty());
}

}  // namespace
