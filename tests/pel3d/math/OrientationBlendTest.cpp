/*
 * Checks BlendOrientation, which takes two rotation matrices and a share in 1/65536 (kOne is 1.0),
 * writes a blend into result and returns whether it blended. Turned builds each orientation from a
 * heading and a pitch, NearlyEqual compares all sixteen entries within kRounding, and ColumnDot
 * measures the rotation's columns in plain doubles. The cases cover turning the short way across
 * north, turns of more than a quarter turn that give back the end matrix and false, the end's
 * translation carried over, and scaled axes keeping their lengths.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "pel3d/math/Matrix.h"
#include "pel3d/math/OrientationBlend.h"
#include "support/FixedUnits.h"

namespace {

// The table sines and the squaring again round; a few thousandths of 1.0 are rounding.
constexpr Fixedpoint kRounding = 200;

// A turn by the heading (about the vertical axis), then the pitch, in tenths of a degree.
Matrix Turned(int32_t heading, int32_t pitch = 0) {
  Matrix m;
  MatrixIdentity(m);
  // The pitch goes onto the identity first and the heading second, so Turned(h, 0) is a pure turn
  // about the vertical axis.
  MatrixRotateX(Tenths(pitch), m);
  MatrixRotateY(Tenths(heading), m);
  return m;
}

::testing::AssertionResult NearlyEqual(const Matrix& actual, const Matrix& expected) {
  // Every entry is compared, the translation and bottom row included, and the first entry off by
  // more than kRounding is the one reported.
  for (std::size_t i = 0; i < actual.size(); ++i) {
    if (std::abs(actual[i] - expected[i]) > kRounding) {
      return ::testing::AssertionFailure() << "entry " << i << ": " << actual[i] << " against " << expected[i];
    }
  }
  return ::testing::AssertionSuccess();
}

// Dot product of columns a and b over the three rotation rows of the row-major matrix, where entry
// 4 * row + column holds a row's value.
double ColumnDot(const Matrix& m, int a, int b) {
  double sum = 0;
  for (int row = 0; row < 3; ++row) {
    // The product is taken in double because two entries near kOne multiply to about 2^32, which
    // an int32_t cannot hold.
    sum += static_cast<double>(m[static_cast<std::size_t>(4 * row + a)]) * m[static_cast<std::size_t>(4 * row + b)];
  }
  // Dividing by kOne squared gives plain numbers: two unit columns give 1.0 and two perpendicular
  // ones give 0.0.
  return sum / (double{kOne} * kOne);
}

TEST(OrientationBlend, TurnsTheShortWayByTheShare) {
  struct Case {
    int32_t fromHeading;
    int32_t toHeading;
    Fixedpoint share;
    int32_t expectedHeading;
  };
  // Headings are in tenths of a degree: 350 to 10 degrees at half lands on 0 by way of north, and
  // 10 to 350 degrees at a quarter moves 5 of the 20 degrees back, to 50.
  const Case cases[] = {
      {0, 600, kOne / 2, 300},
      {0, 600, 0, 0},
      {0, 600, kOne / 4, 150},
      {3500, 100, kOne / 2, 0},  // across north, not the long way round
      {100, 3500, kOne / 4, 50},
      {450, 450, kOne / 3, 450},
  };
  for (const Case& c : cases) {
    Matrix result;
    EXPECT_TRUE(BlendOrientation(Turned(c.fromHeading), Turned(c.toHeading), c.share, result)) << c.fromHeading;
    EXPECT_TRUE(NearlyEqual(result, Turned(c.expectedHeading))) << c.fromHeading << " to " << c.toHeading;
  }
}

TEST(OrientationBlend, AMoreThanQuarterTurnIsShownWhereItEnds) {
  for (const int32_t heading : {1000, 1800, 2600}) {
    Matrix result;
    // Headings of 100, 180 and 260 degrees are each more than 90 degrees from 0 the short way, so
    // the blend is refused.
    EXPECT_FALSE(BlendOrientation(Turned(0), Turned(heading), kOne / 2, result)) << heading;
    // A refused blend writes the end matrix exactly, not a near copy.
    EXPECT_EQ(result, Turned(heading)) << heading;
  }
}

TEST(OrientationBlend, TheBlendIsATurnWithTheTranslationOfTheEnd) {
  Matrix from = Turned(200, 150);
  Matrix to = Turned(700, -300);
  // Entries 3 and 11 are the translation's x and z in the fourth column of the row-major matrix.
  to[3] = Whole(5);
  to[11] = Whole(-7);
  Matrix result;
  ASSERT_TRUE(BlendOrientation(from, to, kOne / 3, result));
  for (int a = 0; a < 3; ++a) {
    // Unit columns that are pairwise perpendicular within 0.002 show the blend is still a pure
    // rotation.
    EXPECT_NEAR(ColumnDot(result, a, a), 1.0, 0.002) << "axis " << a;
    for (int b = a + 1; b < 3; ++b) EXPECT_NEAR(ColumnDot(result, a, b), 0.0, 0.002) << a << ", " << b;
  }
  EXPECT_EQ(result[3], Whole(5));
  EXPECT_EQ(result[11], Whole(-7));
  EXPECT_EQ(result[15], kOne);
}

TEST(OrientationBlend, ScaledAxesKeepTheirLengths) {
  Matrix from = Turned(0);
  Matrix to = Turned(400);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Column c of both matrices is multiplied by c + 1, so the axes have lengths 1, 2 and 3.
      from[static_cast<std::size_t>(4 * row + column)] *= column + 1;
      to[static_cast<std::size_t>(4 * row + column)] *= column + 1;
    }
  }
  Matrix result;
  ASSERT_TRUE(BlendOrientation(from, to, kOne / 2, result));
  for (int column = 0; column < 3; ++column) {
    EXPECT_NEAR(std::sqrt(ColumnDot(result, column, column)), column + 1, 0.003) << column;
  }
}

}  // namespace
