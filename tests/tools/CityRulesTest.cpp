/*
 * Tests the city rule checker on a generated city, Pengland, that is copied and then damaged in
 * one known way at a time; CheckCity must then report a fault containing the expected phrase.
 * Further tests exercise the network, building and showcase checks on their own: a second dead
 * end, a road network in two pieces, a map with no tile 211, and a career city that passes
 * CheckCity but fails CheckShowcase. Each test that changes Pengland works on its own heap copy,
 * so the shared city stays as generated. Listed puts the first faults into each failure message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "citygen/CityGenerator.h"
#include "citygen/CityRules.h"
#include "game/city/CityArrays.h"
#include "game/city/TileCatalogue.h"

namespace {

// The static local's initializer runs GenerateCity only on the first call; every later test shares
// the result read-only.
const CityArrays& Pengland() {
  static const std::unique_ptr<CityArrays> city = [] {
    auto made = std::make_unique<CityArrays>();
    GenerateCity(PenglandRecipe(), *made);
    return made;
  }();
  return *city;
}

// The defaults {-1, -1} are what Find returns when no tile passes.
struct Tile {
  int x = -1, y = -1;
};

// The first tile, x-major, that the test accepts.
Tile Find(const std::function<bool(int, int)>& test) {
  // The outer column and row are skipped, so a test may read x ± 1 and y ± 1 without leaving the
  // arrays. All of column x = 1 is scanned before x = 2.
  for (int x = 1; x < kCitySize - 1; ++x) {
    for (int y = 1; y < kCitySize - 1; ++y) {
      if (test(x, y)) return {x, y};
    }
  }
  return {};
}

Tile FindId(const CityArrays& city, uint32_t id) {
  return Find([&](int x, int y) { return CityTileId(city, x, y) == id; });
}

// Writes the id's low byte to auxPtr1, and sets BitsMap to 2 when the id carries 0x8000, else to
// 0. For example 0x8051 gives 0x51 and 2; any other BitsMap bits of the tile are cleared.
void Put(CityArrays& city, int x, int y, uint32_t id) {
  city.auxPtr1[x][y] = static_cast<uint8_t>(id);
  city.BitsMap[x][y] = id & 0x8000 ? 2 : 0;
}

// A fault matches when the phrase appears anywhere in it, so expectations need not quote a whole
// message.
bool Mentions(const std::vector<std::string>& faults, const std::string& text) {
  return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(text) != std::string::npos; });
}

std::string Listed(const std::vector<std::string>& faults) {
  std::string all;
  // Only the first eight faults, one per line, to keep a failure message short.
  for (size_t i = 0; i < faults.size() && i < 8; ++i) all += faults[i] + "\n";
  return all;
}

// name also becomes the test's name; breakIt damages a copy of Pengland; fault is the phrase
// CheckCity must then report.
struct Breakage {
  const char* name;
  std::function<void(CityArrays&)> breakIt;
  const char* fault;
};

const Breakage kBreakages[] = {
    {"a street cut", [](CityArrays& c) { Tile t = FindId(c, 29); Put(c, t.x, t.y, 0); }, "meets nothing"},
    {"a rail cut", [](CityArrays& c) { Tile t = FindId(c, 45); Put(c, t.x, t.y, 0); }, "rail exit"},
    {"a cliff", [](CityArrays& c) { Tile t = FindId(c, 112); c.AltMap[t.x][t.y] += 2; }, "altitude jumps"},
    {"a step without a slope", [](CityArrays& c) { Tile t = FindId(c, 112); c.AltMap[t.x][t.y] += 1; },
     "without a slope"},
    {"deep water at the shore",
     [](CityArrays& c) {
       Tile t = Find([&](int x, int y) { return CityWaterField(c, x, y) == 1; });
       // The first tile with water field 1 gets an AltMap value of 3 << 10, that is 3072.
       c.AltMap[t.x][t.y] = 3 << 10;
     },
     "deeper than 1"},
    {"a slope toward nothing",
     [](CityArrays& c) { Tile t = FindId(c, 112); c.auxPtr3[t.x][t.y] = 1; }, "rises toward no higher"},
    {"a bridge on land", [](CityArrays& c) { Tile t = FindId(c, 112); Put(c, t.x, t.y, 84); }, "bridge on dry land"},
    {"a house on the water",
     [](CityArrays& c) {
       // An empty tile with water field 2, so the placed 112 stands alone there.
       Tile t = Find([&](int x, int y) { return CityWaterField(c, x, y) == 2 && c.auxPtr1[x][y] == 0; });
       Put(c, t.x, t.y, 112);
     },
     "cannot stand on water"},
    {"a broken building",
     [](CityArrays& c) { Tile t = FindId(c, 203); Put(c, t.x + 1, t.y + 1, 0); }, "not whole"},
    {"a broken highway block", [](CityArrays& c) { Tile t = FindId(c, 105); Put(c, t.x + 1, t.y, 103); },
     "not whole on its block"},
    {"a road slope on flat ground", [](CityArrays& c) { Tile t = FindId(c, 30); Put(c, t.x, t.y, 31); },
     "off its slope tile"},
    {"a house on a slope",
     [](CityArrays& c) {
       // The first empty tile whose auxPtr3 is nonzero.
       Tile t = Find([&](int x, int y) { return c.auxPtr3[x][y] != 0 && c.auxPtr1[x][y] == 0; });
       Put(c, t.x, t.y, 112);
     },
     "cannot stand on a slope"},
    {"a hangar without its apron", [](CityArrays& c) { Tile t = FindId(c, 246); Put(c, t.x, t.y, 0); },
     "no hangar 248 beside an apron"},
};

// Lets gtest print a parameter by its name rather than as raw bytes.
void PrintTo(const Breakage& breakage, std::ostream* out) { *out << breakage.name; }

class BrokenPengland : public testing::TestWithParam<Breakage> {};

TEST_P(BrokenPengland, IsFound) {
  auto city = std::make_unique<CityArrays>(Pengland());
  GetParam().breakIt(*city);
  std::vector<std::string> faults = CheckCity(*city, true);
  EXPECT_TRUE(Mentions(faults, GetParam().fault)) << Listed(faults);
}

INSTANTIATE_TEST_SUITE_P(CityRules, BrokenPengland, testing::ValuesIn(kBreakages),
                         [](const testing::TestParamInfo<Breakage>& info) {
                           // gtest names allow only letters, digits and underscores, so "a street
                           // cut" runs as a_street_cut.
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

TEST(CityRules, AllowOneDeadEndButNotTwo) {
  auto city = std::make_unique<CityArrays>(Pengland());
  // The untouched city must have no network faults, so any fault counted below comes from the
  // single change.
  ASSERT_TRUE(CheckNetworks(*city).empty()) << Listed(CheckNetworks(*city));
  // A second dead end: a junction whose branch leads into a park.
  Tile t = Find([&](int x, int y) {
    // A tile 30 whose north and south neighbours both have ids below 29; putting 41 there adds one
    // exit that meets nothing.
    return CityTileId(*city, x, y) == 30 && CityTileId(*city, x, y + 1) < 29 && CityTileId(*city, x, y - 1) < 29;
  });
  ASSERT_GE(t.x, 0);
  Put(*city, t.x, t.y, 41);
  std::vector<std::string> faults = CheckNetworks(*city);
  // Two faults where there were none before, and one of them names the new exit south of the
  // changed tile.
  EXPECT_EQ(faults.size(), 2u) << Listed(faults);
  EXPECT_TRUE(Mentions(faults, "road exit south of (" + std::to_string(t.x) + ", " + std::to_string(t.y) + ")"));
}

TEST(CityRules, FindARoadNetworkInTwoPieces) {
  auto city = std::make_unique<CityArrays>();
  MakeBlankCity(*city, "Two loops");
  // Two closed squares of road, apart from each other.
  for (int left : {10, 30}) {
    // Each square covers x = left and left + 1 on rows 10 and 11, so the squares at x 10–11 and
    // 30–31 share no tile or edge.
    Put(*city, left, 10, 36);
    Put(*city, left + 1, 10, 37);
    Put(*city, left, 11, 35);
    Put(*city, left + 1, 11, 38);
  }
  std::vector<std::string> faults = CheckNetworks(*city);
  EXPECT_TRUE(Mentions(faults, "road network split")) << Listed(faults);
}

TEST(CityRules, WantStationsWithRoadAccess) {
  auto city = std::make_unique<CityArrays>(Pengland());
  for (int x = 0; x < kCitySize; ++x) {
    for (int y = 0; y < kCitySize; ++y) {
      // Removes every tile 211 on the whole map, border included.
      if (city->auxPtr1[x][y] == 211) Put(*city, x, y, 0);
    }
  }
  EXPECT_TRUE(Mentions(CheckBuildings(*city), "no station 211 with road access"));
}

TEST(CityRules, AskTheShowcaseOnlyOfTheDefaultCity) {
  auto career = std::make_unique<CityArrays>();
  GenerateCity(CareerRecipe(0), *career);
  // CareerRecipe(0) must pass every CheckCity rule yet still fail the showcase demands, which only
  // Pengland has to meet.
  EXPECT_TRUE(CheckCity(*career, false).empty()) << Listed(CheckCity(*career, false));
  std::vector<std::string> faults = CheckShowcase(*career);
  EXPECT_TRUE(Mentions(faults, "no tile piece 63")) << Listed(faults);
  EXPECT_TRUE(Mentions(faults, "fewer than three helipads"));
  EXPECT_TRUE(CheckShowcase(Pengland()).empty()) << Listed(CheckShowcase(Pengland()));
}

}  // namespace
