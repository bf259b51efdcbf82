/*
 * Tests GetFacingFaceZ and GetFacingFaceX. Each searches a body's faces for the first one turned
 * the asked way whose extent a square around a point touches. It returns that face's coordinate on
 * the axis, or 0 when none matches. Also tests the BodyEdits helpers that stretch, translate,
 * place and measure bodies.
 */
#include <gtest/gtest.h>

#include <climits>

#include "pel3d/BodyBuilder.h"
#include "pel3d/bodies/BodyEdits.h"
#include "pel3d/bodies/FacingFaces.h"
#include "support/FixedUnits.h"

namespace {

// Two walls: one facing minus z at z = 3.0, one facing plus x at x = -4.0, both from y 0
// to 4.0 over -1.0 to 1.0 of their other axis.
class Facing : public ::testing::Test {
protected:
  void SetUp() override {
    mBody.SetVertices({{-kOne, 0, 3 * kOne}, {-kOne, 4 * kOne, 3 * kOne}, {kOne, 4 * kOne, 3 * kOne},
                       {-4 * kOne, 0, -kOne}, {-4 * kOne, 4 * kOne, -kOne}, {-4 * kOne, 4 * kOne, kOne}});
    mBody.AddFace({0, 2, 1});
    mBody.AddFace({3, 5, 4});
    mBody.ComputePlanes();
  }

  BodyBuilder mBody;
};

TEST_F(Facing, FindsTheFirstFaceFacingTheWay) {
  ASSERT_EQ(mBody.FaceAt(0).plane->normal, (Vec3{0, 0, -kOne}));
  ASSERT_EQ(mBody.FaceAt(1).plane->normal, (Vec3{kOne, 0, 0}));
  struct Case {
    const char* name;
    Fixedpoint x;
    Fixedpoint y;
    int32_t dir;
    Fixedpoint z;
  };
  // With a half-size of kOne, the square still reaches the face's x range of -1.0 to 1.0 at x =
  // 2.0 but not one unit past it. It misses the face's top of 4.0 once y exceeds 5.0. A dir of 0
  // accepts either facing.
  const Case cases[] = {
      {"facing minus z", 0, 2 * kOne, -1, 3 * kOne},
      {"facing plus z: none", 0, 2 * kOne, 1, 0},
      {"any way", 0, 2 * kOne, 0, 3 * kOne},
      {"the square touches the face's side", 2 * kOne, 2 * kOne, -1, 3 * kOne},
      {"beside the face", 2 * kOne + 1, 2 * kOne, -1, 0},
      {"above the face", 0, 5 * kOne + 1, -1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetFacingFaceZ(mBody.get(), c.x, c.y, c.dir, kOne), c.z) << c.name;
  }
  EXPECT_EQ(GetFacingFaceX(mBody.get(), 2 * kOne, 0, 1, kOne), -4 * kOne);
  EXPECT_EQ(GetFacingFaceX(mBody.get(), 2 * kOne, 0, -1, kOne), 0);
  // A null body yields 0.
  EXPECT_EQ(GetFacingFaceZ(nullptr, 0, 0, 0, kOne), 0);
}

TEST_F(Facing, NormalsJustShortOfTheLimitDoNotFace) {
  // A normal component must reach 10000 to count as facing that way; 9999 is treated as not
  // facing.
  mBody.FaceAt(0).plane->normal = {0, 0, 9999};
  EXPECT_EQ(GetFacingFaceZ(mBody.get(), 0, 2 * kOne, 1, kOne), 0);
  mBody.FaceAt(0).plane->normal = {0, 0, 10000};
  EXPECT_EQ(GetFacingFaceZ(mBody.get(), 0, 2 * kOne, 1, kOne), 3 * kOne);
}

TEST_F(Facing, PointFacesAndFacesWithoutAPlaneAreSkipped) {
  mBody.FaceAt(0).flags |= kFaceSprite;
  EXPECT_EQ(GetFacingFaceZ(mBody.get(), 0, 2 * kOne, 0, kOne), 0) << "the other face is beside the square";
  mBody.FaceAt(0).flags &= ~kFaceSprite;
  // A face whose plane pointer is null is passed over, so the search finds nothing.
  mBody.FaceAt(0).plane = nullptr;
  EXPECT_EQ(GetFacingFaceZ(mBody.get(), 0, 2 * kOne, 0, kOne), 0);
}

TEST(BodyEdits, StretchMovesTheSecondVertexOfPointFaces) {
  BodyBuilder body;
  body.SetVertices({{kOne, 2 * kOne, 3 * kOne}, {0, 0, 7 * kOne}, {5 * kOne, 0, 0}, {0, 0, 0}, {9, 9, 9}});
  body.AddFace({0, 1}).flags = kFaceSprite;
  body.AddFace({2, 3}).flags = 0;
  body.AddFace({4}).flags = kFaceSprite;
  // Only the sprite face with two vertices is changed; the plain two-vertex face and the
  // one-vertex sprite keep their vertices.
  StretchLineFaces(body.get(), 3, -2);
  EXPECT_EQ(body->vertices[1], (Vec3{kOne + 3 * kOne / 2, kOne, 7 * kOne}));
  EXPECT_EQ(body->vertices[3], (Vec3{})) << "not a point face";
  EXPECT_EQ(body->vertices[4], (Vec3{9, 9, 9})) << "a one-vertex face stays";
}

TEST(BodyEdits, TranslateMeasureAndPlace) {
  BodyBuilder body;
  body.SetVertices({{0, 0, 0}, {kOne, 3 * kOne, 0}});
  body.AddFace({0, 1}).flags = kFaceSprite;
  body->position = {kOne, kOne, kOne};
  // TranslateBody adds the offset to every vertex and to the position: (1,3,0) + (1,-1,2) =
  // (2,2,2), and (1,1,1) + (1,-1,2) = (2,0,3).
  TranslateBody(body.get(), {kOne, -kOne, 2 * kOne});
  EXPECT_EQ(body->vertices[1], (Vec3{2 * kOne, 2 * kOne, 2 * kOne}));
  EXPECT_EQ(body->position, (Vec3{2 * kOne, 0, 3 * kOne}));
  EXPECT_EQ(GetBodyVodY(body.get()), 2 * kOne);

  // PlaceLineBody moves the first vertex to the point and keeps the second at the same offset,
  // (1,3,0), so it lands on (11,23,30); the position becomes the point.
  PlaceLineBody(body.get(), {10 * kOne, 20 * kOne, 30 * kOne});
  EXPECT_EQ(body->vertices[0], (Vec3{10 * kOne, 20 * kOne, 30 * kOne}));
  EXPECT_EQ(body->vertices[1], (Vec3{11 * kOne, 23 * kOne, 30 * kOne}));
  EXPECT_EQ(body->position, (Vec3{10 * kOne, 20 * kOne, 30 * kOne}));

  body.FaceAt(0).flags = 0;
  PlaceLineBody(body.get(), {0, 0, 0});
  EXPECT_EQ(body->position, (Vec3{10 * kOne, 20 * kOne, 30 * kOne})) << "not a line body";

  BodyBuilder empty;
  // A body without vertices gives INT32_MIN.
  EXPECT_EQ(GetBodyVodY(empty.get()), INT32_MIN);
}

}  // namespace
