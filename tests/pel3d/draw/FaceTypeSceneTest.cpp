// The scene draw of a scene that holds every face type it dispatches.
#include <gtest/gtest.h>

#include <set>

#include "imagefiles/GamePalette.h"
#include "pel3d/EngineStart.h"
#include "pel3d/bodies/Body.h"
#include "pel3d/draw/DrawBlock.h"
#include "pel3d/draw/DrawSettings.h"
#include "pel3d/draw/FrameDraw.h"
#include "pel3d/draw/RasterRoutines.h"
#include "pel3d/math/View.h"
#include "support/EngineDrawState.h"
#include "support/FaceTypeGallery.h"
#include "support/GuardedFrameBuffer.h"
#include "support/ImageCheck.h"
#include "support/TempFolder.h"

namespace {

// Each test runs with a 560 x 400 view in a 640 x 480 buffer and a pixel aspect of one, with the
// scene draw selected and the game routine marks bound. SetUp stops the test if the gallery could
// not be built.
class FaceTypeSceneTest : public ::testing::Test {
protected:
  void SetUp() override {
    InitEngine();
    RenderSurface surface{0, 0, 560, 400, 0, 640, 480};
    SetRenderSurface(surface);
    SetPixelAspect(kFixedOne);
    SelectSceneDraw();
    BindGameRoutineMarks();
    frame.Install();
    ASSERT_TRUE(gallery.Ready()) << gallery.Error();
  }
  void TearDown() override {
    // Binding an empty set unbinds the game face routines, so later tests do not call them. The
    // border check fails if any draw wrote outside the 560 x 400 view.
    BindGameFaceRoutines({});
    EXPECT_TRUE(frame.BorderUntouched());
  }

  EngineDrawState engine;
  TempFolder folder;
  // Members are built in declaration order, so folder must stay above gallery, which is built from
  // folder.System().
  FaceTypeGallery gallery{folder.System()};
  GuardedFrameBuffer frame{560, 400, 640};
};

// Holds the face types that reached any raster routine; the test clears it before drawing.
std::set<int32_t> gDispatchedTypes;

void RecordType(const DrawBlock& block) {
  // Blocks without a face are not counted.
  if (block.face) gDispatchedTypes.insert(block.face->type);
}

// Every type the gallery shows reaches a routine: none is culled, clipped away or lost in
// the dispatch.
TEST_F(FaceTypeSceneTest, EveryBoardsTypeReachesARoutine) {
  gDispatchedTypes.clear();
  // Binds every id from 1 up to kCount - 1 to the recorder; id 0 is left as it is.
  for (int32_t id = 1; id < static_cast<int32_t>(RasterId::kCount); ++id) BindRasterRoutine(static_cast<RasterId>(id), RecordType);
  gallery.SetView();
  gallery.DrawFrame();
  for (int32_t id = 1; id < static_cast<int32_t>(RasterId::kCount); ++id) BindRasterRoutine(static_cast<RasterId>(id), nullptr);
  // Unbinding alone would leave the engine's fills unbound for later tests, so the engine
  // rasterisers are bound again.
  BindEngineRasterisers();
  const std::set<int32_t> shown(gallery.BoardTypes().begin(), gallery.BoardTypes().end());
  // Equality fails both on a shown type that was never dispatched and on a dispatched type that no
  // board shows.
  EXPECT_EQ(gDispatchedTypes, shown);
  // Type 12 is skipped because its row in every band table is kNone.
  for (int32_t type = 0; type < 28; ++type) {
    if (type == 12) continue;  // no routine draws it
    EXPECT_TRUE(shown.count(type)) << "the gallery has no board of type " << type;
  }
}

TEST_F(FaceTypeSceneTest, MatchesItsImage) {
  gallery.SetView();
  // Pixels no face covers keep the clear colour, so the golden image sees them as background.
  frame.Clear(static_cast<uint8_t>(GetClearColour()));
  gallery.DrawFrame();
  EXPECT_GT(gDrawSettings.counters.groundPolygons, 0);
  EXPECT_TRUE(MatchesGoldenImage(FrameView{frame.ViewPixels(), 560, 400, 640}, GamePalette(), "engine-every-face-type"));
}

}  // namespace
