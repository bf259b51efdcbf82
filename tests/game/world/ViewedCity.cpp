#include "ViewedCity.h"

#include "Drovane/files/DataPaths.h"
#include "cityview/CityCamera.h"
#include "dataset/GroundTiles.h"
#include "game/world/DyobjArena.h"
#include "game/world/ViewDepth.h"
#include "game/world/ViewGrid.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldInit.h"
#include "game/world/WorldLighting.h"
#include "game/world/WorldResources.h"
#include "objectsets/EffectBodies.h"
#include "objectsets/EngineBitmaps.h"
#include "objectsets/ObjectSets.h"
#include "pel3d/math/View.h"

TempFolder* ViewedCity::sData = nullptr;

namespace {

// The player's options among the draw settings; the rest the world's start sets itself.
void SetDrawOptions(const DrawSettings& options) {
  SetObjectTextures(options.objectTextures);
  SetTerrainTextures(options.terrainTextures);
  SetNoGround(options.noGround);
}

}  // namespace

void ViewedCity::SetUpTestSuite() {
  sData = new TempFolder;
  sData->MakeFolder("bmp");
  sData->MakeFolder("geo");
  std::string error;
  ASSERT_TRUE(WriteEngineBitmaps(sData->System("bmp/PEL3D.BMP"), error)) << error;
  ASSERT_TRUE(WriteGroundTilesStep("", sData->System("bmp/TILED1.BMP"), error)) << error;
  ASSERT_TRUE(WriteObjectSet(sData->System("geo/PEL3D1.ZEF"), "PEL3D1", CityBodies(), true, error)) << error;
  ASSERT_TRUE(WriteObjectSet(sData->System("geo/PEL3D2.ZEF"), "PEL3D2", VehicleBodies(), false, error)) << error;
  ASSERT_TRUE(WriteObjectSet(sData->System("geo/PEL3D3.ZEF"), "PEL3D3", EffectBodies(), false, error)) << error;
}

void ViewedCity::TearDownTestSuite() {
  delete sData;
  sData = nullptr;
}

void ViewedCity::SetUp() {
  bodies.reset();  // the object sets' own bodies stand in the registry instead
  mRoots = {gDataPaths.RootA(), gDataPaths.RootB()};
  mFoundDrawSettings = gDrawSettings;
  SetDrawOptions(DrawSettings());
  gDataPaths.SetRoots(sData->Game(), sData->Game());
  WorldInit();  // no default city in this data set: the test starts its own
  ASSERT_TRUE(WorldBitmapGroup);
  ASSERT_EQ(LoadedObjectSets().size(), 3u);
  frame.assign(static_cast<std::size_t>(GetFrameBufferSize()), 0);
  SetFrameBuffer(frame.data());
  boxes.clear();
  gDrawFrameCounter = 0;  // the blinking lights' phase: images must not hang on earlier steps
}

void ViewedCity::TearDown() {
  SetViewDepth(kDefaultViewDepth);  // the depth outlives the world: the next start reads it
  DestroyDyobjArena();  // the moving things' copies share the vertices of the sets freed below
  FreeWorldResources();
  SetDrawOptions(mFoundDrawSettings);
  gDataPaths.SetRoots(mRoots.first, mRoots.second);
}

bool ViewedCity::StartAndView(int depth, int cellX, int cellY) {
  if (!Start() || !SetViewDepth(depth)) return false;
  ViewerCell = {cellX, cellY};
  return CenterViewGrid();
}

void ViewedCity::PlaceCamera(int x, int y, int z, int pitch) {
  const CameraPose pose{{Units(x), Units(y), Units(z)}, 0, pitch};
  SetCamera(pose.position, CameraMatrix(pose));
}

void ViewedCity::Light(bool night) { WorldLighting(night ? 1 : 0); }
