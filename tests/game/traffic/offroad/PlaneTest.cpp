/*
 * Drives the aircraft over a square of building 120 laid from tile (64, 57), seen from (64, 64)
 * with the second plane switched on. Scripted random draws fix where a plane respawns out of
 * sight. Hits, mission crash requests and ticks are then applied directly, and the results are
 * read from the plane, the recorded world events, the mission recorder and the sounds.
 */
#include <gtest/gtest.h>

#include "OffroadWorld.h"
#include "game/city/TileCatalogue.h"
#include "game/effects/HitDispatch.h"
#include "game/traffic/offroad/Aircraft.h"
#include "game/traffic/offroad/PlaneTable.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"

namespace {

constexpr int32_t kPlainBuilding = 120;

class Planes : public OffroadWorld {
protected:
  void SetUp() override {
    OffroadWorld::SetUp();
    // A building where a plane placed ahead of the viewer at (64, 64) appears: (64, 57).
    const int size = LookUpTile(kPlainBuilding).size;
    // Makes size rows of size copies of "120 ", laying the building's whole square: a size of 3
    // gives three rows of "120 120 120 ".
    std::vector<std::string> rows(static_cast<size_t>(size), "");
    for (std::string& row : rows) {
      for (int i = 0; i < size; ++i) row += std::to_string(kPlainBuilding) + " ";
    }
    StartCity(rows, 64, 57, 64, 64);
    // Cleared again in TearDown so later fixtures do not inherit the switch.
    gSecondPlaneSwitch = 1;
  }
  void TearDown() override {
    gSecondPlaneSwitch = 0;
    OffroadWorld::TearDown();
  }
  // Places the plane out of sight by the draw (3 and on: ahead of the viewer).
  Aircraft& Placed(int index, int32_t draw = 3) {
    Aircraft& plane = PlaneAt(index);
    // Cleared right after RespawnUnseen so later random calls are not fed the script.
    random.script = {draw};
    plane.RespawnUnseen();
    random.script.clear();
    return plane;
  }
  static void Hit(Aircraft& plane, int32_t code) { DispatchObjectHit(code, 0, plane.dyObj, nullptr, -1, 0); }
  // Runs the plane until it is unplaced (at most a minute).
  static void RunDown(Aircraft& plane) {
    for (int frame = 0; frame < 1800 && plane.placed; ++frame) plane.Tick();
  }
};

TEST_F(Planes, AreNotPlacedOutsideTiles3To125) {
  const struct {
    int viewX, viewY;
    int32_t draw;
    bool placed;
    TileXY tile;
  } cases[] = {{64, 64, 3, true, {64, 57}}, {5, 64, 0, true, {11, 64}},  {5, 64, 1, false, {}},
               {8, 64, 1, false, {}},       {9, 64, 1, true, {3, 64}},    {64, 122, 2, false, {}},
               {64, 119, 2, true, {64, 125}}};
  // Per the table, draw 0 places the plane 6 tiles east of the viewer, 1 six west, 2 six south and
  // 3 seven north. Viewing from x 5 or 8 puts the west spot at -1 or 2, and from y 122 the south
  // spot at 128, outside 3 to 125, so none is placed.
  for (const auto& c : cases) {
    ViewFrom(c.viewX, c.viewY);
    Aircraft& plane = PlaneAt(0);
    plane.Unplace();
    random.script = {c.draw};
    plane.RespawnUnseen();
    EXPECT_EQ(plane.placed != 0, c.placed) << c.viewX << "," << c.viewY << " draw " << c.draw;
    if (plane.placed) {
      EXPECT_EQ(plane.tile, c.tile);
    }
    random.script.clear();
  }
}

TEST_F(Planes, TheSecondPlaneSurvivesNineHitsDivesAtTheTenthAndNeverComesBack) {
  Aircraft& plane = Placed(1);
  ASSERT_EQ(plane.model, kSecondPlaneModel);
  ASSERT_TRUE(plane.placed);
  for (int hit = 0; hit < 9; ++hit) {
    Hit(plane, 3);
    EXPECT_EQ(plane.hitFlashFrames, 3);
  }
  Hit(plane, 7);  // a bullet only lights it up
  EXPECT_EQ(plane.hitCount, 9);
  EXPECT_FALSE(plane.crashRequested);
  Hit(plane, 3);
  EXPECT_TRUE(plane.crashRequested);
  EXPECT_EQ(plane.missionId, -1);
  plane.Tick();
  EXPECT_TRUE(plane.crashing);
  ASSERT_EQ(Events(WorldEventKind::kUfoShotDown).size(), 1u);
  EXPECT_EQ(Events(WorldEventKind::kUfoShotDown)[0].amount, 1);
  RunDown(plane);
  EXPECT_FALSE(plane.placed);
  ViewFrom(64, 64);
  // At one second per Tick, 200 ticks give the plane over three minutes in view to respawn; it
  // stays down.
  for (int second = 0; second < 200; ++second) {
    FrameStep = kFixedOne;
    plane.Tick();
  }
  EXPECT_FALSE(plane.placed);
  EXPECT_TRUE(assertions.empty());
}

TEST_F(Planes, TheAirlinerDivesAtItsFirstHit) {
  Aircraft& plane = Placed(0);
  ASSERT_EQ(plane.model, kAirlinerModel);
  // One bullet, code 7, counts as a hit on the airliner and is enough, with no shot-down event.
  Hit(plane, 7);
  EXPECT_EQ(plane.hitCount, 1);
  plane.Tick();
  EXPECT_TRUE(plane.crashing);
  EXPECT_TRUE(Events(WorldEventKind::kUfoShotDown).empty());
  EXPECT_EQ(P3StartPlaneCrash(4), 0);  // it is on its way down already
  EXPECT_EQ(sounds.played.back(), 29);
}

TEST_F(Planes, AMissionsPlaneDivesOnlyWithinDistance20OfTheViewer) {
  Aircraft& plane = Placed(0);
  // Only one request is held: mission 4's is accepted, so mission 5's is refused.
  ASSERT_EQ(P3StartPlaneCrash(4), 1);
  ASSERT_EQ(P3StartPlaneCrash(5), 0);
  const TileXY at = plane.tile;
  ViewFrom(at.x - 9, at.y - 3);  // 2 x 9 + 3 = 21
  // The pending request is checked against the viewer's distance on each Tick; refused at 21, it
  // stays and is acted on at 20.
  plane.Tick();
  EXPECT_FALSE(plane.crashing);
  EXPECT_TRUE(plane.placed);
  ViewFrom(plane.tile.x - 8, plane.tile.y - 4);  // 20
  plane.Tick();
  EXPECT_TRUE(plane.crashing);
  EXPECT_EQ(plane.missionId, 4);
}

// Its hurt are placed by the wreck, and beyond the city's 128 x 128 tiles no person can be:
// near the city's edge, a mission's plane dives only while the point 12 tiles ahead of it
// lies in the city, and comes down there.
TEST_F(Planes, AMissionsPlaneDivesOnlyOntoTheCity) {
  const struct {
    const char* heading;
    Vec3 direction;
    bool dives;
  } cases[] = {{"west, out of the city", {-kFixedOne, 0, 0}, false},
               {"north, along the edge", {0, 0, kFixedOne}, true},
               {"east, into the city", {kFixedOne, 0, 0}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading);
    ViewFrom(9, 64);
    Aircraft& plane = Placed(0, 1);
    // Draw 1 from (9, 64) puts it six tiles west at (3, 64), so 12 tiles ahead lies at x -9 going
    // west, (3, 52) going north and (15, 64) going east.
    ASSERT_EQ(plane.tile, (TileXY{3, 64}));
    plane.direction = c.direction;
    ASSERT_EQ(P3StartPlaneCrash(4), 1);
    plane.Tick();
    EXPECT_EQ(plane.crashing != 0, c.dives);
    if (c.dives) {
      RunDown(plane);
      EXPECT_TRUE(InCity(plane.crashCell)) << plane.crashCell.x << "," << plane.crashCell.y;
    }
    plane.Reset();
  }
}

TEST_F(Planes, ACrashIntoABuildingThatCanBurnStartsAFireMission) {
  // StartMissionAt returns 12, which becomes the plane's mission id after the fire.
  recorder.fireMission = 12;
  Aircraft& plane = Placed(0);
  ASSERT_EQ(plane.tile, (TileXY{64, 57}));
  plane.missionId = 4;
  // Aimed straight down and set crashing without P3StartPlaneCrash, so it falls onto the building
  // beneath.
  plane.direction = {0, -kFixedOne, 0};
  plane.crashing = 1;
  FrameStep = kFixedOne / 2;
  RunDown(plane);
  // It comes down on the building's middle, over which it was placed.
  const int half = LookUpTile(kPlainBuilding).size / 2;
  // A building size of 4 gives half 2 and middle (66, 59).
  const TileXY middle{64 + half, 57 + half};
  ASSERT_EQ(recorder.fireStarts.size(), 1u);
  EXPECT_EQ(recorder.fireStarts[0], middle);
  ASSERT_EQ(Events(WorldEventKind::kMissionState).size(), 1u);
  EXPECT_EQ(Events(WorldEventKind::kMissionState)[0].amount, 4);
  EXPECT_EQ(Events(WorldEventKind::kMissionState)[0].missionId, 4);
  EXPECT_EQ(plane.missionId, 12);
  EXPECT_TRUE(Events(WorldEventKind::kPlace).empty());
  EXPECT_EQ(plane.crashCell, middle);
}

TEST_F(Planes, ACrashOnTheGroundEndsTheMission) {
  Aircraft& plane = Placed(0);
  ASSERT_EQ(P3StartPlaneCrash(4), 1);
  RunDown(plane);
  ASSERT_EQ(Events(WorldEventKind::kMissionState).size(), 1u);
  // A crash on the ground closes the mission with amount 0 and places its cell, where a burning
  // building gave 4 and no place.
  EXPECT_EQ(Events(WorldEventKind::kMissionState)[0].amount, 0);
  EXPECT_EQ(Events(WorldEventKind::kMissionState)[0].missionId, 4);
  ASSERT_EQ(Events(WorldEventKind::kPlace).size(), 1u);
  EXPECT_EQ(Events(WorldEventKind::kPlace)[0].x, plane.crashCell.x);
  EXPECT_EQ(Events(WorldEventKind::kPlace)[0].y, plane.crashCell.y);
  EXPECT_TRUE(recorder.fireStarts.empty());
}

TEST_F(Planes, FlyAboveTheBuildingsAndAreHeardNearTheCamera) {
  Aircraft& plane = Placed(0);
  EXPECT_GT(plane.speed, 0);
  const Vec3 start = plane.dyObj.position;
  for (int frame = 0; frame < 60; ++frame) plane.Tick();
  EXPECT_NE(plane.dyObj.position, start);
  EXPECT_EQ(sounds.loops.count(28), 1u);
  plane.Unplace();
  EXPECT_EQ(sounds.loops.count(28), 0u);
}

}  // namespace
