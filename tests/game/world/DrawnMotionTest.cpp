/*
 * Checks how a frame places moving things between world steps. A table first drives BlendStepPoint
 * directly: it blends two points by a share, wraps across the world's edges the short way, and
 * reports a move too long for one step as no move, handing back the end point. The fixture then
 * starts a viewed city and links one tower object into a cell. Each case records the step's start,
 * changes the object, records the end, and draws the cells with or without a BlendedDraw share.
 * DrawnX then reads where the drawing put the object.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ViewedCity.h"
#include "game/city/CellMap.h"
#include "game/city/CityTileBodies.h"
#include "game/world/DrawVisibleCells.h"
#include "game/world/DrawnMotion.h"
#include "game/world/StepBlend.h"
#include "pel3d/bodies/BodyRegistry.h"
#include "pel3d/math/View.h"
#include "support/BuildingTiles.h"
#include "support/FixedUnits.h"

namespace {

TEST(StepBlend, APointGoesTheShortWayAndAJumpIsNoMove) {
  // Worked edge case: from kEdge - 2 to -kEdge + 6 the short way is 8 units east, so half of it
  // lands on kEdge + 2, which wraps to -kEdge + 2.
  constexpr Fixedpoint kEdge = kWorldHalf;
  struct Case {
    const char* what;
    Vec3 from;
    Vec3 to;
    Fixedpoint share;
    bool moved;
    Vec3 expected;
  };
  const Case cases[] = {
      {"a quarter of the way", {0, Whole(10), 0}, {Whole(8), Whole(14), Whole(-4)}, kOne / 4, true,
       {Whole(2), Whole(11), Whole(-1)}},
      {"at the step's start", {Whole(3), 0, 0}, {Whole(9), 0, 0}, 0, true, {Whole(3), 0, 0}},
      {"across the east edge", {kEdge - Whole(2), 0, 0}, {-kEdge + Whole(6), 0, 0}, kOne / 2, true,
       {-kEdge + Whole(2), 0, 0}},
      {"across the north edge", {0, 0, -kEdge + Whole(1)}, {0, 0, kEdge - Whole(3)}, kOne / 4, true,
       {0, 0, -kEdge}},
      {"nearly as far as any step's move", {0, 0, 0}, {Whole(79), 0, 0}, kOne / 2, true, {Whole(79) / 2, 0, 0}},
      {"further: put there", {0, 0, 0}, {Whole(81), 0, 0}, kOne / 2, false, {Whole(81), 0, 0}},
      {"down a long way: put there", {0, Whole(500), 0}, {0, Whole(100), 0}, kOne / 2, false, {0, Whole(100), 0}},
  };
  // In the north case the short way runs 4 units south, so a quarter of it gives -kEdge + 1 - 1,
  // which is exactly -kEdge.
  for (const Case& c : cases) {
    Vec3 result;
    // When the call returns false the result must still be the step's end point, as the last two
    // cases expect.
    EXPECT_EQ(BlendStepPoint(c.from, c.to, c.share, result), c.moved) << c.what;
    EXPECT_EQ(result, c.expected) << c.what;
  }
}

class DrawnMotionTest : public ViewedCity {
protected:
  void SetUp() override {
    ViewedCity::SetUp();
    // Depth 13 lays the grid around cell (40, 40), so the object's cell (40, 41) is among the
    // drawn cells.
    ASSERT_TRUE(StartAndView(13, 40, 40));
    PlaceCamera(CentreX(40), 200, CentreZ(44), 45);
    body = FindBody(TileBodyId(kTower));
    ASSERT_NE(body, nullptr);
    // Marked as drawn and given the tower's body, so the frame's draw writes its placement into
    // body->matrix, which DrawnX reads.
    object.flags = kDyobjDrawn;
    object.body = body;
    object.position = start;
    MatrixIdentity(object.orientation);
    // The object must sit in a cell's list for DrawVisibleCells to reach it; TearDown unlinks it
    // from the same cell before the world is freed.
    ASSERT_TRUE(LinkToCell(CellOfTile(40, 41), object));
  }
  void TearDown() override {
    UnlinkFromCell(CellOfTile(40, 41), object);
    ViewedCity::TearDown();
  }
  // The world x at which the frame drew the object: the camera only looks down, so its x
  // is the view's.
  Fixedpoint DrawnX() const { return body->matrix[3] - gView.cameraMatrix[3]; }

  // The centre of cell (40, 41), 40 units up.
  const Vec3 start{Whole(CentreX(40)), Whole(40), Whole(CentreZ(41))};
  Body* body = nullptr;
  dyobj object;
};

// A step moves the object 10 units east; the frame is drawn a share of a step after it.
TEST_F(DrawnMotionTest, AMovedObjectIsDrawnBetweenItsLastTwoStepsAndAPutOneWhereItStands) {
  const Fixedpoint moved = start.x + Whole(10);
  struct Case {
    const char* what;
    std::function<void(dyobj&)> inStep;
    std::function<void(dyobj&)> afterStep;
    bool blended;
    Fixedpoint expectedX;
  };
  const auto step = [](dyobj& o) { o.position.x += Whole(10); };
  const auto nothing = [](dyobj&) {};
  const Case cases[] = {
      {"moved by the step", step, nothing, true, start.x + Whole(10) / 4},
      {"moved, drawn as no step's frame", step, nothing, false, moved},
      {"put there in the step", [](dyobj& o) { o.position.x += Whole(10); MarkPlaced(o); }, nothing, true, moved},
      {"moved between steps", nothing, step, true, moved},
      {"jumped further than a step moves", [](dyobj& o) { o.position.x += Whole(100); }, nothing, true,
       start.x + Whole(100)},
  };
  for (const Case& c : cases) {
    // Each case starts again from the same place, so every step's start is recorded at start.
    object.position = start;
    RecordStepStarts();
    c.inStep(object);
    RecordStepEnds();
    c.afterStep(object);
    // BlendedDraw is scoped to this branch, so the blend share applies only to this draw; the
    // other branch draws as a frame that belongs to no step.
    if (c.blended) {
      const BlendedDraw draw(kOne / 4);
      DrawVisibleCells(Bitmaps());
    } else {
      DrawVisibleCells(Bitmaps());
    }
    EXPECT_EQ(DrawnX(), c.expectedX) << c.what;
  }
}

// A new game or an opened one: its first step settles the world, and the one after moves it.
TEST_F(DrawnMotionTest, AWorldPutInPlaceIsDrawnWhereItsFirstStepLeavesIt) {
  // Forgetting the step places makes the next step count as the world's first. That step is drawn
  // at its end, start + 10, even with a half share. The step after it blends normally, from start
  // + 10 to start + 20, so a half share draws start + 15.
  ForgetStepPlaces();
  for (const Fixedpoint expected : {start.x + Whole(10), start.x + Whole(10) + Whole(10) / 2}) {
    RecordStepStarts();
    object.position.x += Whole(10);
    RecordStepEnds();
    const BlendedDraw draw(kOne / 2);
    DrawVisibleCells(Bitmaps());
    EXPECT_EQ(DrawnX(), expected);
  }
}

}  // namespace
