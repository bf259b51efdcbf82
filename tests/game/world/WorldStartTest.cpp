#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DataSetWorld.h"
#include "Drovane/files/DataPaths.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/traffic/roads/RoadGraph.h"
#include "game/world/ViewerCell.h"
#include "game/world/ViewDepth.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldTick.h"
#include "game/world/WorldShutdown.h"
#include "game/world/WorldReset.h"
#include "Drovane/base/Arena.h"
#include "game/WorldAssert.h"
#include "game/city/BuildOMAP.h"
#include "game/city/CitySites.h"
#include "game/city/CityStart.h"
#include "game/city/CityTileBodies.h"
#include "game/world/DyobjArena.h"
#include "game/fire/FireParms.h"
#include "game/fire/FireTable.h"
#include "game/city/GroundHeight.h"
#include "game/career/GameState.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/fleet/ParkedHelis.h"
#include "game/effects/ParticleRecords.h"
#include "game/effects/Puffs.h"
#include "game/world/ViewGrid.h"
#include "Drovane/files/DataSetFault.h"
#include "game/world/WorldInit.h"
#include "game/world/WorldLighting.h"
#include "game/world/WorldResources.h"
#include "game/world/WorldStage.h"
#include "pel3d/bodies/Body.h"
#include "pel3d/bodies/BodyGroup.h"
#include "pel3d/bodies/BodyRegistry.h"
#include "pel3d/draw/SceneDraw.h"
#include "pel3d/draw/DrawSettings.h"
#include "pel3d/draw/TerrainGrid.h"
#include "pel3d/draw/ViewDistance.h"
#include "pel3d/files/BitmapTable.h"
#include "pel3d/files/Bitmap.h"
#include "pel3d/math/View.h"
#include "platform/window/MessageBox.h"
#include "platform/system/Process.h"
#include "support/LinkedDataSet.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kStartedStages = 0x7FFF;  // tuning to the other vehicles, effects, people, then city, roads and viewer

// The world started on a data set, message boxes and world assertions recorded.
class WorldStart : public DataSetWorld {
protected:
  // A data set that links to the generated one's files, all but those left out.
  void UseDataSetWithout(const std::string& leftOut) {
    LinkDataSet(HALVORINE_DATA_SET, dataSet.System(), [&](const fs::path& relative) { return relative == leftOut; });
    UseDataSet(dataSet.System());
  }

  TempFolder dataSet;
};

TEST_F(WorldStart, BuildsPenglandWithoutAnEngineError) {
  gFireParms.burnTime = 0;  // the data set's tuning file gives it back
  EXPECT_EQ(WorldInit(), 1);
  EXPECT_EQ(gFireParms.burnTime, 200 * kFixedOne);
  EXPECT_TRUE(FireReady());
  EXPECT_TRUE(boxes.empty()) << boxes.front();
  EXPECT_EQ(WorldReady.load(), 1);
  EXPECT_EQ(WorldStageMask.load(), kStartedStages);
  ASSERT_NE(WorldBitmapGroup, nullptr);
  for (const ResourceGroup* set : gObjectSets) EXPECT_NE(set, nullptr);
  ASSERT_NE(gObjectSetPool, nullptr);
  EXPECT_GE(DyobjArena, 0);
  ASSERT_NE(gCityArrays, nullptr);
  EXPECT_FALSE(gCityFellBack);
  EXPECT_EQ(gOmapCounts.missingBodies, 0);
  // The view as the world starts it.
  EXPECT_EQ(GetRenderSurface(), WorldRenderSurface());
  EXPECT_EQ(GetPixelAspect(), kFixedOne);
  EXPECT_EQ(gGrid.cells, 61);
  EXPECT_EQ(GetFarClip(), 1920 * kFixedOne);
  EXPECT_EQ(gDrawSettings.shadeTable, GetTableRows(WorldBitmapGroup, kDayShadeBitmap).rows);
  EXPECT_EQ(gDrawSettings.remapTables, GetTableRows(WorldBitmapGroup, 51).rows);
  EXPECT_EQ(GetClearColour(), 0x3A3A3A3Au);
  // Far cells: trees left out, offices drawn by their far bodies, which draw themselves.
  constexpr uint32_t kTrees = 6, kOffice = 158;
  EXPECT_EQ(FindBody(TileBodyId(kTrees))->userData, kSkipInFarCells);
  Body* far = FindBody(FarBodyId(kOffice));
  ASSERT_NE(far, nullptr);
  EXPECT_EQ(FindBody(TileBodyId(kOffice))->userData, far);
  EXPECT_EQ(far->userData, nullptr);
  // The grid over the start site stands on the city's ground.
  ViewerCell = {gCitySites.start.x, gCitySites.start.y};
  ASSERT_TRUE(CenterViewGrid());
  const Vec3& corner = gGrid.positions[100];
  EXPECT_EQ(corner.y, GroundHeight(gGrid.origin.x + corner.x, gGrid.origin.z + corner.z));
}

// The colours of every face of every body of the loaded sets.
std::vector<uint32_t> FaceColours(const ResourceGroup* set) {
  std::vector<uint32_t> colours;
  for (int32_t i = 0; i < GetGroupBodyCount(set); ++i) {
    const Body* body = GetGroupBody(set, i);
    const Face* face = body->faces;
    for (int32_t f = 0; f < body->faceCount; ++f, face = face->next) colours.push_back(face->colour);
  }
  return colours;
}

TEST_F(WorldStart, NightRelightsTheBodiesOfEverySet) {
  ASSERT_EQ(WorldInit(), 1);
  std::vector<std::vector<uint32_t>> day;
  for (const ResourceGroup* set : gObjectSets) day.push_back(FaceColours(set));
  WorldLighting(1);
  int32_t setsWithFaces = 0;
  for (std::size_t i = 0; i < gObjectSets.size(); ++i) {
    if (day[i].empty()) continue;  // a set not filled yet
    ++setsWithFaces;
    EXPECT_NE(FaceColours(gObjectSets[i]), day[i]) << "set " << i + 1;
  }
  EXPECT_GE(setsWithFaces, 2);
  EXPECT_EQ(gDrawSettings.shadeTable, GetTableRows(WorldBitmapGroup, kNightShadeBitmap).rows);
  WorldLighting(0);
  for (std::size_t i = 0; i < gObjectSets.size(); ++i) EXPECT_EQ(FaceColours(gObjectSets[i]), day[i]) << "set " << i + 1;
}

// A data file the world's start needs and cannot read stops the start there, with one
// message naming it and no box: carrying on without it only led to a box for every body it
// held.
TEST_F(WorldStart, AMissingEngineFileStopsTheStartNamingIt) {
  for (const char* file : {"bmp/PEL3D.BMP", "geo/PEL3D1.ZEF", "geo/PEL3D2.ZEF", "geo/PEL3D3.ZEF", "bmp/TILED1.BMP"}) {
    SCOPED_TRACE(file);
    boxes.clear();
    fs::remove_all(dataSet.System());
    UseDataSetWithout(file);
    EXPECT_EQ(WorldInit(), 0);
    EXPECT_EQ(WorldReady.load(), 0);
    EXPECT_EQ(DataSetFaultText(),
              "The data file \"" + std::string(file) + "\" is missing or cannot be read.");
    EXPECT_TRUE(boxes.empty()) << boxes.front();
  }
}

TEST_F(WorldStart, ARestartReplacesTheCityAndKeepsTheWorldsArenas) {
  ASSERT_EQ(WorldInit(), 1);
  const int arenas = ArenaCount();
  const int dyobjArena = DyobjArena;
  EXPECT_EQ(WorldReset(1), 1);
  EXPECT_EQ(ArenaCount(), arenas);
  EXPECT_EQ(DyobjArena, dyobjArena);
  EXPECT_EQ(WorldStageMask.load(), static_cast<uint32_t>(kStageCity | kStageRoads | kStageViewer));
  EXPECT_NE(gCityArrays, nullptr);
  // The new city's roads are a graph again.
  EXPECT_EQ(gRoadGraph.City(), gCityArrays);
  int vertices = 0;
  for (uint8_t length : gRoadGraph.RGLength) vertices += length;
  EXPECT_GT(vertices, 0);
}

TEST_F(WorldStart, NoCityAtAllFailsTheStart) {
  UseDataSetWithout("cities/pengland.mv2");
  EXPECT_EQ(WorldInit(), 0);
  EXPECT_EQ(gCityArrays, nullptr);
}

TEST_F(WorldStart, TheWorldStepRecentresTheGridOnTheViewersCell) {
  ASSERT_EQ(WorldInit(), 1);
  const uint32_t frames = gDrawFrameCounter;
  ViewerCell = {100, 40};
  WorldTick();
  EXPECT_EQ(gDrawFrameCounter, frames + 1);
  EXPECT_EQ(ViewGridFirstCell(), (MapCell{100 - ViewRadius() / 2, 40 - ViewRadius() / 2}));
  EXPECT_FALSE(CenterViewGrid());
}

TEST_F(WorldStart, PuffsStandInTheStartedWorldAndTheStepRaisesThem) {
  ASSERT_EQ(WorldInit(), 1);
  for (const ParticleRecord& record : gPuffs) ASSERT_NE(record.object, nullptr);
  for (const ParticleRecord& record : gFlashes) ASSERT_NE(record.object, nullptr);
  EXPECT_EQ(gPuffs[0].object->body->vertexPool, gObjectSetPool);
  const int x = gCitySites.start.x, y = gCitySites.start.y;
  const Vec3 place{(x * 64 - 8160) * kFixedOne, 40 * kFixedOne, (8160 - y * 64) * kFixedOne};
  AddPuff(x, y, place, 1);
  AddFlash(x, y, {}, 3, -1);
  const Fixedpoint frameStep = FrameStep;
  FrameStep = kFixedOne / 2;
  WorldTick();
  FrameStep = frameStep;
  EXPECT_GT(gPuffs[0].object->position.y, place.y);
  EXPECT_FALSE(gFlashes[0].inUse);
  // A restart frees them before the old city goes.
  ASSERT_EQ(WorldReset(1), 1);
  EXPECT_FALSE(gPuffs[0].inUse);
  EXPECT_TRUE(boxes.empty()) << boxes.front();
}

TEST_F(WorldStart, AStartAfterAnEndParksOnlyTheNewWorldsHelicopters) {
  ASSERT_EQ(WorldInit(), 1);
  const int32_t parked = ParkedHeliCount();
  HeliRec& landed = gHeliRecs[6];  // neither owned nor the player's
  ASSERT_FALSE(IsHeliParked(landed));
  ParkHeliWhereItStands(landed);
  WorldShutdown();
  ASSERT_EQ(WorldInit(), 1);
  EXPECT_FALSE(IsHeliParked(landed));
  EXPECT_EQ(ParkedHeliCount(), parked);
  WorldTick();
  EXPECT_TRUE(boxes.empty()) << boxes.front();
}

TEST_F(WorldStart, ShutdownFreesTheCityAndTheMovingObjectsOnce) {
  ASSERT_EQ(WorldInit(), 1);
  const int arenas = ArenaCount();
  WorldShutdown();
  EXPECT_EQ(ArenaCount(), arenas - 2);
  EXPECT_EQ(gCityArrays, nullptr);
  EXPECT_EQ(DyobjArena, -1);
  WorldShutdown();
  EXPECT_EQ(ArenaCount(), arenas - 2);
}

}  // namespace
