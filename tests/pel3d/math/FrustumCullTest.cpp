#include <gtest/gtest.h>

#include "pel3d/EngineStart.h"
#include "pel3d/math/FrustumCull.h"
#include "pel3d/math/Projection.h"
#include "pel3d/math/View.h"
#include "support/EngineDrawState.h"
#include "support/FixedUnits.h"

namespace {

CullBox Cube(int32_t x, int32_t y, int32_t z, int32_t half) {
  return {{(x - half) * kOne, (y - half) * kOne, (z - half) * kOne},
          {(x + half) * kOne, (y + half) * kOne, (z + half) * kOne}};
}

// A 560 x 400 view, 60 degrees across, from a camera at (0, 0, -100) looking along z: the
// matrix takes the boxes' space to view space.
class FrustumCullTest : public ::testing::Test {
protected:
  void SetUp() override {
    InitEngine();
    RenderSurface surface{0, 0, 560, 400, 0, 640, 480};
    SetRenderSurface(surface);
    SetPixelAspect(kOne);
    ComputeViewFrustum();
    MatrixIdentity(toView);
    toView[11] = 100 * kOne;
  }
  Matrix toView{};
  EngineDrawState engine;
};

// A box is hidden only when it lies wholly beyond one plane; one that straddles a plane is
// kept.
TEST_F(FrustumCullTest, KeepsWhatReachesTheViewAndDropsWhatLiesBeyondOnePlane) {
  const FrustumCull frustum(toView, int64_t{500} * kOne);
  const struct {
    const char* what;
    CullBox box;
    bool meets;
  } cases[] = {
      {"ahead", Cube(0, 0, 100, 10), true},
      {"behind the eye", Cube(0, 0, -150, 10), false},
      {"around the eye", Cube(0, 0, -100, 10), true},
      {"far to the left", Cube(-400, 0, 100, 10), false},
      {"far to the right", Cube(400, 0, 100, 10), false},
      {"across the left plane", Cube(-115, 0, 100, 10), true},  // the plane meets x = -115.5 at z = 100
      {"beyond the left plane at every depth of the box", Cube(-140, 0, 100, 10), false},
      {"high above", Cube(0, 400, 100, 10), false},
      {"far below", Cube(0, -400, 100, 10), false},
      {"across the depth limit", Cube(0, 0, 395, 10), true},
      {"beyond the depth limit", Cube(0, 0, 420, 10), false},
  };
  for (const auto& c : cases) EXPECT_EQ(frustum.Meets(c.box), c.meets) << c.what;
}

TEST_F(FrustumCullTest, ALimitOfZeroSetsNoDepthLimit) {
  EXPECT_TRUE(FrustumCull(toView, 0).Meets(Cube(0, 0, 30000, 10)));
  EXPECT_FALSE(FrustumCull(toView, int64_t{1000} * kOne).Meets(Cube(0, 0, 30000, 10)));
}

}  // namespace
