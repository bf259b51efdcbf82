/*
 * Tests DataPaths, which turns a data kind, a language and a file name into a backslash path under
 * two roots given to SetRoots. The fixture makes folders A and B, unsets HALVORINE_WRITE and
 * points XDG_DATA_HOME at "xdg", so written files land in xdg\halvorine. Path sets the roots
 * afresh before each lookup and expects GetPath to return 1. The tests show that file lookups
 * ignore letter case, that root A wins when it holds the file and root B is used otherwise, and
 * that written kinds do not use the roots.
 */
#include <gtest/gtest.h>

#include "Drovane/files/DataPaths.h"
#include "platform/files/FilePath.h"
#include "platform/files/WrittenFiles.h"
#include "support/TempFolder.h"

namespace {

class DataPathsTest : public testing::Test {
protected:
  void SetUp() override {
    folder.MakeFolder("A");
    folder.MakeFolder("B");
  }

  std::string Path(int32_t kind, const std::string& name, uint32_t language = 0) {
    // B is given with a trailing backslash and A without one; the results still show a single
    // separator in both cases.
    paths.SetRoots(folder.Game("A"), folder.Game("B\\"));
    char out[platform::kMaxPath];
    EXPECT_EQ(paths.GetPath(kind, language, name.c_str(), out), 1);
    return out;
  }

  TempFolder folder;
  ScopedEnvironment noChoice{"HALVORINE_WRITE", nullptr};
  ScopedEnvironment xdg{"XDG_DATA_HOME", folder.System("xdg").c_str()};
  DataPaths paths;
};

TEST_F(DataPathsTest, RootBCompletesWhatRootALacksWhateverTheCase) {
  folder.Write("B/BMP/Sky.BMP", "b");
  // The returned path keeps the letter case that was asked for ("bmp\\sky.bmp") even though the
  // disk holds "BMP/Sky.BMP"; only the search ignores case.
  EXPECT_EQ(Path(kDataBitmaps, "sky.bmp"), folder.Game("B\\bmp\\sky.bmp"));
  folder.Write("A/Bmp/SKY.bmp", "a");
  EXPECT_EQ(Path(kDataBitmaps, "sky.bmp"), folder.Game("A\\bmp\\sky.bmp"));
  // The path is opened through the same case-blind resolution.
  EXPECT_EQ(platform::ResolvePath(Path(kDataBitmaps, "sky.bmp")), folder.System("A/Bmp/SKY.bmp"));
}

TEST_F(DataPathsTest, EveryKindLooksInItsOwnFolder) {
  const std::pair<int32_t, const char*> kinds[] = {
      {kDataVideo, "smk\\"},     {kDataSound, "sound\\"},  {kDataCities, "cities\\"},
      {kDataCareerCities, "cities\\career\\"}, {kDataBitmaps, "bmp\\"}, {kDataGeometry, "geo\\"},
      {kDataFonts, "fonts\\"},   {kDataPeople, "X\\"},     {kDataTuning, "tweak\\"}};
  // Nothing exists under either root, and yet GetPath still succeeds with the path under root B.
  for (const auto& [kind, subfolder] : kinds) {
    // Missing under both roots: the root-B path, and still a success.
    EXPECT_EQ(Path(kind, "f.dat"), folder.Game("B\\") + subfolder + "f.dat") << kind;
  }
}

TEST_F(DataPathsTest, LanguageTakesNoPart) {
  folder.Write("A/tweak/pel3d.twk", "");
  // Language 5 and language 0 give the same path.
  EXPECT_EQ(Path(kDataTuning, "pel3d.twk", 5), Path(kDataTuning, "pel3d.twk", 0));
}

TEST_F(DataPathsTest, RadioIsAFolderOfRootAWhenItHasEntries) {
  // The radio kind names a folder and ignores the file name. Root A is used only once its radio
  // folder holds an entry.
  EXPECT_EQ(Path(kDataRadio, "ignored"), folder.Game("B\\sound\\radio\\"));
  folder.MakeFolder("A/Sound/Radio");  // empty: still root B
  EXPECT_EQ(Path(kDataRadio, ""), folder.Game("B\\sound\\radio\\"));
  folder.Write("A/Sound/Radio/Rock/song.wav", "");
  EXPECT_EQ(Path(kDataRadio, ""), folder.Game("A\\sound\\radio\\"));
}

TEST_F(DataPathsTest, WrittenFilesGoToTheirOwnFolderEvenWhenRootAIsWritable) {
  // Kinds 12 and -1 also resolve into the written-files folder, like the settings and program
  // kinds.
  for (int32_t kind : {int32_t{kDataSettings}, int32_t{kDataProgram}, 12, -1})
    EXPECT_EQ(Path(kind, "input.cfg"), folder.Game("xdg\\halvorine\\input.cfg")) << kind;
  // Data files are still read from the roots.
  EXPECT_EQ(Path(kDataBitmaps, "sky.bmp"), folder.Game("B\\bmp\\sky.bmp"));
}

TEST_F(DataPathsTest, PlayersFilesAreReadFromTheirFolderFirstThenFromRootA) {
  folder.Write("A/Input.CFG", "old");
  // The written-files folder does not hold input.cfg yet, so the settings path falls back to root
  // A, where ResolvePath finds "Input.CFG".
  EXPECT_EQ(platform::ResolvePath(Path(kDataSettings, "input.cfg")), folder.System("A/Input.CFG"));
  folder.Write("xdg/halvorine/input.cfg", "new");
  EXPECT_EQ(Path(kDataSettings, "input.cfg"), folder.Game("xdg\\halvorine\\input.cfg"));
  // Saving always goes to the written-files folder.
  folder.Write("A/debug.txt", "old");
  std::string saved;
  // GetWritePathString returns 1 and a written-files path even though root A already holds
  // debug.txt.
  EXPECT_EQ(paths.GetWritePathString("debug.txt", saved), 1);
  EXPECT_EQ(saved, folder.Game("xdg\\halvorine\\debug.txt"));
}

TEST_F(DataPathsTest, WithoutAWrittenFilesFolderItsFilesHaveNoPath) {
  // With both XDG_DATA_HOME and HOME unset there is no written-files folder. Settings lookups and
  // write paths then fail with 0 and an empty string, while data kinds still resolve.
  ScopedEnvironment noXdg("XDG_DATA_HOME", nullptr);
  ScopedEnvironment noHome("HOME", nullptr);
  paths.SetRoots(folder.Game("A"), folder.Game("B"));
  std::string path = "junk";
  EXPECT_EQ(paths.GetPathString(kDataSettings, 0, "tarvid.cfg", path), 0);
  EXPECT_EQ(path, "");
  EXPECT_EQ(paths.GetWritePathString("tarvid.cfg", path), 0);
  EXPECT_EQ(paths.GetPathString(kDataBitmaps, 0, "sky.bmp", path), 1);
}

TEST_F(DataPathsTest, PathThatDoesNotFitIsEmpty) {
  paths.SetRoots(folder.Game("A"), folder.Game("B"));
  // The buffer is filled with "junk" first, so the test proves that a failed lookup empties it.
  char out[platform::kMaxPath] = "junk";
  std::string name(platform::kMaxPath, 'n');
  EXPECT_EQ(paths.GetPath(kDataBitmaps, 0, name.c_str(), out), 0);
  EXPECT_STREQ(out, "");
  // The name length leaves the full path at exactly kMaxPath - 1 characters, the longest that fits
  // beside the terminating null.
  std::string fits(platform::kMaxPath - 1 - folder.Game("B\\bmp\\").size(), 'n');
  EXPECT_EQ(paths.GetPath(kDataBitmaps, 0, fits.c_str(), out), 1);
  EXPECT_EQ(std::string(out).size(), platform::kMaxPath - 1);
}

}  // namespace
