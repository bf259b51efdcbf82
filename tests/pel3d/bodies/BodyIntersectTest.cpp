/*
 * Tests IntersectBody, which gives the distance along a ray to a face whose normal the ray runs
 * along, or -1 when there is none, and can report the plane it hit. The fixture is one square
 * face, and SetUp checks that its normal points straight down.
 */
#include <gtest/gtest.h>

#include "pel3d/BodyBuilder.h"
#include "pel3d/bodies/BodyIntersect.h"
#include "support/FixedUnits.h"

namespace {

// A square of side 2.0 at y = 0 around the origin whose normal points down, so that a ray
// going down runs along it.
class Intersect : public ::testing::Test {
protected:
  void SetUp() override {
    mBody.SetVertices({{-kOne, 0, -kOne}, {-kOne, 0, kOne}, {kOne, 0, kOne}, {kOne, 0, -kOne}});
    mBody.AddFace({0, 1, 2, 3});
    mBody.ComputePlanes();
    ASSERT_EQ(mBody.FaceAt(0).plane->normal, (Vec3{0, -kOne, 0}));
  }

  BodyBuilder mBody;
};

TEST_F(Intersect, DistanceToTheFirstFaceTheRayRunsAlong) {
  struct Case {
    const char* name;
    Vec3 point;
    Vec3 direction;
    Fixedpoint maxDistance;
    Vec3 offset;
    Fixedpoint distance;
  };
  // A dot of 1310 between ray and normal is too small, while 1311 counts and scales the distance.
  // A foot 1.9 beyond the square's edge still hits, but 2.1 does not. The limit allows 5.0 beyond
  // maxDistance, and a start below the face gives a negative distance.
  const Case cases[] = {
      {"straight down", {0, 10 * kOne, 0}, {0, -kOne, 0}, 20 * kOne, {}, 10 * kOne},
      {"going up", {0, -10 * kOne, 0}, {0, kOne, 0}, 20 * kOne, {}, -1},
      {"dot product 1310", {0, 10 * kOne, 0}, {0, -1310, 0}, 1000 * kOne, {}, -1},
      {"dot product 1311", {0, 10 * kOne, 0}, {0, -1311, 0}, 1000 * kOne, {}, FixDiv(10 * kOne, 1311)},
      {"foot 1.9 beyond the box", {kOne + 124518, 10 * kOne, 0}, {0, -kOne, 0}, 20 * kOne, {}, 10 * kOne},
      {"foot 2.1 beyond the box", {kOne + 137625, 10 * kOne, 0}, {0, -kOne, 0}, 20 * kOne, {}, -1},
      {"beyond the distance and its 5.0", {0, 10 * kOne, 0}, {0, -kOne, 0}, 4 * kOne, {}, -1},
      {"within the distance's 5.0", {0, 10 * kOne, 0}, {0, -kOne, 0}, 5 * kOne, {}, 10 * kOne},
      {"behind the start", {0, -3 * kOne, 0}, {0, -kOne, 0}, 20 * kOne, {}, -3 * kOne},
      {"body placed at an offset", {5 * kOne, 10 * kOne, 0}, {0, -kOne, 0}, 20 * kOne, {5 * kOne, 0, 0}, 10 * kOne},
  };
  for (const Case& c : cases) {
    const Plane* plane = nullptr;
    EXPECT_EQ(IntersectBody(c.point, c.direction, c.maxDistance, c.offset, mBody.get(), &plane), c.distance)
        << c.name;
    // The plane is set only on a hit and stays null when the result is -1.
    EXPECT_EQ(plane, c.distance == -1 ? nullptr : mBody.FaceAt(0).plane) << c.name;
  }
}

TEST_F(Intersect, FacesWithoutAPlaneAreNeverHit) {
  mBody.FaceAt(0).plane = nullptr;
  EXPECT_EQ(IntersectBody({0, 10 * kOne, 0}, {0, -kOne, 0}, 20 * kOne, {}, mBody.get()), -1);
}

TEST_F(Intersect, FirstFaceInListOrderWins) {
  // A second square 4.0 lower: listed first, it is the one reported though it lies farther.
  BodyBuilder body;
  body.SetVertices({{-kOne, 0, -kOne}, {-kOne, 0, kOne}, {kOne, 0, kOne}, {kOne, 0, -kOne},
                    {-kOne, -4 * kOne, -kOne}, {-kOne, -4 * kOne, kOne}, {kOne, -4 * kOne, kOne},
                    {kOne, -4 * kOne, -kOne}});
  body.AddFace({4, 5, 6, 7});
  body.AddFace({0, 1, 2, 3});
  body.ComputePlanes();
  // The result is 14.0, the lower square listed first, though the upper one lies only 10.0 away.
  EXPECT_EQ(IntersectBody({0, 10 * kOne, 0}, {0, -kOne, 0}, 20 * kOne, {}, body.get()), 14 * kOne);
}

}  // namespace
