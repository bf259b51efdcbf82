/*
 * Checks AnglesToMatrix and ViewMatrixOf with angles given in tenths of a degree as 16.16 values.
 * The matrix's third column is read as forward and its second as up. Comparisons allow kNear of
 * slack for fixed-point rounding.
 */
#include "game/heli/flight/Orientation.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr Fixedpoint kTenths = kFixedOne;  // one tenth of a degree in 16.16
// 64 is 1/1024 of one unit in 16.16.
constexpr Fixedpoint kNear = 64;

void ExpectCloseTo(const Vec3& actual, const Vec3& expected) {
  EXPECT_LE(std::abs(actual.x - expected.x), kNear) << actual.x;
  EXPECT_LE(std::abs(actual.y - expected.y), kNear) << actual.y;
  EXPECT_LE(std::abs(actual.z - expected.z), kNear) << actual.z;
}

// Reads the indices column, 4 + column and 8 + column, so the rows are four entries wide.
Vec3 Column(const Matrix& m, int column) { return {m[column], m[4 + column], m[8 + column]}; }

TEST(OrientationTest, HeadingTurnsClockwiseAndPitchLowersTheNose) {
  struct Case {
    Fixedpoint heading, pitch;
    Vec3 forward;
  };
  // A heading of 90° turns forward from +z to +x, clockwise seen from above; a pitch of 90° points
  // it straight down.
  const Case cases[] = {
      {0, 0, {0, 0, kFixedOne}},
      {900 * kTenths, 0, {kFixedOne, 0, 0}},
      {1800 * kTenths, 0, {0, 0, -kFixedOne}},
      {2700 * kTenths, 0, {-kFixedOne, 0, 0}},
      {0, 900 * kTenths, {0, -kFixedOne, 0}},
  };
  for (const Case& c : cases) {
    Matrix m;
    AnglesToMatrix(m, c.heading, c.pitch, 0);
    ExpectCloseTo(Column(m, 2), c.forward);
  }
}

TEST(OrientationTest, RollTurnsTheUpAxisAboutTheForwardOne) {
  Matrix m;
  AnglesToMatrix(m, 0, 0, 900 * kTenths);
  ExpectCloseTo(Column(m, 2), {0, 0, kFixedOne});
  const Vec3 up = Column(m, 1);
  EXPECT_LE(std::abs(up.y), kNear);
  // A roll of 90° lays the up axis along x; the sign is not checked.
  EXPECT_GE(std::abs(up.x), kFixedOne - kNear);
}

TEST(OrientationTest, TheViewMatrixPutsTheEyeAtTheOriginLookingAlongForward) {
  Matrix orientation;
  AnglesToMatrix(orientation, 900 * kTenths, 0, 0);
  const Vec3 eye{100 * kFixedOne, 20 * kFixedOne, -50 * kFixedOne};
  Matrix view;
  ViewMatrixOf(view, orientation, eye);
  Vec3 atEye;
  TransformVertex(eye, atEye, view);
  ExpectCloseTo(atEye, {0, 0, 0});
  Vec3 ahead;
  TransformVertex({eye.x + 10 * kFixedOne, eye.y, eye.z}, ahead, view);  // 10 east of the eye
  // After a 90° heading, forward is +x, so a point 10 east of the eye lands 10 ahead on the view's
  // z.
  ExpectCloseTo(ahead, {0, 0, 10 * kFixedOne});
}

}  // namespace
