/*
 * Runs every generated city of the data set through three checks. The file read by CityFileRead
 * must satisfy CheckCity, must match byte for byte what GenerateCity makes again from its recipe,
 * and must start in the engine with all its bodies placed. AllCities lists the cities, and the
 * fixture reads one fresh CityArrays per test before the test body runs.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "citygen/CityGenerator.h"
#include "citygen/CityRules.h"
#include "game/city/BuildOMAP.h"
#include "game/city/CityArrays.h"
#include "game/city/CityFile.h"
#include "game/city/CitySites.h"
#include "game/city/CityStart.h"
#include "platform/system/Process.h"
#include "bodysheet/EngineSets.h"
#include "pel3d/EngineStart.h"

namespace {

struct GeneratedCity {
  std::string file;
  CityRecipe recipe;
};

// Lets googletest print a case as its file name.
void PrintTo(const GeneratedCity& city, std::ostream* out) { *out << city.file; }

// Pengland comes first and the career cities follow in index order; the test name generator below
// relies on this order.
std::vector<GeneratedCity> AllCities() {
  std::vector<GeneratedCity> cities = {{"cities/pengland.mv2", PenglandRecipe()}};
  for (int i = 0; i < kCareerCityCount; ++i)
    cities.push_back({"cities/career/city" + std::to_string(i) + ".mv2", CareerRecipe(i)});
  return cities;
}

std::string GamePath(const std::string& file) { return platform::ToGamePath(std::string(HALVORINE_DATA_SET) + "/" + file); }

// Caps the failure message at the first 12 faults, one per line.
std::string FirstFaults(const std::vector<std::string>& faults) {
  std::string text;
  for (size_t i = 0; i < faults.size() && i < 12; ++i) text += faults[i] + "\n";
  return text;
}

class EveryCity : public testing::TestWithParam<GeneratedCity> {
protected:
  void SetUp() override {
    std::string reason;
    // An unreadable file stops the test before its body runs, with the reader's reason attached.
    ASSERT_TRUE(CityFileRead(GamePath(GetParam().file), *city, &reason)) << reason;
  }
  std::unique_ptr<CityArrays> city = std::make_unique<CityArrays>();
};

TEST_P(EveryCity, KeepsTheCityRules) {
  std::vector<std::string> faults = CheckCity(*city, GetParam().recipe.showcase);
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first:\n" << FirstFaults(faults);
}

TEST_P(EveryCity, IsItsRecipeMadeAgain) {
  auto again = std::make_unique<CityArrays>();
  GenerateCity(GetParam().recipe, *again);
  EXPECT_EQ(CityNameText(city->CityStr), GetParam().recipe.name);
  // Each member is compared over its whole sizeof, so any differing byte fails the test.
  EXPECT_EQ(std::memcmp(city->AltMap, again->AltMap, sizeof city->AltMap), 0);
  EXPECT_EQ(std::memcmp(city->auxPtr1, again->auxPtr1, sizeof city->auxPtr1), 0);
  EXPECT_EQ(std::memcmp(city->BitsMap, again->BitsMap, sizeof city->BitsMap), 0);
  EXPECT_EQ(std::memcmp(city->auxPtr3, again->auxPtr3, sizeof city->auxPtr3), 0);
  EXPECT_EQ(std::memcmp(city->auxPtr2, again->auxPtr2, sizeof city->auxPtr2), 0);
}

TEST_P(EveryCity, StartsWithEveryBodyAtItsApron) {
  // The engine and the body sets must be ready before CityStart runs.
  InitEngine();
  const std::string dataSet = HALVORINE_DATA_SET;
  EngineSets sets(dataSet + "/bmp", {{dataSet + "/geo/PEL3D1.ZEF", "PEL3D1"}});
  ASSERT_TRUE(sets.Ready()) << sets.Error();
  ASSERT_TRUE(CityStart(GamePath(GetParam().file)));
  EXPECT_FALSE(gCityFellBack);
  EXPECT_EQ(gOmapCounts.missingBodies, 0);
  TileSite start = gCitySites.start;
  // x must be nonnegative before it is used to look up the start tile.
  ASSERT_GE(start.x, 0);
  EXPECT_EQ(CityTileId(*gCityArrays, start.x, start.y), 246u);
}

INSTANTIATE_TEST_SUITE_P(DataSet, EveryCity, testing::ValuesIn(AllCities()),
                         [](const testing::TestParamInfo<GeneratedCity>& info) {
                           // Index 0 is pengland and index i is career city i - 1, matching the
                           // order AllCities builds.
                           return info.index == 0 ? std::string("pengland") : "career" + std::to_string(info.index - 1);
                         });

TEST(GeneratedCities, DifferByRecipe) {
  auto first = std::make_unique<CityArrays>(), last = std::make_unique<CityArrays>();
  GenerateCity(CareerRecipe(0), *first);
  // Needs kCareerCityCount of at least 2, or the first and last recipes would be the same one.
  GenerateCity(CareerRecipe(kCareerCityCount - 1), *last);
  EXPECT_NE(std::memcmp(first->auxPtr1, last->auxPtr1, sizeof first->auxPtr1), 0);
  EXPECT_NE(std::memcmp(first->AltMap, last->AltMap, sizeof first->AltMap), 0);
}

}  // namespace
