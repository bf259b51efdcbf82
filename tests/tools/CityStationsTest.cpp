// The stations a city gets in every quarter: where they stand and what gives way to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "citygen/CityPlan.h"
#include "citygen/CityStations.h"
#include "game/city/CityArrays.h"

namespace city_stations_test {

constexpr uint8_t kHospital = 209, kPolice = 210, kFire = 211;
constexpr uint8_t kHome = 112, kOffice = 158, kHelipad = 222;
constexpr int kStreetY = 20;

// The three station ids are consecutive, 209 to 211, so one range check covers them all.
bool IsStation(uint8_t id) { return id >= kHospital && id <= kFire; }

bool Overlap(const PlacedBuilding& a, const PlacedBuilding& b) {
  // Squares on both axes, with touching edges not counted. For example x = 0 size 3 against x = 3
  // gives 3 < 3, which is false.
  return a.x < b.x + b.size && b.x < a.x + a.size && a.y < b.y + b.size && b.y < a.y + a.size;
}

bool Within(const PlacedBuilding& inner, const PlacedBuilding& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.size <= outer.x + outer.size &&
         inner.y + inner.size <= outer.y + outer.size;
}

bool Same(const PlacedBuilding& a, const PlacedBuilding& b) {
  // The fifth field is not compared.
  return a.x == b.x && a.y == b.y && a.size == b.size && a.id == b.id;
}

// Level land with one east-west street along row 20 across the north-west quarter.
struct StreetCity {
  StreetCity() : plan(std::make_unique<CityPlan>()), city(std::make_unique<CityArrays>()) {
    // Cells x 0 to 59 of row 20 are linked as road in the plan and get tile 30 in the arrays, so
    // both views of the street agree.
    plan->eastStreet = kPlanSide - 1;
    for (int x = 0; x < 60; ++x) {
      Link(plan->road, x, kStreetY, 1);
      city->auxPtr1[x][kStreetY] = 30;
    }
  }
  bool OnStreet(int x, int y) const { return y == kStreetY && x >= 0 && x <= 60; }
  std::unique_ptr<CityPlan> plan;
  std::unique_ptr<CityArrays> city;
};

// Buildings of one kind and size in the three rows either side of the street, from one
// column to another.
std::vector<PlacedBuilding> Rows(uint8_t id, int size, int firstX, int lastX) {
  std::vector<PlacedBuilding> rows;
  // A building is placed only while it fits whole. North of the street its last row must stay
  // below 20; south of it, at or above 23. Size 1 gives rows 17–19 and 21–23. Size 2 gives only
  // 17–18 and 21–22, because a second pair would reach row 20 or row 24.
  for (int x = firstX; x + size - 1 <= lastX; x += size) {
    for (int y = kStreetY - 3; y + size - 1 < kStreetY; y += size) rows.push_back({x, y, size, id, 1});
    for (int y = kStreetY + 1; y + size - 1 <= kStreetY + 3; y += size) rows.push_back({x, y, size, id, 1});
  }
  return rows;
}

struct StationCase {
  const char* name;
  std::vector<PlacedBuilding> buildings;
};

class CityStationsTest : public testing::TestWithParam<StationCase> {};

TEST_P(CityStationsTest, EachKindStandsByTheStreetInPlaceOfWhatGivesWay) {
  StreetCity street;
  const std::vector<PlacedBuilding> before = GetParam().buildings;
  std::vector<PlacedBuilding> after = before;
  AddStationsToEveryQuarter(*street.plan, *street.city, after);

  std::vector<PlacedBuilding> added;
  for (const PlacedBuilding& b : after) {
    // A building counts as added when nothing in before is Same as it.
    if (std::none_of(before.begin(), before.end(), [&](const PlacedBuilding& o) { return Same(o, b); })) added.push_back(b);
  }
  // Only the north-west quarter has a road: one station of each kind, none where one stood.
  for (uint8_t kind : {kHospital, kPolice, kFire}) {
    // Exactly one per kind, including one already standing, as in AServedKindGetsNoSecond.
    const auto count = std::count_if(after.begin(), after.end(), [&](const PlacedBuilding& b) { return b.id == kind; });
    EXPECT_EQ(count, 1) << "kind " << int{kind};
  }
  for (const PlacedBuilding& station : added) {
    ASSERT_TRUE(IsStation(station.id));
    ASSERT_EQ(station.size, 3);
    // This is the centre of the 3 × 3 station. Two tiles off the street means its nearer edge row
    // borders the street: y = 21 gives cy = 22, and cy − 2 = 20.
    const int cx = station.x + 1, cy = station.y + 1;
    EXPECT_TRUE(street.OnStreet(cx, cy - 2) || street.OnStreet(cx, cy + 2)) << "station at " << cx << ", " << cy;
  }
  for (size_t i = 0; i < after.size(); ++i) {
    for (size_t j = i + 1; j < after.size(); ++j)
      EXPECT_FALSE(Overlap(after[i], after[j])) << "buildings " << int{after[i].id} << " and " << int{after[j].id};
  }
  // What went lies wholly inside a new station and was a home or an office, never a site.
  for (const PlacedBuilding& old : before) {
    // Buildings still present unchanged are skipped. Each removed one must not have been a helipad
    // or a station, and must lie wholly inside some new station.
    if (std::any_of(after.begin(), after.end(), [&](const PlacedBuilding& b) { return Same(old, b); })) continue;
    EXPECT_NE(old.id, kHelipad);
    EXPECT_FALSE(IsStation(old.id));
    EXPECT_TRUE(std::any_of(added.begin(), added.end(), [&](const PlacedBuilding& s) { return Within(old, s); }))
        << "a building cut at " << old.x << ", " << old.y;
  }
}

// a is taken by value and b is appended to it, so neither argument changes.
std::vector<PlacedBuilding> Joined(std::vector<PlacedBuilding> a, const std::vector<PlacedBuilding>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Every case shares the same street and differs only in the buildings beside it. The hospital
// placed ahead in the last case stands south of the street at (40, 21).
INSTANTIATE_TEST_SUITE_P(
    Blocks, CityStationsTest,
    testing::Values(StationCase{"OpenLand", {}},
                    StationCase{"HomesGiveWay", Rows(kHome, 1, 0, 59)},
                    StationCase{"OfficesAreNeverCut", Rows(kOffice, 2, 0, 39)},
                    StationCase{"HelipadsStay", Joined(Rows(kHelipad, 1, 20, 40), Rows(kHome, 1, 0, 19))},
                    StationCase{"AServedKindGetsNoSecond", Joined({{40, 21, 3, kHospital, 4}}, Rows(kHome, 1, 0, 39))}),
    [](const testing::TestParamInfo<StationCase>& info) { return std::string(info.param.name); });

}  // namespace city_stations_test
