#include <gtest/gtest.h>

#include "game/world/StartedCity.h"
#include "game/heli/flight/HeliHeights.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/city/CityTileBodies.h"
#include "support/BuildingTiles.h"

namespace {

// The stand-in roof over the ground at 32.
const int kRoof = 32 + CityBodies::RoofHeight(TileBodyId(kHouse));

class HeliHeights : public StartedCity {
protected:
  void SetUp() override {
    city->auxPtr1[50][50] = kHouse;
    ASSERT_TRUE(Start());
    heli.parts[kHeliPartBody] = &body;
  }
  // The body over a point of a cell, in whole units from its centre, with a radius.
  void Place(int cellX, int cellY, int east, int y, int north, int radius) {
    body.position = {CellWest(cellX) + Units(32 + east), Units(y), CellNorth(cellY) - Units(32 - north)};
    body.radius = Units(radius);
  }

  dyobj body;
  HeliRec heli;
};

TEST_F(HeliHeights, GroundIsTheTerrainUnderTheBody) {
  Place(50, 50, 0, 200, 0, 8);
  EXPECT_EQ(HeliGroundHeight(heli), Units(32));
  EXPECT_EQ(HeliGroundHeight(HeliRec{}), 0);  // no body, no height
}

TEST_F(HeliHeights, TheTopIsTheRoofUnderTheBodyWithItsObjectAndNormal) {
  Place(50, 50, 10, kRoof + 20, 0, 8);
  EXPECT_EQ(HeliRoofHeight(heli), Units(kRoof));
  EXPECT_EQ(heli.roofObject, FirstNode(*CellOfTile(50, 50)));
  // Toward the roof's middle, west of the body.
  EXPECT_NEAR(heli.roofNormal.x, -kFixedOne, 2);
  EXPECT_EQ(heli.roofNormal.y, 0);
  EXPECT_NEAR(heli.roofNormal.z, 0, 2);
}

TEST_F(HeliHeights, TheTopIsTheGroundWhereNoRoofIsNear) {
  Place(60, 60, 0, 100, 0, 8);
  heli.roofObject = FirstNode(*CellOfTile(50, 50));
  EXPECT_EQ(HeliRoofHeight(heli), Units(32));
  EXPECT_EQ(heli.roofObject, nullptr);
  EXPECT_EQ(heli.roofNormal, Vec3{});
}

TEST_F(HeliHeights, TheSquareReachesRoofsOfNeighbouringCells) {
  Place(51, 50, -30, kRoof + 20, 0, 8);  // the square reaches 6 into cell 50, over its roof
  EXPECT_EQ(HeliRoofHeight(heli), Units(kRoof));
  Place(51, 50, -30, kRoof + 20, 0, 1);  // a smaller one stays in its own cell
  EXPECT_EQ(HeliRoofHeight(heli), Units(32));
}

// The body stands on its skids at y and is 4 tall: a roof under or level with the skids is
// no knock (a helicopter lifting off a pad flies over it), one within its height is.
TEST_F(HeliHeights, ABuildingIsHitWhenItReachesIntoTheBody) {
  struct Case {
    int cellX, y, radius, hit;
  };
  body.height = Units(4);
  for (const Case& c : {Case{50, kRoof - 3, 4, 1}, Case{50, kRoof - 3, 28, 1}, Case{50, kRoof, 28, 0},
                        Case{50, kRoof + 1, 28, 0}, Case{50, kRoof - 6, 4, 0}, Case{50, kRoof + 20, 4, 0},
                        Case{60, 33, 4, 0}}) {
    Place(c.cellX, 50, 0, c.y, 0, c.radius);
    EXPECT_EQ(HeliBuildingHit(heli), c.hit) << c.cellX << " at " << c.y << " radius " << c.radius;
  }
  EXPECT_EQ(HeliBuildingHit(HeliRec{}), 0);
}

TEST_F(HeliHeights, ACellsTopIsTwiceItsTallestBuildingsRadius) {
  const cell_info* house = CellOfTile(50, 50);
  ASSERT_NE(FirstNode(*house), nullptr);
  EXPECT_EQ(CellObjectsTopHeight(house), 2 * FirstNode(*house)->body->radius);
  EXPECT_EQ(CellObjectsTopHeight(nullptr), 0);
}

}  // namespace
