/*
 * Loads the default city file and checks the road code against it. The checks are that every road
 * piece id range appears on the map, that the graph built from it keeps the fixture's invariants
 * and has dead ends, that GoalsForTile puts goals on each road tile, and that ShortestPath from
 * the first vertex reaches more than half of all vertices. SetUp fills the fixture's city from the
 * file before each test, so BuildFromCity reads the file's tiles. Assertions raised while building
 * or searching collect in the fixture's assertions list, which the tests check or trim.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/traffic/roads/P3Road.h"
#include "game/traffic/RoadGraphFixture.h"
#include "game/traffic/roads/RoadPathSearch.h"
#include "game/city/CityFile.h"

namespace {

const std::string kDefaultCity = std::string(HALVORINE_DATA_SET) + "/cities/pengland.mv2";

class DefaultCityRoads : public RoadGraphFixture {
protected:
  void SetUp() override {
    city = std::make_unique<CityArrays>();
    std::string reason;
    // ASSERT here stops the test before any graph is built when the file can't be read, and
    // reports the reason the reader filled in.
    ASSERT_TRUE(CityFileRead(kDefaultCity, *city, &reason)) << reason;
  }
  // Scans the whole kCitySize square and returns true at the first tile whose full id lies in the
  // inclusive range first..last, so flipped ids such as 0x8051 must be given as they are.
  bool Holds(uint32_t first, uint32_t last) {
    for (int x = 0; x < kCitySize; ++x) {
      for (int y = 0; y < kCitySize; ++y) {
        uint32_t id = CityTileId(*city, x, y);
        if (id >= first && id <= last) return true;
      }
    }
    return false;
  }
};

TEST_F(DefaultCityRoads, HoldsEveryRoadPiece) {
  struct Piece {
    const char* name;
    uint32_t first, last;
  };
  // Ranges are inclusive, so a single piece has first == last; "road over rails" passes if any of
  // the eight ids 63..70 occurs.
  const Piece pieces[] = {
      {"north-south straight", 29, 29}, {"east-west straight", 30, 30},
      {"slope 31", 31, 31}, {"slope 32", 32, 32}, {"slope 33", 33, 33}, {"slope 34", 34, 34},
      {"bend 35", 35, 35}, {"bend 36", 36, 36}, {"bend 37", 37, 37}, {"bend 38", 38, 38},
      {"T junction 39", 39, 39}, {"T junction 40", 40, 40}, {"T junction 41", 41, 41}, {"T junction 42", 42, 42},
      {"cross junction", 43, 43}, {"road over rails", 63, 70}, {"highway ramp", 73, 80},
      {"bridge", 81, 89}, {"flipped bridge", 0x8051, 0x8059}, {"bridge end", 93, 96},
      {"flipped bridge end", 0x805D, 0x8060}, {"2 x 2 highway piece", 97, 100},
      {"highway bend", 101, 104}, {"highway junction 105", 105, 105}, {"highway piece 106-107", 106, 107},
  };
  // Every missing piece is gathered rather than failing on the first, so one run names all gaps.
  std::vector<std::string> missing;
  for (const Piece& piece : pieces) {
    if (!Holds(piece.first, piece.last)) missing.push_back(piece.name);
  }
  EXPECT_TRUE(missing.empty()) << "the default city lacks: " << testing::PrintToString(missing);
}

TEST_F(DefaultCityRoads, GraphKeepsItsInvariants) {
  BuildFromCity();
  EXPECT_GT(graph.VertexCount(), 20);
  ExpectGraphInvariants(graph, true);
  int deadEnds = 0;
  for (int x = 0; x < kCitySize; ++x) {
    // The != 0 turns each vertex into 0 or 1, so a vertex with several dead-end directions counts
    // once.
    for (int i = 0; i < graph.RGLength[x]; ++i) deadEnds += DeadEndDirections(graph.column[x][i]) != 0;
  }
  EXPECT_GT(deadEnds, 0);
  EXPECT_TRUE(assertions.empty()) << testing::PrintToString(assertions);
}

// Every road tile gets its goals on itself, each heading along the road; the highway pieces
// and the roads over them may not lead back (their assertions are counted apart).
TEST_F(DefaultCityRoads, EveryRoadTileHasGoalsOnIt) {
  BuildFromCity();
  const auto highway = TilesThroughHighwayBlocks(graph);
  int tiles = 0;
  size_t highwayAssertions = 0;
  for (int x = 0; x < kCitySize; ++x) {
    for (int y = 0; y < kCitySize; ++y) {
      // Tiles with no travel time are not road and get no goals.
      if (!P3RoadTileTime(CityTileId(*city, x, y))) continue;
      RoadGoal goal1, goal2, result;
      GridLoc tile{static_cast<uint8_t>(x), static_cast<uint8_t>(y)};
      size_t before = assertions.size();
      graph.GoalsForTile(tile, tile, goal1, goal2, result);
      if (highway.count({x, y}) || IsHighwayBlockId(CityTileId(*city, x, y))) {
        highwayAssertions += assertions.size() - before;
        // Assertions from highway tiles are counted, then cut off the list so the check below
        // fails only on other tiles.
        assertions.resize(before);
      } else if (assertions.size() > before) {
        ADD_FAILURE() << "tile " << x << ", " << y << " id " << CityTileId(*city, x, y);
      }
      // A tile whose walk meets no junction gets no goal1 and is not counted.
      if (!goal1.pRGV) continue;
      ++tiles;
      EXPECT_TRUE(goal1.gridLoc.x == x && goal1.gridLoc.y == y) << x << ", " << y;
      if (goal2.pRGV) {
        EXPECT_TRUE(goal2.gridLoc.x == x && goal2.gridLoc.y == y) << x << ", " << y;
      }
    }
  }
  EXPECT_GT(tiles, 1000);
  EXPECT_LT(highwayAssertions, highway.size());
}

TEST_F(DefaultCityRoads, RoutesBetweenConnectedJunctions) {
  BuildFromCity();
  const RoadGraphVertex* first = nullptr;
  int found = 0, tried = 0;
  for (int x = 0; x < kCitySize; ++x) {
    for (int i = 0; i < graph.RGLength[x]; ++i) {
      // The first vertex found is entry 0 of its column, which is why its key below uses index 0.
      if (!first) first = &graph.column[x][i];
      ++tried;
      found += RoadPathSearch::ShortestPath(graph, PackVertexKey(first->x, 0), PackVertexKey(x, i));
    }
  }
  // More than half of the tries must find a route, with integer halving: 41 tries need 21 found.
  EXPECT_GT(found, tried / 2);
  EXPECT_TRUE(assertions.empty()) << testing::PrintToString(assertions);
}

}  // namespace
