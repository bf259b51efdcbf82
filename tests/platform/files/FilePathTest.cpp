/*
 * Tests how game paths, written with backslashes in Windows-1252, become system paths with slashes
 * in UTF-8, and how each file operation follows that resolution. Each component is matched
 * ignoring case, the exact name first, then the first case variant in byte order. Missing
 * components keep the spelling given, and relative paths stay relative. Whole-file saves go
 * through a temporary sibling and keep the existing name and permission. Non-regular files are
 * refused with a reason. TempFolder gives every path in both game and system form.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/files/FileHandle.h"
#include "platform/files/WholeFile.h"
#include "platform/files/FilePath.h"
#include "platform/system/Process.h"
#include "support/TempFolder.h"

namespace {

class FilePathTest : public testing::Test {
protected:
  // Passes the string's bytes with their length to SaveWholeFile.
  static bool Save(const std::string& gamePath, const std::string& bytes) {
    return platform::SaveWholeFile(gamePath, bytes.data(), bytes.size());
  }
  TempFolder folder;
};

TEST_F(FilePathTest, ExactNameIsTakenAsItStands) {
  folder.Write("Data/Bmp/Sky.bmp", "x");
  EXPECT_EQ(platform::ResolvePath(folder.Game("Data\\Bmp\\Sky.bmp")), folder.System("Data/Bmp/Sky.bmp"));
}

TEST_F(FilePathTest, EachComponentIsMatchedIgnoringCase) {
  folder.Write("Data/Bmp/Sky.bmp", "x");
  EXPECT_EQ(platform::ResolvePath(folder.Game("DATA\\bmp\\SKY.BMP")), folder.System("Data/Bmp/Sky.bmp"));
}

TEST_F(FilePathTest, FirstNameInByteOrderWinsAmongCaseVariants) {
  folder.Write("data.txt", "lower");
  folder.Write("Data.TXT", "mixed");
  folder.Write("DATA.txt", "upper");
  // "DATA.txt" (0x44 0x41) sorts before "Data.TXT" (0x44 0x61) and "data.txt", so it wins a
  // case-blind lookup.
  EXPECT_EQ(platform::ResolvePath(folder.Game("dAtA.TxT")), folder.System("DATA.txt"));
  // The exact name still comes first.
  EXPECT_EQ(platform::ResolvePath(folder.Game("data.txt")), folder.System("data.txt"));
}

TEST_F(FilePathTest, MissingComponentsKeepTheNameAsGiven) {
  folder.MakeFolder("Saves");
  // "Saves" exists and is matched. Past it, and past the missing "nowhere", each name is kept as
  // written, even "SAVES".
  EXPECT_EQ(platform::ResolvePath(folder.Game("SAVES\\New Game.hvu")), folder.System("Saves/New Game.hvu"));
  EXPECT_EQ(platform::ResolvePath(folder.Game("nowhere\\SAVES\\x")), folder.System("nowhere/SAVES/x"));
}

TEST_F(FilePathTest, RelativePathsResolveFromTheCurrentFolder) {
  folder.Write("Tweak/PEL3D.twk", "x");
  // The folder is changed for this test only; EXPECT does not abort, so the restore always runs.
  // The resolved path stays relative.
  std::string previous = std::filesystem::current_path();
  std::filesystem::current_path(folder.System());
  EXPECT_EQ(platform::ResolvePath("tweak\\pel3d.twk"), "Tweak/PEL3D.twk");
  std::filesystem::current_path(previous);
}

TEST_F(FilePathTest, OpeningAndTestingFollowTheResolution) {
  folder.Write("Sound/Boom.WAV", "abc");
  EXPECT_TRUE(platform::RegularFileExists(folder.Game("sound\\boom.wav")));
  // A folder is not a regular file, but FolderExists finds it under any case.
  EXPECT_FALSE(platform::RegularFileExists(folder.Game("sound")));
  EXPECT_TRUE(platform::FolderExists(folder.Game("SOUND")));
  int handle = platform::OpenFile(folder.Game("SOUND\\BOOM.wav"), platform::kFileRead);
  ASSERT_GE(handle, 0);
  EXPECT_EQ(platform::FileLength(handle), 3);
  EXPECT_EQ(platform::CloseFile(handle), 0);
}

TEST_F(FilePathTest, WritingKeepsTheExistingName) {
  folder.Write("Input.CFG", "old");
  // Opening with create and truncate writes into the existing "Input.CFG" rather than making a
  // second file under the given case.
  int handle = platform::OpenFile(folder.Game("input.cfg"),
                                  platform::kFileWrite | platform::kFileCreate | platform::kFileTruncate);
  ASSERT_GE(handle, 0);
  platform::WriteFile(handle, "new", 3);
  platform::CloseFile(handle);
  EXPECT_EQ(folder.Read("Input.CFG"), "new");
  EXPECT_FALSE(folder.Exists("input.cfg"));
}

TEST_F(FilePathTest, SavingReplacesTheFileUnderItsExistingName) {
  folder.Write("Tarvid.CFG", "old");
  // The save goes through a ".tmp" sibling and renames it over the old file. No sibling is left,
  // and the old file's name is kept.
  ASSERT_TRUE(platform::SaveWholeFile(folder.Game("tarvid.cfg"), "new", 3));
  EXPECT_EQ(folder.Read("Tarvid.CFG"), "new");
  EXPECT_FALSE(folder.Exists("tarvid.cfg"));
  EXPECT_FALSE(folder.Exists("tarvid.cfg.tmp"));
}

TEST_F(FilePathTest, FailedSaveLeavesTheOldFile) {
  folder.Write("game.hvu", "old");
  folder.MakeFolder("game.hvu.tmp/blocked");  // the temporary sibling cannot be created
  EXPECT_FALSE(platform::SaveWholeFile(folder.Game("game.hvu"), "new", 3));
  // When the sibling cannot be made, the save reports false and the old contents stay.
  EXPECT_EQ(folder.Read("game.hvu"), "old");
}

TEST_F(FilePathTest, OnlyRegularFilesOpenAndOthersSayWhy) {
  folder.MakeFolder("Saves");
  // The named pipe gives an entry that exists but is not a regular file.
  ASSERT_EQ(mkfifo(folder.System("pipe").c_str(), 0600), 0);
  const std::pair<const char*, const char*> refused[] = {
      {"saves", "is a folder"}, {"PIPE", "is not a regular file"}, {"missing", "No such file or directory"}};
  for (const auto& [name, reason] : refused) {
    // A FIFO without a writer would hold up a blocking open for reading for ever.
    EXPECT_LT(platform::OpenFile(folder.Game(name), platform::kFileRead), 0) << name;
    // LastFileFailure explains the last refusal. For a missing name it is the system's text for
    // ENOENT.
    EXPECT_EQ(platform::LastFileFailure(), reason);
    EXPECT_LT(platform::OpenFile(folder.Game(name), platform::kFileReadWrite), 0) << name;
    EXPECT_FALSE(platform::RegularFileExists(folder.Game(name)));
  }
  // NameExists is true for an entry of any kind, including a pipe or a folder.
  EXPECT_TRUE(platform::NameExists(folder.Game("pipe")));
  EXPECT_TRUE(platform::NameExists(folder.Game("saves")));
  EXPECT_FALSE(platform::NameExists(folder.Game("missing")));
  std::string contents;
  EXPECT_FALSE(platform::ReadWholeFile(folder.Game("pipe"), contents));
}

// A new file is made as any program makes one: read and write for all, less the umask.
TEST_F(FilePathTest, SavedFilesGetTheirPermissionWhenNew) {
  using std::filesystem::perms;
  // The previous umask is kept so it can be restored once the test ends.
  const mode_t before = umask(022);
  const struct {
    mode_t mask;
    perms expected;
  } cases[] = {
      {022, perms::owner_read | perms::owner_write | perms::group_read | perms::others_read},
      {002, perms::owner_read | perms::owner_write | perms::group_read | perms::group_write | perms::others_read},
      {077, perms::owner_read | perms::owner_write},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    umask(c.mask);
    // Removing the file first makes every save create it new, with mode 0666 less the mask: 022
    // gives 0644, 002 gives 0664 and 077 gives 0600.
    std::filesystem::remove(folder.System("game"));
    ASSERT_TRUE(platform::SaveWholeFile(folder.Game("game"), "g", 1));
    EXPECT_EQ(std::filesystem::status(folder.System("game")).permissions(), c.expected);
  }
  umask(022);
  // The readable-by-all option gives 0644 under a 022 umask.
  ASSERT_TRUE(platform::SaveWholeFile(folder.Game("shared"), "s", 1, platform::kPermissionReadableByAll));
  EXPECT_EQ(std::filesystem::status(folder.System("shared")).permissions(),
            perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
  // A file replaced keeps its own bits.
  std::filesystem::permissions(folder.System("shared"), perms::owner_read | perms::owner_write);
  // The file is replaced with mode 0600 set beforehand, and it keeps those bits.
  ASSERT_TRUE(platform::SaveWholeFile(folder.Game("shared"), "q", 1));
  EXPECT_EQ(std::filesystem::status(folder.System("shared")).permissions(), perms::owner_read | perms::owner_write);
  umask(before);
}

TEST_F(FilePathTest, RenameReplacingMovesFilesAndFoldersOverAnOlderFile) {
  folder.Write("a.cfg", "new");
  folder.Write("a.cfg.damaged", "older");
  // "A.CFG" resolves to "a.cfg", and the rename replaces the existing target. The second rename
  // moves a folder over that file.
  ASSERT_TRUE(platform::RenameReplacing(folder.Game("A.CFG"), folder.Game("a.cfg.damaged")));
  EXPECT_EQ(folder.Read("a.cfg.damaged"), "new");
  EXPECT_FALSE(folder.Exists("a.cfg"));
  folder.MakeFolder("a.cfg");
  ASSERT_TRUE(platform::RenameReplacing(folder.Game("a.cfg"), folder.Game("a.cfg.damaged")));
  EXPECT_TRUE(platform::FolderExists(folder.Game("a.cfg.damaged")));
}

TEST_F(FilePathTest, MakeFoldersCreatesEveryMissingFolder) {
  // Both folder levels are created, and a trailing backslash is accepted. A second call naming the
  // existing folder in other case still succeeds.
  EXPECT_TRUE(platform::MakeFolders(folder.Game("My Saved Cities\\Old\\")));
  EXPECT_TRUE(folder.Exists("My Saved Cities/Old"));
  EXPECT_TRUE(platform::MakeFolders(folder.Game("my saved cities")));
}

// Names are written in UTF-8, the game's characters (Windows-1252) turned into the system's;
// a name written the old way, the game's bytes as they were, still opens, and a folder whose
// name the game's characters cannot hold is found again by its bytes.
TEST_F(FilePathTest, NamesAreWrittenInUtf8AndTheOldOnesStillOpen) {
  const std::string cafe = "Caf\xE9";  // "Café" in the game's characters
  ASSERT_TRUE(Save(folder.Game(cafe + ".hvu"), "new"));
  // The saved name holds the UTF-8 bytes C3 A9, not the single byte E9.
  EXPECT_TRUE(std::filesystem::exists(folder.System("Caf\xC3\xA9.hvu"))) << "written as UTF-8";
  EXPECT_FALSE(std::filesystem::exists(folder.System(cafe + ".hvu")));
  std::string read;
  EXPECT_TRUE(platform::ReadWholeFile(folder.Game(cafe + ".hvu"), read));
  EXPECT_EQ(read, "new");

  folder.Write("old/" + cafe + ".hvu", "old");  // the old way: the byte 0xE9 itself
  // A raw-byte name on disk is still found, whether spelled exactly or in other case.
  EXPECT_EQ(platform::ResolvePath(folder.Game("old\\" + cafe + ".hvu")), folder.System("old/" + cafe + ".hvu"));
  EXPECT_EQ(platform::ResolvePath(folder.Game("OLD\\CAF\xE9.HVU")), folder.System("old/" + cafe + ".hvu"));
  EXPECT_TRUE(platform::ReadWholeFile(folder.Game("old\\" + cafe + ".hvu"), read));
  EXPECT_EQ(read, "old");

  const std::string house = "\xD0\x94\xD0\xBE\xD0\xBC";  // "Дом", no name in the game's characters
  folder.Write(house + "/city.mv2", "city");
  const std::string gameFolder = folder.Game(house);
  // A name that the game's characters cannot hold keeps its raw bytes in game form.
  EXPECT_NE(gameFolder.find(house), std::string::npos) << "its bytes are kept";
  // Reading and saving through that kept form work, and the new file inside gets a UTF-8 name.
  EXPECT_TRUE(platform::ReadWholeFile(gameFolder + "\\city.mv2", read));
  EXPECT_EQ(read, "city");
  EXPECT_TRUE(Save(gameFolder + "\\" + cafe + ".mv2", "saved"));
  EXPECT_TRUE(std::filesystem::exists(folder.System(house + "/Caf\xC3\xA9.mv2")));
}

// The game reads paths in its characters with backslashes; the system's are UTF-8 with
// slashes; the player reads the game's characters with slashes.
TEST(PathFormsTest, EachFormHasItsCharactersAndSeparators) {
  // ToGamePath turns UTF-8 into the single-byte form and slashes into backslashes, and
  // ToSystemPath does the reverse. ShownPath keeps the single-byte form but uses slashes. An
  // invalid UTF-8 byte such as 0xFF passes through unchanged.
  EXPECT_EQ(platform::ToGamePath("/home/Jos\xC3\xA9/saves/a.hvu"), "\\home\\Jos\xE9\\saves\\a.hvu");
  EXPECT_EQ(platform::ToSystemPath("\\home\\Jos\xE9\\a.hvu"), "/home/Jos\xC3\xA9/a.hvu");
  EXPECT_EQ(platform::ShownPath("\\home\\Jos\xE9\\a.hvu"), "/home/Jos\xE9/a.hvu");
  EXPECT_EQ(platform::ToGamePath("/tmp/\xFF/a"), "\\tmp\\\xFF\\a") << "bytes that are no UTF-8 stay";
}

}  // namespace
