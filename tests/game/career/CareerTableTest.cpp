/*
 * Checks the career table: default city records and their links by row, file names by kind, and
 * tuning of the playable rows 0 to 30 from pel3d.twk, both from a temporary file and from the
 * shipped data set. InitCareerTable runs first in each test, and RegisterCareerTweaks runs before
 * the tuning file is read.
 */
#include "game/career/CareerTable.h"

#include <gtest/gtest.h>

#include "../EmptyTuningRegistry.h"
#include "StringIds.h"
#include "game/P3Tweak.h"
#include "platform/system/Process.h"
#include "support/ScopedDataRoots.h"
#include "support/TempFolder.h"

namespace {

TEST(CareerTableTest, DefaultDifficultyGrowsWithTheRow) {
  InitCareerTable();
  // The default difficulty is row x 4 / 31: row 7 gives 28 / 31 = 0, row 8 gives 32 / 31 = 1, and
  // row 30 gives 120 / 31 = 3.
  const int32_t difficulty[][2] = {{0, 0}, {7, 0}, {8, 1}, {15, 1}, {16, 2}, {23, 2}, {24, 3}, {30, 3}};
  for (const auto& c : difficulty) {
    SCOPED_TRACE(c[0]);
    const CareerCity& city = CareerCityAt(c[0]);
    EXPECT_EQ(city.city.difficulty, c[1]);
    EXPECT_EQ(city.city.weights, (std::array<int32_t, 7>{26, 20, 8, 12, 20, 14, 0}));
    EXPECT_EQ(city.city.dayFlag, 1);
    EXPECT_EQ(city.index, c[0]);
  }
  // The career's end has no city of its own.
  EXPECT_EQ(CareerCityAt(31).city.weights[0], 0);
  EXPECT_EQ(CareerCityAt(31).city.dayFlag, 0);
  EXPECT_STREQ(CareerCityAt(31).name, "city31");
}

TEST(CareerTableTest, RowsLinkToTheirNextAndPreviousCities) {
  InitCareerTable();
  struct Case {
    int32_t row, level;
    std::array<int32_t, 3> next, previous;
  };
  // A -1 in next or previous marks an empty link.
  const Case cases[] = {{0, 0, {3, 4, 1}, {-1, -1, -1}},    {10, 3, {12, 13, 14}, {9, 7, 11}},
                        {18, 6, {19, 21, -1}, {16, 17, 19}}, {29, 11, {30, -1, -1}, {28, -1, -1}},
                        {30, 12, {31, -1, -1}, {29, -1, -1}}, {31, 13, {-1, -1, -1}, {30, -1, -1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(CareerCityAt(c.row).level, c.level);
    EXPECT_EQ(CareerCityAt(c.row).next, c.next);
    EXPECT_EQ(CareerCityAt(c.row).previous, c.previous);
  }
  EXPECT_EQ(CareerCityTextId(7), 247);
  EXPECT_EQ(CareerLevelTextId(CareerCityAt(30).level), static_cast<int32_t>(kStringCareerLevel1) + 12);
}

// Kinds 0 and 4 have no suffix, so the name comes back bare.
TEST(CareerTableTest, FileNamesByKind) {
  EXPECT_EQ(MakeCareerFileName(kCareerCityFile, "city7"), "city7.mv2");
  EXPECT_EQ(MakeCareerFileName(kCareerShortVideo, "city12"), "city12_s.smk");
  EXPECT_EQ(MakeCareerFileName(kCareerLongVideo, "city7"), "city7_b.smk");
  EXPECT_EQ(MakeCareerFileName(0, "city7"), "city7");
  EXPECT_EQ(MakeCareerFileName(4, "city7"), "city7");
}

TEST(CareerTableTest, TheTuningFileTunesThePlayedRows) {
  TempFolder folder;
  const ScopedDataRoots roots(folder.Game("A"), folder.Game("B"));
  const EmptyTuningRegistry registry;
  InitCareerTable();
  RegisterCareerTweaks();
  // One section is registered for each playable row, 31 in all; row 31 has none.
  EXPECT_EQ(TweakSectionCount(), 31);
  // Ctrl0 sets the difficulty, Ctrl1 to Ctrl7 set weights[0] to weights[6], and Ctrl8 sets
  // dayFlag.
  folder.Write("B/Tweak/pel3d.twk",
               "[city5]\nNumCtrl=9\nCtrl0_Value=3\nCtrl1_Value=40\nCtrl7_Value=9\nCtrl8_Value=0\n"
               "[city30]\nNumCtrl=9\nCtrl0_Value=1\nCtrl8_Value=1\n");
  TweakReadAllSections(kTweakFileName);
  EXPECT_EQ(CareerCityAt(5).city.difficulty, 3);
  EXPECT_EQ(CareerCityAt(5).city.weights[0], 40);
  EXPECT_EQ(CareerCityAt(5).city.weights[6], 9);
  EXPECT_EQ(CareerCityAt(5).city.dayFlag, 0);
  EXPECT_EQ(CareerCityAt(30).city.difficulty, 1);
  EXPECT_EQ(CareerCityAt(4).city.difficulty, 0);  // a section the file lacks keeps its values
}

TEST(CareerTableTest, TheDataSetTunesEveryPlayedCityToItsDefaults) {
  TempFolder program;
  const ScopedDataRoots roots(program.Game(), platform::ToGamePath(HALVORINE_DATA_SET));
  const EmptyTuningRegistry registry;
  InitCareerTable();
  // Every playable row is first filled with 9s, so the expected values can come only from the data
  // set's tuning file.
  for (int32_t row = 0; row < kCareerPlayableRows; ++row) CareerCityAt(row).city = CityRecord{9, {9, 9, 9, 9, 9, 9, 9}, 9};
  RegisterCareerTweaks();
  TweakReadAllSections(kTweakFileName);
  EXPECT_EQ(TweakErrorCount(), 0);
  for (int32_t row = 0; row < kCareerPlayableRows; ++row) {
    SCOPED_TRACE(row);
    const CityRecord& city = CareerCityAt(row).city;
    EXPECT_EQ(city.difficulty, row * 4 / 31);
    EXPECT_EQ(city.weights, (std::array<int32_t, 7>{26, 20, 8, 12, 20, 14, 0}));
    EXPECT_EQ(city.dayFlag, 1);
  }
}

}  // namespace
