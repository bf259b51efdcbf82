/*
 * Checks how world points and tiles map to cell records, with indices wrapping around the 256 by
 * 256 map, and how dynamic objects are linked into and unlinked from a cell's list. A bad link or
 * unlink is refused, its assertion text is recorded, and the list is left whole.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/world/StartedCity.h"

namespace {

class CellMap : public StartedCity {
protected:
  // Starts an empty city so every cell has a record.
  void SetUp() override { ASSERT_TRUE(Start()); }
};

TEST_F(CellMap, PointsFallInTheirCellsAndWrap) {
  struct Case {
    Fixedpoint x, z;
    int cellX, cellY;
  } cases[] = {
      {Units(-8192), Units(8192), 0, 0},
      {Units(8192) - 1, Units(-8192) + 1, 255, 255},
      {Units(8192), Units(8192), 0, 0},
      {Units(8192 + 64), Units(8192 - 64), 1, 1},
      {Units(-8192) - 1, Units(8192) + 1, 255, 255},
      {0, 0, 128, 128},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CellXOfPoint(c.x), c.cellX) << c.x;
    EXPECT_EQ(CellYOfPoint(c.z), c.cellY) << c.z;
    EXPECT_EQ(CellOfPoint(c.x, c.z), OMAP[c.cellX][c.cellY]);
  }
  // Tile indices wrap too: -1 gives 255 and 256 gives 0.
  EXPECT_EQ(CellOfTile(-1, 256), OMAP[255][0]);
}

// A tile's middle, unwrapped: the tiles past the map's edges lie past the world's.
TEST_F(CellMap, TileCentresLieHalfATileInFromTheirNorthWestCorners) {
  const struct Case {
    int tile;
    int unitsEast, unitsNorth;
  } cases[] = {{0, -8160, 8160},   {1, -8096, 8096},   {128, 32, -32},
               {255, 8160, -8160}, {-1, -8224, 8224},  {256, 8224, -8224}};
  for (const Case& c : cases) {
    EXPECT_EQ(TileCentreX(c.tile), Units(c.unitsEast)) << c.tile;
    EXPECT_EQ(TileCentreZ(c.tile), Units(c.unitsNorth)) << c.tile;
    EXPECT_EQ(CellXOfPoint(TileCentreX(c.tile)), c.tile & 255) << c.tile;
    EXPECT_EQ(CellYOfPoint(TileCentreZ(c.tile)), c.tile & 255) << c.tile;
  }
}

TEST_F(CellMap, ACellsCentreIsItsRecordsCentre) {
  const cell_info* cell = CellOfTile(10, 12);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(CellCentre(10, 12), (Vec3{Units(10 * 64 - 8160), Units(cell->originY), Units(8160 - 12 * 64)}));
  // -246 and 268 wrap to 10 and 12.
  EXPECT_EQ(CellCentre(-246, 268), CellCentre(10, 12));
}

// Every cell of a building shares its centre.
TEST_F(CellMap, ABuildingsCellsShareItsCentre) {
  Block(20, 30, 2, 120);
  // The city is started again so the new block is built into its cells.
  ASSERT_TRUE(Start());
  ASSERT_EQ(CellOfTile(21, 31)->size, 2);
  // The two-tile block's centre is 64 units in from its corner: 20 * 64 - 8192 + 64.
  const Vec3 centre{Units(20 * 64 - 8128), Units(CellOfTile(20, 30)->originY), Units(8128 - 30 * 64)};
  for (int x : {20, 21}) {
    for (int y : {30, 31}) EXPECT_EQ(CellCentre(x, y), centre) << x << " " << y;
  }
}

TEST_F(CellMap, LinksAtTheHeadAndUnlinksAnywhere) {
  cell_info* cell = CellOfTile(10, 10);
  dyobj first, second, third;
  for (dyobj* object : {&first, &second, &third}) EXPECT_TRUE(LinkToCell(cell, *object));
  // Objects are linked at the head, so the last one linked comes first.
  EXPECT_EQ(cell->firstObjects, &third);
  EXPECT_TRUE(UnlinkFromCell(cell, second));
  // Unlinking from the middle joins its neighbours.
  EXPECT_EQ(third.nextFirst, &first);
  EXPECT_TRUE(UnlinkFromCell(cell, third));
  EXPECT_TRUE(UnlinkFromCell(cell, first));
  EXPECT_EQ(cell->firstObjects, nullptr);
  EXPECT_TRUE(assertions.empty());
}

TEST_F(CellMap, BrokenLinksAreReportedAndRefused) {
  cell_info* cell = CellOfTile(10, 10);
  dyobj first, second, stranger;
  ASSERT_TRUE(LinkToCell(cell, first));
  ASSERT_TRUE(LinkToCell(cell, second));

  EXPECT_FALSE(LinkToCell(cell, second));  // at the head
  EXPECT_FALSE(LinkToCell(cell, first));  // deeper in the list: would tie it into a loop
  EXPECT_FALSE(LinkToCell(nullptr, stranger));
  EXPECT_FALSE(UnlinkFromCell(cell, stranger));
  EXPECT_FALSE(UnlinkFromCell(nullptr, first));
  // Each refused call records its assertion text, in call order.
  EXPECT_EQ(assertions, (std::vector<std::string>{"cellPointer->dyptr != &dyObj", "cellPointer->dyptr != &dyObj",
                                                  "cellPointer", "*dyptrptr", "cellPointer"}));
  EXPECT_EQ(cell->firstObjects, &second);
  EXPECT_EQ(second.nextFirst, &first);
  EXPECT_EQ(first.nextFirst, nullptr);
}

TEST_F(CellMap, UnlinkingFromAnEmptyCellChangesNothing) {
  cell_info* cell = CellOfTile(3, 4);
  dyobj object;
  EXPECT_FALSE(UnlinkFromCell(cell, object));
  EXPECT_EQ(cell->firstObjects, nullptr);
  // The empty list is reported but left as it was.
  EXPECT_EQ(assertions, std::vector<std::string>{"*dyptrptr"});
}

}  // namespace
