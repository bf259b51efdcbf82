/*
 * Starts cities from files in a temporary data folder and checks what the start leaves behind.
 * That covers the global city arrays and tile lookups, and the fallback to the Pengland city when
 * a file is damaged or missing. It also covers the start site, helipads and air base pad found in
 * the tiles, the city middle and headings toward it, and which helipad counts as free.
 */
#include <gtest/gtest.h>

#include <string>

#include "Drovane/files/DataPaths.h"
#include "Drovane/files/DataSetFault.h"
#include "game/world/StartedCity.h"
#include "game/city/CitySites.h"
#include "game/city/TileObjects.h"

namespace {

constexpr uint8_t kHelipad = 222;
constexpr uint8_t kApron = 246;
constexpr uint8_t kAirBasePad = 119;

class CityStarting : public StartedCity {
protected:
  // Points both data roots into the temporary folder, the second at its none subfolder. The
  // destructor puts the saved roots back, so later tests see the roots unchanged.
  CityStarting() : mRootA(gDataPaths.RootA()), mRootB(gDataPaths.RootB()) {
    gDataPaths.SetRoots(folder.Game(""), folder.Game("none"));
  }
  ~CityStarting() override { gDataPaths.SetRoots(mRootA, mRootB); }

  // Writes a blank city named Pengland with an apron at tile 7,7, so a fallback start can be
  // recognised by its name and its start site.
  void WriteFallbackCity() {
    auto fallback = std::make_unique<CityArrays>();
    MakeBlankCity(*fallback, "Pengland");
    fallback->auxPtr1[7][7] = kApron;
    std::filesystem::create_directories(folder.System("cities"));
    ASSERT_TRUE(CityFileWrite(folder.Game("cities/pengland.mv2"), *fallback));
  }

private:
  std::string mRootA, mRootB;
};

TEST_F(CityStarting, ReadsTheCityAndKeepsItsArrays) {
  city->auxPtr1[3][4] = kHelipad;
  ASSERT_TRUE(Start());
  EXPECT_FALSE(gCityFellBack);
  ASSERT_NE(gCityArrays, nullptr);
  EXPECT_EQ(CityNameText(gCityArrays->CityStr), "Test");
  EXPECT_EQ(tileObjID(3, 4), kHelipad);
  EXPECT_EQ(tileObjID(0, 0), 0);
  // Tiles outside 0..127 on either axis read as -1, not as bare land.
  for (auto [x, y] : {std::pair{-1, 0}, {0, 128}, {128, 5}}) EXPECT_EQ(tileObjID(x, y), -1);
}

// A damaged city falls back to Pengland; one of the data set (a career city) is named once
// as a damaged data file, the player's own is left to the flight's notice.
TEST_F(CityStarting, ADamagedCityFallsBackToPenglandAndOneOfTheDataSetIsNamed) {
  WriteFallbackCity();
  const std::string damaged("FORM\0\0\0\x40MVDHXBLD", 16);
  folder.Write("cities/career/city0.mv2", damaged);
  // Clears the record of files already named as damaged, so this file's message is the first one.
  ForgetDamagedDataFiles();
  ASSERT_TRUE(CityStart(folder.Game("cities/career/city0.mv2")));
  EXPECT_TRUE(gCityFellBack);
  EXPECT_TRUE(gFallenCityNamed);
  std::string text;
  ASSERT_TRUE(TakeDamagedDataFileMessage(text));
  EXPECT_EQ(text.rfind("The data file \"cities/career/city0.mv2\" is damaged: ", 0), 0u) << text;
  EXPECT_FALSE(TakeDamagedDataFileMessage(text));
  TempFolder players;
  players.Write("damaged.mv2", damaged);
  ASSERT_TRUE(CityStart(players.Game("damaged.mv2")));
  EXPECT_TRUE(gCityFellBack);
  EXPECT_FALSE(gFallenCityNamed);
  EXPECT_FALSE(TakeDamagedDataFileMessage(text));
  EXPECT_EQ(CityNameText(gCityArrays->CityStr), "Pengland");
  // The start site comes from the fallback city's apron at 7,7.
  EXPECT_EQ((gCitySites.start), (TileSite{7, 7}));
  EXPECT_NE(CellOfTile(200, 200), nullptr);
}

TEST_F(CityStarting, FailsWhenPenglandCannotBeReadEither) {
  ASSERT_TRUE(Start());
  EXPECT_FALSE(CityStart(folder.Game("missing.mv2")));
  EXPECT_TRUE(gCityFellBack);
  EXPECT_EQ(gCityArrays, nullptr);
  // Nothing is left pointing into the previous city's arena.
  EXPECT_EQ(CellOfTile(5, 5), nullptr);
}

TEST_F(CityStarting, TheStartSiteIsTheApronElseAHelipad) {
  city->auxPtr1[9][2] = kHelipad;
  city->auxPtr1[3][9] = kHelipad;
  ASSERT_TRUE(Start());
  // Helipads are listed in the order of the first index, [3][9] before [9][2], and with no apron
  // the first of them is the start.
  EXPECT_EQ(gCitySites.helipads, (std::vector<TileSite>{{3, 9}, {9, 2}}));
  EXPECT_EQ(gCitySites.start, (TileSite{3, 9}));
  EXPECT_EQ(gCitySites.airBasePad, TileSite{});

  city->auxPtr1[50][60] = kApron;
  city->auxPtr1[40][61] = kAirBasePad;
  ASSERT_TRUE(Start());
  EXPECT_EQ(gCitySites.start, (TileSite{50, 60}));
  EXPECT_EQ(gCitySites.airBasePad, (TileSite{40, 61}));

  MakeBlankCity(*city, "Empty");
  ASSERT_TRUE(Start());
  // A city with no pads starts at 64,64, the middle of the 128-tile map.
  EXPECT_EQ(gCitySites.start, (TileSite{64, 64}));
  EXPECT_TRUE(gCitySites.helipads.empty());
}

// The city's middle is the mean tile of its roads and buildings (trees, rails and open land
// count for nothing); a parked helicopter's heading turns toward it from any other tile.
TEST_F(CityStarting, TheMiddleIsTheMeanOfTheRoadsAndBuildings) {
  constexpr uint8_t kHouse = 112, kRoad = 29, kTrees = 6;
  city->auxPtr1[20][10] = kHouse;
  city->auxPtr1[40][30] = kRoad;
  city->auxPtr1[100][100] = kTrees;
  ASSERT_TRUE(Start());
  // The mean of the house at 20,10 and the road at 40,30 is 30,20; the trees at 100,100 add
  // nothing.
  EXPECT_EQ(gCitySites.middle, (TileSite{30, 20}));
  struct Case {
    TileSite from;
    int32_t tenths;
  } cases[] = {{{30, 30}, 0},    {{20, 20}, 900},  {{30, 10}, 1800}, {{40, 20}, 2700},
               {{20, 30}, 450},  {{40, 10}, 2250}, {{30, 20}, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(HeadingToCityMiddle(c.from), c.tenths * kFixedOne) << c.from.x << ", " << c.from.y;
  }

  MakeBlankCity(*city, "Empty");
  ASSERT_TRUE(Start());
  EXPECT_EQ(gCitySites.middle, TileSite{});
  EXPECT_EQ(HeadingToCityMiddle({5, 5}), 0);
}

TEST_F(CityStarting, AFreeHelipadHoldsNoHelicopter) {
  city->auxPtr1[9][2] = kHelipad;
  city->auxPtr1[3][9] = kHelipad;
  city->auxPtr1[20][20] = kApron;
  ASSERT_TRUE(Start());
  EXPECT_EQ(FindFreeHelipad(), (TileSite{3, 9}));

  dyobj helicopter, car, second;
  helicopter.flags = kDyobjDrawn | kDyobjHelicopter;
  car.flags = kDyobjDrawn | kDyobjAuto;
  second.flags = kDyobjDrawn | kDyobjHelicopter;
  // A helicopter linked at 3,9 takes that pad while a car at 9,2 does not. Once a second
  // helicopter takes 9,2, the apron at 20,20 is returned.
  ASSERT_TRUE(LinkToCell(CellOfTile(3, 9), helicopter));
  ASSERT_TRUE(LinkToCell(CellOfTile(9, 2), car));
  EXPECT_EQ(FindFreeHelipad(), (TileSite{9, 2}));
  ASSERT_TRUE(LinkToCell(CellOfTile(9, 2), second));
  EXPECT_EQ(FindFreeHelipad(), (TileSite{20, 20}));
}

TEST(BuildingRecords, PadsAreNoMissionPlaces) {
  struct Case {
    int id;
    uint8_t size, flags;
  } cases[] = {{222, 1, 1}, {246, 1, 1}, {119, 1, 1}, {112, 1, 0}, {211, 3, 0}, {158, 2, 0}, {29, 1, 0}};
  for (const Case& c : cases) {
    BuildingRecord record = BuildingOfObjectId(c.id);
    EXPECT_EQ(record.size, c.size) << c.id;
    EXPECT_EQ(record.flags, c.flags) << c.id;
  }
}

}  // namespace
