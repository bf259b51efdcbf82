/*
 * Checks the terrain a started city gives. Each test sets altitudes (with water in the bits from
 * 10 up), slopes in auxPtr3 and tile ids in auxPtr1, starts the city, then queries heights,
 * terrain kinds and ground textures. An altitude a stands at a x 32 + 32 units; a cell is 64 units
 * wide. Within a cell, height is planar over each of its two triangles. Queries wrap over 256
 * cells, and the cells past the city's 128 are made up from its coast and west edge.
 */
#include <gtest/gtest.h>

#include "StartedCity.h"
#include "game/city/CityTileBodies.h"
#include "game/city/GroundHeight.h"
#include "game/city/TerrainMaps.h"

namespace {

using Terrain = StartedCity;

TEST_F(Terrain, CellsStandAtTheirAltitude) {
  SetAltitude(5, 6, 3);
  ASSERT_TRUE(Start());
  int32_t level = 0;
  // Altitude 3 gives 3 x 32 + 32 = 128 at the cell's centre, and the query reports level 1 for the
  // flat cell.
  EXPECT_EQ(GroundHeight(CellWest(5) + Units(32), CellNorth(6) - Units(32), &level), Units(3 * 32 + 32));
  EXPECT_EQ(level, 1);
  EXPECT_EQ(CellOfTile(5, 6)->originY, 128);
  // Beside it the ground falls to the next cell's height over the shared corners.
  EXPECT_EQ(GroundHeight(CellWest(5) + Units(32), CellNorth(8) - Units(32)), Units(32));
}

TEST_F(Terrain, ASlopeRisesTowardItsHighEdge) {
  for (int x = 39; x < 42; ++x) {
    for (int y = 39; y < 42; ++y) SetAltitude(x, y, 2);
  }
  // Altitude 2 puts the west edge at 96. The slope rises 32 over the cell's 64 units: x + 16 gives
  // 104, x + 48 gives 120, and 1 unit short of the east edge gives 127.5.
  city->auxPtr3[40][40] = 3;  // rising toward the east
  ASSERT_TRUE(Start());
  int32_t level = 1;
  EXPECT_EQ(GroundHeight(CellWest(40), CellNorth(40) - Units(16), &level), Units(96));
  // The level output reads 0 on the slope, overwriting the 1 it held.
  EXPECT_EQ(level, 0);
  EXPECT_EQ(GroundHeight(CellWest(40) + Units(16), CellNorth(40) - Units(16)), Units(104));
  EXPECT_EQ(GroundHeight(CellWest(40) + Units(48), CellNorth(40) - Units(48)), Units(120));
  EXPECT_EQ(GroundHeight(CellWest(41) - Units(1), CellNorth(40) - Units(32)), Units(128) - kFixedOne / 2);
}

TEST_F(Terrain, EachTriangleHasItsOwnPlane) {
  SetAltitude(41, 39, 3);  // lifts the north-east corner of cell (40, 40) to 128
  ASSERT_TRUE(Start());
  // North-west, north-east, south-west: 32 + 96 x 32/64.
  EXPECT_EQ(GroundHeight(CellWest(40) + Units(32), CellNorth(40) - Units(16)), Units(80));
  // North-east, south-east, south-west: 32 + 96 x (64 - 48)/64.
  EXPECT_EQ(GroundHeight(CellWest(40) + Units(48), CellNorth(40) - Units(48)), Units(56));
  // On the west edge both corners stand at 32, so the raised north-east corner has no effect
  // there.
  EXPECT_EQ(GroundHeight(CellWest(40), CellNorth(40) - Units(40)), Units(32));
}

TEST_F(Terrain, QueriesWrapAtTheMapEdges) {
  SetAltitude(0, 0, 4);
  SetAltitude(0, 1, 1);
  ASSERT_TRUE(Start());
  // 40 units south of the map's north edge, in row 0.
  const Fixedpoint z = Units(8192 - 40);
  // Past the east edge by 10 reads as 10 east of the west edge, and past the west edge by 10 reads
  // as 10 west of the east edge.
  EXPECT_EQ(GroundHeight(Units(8192 + 10), z), GroundHeight(Units(-8192 + 10), z));
  EXPECT_EQ(GroundHeight(Units(-8192 - 10), z), GroundHeight(Units(8192 - 10), z));
  // Altitude 4 at tile (0, 0) gives 4 x 32 + 32 = 160 at the map's north-west corner.
  EXPECT_EQ(GroundHeight(Units(-8192), Units(8192)), Units(160));
  // Cells 192-255 continue the city's west edge, so the seam at 255 | 0 is smooth.
  EXPECT_EQ(GroundHeight(Units(8192) - 1, Units(8192)), Units(160));
  EXPECT_EQ(TerrainKind(-1, 0), TerrainKind(255, 0));
  EXPECT_EQ(GroundTexture(256, 3), GroundTexture(0, 3));
}

TEST_F(Terrain, RoofsStandAboveTheGround) {
  constexpr uint8_t kHouse = 112;
  city->auxPtr1[50][50] = kHouse;
  ASSERT_TRUE(Start());
  const Fixedpoint x = CellWest(50) + Units(32), z = CellNorth(50) - Units(32);
  // On the house's roof square, height is the ground (32) plus the body's roof height.
  // GroundHeight alone and the next cell east both stay at 32.
  EXPECT_EQ(GroundHeightWithObjects(x, z), Units(32 + CityBodies::RoofHeight(TileBodyId(kHouse))));
  EXPECT_EQ(GroundHeight(x, z), Units(32));
  EXPECT_EQ(GroundHeightWithObjects(x + Units(64), z), Units(32));
  // Inside the cell but clear of the roof's square.
  EXPECT_EQ(GroundHeightWithObjects(x + Units(30), z), Units(32));
}

TEST_F(Terrain, KindsOfLandAndWater) {
  struct Case {
    int x, y;
    int water, slope;
    uint8_t id;
    uint8_t kind, ground;
  } cases[] = {
      {70, 70, 3, 0, 0, 7, 7},   {70, 71, 9, 0, 0, 9, 9},  {74, 70, 1, 0, 81, 0, 5},
      {90, 90, 0, 2, 0, 12, 0},  {92, 90, 0, 7, 0, 10, 0}, {94, 90, 0, 0, 81, 10, kGroundConcrete},
      {96, 90, 0, 0, 29, 10, kGroundRoad}, {98, 90, 0, 0, 112, 10, kGroundLawn},
      {100, 90, 0, 0, 140, 10, kGroundPaving}, {102, 90, 0, 0, 44, 10, kGroundRail},
      {104, 90, 0, 0, 64, 10, kGroundRoadOverRail},
  };
  // All cases are written into the city before the single start, and every one is read back after
  // it.
  for (const Case& c : cases) {
    SetAltitude(c.x, c.y, 0, c.water);
    city->auxPtr3[c.x][c.y] = static_cast<uint8_t>(c.slope);
    city->auxPtr1[c.x][c.y] = c.id;
  }
  ASSERT_TRUE(Start());
  for (const Case& c : cases) {
    EXPECT_EQ(TerrainKind(c.x, c.y), c.kind) << c.x << "," << c.y;
    uint32_t ground = GroundTexture(c.x, c.y) - kGroundTextureBase;
    // A ground of 0 in a case accepts any of the first four texture offsets, not one fixed
    // texture.
    if (c.ground == 0) {
      EXPECT_LT(ground, 4u) << c.x << "," << c.y;
    } else {
      EXPECT_EQ(ground, c.ground) << c.x << "," << c.y;
    }
  }
  // Tile (71, 70), which no case sets, lies beside the water at (70, 70) and reads as beach.
  EXPECT_EQ(TerrainKind(71, 70), kKindBeach);
  EXPECT_EQ(GroundTexture(71, 70), kGroundTextureBase + kGroundBeach);
  EXPECT_TRUE(IsNavigableWater(70, 70));
  // The tile with water 1 and id 81 is not navigable, unlike open water of level 3.
  EXPECT_FALSE(IsNavigableWater(74, 70));
}

TEST_F(Terrain, MadeUpLandContinuesTheCoast) {
  // Water along the first 64 rows of the city's east column, so the made-up land east of it is
  // water-kind there and land further south.
  for (int y = 0; y < 64; ++y) SetAltitude(127, y, 0, 2);
  SetAltitude(0, 10, 5);
  ASSERT_TRUE(Start());
  EXPECT_EQ(TerrainKind(150, 10), 6);
  EXPECT_EQ(TerrainKind(150, 70), kKindLand);
  EXPECT_EQ(TerrainKind(127, 64), kKindBeach);
  // The far side takes the city's west edge: land, at the altitude of tile (0, 10).
  EXPECT_EQ(TerrainKind(220, 10), kKindLand);
  EXPECT_EQ(GroundHeight(CellWest(220) + Units(32), CellNorth(10) - Units(32)), Units(5 * 32 + 32));
}

}  // namespace
