// A car that pulls over, and a service vehicle stopped at its scene, stand beside their lane
// at the kerb stop: the road the data set draws must still lie under them there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "dataset/GroundTiles.h"
#include "game/city/CityTileBodies.h"
#include "objectsets/DeckBodies.h"
#include "objectsets/ObjectSets.h"

namespace road_kerb_test {

// The lane runs 8.0 from the centre line and a kerb stop moves a car 13.0 further out.
constexpr double kLaneOffset = 8.0;
constexpr double kKerbStop = 13.0;
constexpr double kFixed = 65536.0;
constexpr int kRoadModels[] = {122, 125, 126, 298, 299, 300, 284, 285, 286, 287};

double WidestHalfWidth() {
  double widest = 0;
  for (const BodyDescription& body : VehicleBodies()) {
    if (std::find(std::begin(kRoadModels), std::end(kRoadModels), static_cast<int>(body.id)) == std::end(kRoadModels))
      continue;
    for (const Vec3& v : body.vertices) widest = std::max(widest, std::abs(v.x / kFixed));
  }
  return widest;
}

const std::vector<uint8_t>& Texture() {
  static const std::vector<uint8_t> texture = DrawGroundTiles();
  return texture;
}

uint8_t Texel(int tile, int column, int row) {
  const int left = tile % kGroundTilesPerRow * kGroundTileSide, top = tile / kGroundTilesPerRow * kGroundTileSide;
  return Texture()[static_cast<size_t>((top + row) * kGroundTextureSide + left + column)];
}

// A straight piece, sampled across its road (`across` texels from the centre line, signed)
// at a texel `along` it.
struct StraightPiece {
  int tile;
  bool northSouth;
};

void PrintTo(const StraightPiece& piece, std::ostream* out) {
  *out << "ground tile " << piece.tile << (piece.northSouth ? " north-south" : " east-west");
}

uint8_t Across(const StraightPiece& piece, double across, int along) {
  const int offset = static_cast<int>(std::floor(kGroundTileSide / 2.0 + across));
  return piece.northSouth ? Texel(piece.tile, offset, along) : Texel(piece.tile, along, offset);
}

class RoadKerbTest : public testing::TestWithParam<StraightPiece> {};

TEST_P(RoadKerbTest, AVehicleAtTheKerbStandsOnAsphalt) {
  const StraightPiece piece = GetParam();
  const double halfWidth = WidestHalfWidth();
  ASSERT_GT(halfWidth, 3.0);
  const double centre = (kLaneOffset + kKerbStop) / kGroundTexelUnits;
  const double reach = halfWidth / kGroundTexelUnits;
  const uint8_t asphalt = Across(piece, kLaneOffset / kGroundTexelUnits, 3);
  for (int along = 0; along < kGroundTileSide; along += 5) {
    for (double side : {-1.0, 1.0}) {
      for (double across = centre - reach; across <= centre + reach; across += 0.25)
        EXPECT_EQ(Across(piece, side * across, along), asphalt) << "tile " << piece.tile << ", " << side * across
                                                                 << " texels across at " << along;
    }
  }
}

// Past the asphalt a kerb, then the pavement out to the tile's edge.
TEST_P(RoadKerbTest, TheKerbLiesBetweenTheAsphaltAndThePavement) {
  const StraightPiece piece = GetParam();
  const uint8_t asphalt = Across(piece, kLaneOffset / kGroundTexelUnits, 3);
  for (double side : {-1.0, 1.0}) {
    const uint8_t kerb = Across(piece, side * (kGroundRoadHalfWidth + 0.5), 3);
    const uint8_t pavement = Across(piece, side * (kGroundTileSide / 2.0 - 0.5), 3);
    EXPECT_NE(kerb, asphalt);
    EXPECT_NE(pavement, asphalt);
    EXPECT_NE(pavement, kerb);
  }
}

INSTANTIATE_TEST_SUITE_P(StraightRoads, RoadKerbTest,
                         testing::Values(StraightPiece{kGroundRoad, true}, StraightPiece{kGroundRoad + 1, false}));

// A bridge's deck carries the road out past where a stopped vehicle stands.
TEST(RoadKerbDeckTest, BridgeDecksReachPastAVehicleAtTheKerb) {
  const double needed = kLaneOffset + kKerbStop + WidestHalfWidth();
  struct Deck {
    uint32_t tileId;
    int axis;  // 0 x, 2 z: across the road
  };
  for (const Deck& deck : {Deck{81, 0}, Deck{0x8051, 2}}) {
    const BodyDescription body = DeckBody(static_cast<uint32_t>(TileBodyId(deck.tileId)), deck.tileId);
    double low = 0, high = 0;
    for (const Vec3& v : body.vertices) {
      low = std::min(low, v[deck.axis] / kFixed);
      high = std::max(high, v[deck.axis] / kFixed);
    }
    EXPECT_GT(-low, needed) << "tile " << deck.tileId;
    EXPECT_GT(high, needed) << "tile " << deck.tileId;
  }
}

}  // namespace road_kerb_test
