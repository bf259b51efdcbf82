// The roads of every city the game ships, as the traffic meets them in play: the graph is
// built, every tile is asked for its goals (a dispatch, a suspect or the helicopter may stand
// on any tile), each goal is turned about, and every junction leaves an auto come in by any
// of its ways a way on. None of it may stop in a world check.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <string>
#include <vector>

#include "game/city/CityFile.h"
#include "game/traffic/RoadGraphFixture.h"
#include "game/traffic/roads/RoadGraphRecords.h"
#include "game/traffic/services/StationList.h"

namespace {

const std::string kCities = std::string(HALVORINE_DATA_SET) + "/cities";

// The default city, then the career's cities by name.
std::vector<std::string> DataSetCities() {
  std::vector<std::string> cities{kCities + "/pengland.mv2"};
  std::vector<std::string> career;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(kCities + "/career", error))
    if (entry.path().extension() == ".mv2") career.push_back(entry.path().string());
  std::sort(career.begin(), career.end());
  cities.insert(cities.end(), career.begin(), career.end());
  return cities;
}

std::string Tile(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

class DataSetCityRoads : public RoadGraphFixture, public testing::WithParamInterface<std::string> {
protected:
  void SetUp() override {
    city = std::make_unique<CityArrays>();
    std::string reason;
    ASSERT_TRUE(CityFileRead(GetParam(), *city, &reason)) << reason;
    BuildFromCity();
    ASSERT_TRUE(assertions.empty()) << "building the graph: " << testing::PrintToString(assertions);
  }
};

}  // namespace

TEST(DataSetCities, AreAllFound) { EXPECT_GT(DataSetCities().size(), 1u); }

// An auto turns only at a junction, never back the way it came: every junction has a second
// way, or the auto would drive on off the road.
TEST_P(DataSetCityRoads, EveryJunctionLeavesAWayOnToAnAutoComeInByAnyOfItsWays) {
  ExpectGraphInvariants(graph, true);
  for (int x = 0; x < kCitySize; ++x) {
    for (int yindex = 0; yindex < graph.RGLength[x]; ++yindex) {
      const RoadGraphVertex& v = graph.column[x][yindex];
      EXPECT_GE(std::popcount(OpenDirections(v)), 2) << "junction " << Tile(v.x, v.y);
    }
  }
}

TEST_P(DataSetCityRoads, EveryTileGetsItsGoalsAndTurnsThemAboutWithNoCheck) {
  for (int x = 0; x < kCitySize; ++x) {
    for (int y = 0; y < kCitySize; ++y) {
      const GridLoc tile{static_cast<uint8_t>(x), static_cast<uint8_t>(y)};
      RoadGoal goal1, goal2, result;
      graph.GoalsForTile(tile, tile, goal1, goal2, result);
      for (RoadGoal goal : {goal1, goal2}) graph.ReverseGoal(goal);
      ASSERT_TRUE(assertions.empty()) << "tile " << Tile(x, y) << ": " << testing::PrintToString(assertions);
    }
  }
}

// A pursuit that sees no suspect heads for the ordinary road piece nearest the helicopter,
// and plans its way there at each junction from that tile's goals: every such piece has one.
TEST_P(DataSetCityRoads, EveryOrdinaryRoadPieceHasAGoalToHeadFor) {
  for (int x = 0; x < kCitySize; ++x) {
    for (int y = 0; y < kCitySize; ++y) {
      if (!IsStationRoadTile(*city, x, y)) continue;
      const GridLoc tile{static_cast<uint8_t>(x), static_cast<uint8_t>(y)};
      RoadGoal goal1, goal2, result;
      graph.GoalsForTile(tile, tile, goal1, goal2, result);
      EXPECT_TRUE(goal1.pRGV || goal2.pRGV) << "tile " << Tile(x, y) << ", id " << CityTileId(*city, x, y);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cities, DataSetCityRoads, testing::ValuesIn(DataSetCities()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return std::filesystem::path(info.param).stem().string();
                         });
