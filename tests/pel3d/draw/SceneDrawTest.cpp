#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GridBeforeFirstLayOut.h"
#include "imagefiles/GamePalette.h"
#include "pel3d/DrawFixture.h"
#include "pel3d/EngineStart.h"
#include "pel3d/draw/DrawBlock.h"
#include "pel3d/draw/FrameDraw.h"
#include "pel3d/draw/RasterRoutines.h"
#include "pel3d/draw/TerrainGrid.h"
#include "support/EngineDrawState.h"
#include "support/GuardedFrameBuffer.h"
#include "support/ImageCheck.h"
#include "support/TempFolder.h"
#include "support/TestCity.h"

namespace {

// The city drawn into a 640 x 480 buffer with a 560 x 400 view, as the game draws it.
class CityDrawTest : public ::testing::Test {
protected:
  void SetUp() override {
    InitEngine();
    RenderSurface surface{0, 0, 560, 400, 0, 640, 480};
    SetRenderSurface(surface);
    SetPixelAspect(kFixedOne);
    SelectSceneDraw();
    frame.Install();
    ASSERT_TRUE(city.Ready()) << city.Error();
  }
  void TearDown() override { EXPECT_TRUE(frame.BorderUntouched()); }

  void Draw(int32_t depth, bool night, bool terrainTextures = false, bool objectTextures = true) {
    CityDriver driver(city, depth, night, objectTextures, terrainTextures);
    frame.Clear(static_cast<uint8_t>(GetClearColour()));
    driver.DrawFrame();
  }

  EngineDrawState engine;
  TempFolder folder;
  TestCity city{folder.System()};
  GuardedFrameBuffer frame{560, 400, 640};
};

struct CityCase {
  std::string name;
  int32_t depth;
  bool night;
};

const std::vector<CityCase> kCityFrames = {
    {"Depth13Day", 13, false}, {"Depth13Night", 13, true}, {"Depth37Day", 37, false}, {"Depth37Night", 37, true}};

class CityGoldenTest : public CityDrawTest, public ::testing::WithParamInterface<CityCase> {
protected:
  bool ViewMatches(const std::string& prefix) {
    return MatchesGoldenImage(FrameView{frame.ViewPixels(), 560, 400, 640}, GamePalette(), prefix + GetParam().name);
  }
};

TEST_P(CityGoldenTest, MatchesItsImage) {
  Draw(GetParam().depth, GetParam().night);
  EXPECT_GT(gDrawSettings.counters.polygons, 0);
  EXPECT_TRUE(ViewMatches("engine-city-"));
}

INSTANTIATE_TEST_SUITE_P(Frames, CityGoldenTest, ::testing::ValuesIn(kCityFrames), CaseName<CityCase>);

// With object and terrain textures off every face is flat-shaded: the blocks lit by day and
// by night in their colour ramps alone.
class CityFlatGoldenTest : public CityGoldenTest {};

TEST_P(CityFlatGoldenTest, MatchesItsImage) {
  Draw(GetParam().depth, GetParam().night, false, false);
  EXPECT_GT(gDrawSettings.counters.polygons, 0);
  EXPECT_TRUE(ViewMatches("engine-city-flat-"));
}

INSTANTIATE_TEST_SUITE_P(Frames, CityFlatGoldenTest, ::testing::ValuesIn(kCityFrames), CaseName<CityCase>);

// The tiled ground: perspective-correct near the camera, affine in the middle, fogged far.
class CityTerrainGoldenTest : public CityGoldenTest {};

TEST_P(CityTerrainGoldenTest, MatchesItsImage) {
  Draw(GetParam().depth, GetParam().night, true);
  EXPECT_GT(gDrawSettings.counters.groundPolygons, 0);
  EXPECT_TRUE(ViewMatches("engine-city-terrain-"));
}

INSTANTIATE_TEST_SUITE_P(Frames, CityTerrainGoldenTest, ::testing::ValuesIn(kCityFrames), CaseName<CityCase>);

// The driver lists only the cells that meet the view frustum, as the world does; the
// cells it leaves out draw nothing, at every depth, with and without textures.
TEST_F(CityDrawTest, CellsOutOfViewDrawNothing) {
  struct Setting {
    int32_t depth;
    bool night, terrainTextures, objectTextures;
  };
  for (const Setting& s : {Setting{13, false, false, true}, Setting{37, true, true, true}, Setting{61, false, true, true},
                           Setting{61, true, false, false}}) {
    std::vector<uint8_t> frames[2];
    int32_t listed[2] = {};
    for (int pass = 0; pass < 2; ++pass) {
      CityDriver driver(city, s.depth, s.night, s.objectTextures, s.terrainTextures);
      driver.ListHiddenCells(pass == 1);
      frame.Clear(static_cast<uint8_t>(GetClearColour()));
      driver.DrawFrame();
      listed[pass] = gGrid.cellCount;
      frames[pass].assign(frame.ViewPixels(), frame.ViewPixels() + 640 * 399 + 560);
    }
    EXPECT_LT(2 * listed[0], listed[1]) << "depth " << s.depth;
    EXPECT_TRUE(frames[0] == frames[1]) << "depth " << s.depth;
  }
}

std::vector<const Face*> gDrawnFaces;

// The faces of the body drawn in one frame of the driver, with the record listed in the
// first cells of the list as well as in its own.
int32_t FacesOfBodyDrawn(CityDriver& driver, DrawCell* record, int32_t extraListings) {
  driver.PrepareFrame();
  for (int32_t i = 0; i < extraListings; ++i) gGrid.cellList[i] = record;
  record->drawCountdown = static_cast<int16_t>(1 + extraListings);
  gDrawnFaces.clear();
  for (int32_t id = 0; id < static_cast<int32_t>(RasterId::kCount); ++id) {
    BindRasterRoutine(static_cast<RasterId>(id), [](const DrawBlock& block) {
      if (block.face) gDrawnFaces.push_back(block.face);
    });
  }
  GridViewSetup();
  DrawView();
  for (int32_t id = 0; id < static_cast<int32_t>(RasterId::kCount); ++id) BindRasterRoutine(static_cast<RasterId>(id), nullptr);
  BindEngineRasterisers();
  EXPECT_EQ(record->drawCountdown, 0);
  const Body* body = record->staticObjects->body;
  int32_t drawn = 0;
  for (const Face* face : gDrawnFaces) {
    const Face* f = body->faces;
    for (int32_t i = 0; i < body->faceCount; ++i, f = f->next) drawn += f == face;
  }
  return drawn;
}

TEST_F(CityDrawTest, RecordListedThreeTimesDrawsItsObjectsOnce) {
  CityDriver driver(city, 13, false);
  driver.PrepareFrame();
  DrawCell* record = nullptr;
  for (int32_t i = gGrid.cellCount - 1; i >= 0 && !record; --i) {
    const DrawCell* cell = gGrid.cellList[i];
    const bool building = cell && cell->staticObjects && !(cell->staticObjects->body->faces->flags & kFaceSprite);
    if (building) record = gGrid.cellList[i];
  }
  ASSERT_NE(record, nullptr);
  const int32_t once = FacesOfBodyDrawn(driver, record, 0);
  EXPECT_GT(once, 0);
  EXPECT_EQ(FacesOfBodyDrawn(driver, record, 2), once);
}

TEST(SceneDraw, DrawsNothingBeforeTheGridIsLaidOut) {
  EngineDrawState engine;
  GridBeforeFirstLayOut fresh;
  SelectSceneDraw();
  gGrid.cellCount = 5;
  DrawView();
  EXPECT_EQ(gDrawSettings.counters.polygons, 0);
}

}  // namespace
