// How far around the viewer the passers-by are placed and kept, from the helicopter and on
// foot.
#include <gtest/gtest.h>

#include "X/Objects/placement/PeopleSight.h"
#include "X/Objects/pool/FigureParms.h"
#include "game/world/ViewDepth.h"
#include "game/world/WorldGlobals.h"

namespace people_sight_test {

// The members capture the camera mode, view depth and ambient radius when the fixture is built,
// and TearDown writes them back. The globals each case changes therefore don't carry into later
// tests.
class PeopleSightTest : public testing::Test {
protected:
  void TearDown() override {
    gCameraMode = mCameraMode;
    SetViewDepth(mDepth);
    gFigureParms.ambientRadius = mRadius;
  }

private:
  int32_t mCameraMode = gCameraMode;
  int32_t mDepth = ViewRadius();
  int32_t mRadius = gFigureParms.ambientRadius;
};

TEST_F(PeopleSightTest, OnFootThePeopleComeWithinThreeAmbientRadiiAtMostTheViewDistance) {
  const struct {
    int32_t cameraMode, viewDepth, ambientRadius, cells;
  } cases[] = {
      {kCameraChase, 61, 5, 30},   {kCameraCockpit, 29, 5, 14}, {kCameraHighRear, 13, 5, 6},
      {CMODE_PERSON, 61, 5, 15},   {CMODE_PERSON, 61, 8, 24},   {CMODE_PERSON, 21, 5, 10},
      {CMODE_PERSON, 61, 0, 1},
  };
  // Outside CMODE_PERSON the count is half the view depth, rounded down: 61 gives 30. On foot it
  // is three ambient radii capped at that half, so depth 21 cuts 15 down to 10. A radius of 0
  // still gives 1.
  for (const auto& c : cases) {
    gCameraMode = c.cameraMode;
    ASSERT_TRUE(SetViewDepth(c.viewDepth));
    gFigureParms.ambientRadius = c.ambientRadius;
    EXPECT_EQ(PeopleSightCells(), c.cells) << "mode " << c.cameraMode << ", depth " << c.viewDepth << ", radius "
                                           << c.ambientRadius;
  }
}

}  // namespace people_sight_test
