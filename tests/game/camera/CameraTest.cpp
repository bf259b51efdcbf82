#include "game/camera/Camera.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "Drovane/input/CommandQueries.h"
#include "game/GameSwitches.h"
#include "game/camera/CameraParms.h"
#include "game/heli/HeliRec.h"
#include "game/city/CellRecords.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"
#include "sound/SoundListener.h"
#include "game/world/StartedCity.h"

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
    ExpectNear(CameraEye(), c.eye);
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
  const Fixedpoint before = CameraEye().x;
  UpdateView();
  // One step closes followRate x dt = 4.0 x 0.05 = 0.2 of the 100.0 gap.
  EXPECT_NEAR(CameraEye().x - before, Units(20), kFixedOne / 4);
  gCameraMode = kCameraCockpit;
  ChaseCameraPoint(heli);
  UpdateView();
  EXPECT_EQ(CameraEye().x, body.position.x);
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
    ExpectNear(CameraEye(), {body.position.x - c.distance, body.position.y + c.height, body.position.z}, kFixedOne);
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
      {27, &CameraViewSettings::distance, Units(10)},   {28, &CameraViewSettings::distance, Units(300)},
      {29, &CameraViewSettings::height, Units(200)},    {30, &CameraViewSettings::height, Units(-20)},
      {31, &CameraViewSettings::tilt, Units(-450)},     {32, &CameraViewSettings::tilt, Units(450)},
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
  EXPECT_EQ(CameraPosition(), CameraEye());
  EXPECT_EQ(FrameCameraPosition(), CameraEye());
  EXPECT_EQ(ViewerCell.x, CellXOfPoint(CameraEye().x));
  EXPECT_EQ(ViewerCell.y, CellYOfPoint(CameraEye().z));
}

TEST_F(CameraTest, TheTourStartsTheCameraAwayFromTheHelicopter) {
  gGameSwitches.tourStart = 1;
  gCameraMode = kCameraChase;
  CameraReset();
  ExpectNear(CameraEye(), {Units(100 - 1600), Units(50), Units(-200 + 1900)});
}

}  // namespace
