#include "game/camera/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "Drovane/input/CommandQueries.h"
#include "game/GameCommandId.h"
#include "game/GameSwitches.h"
#include "game/camera/CameraClearance.h"
#include "game/camera/CameraParms.h"
#include "game/city/CityTileBodies.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/city/CellRecords.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"
#include "sound/SoundListener.h"
#include "game/world/StartedCity.h"
#include "support/BuildingTiles.h"

namespace {

class HeldCommands : public CommandStateSource {
 public:
  std::set<int32_t> held;
  uint8_t GetCommandState(int32_t id) const override { return held.count(id) ? 1 : 0; }
  int32_t GetCommandAmount(int32_t) const override { return 0; }
};

class CameraTest : public StartedCity {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    gCameraParms = CameraParms{};
    gGameSwitches.tourStart = 0;
    gCameraMode = CMODE_PERSON;
    SetCommandStateSource(&commands);
    FrameStep = kFixedOne / 20;
    heli.parts[kHeliPartBody] = &body;
    body.position = {Units(100), Units(50), Units(-200)};
    heli.headingAngle = 900 * kFixedOne;  // facing east
    gCurrentHeli = &heli;
    CameraReset();
  }
  void TearDown() override {
    gGameSwitches.tourStart = 0;
    SetCommandStateSource(nullptr);
    gCurrentHeli = nullptr;
    gCameraMode = kCameraChase;
  }
  // Runs steps until the camera has closed on its target: the player's person on foot, else
  // the helicopter.
  void Settle() {
    for (int i = 0; i < 200; ++i) {
      if (gCameraMode == CMODE_PERSON) PersonCameraPoint(person, personHeading);
      else ChaseCameraPoint(heli);
      UpdateView();
    }
  }

  HeldCommands commands;
  dyobj body;
  HeliRec heli;
  // Away from the helicopter and facing south, so the person's view owes nothing to it.
  Vec3 person{Units(300), Units(40), Units(100)};
  Fixedpoint personHeading = 1800 * kFixedOne;
};

void ExpectNear(const Vec3& actual, const Vec3& expected, Fixedpoint slack = kFixedOne / 8) {
  EXPECT_LE(std::abs(actual.x - expected.x), slack) << actual.x << " vs " << expected.x;
  EXPECT_LE(std::abs(actual.y - expected.y), slack) << actual.y << " vs " << expected.y;
  EXPECT_LE(std::abs(actual.z - expected.z), slack) << actual.z << " vs " << expected.z;
}

TEST_F(CameraTest, EachModeStandsWhereItsViewSays) {
  const CameraParms& p = gCameraParms;
  struct Case {
    int32_t mode;
    Vec3 eye;
    Fixedpoint viewX;  // the horizontal view direction once settled
    Fixedpoint viewZ;
  };
  const Case cases[] = {
      {kCameraChase, {Units(100) - p.chaseDistance, Units(50) + p.chaseHeight, Units(-200)}, kFixedOne, 0},
      {kCameraHighRear, {Units(100) - p.highRearDistance, Units(50) + p.highRearHeight, Units(-200)}, kFixedOne, 0},
      {kCameraCockpit, {Units(100), Units(50) + p.cockpitEyeHeight, Units(-200)}, kFixedOne, 0},
      {CMODE_PERSON, {Units(300), Units(40) + p.personHeight, Units(100) + p.personDistance}, 0, -kFixedOne},
  };
  for (const Case& c : cases) {
    gCameraMode = c.mode;
    Settle();
    ExpectNear(CameraEyePose().eye, c.eye);
    const ViewerInfo viewer = ViewerPosition();
    EXPECT_NEAR(viewer.viewX, c.viewX, kFixedOne / 10) << "mode " << c.mode;
    EXPECT_NEAR(viewer.viewZ, c.viewZ, kFixedOne / 10) << "mode " << c.mode;
  }
}

TEST_F(CameraTest, TheCockpitJumpsAndTheOutsideViewsFollowByTheirRate) {
  gCameraMode = kCameraChase;
  Settle();
  body.position.x += Units(100);
  ChaseCameraPoint(heli);
  const Fixedpoint before = CameraEyePose().eye.x;
  UpdateView();
  // One step closes followRate x dt = 4.0 x 0.05 = 0.2 of the 100.0 gap.
  EXPECT_NEAR(CameraEyePose().eye.x - before, Units(20), kFixedOne / 4);
  gCameraMode = kCameraCockpit;
  ChaseCameraPoint(heli);
  UpdateView();
  EXPECT_EQ(CameraEyePose().eye.x, body.position.x);
}

// At full speed the outside views stay where their view puts them behind the helicopter,
// whatever the frame rate, and so keep it as large in the picture as when it hovers.
TEST_F(CameraTest, AtFullSpeedTheOutsideViewsKeepTheirPlaceBehind) {
  const CameraParms& p = gCameraParms;
  struct Case {
    int32_t mode;
    Fixedpoint distance, height;
    int framesPerSecond;
  };
  const Case cases[] = {
      {kCameraChase, p.chaseDistance, p.chaseHeight, 20},
      {kCameraChase, p.chaseDistance, p.chaseHeight, 60},
      {kCameraHighRear, p.highRearDistance, p.highRearHeight, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " at " << c.framesPerSecond << " frames a second");
    gCameraMode = c.mode;
    FrameStep = kFixedOne / c.framesPerSecond;
    Settle();
    // Three seconds east at 250.0 a second.
    for (int frame = 0; frame < 3 * c.framesPerSecond; ++frame) {
      body.position.x += Units(250) / c.framesPerSecond;
      ChaseCameraPoint(heli);
      UpdateView();
    }
    ExpectNear(CameraEyePose().eye, {body.position.x - c.distance, body.position.y + c.height, body.position.z},
               kFixedOne);
  }
}

TEST_F(CameraTest, HeldCommandsMoveTheModesViewWithinItsLimits) {
  gCameraMode = kCameraChase;
  struct Case {
    int32_t command;
    Fixedpoint CameraViewSettings::*field;
    Fixedpoint limit;
  };
  const Case cases[] = {
      {kCommandCameraIn, &CameraViewSettings::distance, Units(10)},
      {kCommandCameraOut, &CameraViewSettings::distance, Units(300)},
      {kCommandCameraUp, &CameraViewSettings::height, Units(200)},
      {kCommandCameraDown, &CameraViewSettings::height, Units(-20)},
      {kCommandCameraTiltUp, &CameraViewSettings::tilt, Units(-450)},
      {kCommandCameraTiltDown, &CameraViewSettings::tilt, Units(450)},
  };
  for (const Case& c : cases) {
    commands.held = {c.command};
    for (int i = 0; i < 400; ++i) UpdateView();
    EXPECT_EQ(CameraSettings(kCameraChase).*c.field, c.limit) << "command " << c.command;
  }
  EXPECT_EQ(CameraSettings(kCameraHighRear).distance, gCameraParms.highRearDistance) << "other modes keep theirs";
}

TEST_F(CameraTest, ViewSwapsAreIgnoredOnFoot) {
  struct Case {
    int32_t from;
    void (*swap)();
    int32_t to;
  };
  const Case cases[] = {
      {kCameraChase, SwapChaseViews, kCameraHighRear},    {kCameraHighRear, SwapChaseViews, kCameraChase},
      {kCameraCockpit, SwapChaseViews, kCameraCockpit},   {kCameraChase, SwapCockpitView, kCameraCockpit},
      {kCameraCockpit, SwapCockpitView, kCameraChase},    {CMODE_PERSON, SwapChaseViews, CMODE_PERSON},
      {CMODE_PERSON, SwapCockpitView, CMODE_PERSON},
  };
  for (const Case& c : cases) {
    gCameraMode = c.from;
    c.swap();
    EXPECT_EQ(gCameraMode, c.to) << "from " << c.from;
  }
}

TEST_F(CameraTest, EachStepSetsTheListenerAndTheViewersCell) {
  gCameraMode = kCameraChase;
  Settle();
  EXPECT_EQ(CameraPosition(), CameraEyePose().eye);
  EXPECT_EQ(FrameCameraPosition(), CameraEyePose().eye);
  EXPECT_EQ(ViewerCell.x, CellXOfPoint(CameraEyePose().eye.x));
  EXPECT_EQ(ViewerCell.y, CellYOfPoint(CameraEyePose().eye.z));
}

TEST_F(CameraTest, TheTourStartsTheCameraAwayFromTheHelicopter) {
  gGameSwitches.tourStart = 1;
  gCameraMode = kCameraChase;
  CameraReset();
  ExpectNear(CameraEyePose().eye, {Units(100 - 1600), Units(50), Units(-200 + 1900)});
}

// A house stands on cell (40, 40), its roof a square of half side 28.0 round the cell's
// middle; the helicopter faces east, and the chase view puts the eye 60.0 west of it and
// 20.0 over it, 4.0 under the roof. The eye never stands in the house: when the helicopter
// is clear of it the eye comes nearer, and when the roof spans the whole way to the
// helicopter it rises over it.
class CameraInScenery : public CameraTest {
protected:
  void SetUp() override {
    Block(40, 40, 1, kHouse);
    CameraTest::SetUp();
    gCameraMode = kCameraChase;
  }
  // The helicopter east of the cell's middle.
  void Place(int east) {
    body.position = {CellWest(40) + Units(32 + east), Roof() - Units(24), CellNorth(40) - Units(32)};
  }
  // The roof over the blank city's ground at 32.0.
  static Fixedpoint Roof() { return Units(32 + CityBodies::RoofHeight(TileBodyId(kHouse))); }
};

TEST_F(CameraInScenery, PastAHouseTheEyeComesNearer) {
  Place(68);
  Settle();
  const Vec3 eye = CameraEyePose().eye;
  EXPECT_TRUE(CameraEyeClear(eye));
  EXPECT_LT(eye.y, Roof()) << "nearer, not higher";
  EXPECT_GT(eye.x, body.position.x - gCameraParms.chaseDistance) << "nearer the helicopter";
  EXPECT_LT(eye.x, body.position.x);
  EXPECT_NEAR(eye.z, body.position.z, kFixedOne / 8) << "still behind it";
}

TEST_F(CameraInScenery, UnderTheRoofAllTheWayTheEyeRisesOverIt) {
  Place(30);
  Settle();
  const Vec3 eye = CameraEyePose().eye;
  EXPECT_TRUE(CameraEyeClear(eye));
  EXPECT_GE(eye.y, Roof() + Units(2));
  EXPECT_NEAR(eye.x, body.position.x - gCameraParms.chaseDistance, Units(1)) << "as far behind";
}

// A wreck beside the house's wall, under its roof, is seen from nowhere nearer behind it:
// the eye goes round it, at the view's distance and height, to where it is clear and in
// sight, rather than look down onto the roof.
TEST_F(CameraInScenery, AtAWreckUnderTheRoofAllTheWayTheEyeGoesRound) {
  Place(30);
  heli.state = kHeliWrecked;
  Settle();
  const Vec3 eye = CameraEyePose().eye;
  EXPECT_TRUE(CameraEyeClear(eye));
  EXPECT_TRUE(CameraSightClear(eye, body.position));
  const double across = std::hypot((eye.x - body.position.x) / 65536.0, (eye.z - body.position.z) / 65536.0);
  EXPECT_NEAR(across, gCameraParms.chaseDistance / 65536.0, 1.0) << "as far away";
  EXPECT_NEAR(eye.y, body.position.y + gCameraParms.chaseHeight, Units(1)) << "as high";
}

// Set higher, the view behind a crashing helicopter stands clear over the roof, but the roof
// hides the helicopter beyond it: the eye moves to where it sees it. In flight it stays, so
// that it does not jump about behind every tree and house.
TEST_F(CameraInScenery, AHouseBetweenTheEyeAndACrashMovesTheEye) {
  gCameraParms.chaseHeight = Units(30);
  CameraReset();
  gCameraMode = kCameraChase;
  Place(50);
  const Vec3 behind{body.position.x - gCameraParms.chaseDistance, body.position.y + Units(30), body.position.z};
  ASSERT_TRUE(CameraEyeClear(behind));
  ASSERT_FALSE(CameraSightClear(behind, body.position));
  Settle();
  ExpectNear(CameraEyePose().eye, behind);
  heli.state = kHeliCrashing;
  Settle();
  const Vec3 eye = CameraEyePose().eye;
  EXPECT_TRUE(CameraEyeClear(eye));
  EXPECT_TRUE(CameraSightClear(eye, body.position));
}

// Landed on the roof, the helicopter is in sight of the view behind it, over the roof.
TEST_F(CameraInScenery, AHelicopterOnTheRoofIsSeenFromItsViewsPlace) {
  Place(0);
  body.position.y = Roof();
  Settle();
  ExpectNear(CameraEyePose().eye,
             {body.position.x - gCameraParms.chaseDistance, Roof() + gCameraParms.chaseHeight, body.position.z});
}

TEST_F(CameraInScenery, TheCockpitEyeStaysInTheHelicopterUnderARoof) {
  Place(30);
  gCameraMode = kCameraCockpit;
  Settle();
  EXPECT_EQ(CameraEyePose().eye,
            (Vec3{body.position.x, body.position.y + gCameraParms.cockpitEyeHeight, body.position.z}));
}

}  // namespace
