/*
 * Checks which grid cells are listed for drawing and how they are then drawn. The tests go from
 * cell finding (order, dropping when the list is full, the exact per-cell view rule) to the draw
 * itself. That covers building records shared by several cells, moving things linked into cells,
 * far bodies, buildings across the wrap, and the words carried by ground triangles. Each test sets
 * up a city through ViewedCity, places the camera and then reads the shared gGrid, gView and
 * gDrawSettings state. Linked stack objects are unlinked before the test returns.
 * CellsWhoseColumnMeetsTheView works the view rule out independently, so it can be compared with
 * the cells the code lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "ViewedCity.h"
#include "game/city/CityTileBodies.h"
#include "game/world/DrawVisibleCells.h"
#include "game/city/TerrainMaps.h"
#include "game/world/ViewGrid.h"
#include "game/world/VisibleCells.h"
#include "game/city/CellMap.h"
#include "pel3d/math/FrustumCull.h"
#include "pel3d/bodies/BodyRegistry.h"
#include "pel3d/bodies/TextureColourTable.h"
#include "pel3d/draw/DrawSettings.h"
#include "pel3d/draw/TerrainGrid.h"
#include "pel3d/math/View.h"
#include "support/BuildingTiles.h"

namespace {

// Pitch in degrees that looks straight down.
constexpr int kDownPitch = 90;

class DrawVisibleCellsTest : public ViewedCity {
protected:
  // No cell is far unless a test says so.
  bool StartAndView(int depth, int cellX, int cellY) {
    if (!ViewedCity::StartAndView(depth, cellX, cellY)) return false;
    // A flat threshold of 5000 units keeps every cell near, so far bodies do not change face
    // counts.
    SetFlatThreshold(Units(5000));
    return true;
  }
  // How often each record stands in this frame's cell list.
  static std::multiset<const DrawCell*> Listed() {
    // A multiset, so a record shared by several cells shows its count.
    return {gGrid.cellList, gGrid.cellList + gGrid.cellCount};
  }
  static int32_t FaceCount(const cell_info& record, bool far) {
    int32_t faces = 0;
    for (const StaticEntry* node = record.staticObjects; node; node = node->next) {
      // Uses the far body kept in userData when far is asked for and one exists, otherwise the
      // body itself.
      const Body* body = far && node->body->userData ? static_cast<Body*>(node->body->userData) : node->body;
      faces += body->faceCount;
    }
    return faces;
  }
};

TEST_F(DrawVisibleCellsTest, CellsComeFarToNearAndTheFarthestAreDroppedPastHalfTheGrid) {
  // A depth of 13 gives a 13×13 grid of 169 cells around cell (40, 40), spanning 34 to 46.
  ASSERT_TRUE(StartAndView(13, 40, 40));
  SetFarClip(0);  // no depth limit: the whole grid in sight from high above
  PlaceCamera(CentreX(40), 3000, CentreZ(40), kDownPitch);
  std::vector<VisibleCell> cells;
  FindVisibleCells(cells);
  // With no depth limit, every cell is in view. Only 169/2 = 84 are kept, so the nearest half
  // remain.
  ASSERT_EQ(cells.size(), 169u / 2);
  for (std::size_t i = 1; i < cells.size(); ++i) {
    const VisibleCell& a = cells[i - 1];
    const VisibleCell& b = cells[i];
    ASSERT_GE(a.distance, b.distance);
    if (a.distance == b.distance) {
      // Cells at equal distances come in ascending (column, row) order.
      ASSERT_LT(std::pair(a.column, a.row), std::pair(b.column, b.row));
    }
  }
  // The camera's own cell is nearest, so it comes last.
  EXPECT_EQ(cells.back().cellX, 40);
  EXPECT_EQ(cells.back().cellY, 40);
  // What was dropped lies no nearer than the farthest kept.
  const int64_t farthest = cells.front().distance;
  // A dropped cell may tie with the farthest kept cell but never be nearer.
  for (int x = 34; x <= 46; ++x) {
    for (int y = 34; y <= 46; ++y) {
      const bool kept = std::any_of(cells.begin(), cells.end(), [&](auto& c) { return c.cellX == x && c.cellY == y; });
      const int64_t distance = SquaredDistance(Units(CentreX(x) - CentreX(40)), Units(CentreZ(y) - CentreZ(40)));
      if (!kept) {
        EXPECT_GE(distance, farthest) << x << "," << y;
      }
    }
  }
}

TEST_F(DrawVisibleCellsTest, OnlyCellsAheadOfTheCameraAreListed) {
  ASSERT_TRUE(StartAndView(37, 100, 100));
  PlaceCamera(CentreX(100), 40, CentreZ(100), 0);  // looking north over the ground
  ListVisibleCells(Bitmaps());
  ASSERT_GT(gGrid.cellCount, 0);
  // Each listed cell adds two ground triangles.
  EXPECT_EQ(gGrid.groundCount, 2 * gGrid.cellCount);
  std::vector<VisibleCell> cells;
  FindVisibleCells(cells);
  // Cells ahead have a smaller cellY. Row 101 allows for the margin around the camera's cell. The
  // allowed column spread grows by 0.6 per row, about tan 30°, plus 2 for the margin. For example,
  // at cellY 91 it is 10*6/10+2 = 8.
  for (const VisibleCell& cell : cells) {
    EXPECT_LE(cell.cellY, 101) << "a cell behind the camera";
    // Within the view distance (none set: the whole grid), and inside the 60-degree field.
    EXPECT_LE(std::abs(cell.cellX - 100), std::max(2, (101 - cell.cellY) * 6 / 10 + 2));
  }
}

// The rule, cell by cell: a grid cell is in view when its column (its ground square, from
// its lowest corner to the highest of its corners, its record's top and the tops of the
// moving things linked into it, widened by the margin) meets the view within the view distance + the margin.
std::set<std::pair<int32_t, int32_t>> CellsWhoseColumnMeetsTheView() {
  // GridViewSetup fills gGrid's positions, matrix and origin for the current camera before the
  // rule is applied.
  GridViewSetup();
  // farClip 0 means no far plane. Otherwise the far plane is widened by kCellViewMargin, as the
  // cell boxes are.
  const FrustumCull frustum(gGrid.matrix, gView.farClip == 0 ? 0 : int64_t{gView.farClip} + kCellViewMargin);
  const MapCell first = ViewGridFirstCell();
  // Vertex rows hold one more position than there are cells, so a cell's four corners are c[0],
  // c[1], c[side] and c[side+1].
  const int32_t side = gGrid.cells + 1;
  std::set<std::pair<int32_t, int32_t>> cells;
  for (int32_t row = 0; row < gGrid.cells; ++row) {
    for (int32_t column = 0; column < gGrid.cells; ++column) {
      const Vec3* c = gGrid.positions + row * side + column;
      Fixedpoint low = std::min({c[0].y, c[1].y, c[side].y, c[side + 1].y});
      Fixedpoint high = std::max({c[0].y, c[1].y, c[side].y, c[side + 1].y});
      if (const cell_info* record = CellOfTile(first.x + column, first.y + row)) {
        // Record and object heights are moved to be relative to gGrid.origin.y, matching the
        // corner positions.
        high = std::max(high, (record->originY + record->topY) * kFixedOne - gGrid.origin.y);
        for (const DrawObject* object = record->firstObjects; object; object = object->nextFirst)
          high = std::max(high, object->position.y + object->body->radius - gGrid.origin.y);
      }
      // The box runs from c[0].x to c[1].x and from c[side].z up to c[0].z, because z falls as the
      // row rises.
      const CullBox box{{c[0].x - kCellViewMargin, low - kCellViewMargin, c[side].z - kCellViewMargin},
                        {c[1].x + kCellViewMargin, high + kCellViewMargin, c[0].z + kCellViewMargin}};
      if (frustum.Meets(box)) cells.insert({row, column});
    }
  }
  return cells;
}

// Runs of cells out of view are passed over whole; what is listed is still exactly what the
// rule lets through, over the tall tower and the low ground, level, tilted and from above,
// with and without a view distance.
TEST_F(DrawVisibleCellsTest, TheCellsListedAreThoseWhoseColumnMeetsTheView) {
  const struct {
    int depth;
    int height;
    int pitch;
    int farClip;  // whole units, 0 for none
  } cases[] = {{37, 40, 0, 0}, {37, 300, 30, 0}, {61, 20, 5, 1920}, {61, 600, 60, 1920}, {61, 2500, 89, 0},
               {13, 5, 0, 400}};
  for (const auto& c : cases) {
    ASSERT_TRUE(StartAndView(c.depth, 40, 40));
    SetFarClip(Units(c.farClip));
    PlaceCamera(CentreX(40) + 17, c.height, CentreZ(40) - 9, c.pitch);
    std::vector<VisibleCell> cells;
    FindVisibleCells(cells);
    const std::set<std::pair<int32_t, int32_t>> expected = CellsWhoseColumnMeetsTheView();
    // With fewer matching cells than the list can hold, no cell is dropped for room, so the lists
    // must be equal.
    ASSERT_LT(expected.size(), static_cast<std::size_t>(gGrid.cellListCapacity)) << "none dropped for room";
    std::set<std::pair<int32_t, int32_t>> listed;
    for (const VisibleCell& cell : cells) listed.insert({cell.row, cell.column});
    EXPECT_EQ(listed, expected) << "depth " << c.depth << ", pitch " << c.pitch;
    // Equal sizes show that no cell was listed twice.
    EXPECT_EQ(listed.size(), cells.size()) << "each cell once";
  }
}

TEST_F(DrawVisibleCellsTest, ASharedRecordCountsItsCellsAndDrawsItsBodiesOnce) {
  // A 3×3 tower whose 9 cells share one record.
  Block(40, 37, 3, kTower);
  ASSERT_TRUE(StartAndView(13, 41, 38));
  PlaceCamera(CentreX(41), 350, CentreZ(38), kDownPitch);
  cell_info* tower = CellOfTile(40, 37);
  // Leftover countdown and flags show that the draw resets them and does not rely on earlier
  // state.
  tower->drawCountdown = 5;  // left over from another view
  tower->flags |= kCellFar | kCellVisited;
  DrawVisibleCells(Bitmaps());
  EXPECT_EQ(Listed().count(tower), 9u);
  EXPECT_EQ(tower->drawCountdown, 0) << "the draw counted every occurrence down";
  EXPECT_FALSE(tower->flags & kCellFar);
  // The shared bodies are counted once, not 9 times.
  EXPECT_EQ(gDrawSettings.counters.facesConsidered, FaceCount(*tower, false));
  EXPECT_GT(gDrawSettings.counters.polygons, 0);
}

TEST_F(DrawVisibleCellsTest, EachCallIsCompleteInItself) {
  Block(40, 37, 3, kTower);
  Block(38, 39, 1, 112);
  ASSERT_TRUE(StartAndView(13, 41, 40));
  PlaceCamera(CentreX(41), 300, CentreZ(42), 30);
  DrawVisibleCells(Bitmaps());
  const std::vector<uint8_t> first = frame;
  const DrawCounters counters = gDrawSettings.counters;
  std::fill(frame.begin(), frame.end(), 0);
  // With the frame cleared, a second call must redraw the same pixels and give the same counters,
  // so the counters start over on each call.
  DrawVisibleCells(Bitmaps());  // as a second view of the same frame draws it again
  EXPECT_EQ(frame, first);
  EXPECT_EQ(gDrawSettings.counters.facesConsidered, counters.facesConsidered);
  EXPECT_EQ(gDrawSettings.counters.polygons, counters.polygons);
  EXPECT_GT(counters.polygons, 0);
}

// A helicopter flying high, seen level from behind: the ground under it is out of view, the
// helicopter is not, and its cell is listed so that it is drawn.
TEST_F(DrawVisibleCellsTest, ACellIsListedForAMovingThingHighOverIt) {
  ASSERT_TRUE(StartAndView(37, 40, 40));
  // Level at height 250 from cell 44. The object over cell 42 is at the camera's height, while the
  // ground below it is out of view.
  PlaceCamera(CentreX(40), 250, CentreZ(44), 0);  // looking north, level
  Body* body = FindBody(TileBodyId(kTower));
  ASSERT_NE(body, nullptr);
  dyobj object;
  object.flags = kDyobjDrawn;
  object.body = body;
  object.position = {CentreX(40), Units(250), CentreZ(42)};
  object.radius = Units(10);
  MatrixIdentity(object.orientation);
  const auto listed = [] {
    std::vector<VisibleCell> cells;
    FindVisibleCells(cells);
    return std::any_of(cells.begin(), cells.end(), [](const VisibleCell& c) { return c.cellX == 40 && c.cellY == 42; });
  };
  ASSERT_FALSE(listed()) << "its ground alone is out of view";
  // Linking raises the cell's column top to the object's height plus its radius, which brings the
  // cell into view.
  ASSERT_TRUE(LinkToCell(CellOfTile(40, 42), object));
  EXPECT_TRUE(listed());
  std::vector<VisibleCell> cells;
  FindVisibleCells(cells);
  std::set<std::pair<int32_t, int32_t>> rows;
  for (const VisibleCell& cell : cells) rows.insert({cell.row, cell.column});
  EXPECT_EQ(rows, CellsWhoseColumnMeetsTheView()) << "the rule, cell by cell";
  // The object lives on the stack, so it must not stay linked once the test returns.
  UnlinkFromCell(CellOfTile(40, 42), object);
}

TEST_F(DrawVisibleCellsTest, AnObjectOverFourCellsIsDrawnOnceWithTheNearest) {
  ASSERT_TRUE(StartAndView(13, 40, 40));
  PlaceCamera(CentreX(40), 200, CentreZ(44), 45);
  Body* body = FindBody(TileBodyId(kTower));
  ASSERT_NE(body, nullptr);
  dyobj object;
  object.flags = kDyobjDrawn;
  object.body = body;
  // At the corner of cells 40 and 41 in both directions, the object lies over all four.
  object.position = {CellWest(41), Units(40), CellNorth(41)};  // where four cells meet
  object.radius = Units(10);
  MatrixIdentity(object.orientation);
  ASSERT_TRUE(LinkToCell(CellOfTile(40, 40), object));
  DrawVisibleCells(Bitmaps());
  // With the camera in column 40 and south at row 44, cell (40, 41) is the nearest of the four.
  EXPECT_EQ(CellOfTile(40, 41)->secondObjects, &object) << "the corner cell nearest the camera";
  for (auto [x, y] : {std::pair{40, 40}, {41, 40}, {41, 41}}) EXPECT_EQ(CellOfTile(x, y)->secondObjects, nullptr);
  EXPECT_TRUE(object.flags & kDyobjListed);
  EXPECT_EQ(gDrawSettings.counters.facesConsidered, body->faceCount);
  EXPECT_TRUE(body->flags & kBodyOwnMatrix);
  // Placed for this camera: the body's origin lands where the camera sees the object.
  EXPECT_EQ(body->matrix[3], gView.cameraMatrix[3] + object.position.x);
  // The object is on the stack, so it is unlinked before it goes out of scope.
  UnlinkFromCell(CellOfTile(40, 40), object);
}

TEST_F(DrawVisibleCellsTest, FarCellsDrawTheFarBodyAndTheNearestOccurrenceDecides) {
  Block(40, 30, 3, kTower);
  ASSERT_TRUE(StartAndView(37, 41, 44));
  PlaceCamera(CentreX(41), 300, CentreZ(44), 30);
  cell_info* tower = CellOfTile(40, 30);
  ASSERT_NE(FirstNode(*tower)->body->userData, nullptr);
  // Squared distances to the tower's nearest cells (row 32) and its farthest (row 30, 64 units
  // across).
  const int64_t nearest = SquaredDistance(Units(0), Units(CentreZ(32) - CentreZ(44)));
  const int64_t farthest = SquaredDistance(Units(64), Units(CentreZ(30) - CentreZ(44)));
  struct Case {
    Fixedpoint flat;
    bool far;
  };
  // A flat threshold between the nearest and farthest occurrence of the tower.
  const Fixedpoint between = Units(static_cast<int>(std::sqrt(double(nearest + farthest) / 2) / 4096));
  // 600 is nearer than every occurrence, so the record is far. At the middle threshold only some
  // occurrences are beyond it, and the nearest decides that it is not far.
  for (const Case& c : {Case{Units(600), true}, Case{between, false}, Case{Units(2000), false}}) {
    SetFlatThreshold(c.flat);
    DrawVisibleCells(Bitmaps());
    ASSERT_EQ(Listed().count(tower), 9u);
    EXPECT_EQ(bool(tower->flags & kCellFar), c.far) << c.flat;
    EXPECT_EQ(gDrawSettings.counters.facesConsidered, FaceCount(*tower, c.far)) << c.flat;
  }
  // Makes sure the far and near bodies differ, so the face counts can tell them apart.
  EXPECT_NE(FaceCount(*tower, true), FaceCount(*tower, false));
}

TEST_F(DrawVisibleCellsTest, ABuildingAcrossTheWrapIsDrawnWhereTheGridShowsIt) {
  // The tower sits at column 0, and the camera looks down from column 255 across the wrap.
  Block(0, 57, 3, kTower);
  ASSERT_TRUE(StartAndView(37, 255, 58));
  PlaceCamera(CentreX(255), 600, CentreZ(58), kDownPitch);
  cell_info* tower = CellOfTile(0, 57);
  DrawVisibleCells(Bitmaps());
  // The record itself is not listed. A copy that shares its static objects stands for it.
  EXPECT_EQ(Listed().count(tower), 0u);
  const DrawCell* spare = nullptr;
  for (const DrawCell* cell : Listed()) {
    if (cell && cell->staticObjects == tower->staticObjects) spare = cell;
  }
  ASSERT_NE(spare, nullptr);
  EXPECT_EQ(Listed().count(spare), 9u);
  // The copy is moved along x by 16384 so that it is drawn next to the camera and not across the
  // map.
  EXPECT_EQ(spare->originX, tower->originX + 16384);
  EXPECT_EQ(spare->originZ, tower->originZ);
  EXPECT_EQ(gDrawSettings.counters.facesConsidered, FaceCount(*tower, false));
  EXPECT_GT(gDrawSettings.counters.polygons, 0) << "drawn in sight, not a world away";
}

TEST_F(DrawVisibleCellsTest, GroundTrianglesCarryTheTileOrItsColour) {
  // Water next to land, so neighbouring triangles can carry different tiles.
  SetAltitude(40, 39, 0, 3);  // water beside land
  ASSERT_TRUE(StartAndView(13, 40, 40));
  PlaceCamera(CentreX(40), 400, CentreZ(40), kDownPitch);
  for (int textures : {1, 0}) {
    SetTerrainTextures(textures);
    ListVisibleCells(Bitmaps());
    std::vector<VisibleCell> cells;
    FindVisibleCells(cells);
    ASSERT_EQ(static_cast<int32_t>(cells.size()), gGrid.cellCount);
    ASSERT_GT(gGrid.cellCount, 9);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const GroundTriangle* first = gGrid.groundList[2 * i];
      // Triangles come in pairs for each cell, found by row*kGridMaxCells + column.
      ASSERT_EQ(first, gGrid.cellTriangles[static_cast<std::size_t>(cells[i].row * kGridMaxCells + cells[i].column)]);
      ASSERT_EQ(gGrid.groundList[2 * i + 1], first + 1);
      const uint32_t texture = GroundTexture(cells[i].cellX, cells[i].cellY);
      // With textures on, the word is the ground texture. With them off, it is the texture's
      // colour from the table.
      const uint32_t word = textures ? texture : GetTextureColour(texture);
      EXPECT_EQ(first[0].word, word);
      // With colours, the second triangle's word is one more than the first's.
      EXPECT_EQ(first[1].word, textures ? word : word + 1);
      EXPECT_NE(first[0].tile, nullptr);
    }
  }
}

}  // namespace
