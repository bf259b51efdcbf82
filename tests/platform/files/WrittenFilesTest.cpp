/*
 * Checks where the game keeps the files it writes: a HALVORINE_WRITE folder first, then halvorine
 * under an absolute XDG_DATA_HOME, then under HOME's .local/share, and otherwise an empty path.
 * The fixture clears HALVORINE_WRITE and points XDG_DATA_HOME into a temporary folder, so each
 * test starts from that state. The returned folder uses game-style backslashes and ends with one,
 * and it is only created when a file in it is opened for writing.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/files/FileHandle.h"
#include "platform/files/WrittenFiles.h"
#include "support/TempFolder.h"

namespace {

class WrittenFilesTest : public testing::Test {
protected:
  TempFolder folder;
  ScopedEnvironment noChoice{"HALVORINE_WRITE", nullptr};
  // Declared after folder because members are built in declaration order and this one reads
  // folder's path.
  ScopedEnvironment xdg{"XDG_DATA_HOME", folder.System("xdg").c_str()};
};

TEST_F(WrittenFilesTest, ChosenFolderComesFirstThenXdgThenHome) {
  ScopedEnvironment home("HOME", "/home/pilot");
  EXPECT_EQ(platform::WrittenFilesFolder(), folder.Game("xdg\\halvorine\\"));
  {
    ScopedEnvironment chosen("HALVORINE_WRITE", folder.System("saves/").c_str());
    EXPECT_EQ(platform::WrittenFilesFolder(), folder.Game("saves\\"));
  }
  ScopedEnvironment noXdg("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(platform::WrittenFilesFolder(), "\\home\\pilot\\.local\\share\\halvorine\\");
  ScopedEnvironment relative("XDG_DATA_HOME", "relative/path");  // not absolute: ignored
  EXPECT_EQ(platform::WrittenFilesFolder(), "\\home\\pilot\\.local\\share\\halvorine\\");
  ScopedEnvironment noHome("HOME", nullptr);
  EXPECT_EQ(platform::WrittenFilesFolder(), "");
}

// A relative HALVORINE_WRITE is taken from the working folder, not ignored.
TEST_F(WrittenFilesTest, ARelativeChosenFolderIsTakenFromTheWorkingFolder) {
  char working[4096];
  ASSERT_NE(getcwd(working, sizeof working), nullptr);
  ASSERT_EQ(chdir(folder.System().c_str()), 0);
  // Plain, dot-prefixed and parent-step spellings must all resolve to the same absolute folder.
  for (const char* relative : {"saves", "./saves/", "other/../saves"}) {
    SCOPED_TRACE(relative);
    ScopedEnvironment chosen("HALVORINE_WRITE", relative);
    EXPECT_EQ(platform::WrittenFilesFolder(), folder.Game("saves\\"));
  }
  // Restores the working folder so later tests resolve relative paths as before.
  ASSERT_EQ(chdir(working), 0);
}

TEST_F(WrittenFilesTest, FolderIsCreatedOnTheFirstWrite) {
  for (const char* chosen : {static_cast<const char*>(nullptr), "write/here"}) {
    ScopedEnvironment write("HALVORINE_WRITE", chosen ? folder.System(chosen).c_str() : nullptr);
    std::string created = chosen ? chosen : "xdg/halvorine";
    std::string file = platform::WrittenFilesFolder() + "tarvid.cfg";
    EXPECT_FALSE(folder.Exists(created));
    // Opening for reading fails while the folder is missing.
    EXPECT_LT(platform::OpenFile(file, platform::kFileRead), 0);
    EXPECT_FALSE(folder.Exists(created));  // reading creates nothing
    int handle = platform::OpenFile(file, platform::kFileWrite | platform::kFileCreate);
    ASSERT_GE(handle, 0);
    platform::CloseFile(handle);
    EXPECT_TRUE(folder.Exists(created + "/tarvid.cfg"));
  }
  // Other missing folders are not made.
  EXPECT_LT(platform::OpenFile(folder.Game("elsewhere\\x"), platform::kFileWrite | platform::kFileCreate), 0);
}

}  // namespace
