#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drovane/files/DataPaths.h"
#include "Drovane/files/DataSetFault.h"
#include "support/IsolatedFiles.h"

namespace {

class DataSetFaultTest : public testing::Test {
protected:
  void SetUp() override {
    gDataPaths.SetRoots(files.folder.Game("a"), files.folder.Game("b"));
    ForgetDamagedDataFiles();
    ClearDataSetFault();
  }
  void TearDown() override {
    ForgetDamagedDataFiles();
    ClearDataSetFault();
  }

  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (std::string text; TakeDamagedDataFileMessage(text);) texts.push_back(text);
    return texts;
  }

  IsolatedFiles files;
};

// A file is named by its place in the data root that holds it, in either form of path, and
// by its whole path, with "/", when no root holds it.
TEST_F(DataSetFaultTest, NamesAFileByItsPlaceInItsDataRoot) {
  struct Case {
    std::string path;
    std::string name;
  } const cases[] = {
      {files.folder.Game("b\\cities\\pengland.mv2"), "cities/pengland.mv2"},
      {files.folder.System("b/bmp/MBox.bmp"), "bmp/MBox.bmp"},
      {files.folder.Game("a\\strings.tbl"), "strings.tbl"},
      {"\\elsewhere\\town.mv2", "/elsewhere/town.mv2"},
      {files.folder.System("bb/bmp/MBox.bmp"), files.folder.System("bb/bmp/MBox.bmp")},
  };
  for (const Case& c : cases) EXPECT_EQ(DataFileName(c.path), c.name) << c.path;
}

// The first failure of each file is told once, oldest first, whatever the form of its path;
// the world's start keeps its own fault apart.
TEST_F(DataSetFaultTest, EachDamagedFileIsToldOnceInTheOrderMet) {
  ReportDamagedDataFile(files.folder.Game("b\\bmp\\main2.bmp"), "its width is wrong");
  ReportDamagedDataFile(files.folder.System("b/bmp/main2.bmp"), "its height is wrong");
  ReportDamagedDataFile(files.folder.Game("b\\sound\\click.wav"), "it is not a WAVE file");
  EXPECT_FALSE(HasDataSetFault());
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "The data file \"bmp/main2.bmp\" is damaged: its width is wrong",
                            "The data file \"sound/click.wav\" is damaged: it is not a WAVE file",
                        }));
  ReportDamagedDataFile(files.folder.Game("b\\bmp\\main2.bmp"), "its width is wrong");
  EXPECT_TRUE(Messages().empty());
  ReportDataSetFault(files.folder.Game("b\\cities\\pengland.mv2"), "MISC: format 291, not 290");
  EXPECT_EQ(DataSetFaultText(), "The data file \"cities/pengland.mv2\" is damaged: MISC: format 291, not 290");
  EXPECT_TRUE(Messages().empty());
}

// A missing file of the data set is named as a damaged one is, once whatever the letter case
// it was asked by; a missing file outside the data roots is no file of the data set.
TEST_F(DataSetFaultTest, AMissingFileOfTheDataSetIsNamedOnce) {
  ReportUnreadableDataFile(files.folder.Game("b\\sound\\xWhoa.WAV"));
  ReportUnreadableDataFile(files.folder.System("b/sound/xwhoa.wav"));
  ReportUnreadableDataFile(files.folder.Game("a\\fonts\\moneygge.bmp"));
  ReportDamagedDataFile(files.folder.Game("a\\fonts\\moneygge.bmp"), "its width is wrong");
  ReportUnreadableDataFile(files.folder.System("saves/pengland.hvu"));
  ReportUnreadableDataFile("");
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "The data file \"sound/xWhoa.WAV\" is missing or cannot be read.",
                            "The data file \"fonts/moneygge.bmp\" is missing or cannot be read.",
                        }));
  EXPECT_FALSE(HasDataSetFault());
}

}  // namespace
