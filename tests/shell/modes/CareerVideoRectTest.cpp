/*
 * Checks that CareerVideoRect stretches a clip to the full screen width and centres it vertically,
 * and that a clip without a positive size is refused with the rect left as it was.
 */
#include <gtest/gtest.h>

#include "shell/modes/CareerVideoRect.h"

using platform::Rect;

namespace {

TEST(CareerVideoRectTest, FullWidthCentredOnEvenRows) {
  struct Case {
    int32_t width, height, screenWidth, screenHeight;
    Rect rect;
  };
  // For 200x108 the factor 640/200 gives 345 rows, centring puts their top at row 67, and the
  // expected top is the even row 66 just above it while the bottom stays at 67 + 345 = 412.
  const Case cases[] = {
      {160, 100, 640, 480, {0, 40, 640, 440}},
      {200, 108, 640, 480, {0, 66, 640, 412}},  // 345 rows from row 67
      {160, 100, 800, 600, {0, 50, 800, 550}},
      {160, 121, 640, 480, {0, -2, 640, 482}},  // taller than the screen: 484 rows from row -2
  };
  for (const Case& c : cases) {
    Rect rect;
    ASSERT_TRUE(CareerVideoRect(c.width, c.height, c.screenWidth, c.screenHeight, rect)) << c.width << "x" << c.height;
    EXPECT_EQ(rect, c.rect) << c.width << "x" << c.height;
  }
}

TEST(CareerVideoRectTest, AClipWithoutASizeHasNoPlace) {
  Rect rect{1, 2, 3, 4};
  for (auto [width, height] : {std::pair{0, 100}, std::pair{160, 0}, std::pair{-160, 100}}) {
    EXPECT_FALSE(CareerVideoRect(width, height, 640, 480, rect));
  }
  EXPECT_EQ(rect, (Rect{1, 2, 3, 4}));
}

}  // namespace
