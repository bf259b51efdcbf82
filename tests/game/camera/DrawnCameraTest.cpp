/*
 * Checks the drawn camera. RecordCameraStepStart and RecordCameraStepEnd bracket a world step, and
 * HandOverDrawnCamera puts an eye interpolated between them into gView. HandBackStepCamera
 * restores the step's own camera. The camera is not interpolated when it was put in place rather
 * than moved. SetUp settles the chase view over 200 steps before any test records. TearDown hands
 * the camera back and forgets the steps before clearing the globals.
 */
#include "game/camera/DrawnCamera.h"

#include <gtest/gtest.h>

#include <functional>

#include "Drovane/input/CommandQueries.h"
#include "game/GameSwitches.h"
#include "game/camera/Camera.h"
#include "game/camera/CameraParms.h"
#include "game/city/CellRecords.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/world/StartedCity.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"
#include "pel3d/math/View.h"

namespace {

// No command is ever held, so input never changes the view settings during steps.
class NoHeldCommands : public CommandStateSource {
 public:
  uint8_t GetCommandState(int32_t) const override { return 0; }
  int32_t GetCommandAmount(int32_t) const override { return 0; }
};

// The chase camera behind a helicopter flying east, settled on it.
class DrawnCameraTest : public StartedCity {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    gCameraParms = CameraParms{};
    gGameSwitches.tourStart = 0;
    SetCommandStateSource(&commands);
    FrameStep = kFixedOne / 20;
    heli.parts[kHeliPartBody] = &body;
    body.position = {Units(100), Units(50), Units(-200)};
    heli.headingAngle = 900 * kFixedOne;
    gCurrentHeli = &heli;
    CameraReset();
    gCameraMode = kCameraChase;
    for (int i = 0; i < 200; ++i) Step();
  }
  void TearDown() override {
    HandBackStepCamera();
    ForgetCameraSteps();
    SetCommandStateSource(nullptr);
    gCurrentHeli = nullptr;
    gCameraMode = kCameraChase;
  }
  // One world step of the camera: the helicopter 4 units further east and turned a little.
  void Step() {
    body.position.x += Units(4);
    heli.headingAngle += 20 * kFixedOne;
    // The chase point is set before UpdateView, so each step closes on the helicopter's new place.
    ChaseCameraPoint(heli);
    UpdateView();
  }

  NoHeldCommands commands;
  dyobj body;
  HeliRec heli;
};

TEST_F(DrawnCameraTest, TheCameraIsDrawnBetweenItsLastTwoStepsAndGivenBackAfter) {
  RecordCameraStepStart();
  const Vec3 start = CameraEyePose().eye;
  const Fixedpoint startHeading = CameraEyePose().heading;
  Step();
  RecordCameraStepEnd();
  const Vec3 end = CameraEyePose().eye;
  ASSERT_NE(start, end);
  // At a quarter of the way, each coordinate is start + (end - start) / 4, and the heading is
  // interpolated the same way. A successful handover returns true.
  ASSERT_TRUE(HandOverDrawnCamera(kFixedOne / 4));
  EXPECT_EQ(gView.cameraPosition.x, start.x + (end.x - start.x) / 4);
  EXPECT_EQ(gView.cameraPosition.z, start.z + (end.z - start.z) / 4);
  EXPECT_EQ(DrawnCameraHeading(), startHeading + (CameraEyePose().heading - startHeading) / 4);
  // Handing back gives gView the end of the step and gives the heading of the eye pose.
  HandBackStepCamera();
  EXPECT_EQ(gView.cameraPosition, end);
  EXPECT_EQ(DrawnCameraHeading(), CameraEyePose().heading);
}

// A camera put somewhere rather than moved is drawn where it is.
TEST_F(DrawnCameraTest, ACameraPutSomewhereIsDrawnWhereItIs) {
  struct Case {
    const char* what;
    std::function<void()> inStep;
    std::function<void()> afterStep;
  };
  const auto nothing = [] {};
  // A view change inside the step, an extra step after the recorded end, another camera set in the
  // engine, forgotten steps and a 2000-unit jump each count as putting the camera somewhere.
  const Case cases[] = {
      {"another view chosen", [] { gCameraMode = kCameraHighRear; }, nothing},
      {"moved between steps", nothing, [this] { Step(); }},
      {"the engine holds another camera", nothing, [] { SetCamera({}, gView.cameraMatrix); }},
      {"the world put in place", nothing, [] { ForgetCameraSteps(); }},
      {"a jump", [this] { body.position.x += Units(2000); }, nothing},
  };
  for (const Case& c : cases) {
    gCameraMode = kCameraChase;
    Step();
    RecordCameraStepStart();
    c.inStep();
    Step();
    RecordCameraStepEnd();
    c.afterStep();
    const Vec3 engineCamera = gView.cameraPosition;
    // When the handover is refused, it returns false and leaves the engine's camera as it was.
    EXPECT_FALSE(HandOverDrawnCamera(kFixedOne / 2)) << c.what;
    EXPECT_EQ(gView.cameraPosition, engineCamera) << c.what;
    EXPECT_EQ(DrawnCameraHeading(), CameraEyePose().heading) << c.what;
  }
}

}  // namespace
