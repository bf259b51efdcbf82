/*
 * Tests how a fixed-size picture is fitted into a window and how window points map back onto it.
 * FitPicture must give the largest rectangle with the picture's aspect that fits, centred with
 * bars on the spare side. WindowToPicture must undo that scale and offset. The fit cases are
 * table-driven. The point cases all use a 1920 x 1080 window and a 640 x 480 picture.
 */
#include <gtest/gtest.h>

#include "platform/display/PictureMapping.h"

using namespace platform;

namespace {

struct FitCase {
  Point window;
  Point picture;
  int32_t left, top, width, height;
};

// Lets gtest name a failing case by its window size instead of dumping the struct's bytes.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.window.x << "x" << c.window.y; }

class FitPictureTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitPictureTest, KeepsTheAspectAndCentres) {
  const FitCase& c = GetParam();
  PictureFit fit = FitPicture(c.window, c.picture);
  EXPECT_EQ(fit.left, c.left);
  EXPECT_EQ(fit.top, c.top);
  EXPECT_EQ(fit.width, c.width);
  EXPECT_EQ(fit.height, c.height);
}

// Traced: 1920 x 1080 scales by 1080 / 480 = 2.25 to 1440 wide, with (1920 - 1440) / 2 = 240 on
// the left. 800 x 1000 scales by 800 / 640 = 1.25 to 600 high, with (1000 - 600) / 2 = 200 on top.
// A zero size in either the window or the picture gives an all-zero fit.
INSTANTIATE_TEST_SUITE_P(Windows, FitPictureTest,
                         testing::Values(FitCase{{640, 480}, {640, 480}, 0, 0, 640, 480},
                                         FitCase{{1280, 960}, {640, 480}, 0, 0, 1280, 960},
                                         FitCase{{1920, 1080}, {640, 480}, 240, 0, 1440, 1080},
                                         FitCase{{800, 1000}, {640, 480}, 0, 200, 800, 600},
                                         FitCase{{0, 480}, {640, 480}, 0, 0, 0, 0},
                                         FitCase{{640, 480}, {0, 0}, 0, 0, 0, 0}));

struct PointCase {
  Point window;
  Point expected;
};

void PrintTo(const PointCase& c, std::ostream* os) { *os << c.window.x << "," << c.window.y; }

class WindowToPictureTest : public testing::TestWithParam<PointCase> {};

// A 1920 x 1080 desktop shows a 640 x 480 picture at (240, 0), 1440 x 1080: 2.25 pixels a point.
TEST_P(WindowToPictureTest, UndoesTheScaleAndTheLetterbox) {
  const PointCase& c = GetParam();
  Point point = WindowToPicture(c.window, {1920, 1080}, {640, 480});
  EXPECT_EQ(point.x, c.expected.x);
  EXPECT_EQ(point.y, c.expected.y);
}

// Results round towards minus infinity, not towards zero. (239 - 240) / 2.25 = -0.44 gives -1,
// -240 / 2.25 = -106.7 gives -107, and -10 / 2.25 = -4.4 gives -5. Points outside the picture are
// still mapped, not clamped.
INSTANTIATE_TEST_SUITE_P(Points, WindowToPictureTest,
                         testing::Values(PointCase{{240, 0}, {0, 0}},
                                         PointCase{{1679, 1079}, {639, 479}},
                                         PointCase{{960, 540}, {320, 240}},
                                         PointCase{{239, 540}, {-1, 240}},        // just inside the left bar
                                         PointCase{{0, 0}, {-107, 0}},           // far left in the bar
                                         PointCase{{1680, 540}, {640, 240}},     // the right bar
                                         PointCase{{960, -10}, {320, -5}}));     // above, while captured

// With equal sizes there is no scale and no bar, so even points outside the picture pass through
// unchanged.
TEST(WindowToPicture, SameSizeIsTheIdentity) {
  Point point = WindowToPicture({-3, 500}, {640, 480}, {640, 480});
  EXPECT_EQ(point.x, -3);
  EXPECT_EQ(point.y, 500);
}

}  // namespace
