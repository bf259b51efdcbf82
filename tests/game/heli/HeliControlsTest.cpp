/*
 * Tests the flight controls on the HeliFlight rig, whose frame step kDt is 3277 raw (0.05 s). The
 * cases cover the lift margin under load, and how HeliControls turns held commands and joystick
 * amounts into rates and decays them. They also cover the limits HeliLimits puts on heading,
 * forward speed, bank, slide and yaw, and the fuel HeliBurnFuel takes in flight.
 */
#include "HeliFlight.h"
#include "game/GameCommandId.h"
#include "game/heli/CheatFlags.h"
#include "game/heli/HeliControls.h"
#include "game/heli/HeliFuel.h"
#include "game/heli/HeliLimits.h"
#include "game/heli/HeliModel.h"
#include "game/heli/HeliTick.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"
#include "support/FixedUnits.h"

namespace {

struct LiftCase {
  int32_t model;
  int32_t passengers;
  int32_t water;
  Fixedpoint lift;
};

class LiftMargin : public HeliFlight, public testing::WithParamInterface<LiftCase> {};

// The margin is the share of full load left: 65536 for an empty model 3, 0 for model 0 with four
// passengers and 1000 water, 32768 at half.
TEST_P(LiftMargin, IsTheShareOfTheFullLoadLeft) {
  HeliRec& h = Heli(GetParam().model);
  for (int32_t i = 0; i < GetParam().passengers; ++i) h.cabin.AddPassenger(1, 1, 512, 100 + i);
  h.water = GetParam().water;
  EXPECT_EQ(HeliLiftMargin(h), GetParam().lift);
}

INSTANTIATE_TEST_SUITE_P(Loads, LiftMargin,
                         testing::Values(LiftCase{0, 2, 500, 32768}, LiftCase{0, 4, 1000, 0},
                                         LiftCase{3, 0, 0, kFixedOne}, LiftCase{6, 13, 0, 36817}));

// From rest one frame adds kDt times the acceleration: 3277 × 400 = 1310800 raw in the chase view
// and 3277 × 200 = 655400 in the other two views.
TEST_F(HeliFlight, ForwardCommandFromRestGainsDtTimesTheAcceleration) {
  struct Case {
    int32_t camera;
    Fixedpoint forward;
  };
  for (const Case& c : {Case{kCameraChase, 1310800}, Case{kCameraCockpit, 655400}, Case{kCameraHighRear, 655400}}) {
    HeliRec& h = Heli(0);
    gCameraMode = c.camera;
    commands.held[kCommandMoveForward] = 1;
    ASSERT_EQ(HeliControls(h), 1);
    EXPECT_EQ(h.forwardRate, c.forward) << "camera " << c.camera;
  }
}

// A zero lift margin stops forward, yaw and slide from gaining anything while the bank still
// moves.
TEST_F(HeliFlight, ANoLiftHelicopterGainsNoForwardYawOrSlide) {
  HeliRec& h = Heli(0);
  h.liftMargin = 0;
  commands.held[kCommandMoveForward] = commands.held[kCommandRotateRight] = commands.held[kCommandSlideRight] = 1;
  HeliControls(h);
  EXPECT_EQ(h.forwardRate, 0);
  EXPECT_EQ(h.yawRate, 0);
  EXPECT_EQ(h.slideRate, 0);
  EXPECT_EQ(h.bankRate, -FixMul(kDt, gHeliModels[0].bankAcceleration));  // the bank is not scaled
}

// With no input, forward and slide decay by 1 - 2 kDt and bank and yaw by 1 - 4 kDt per call. In
// the cockpit view forward decays only by 1 - kDt.
TEST_F(HeliFlight, WithoutInputTheRatesDecay) {
  HeliRec& h = Heli(1);
  h.forwardRate = h.slideRate = h.bankRate = h.yawRate = Whole(100);
  HeliControls(h);
  EXPECT_EQ(h.forwardRate, FixMul(Whole(100), kFixedOne - 2 * kDt));
  EXPECT_EQ(h.slideRate, FixMul(Whole(100), kFixedOne - 2 * kDt));
  EXPECT_EQ(h.bankRate, FixMul(Whole(100), kFixedOne - 4 * kDt));
  EXPECT_EQ(h.yawRate, FixMul(Whole(100), kFixedOne - 4 * kDt));
  gCameraMode = kCameraCockpit;
  h.forwardRate = Whole(100);
  HeliControls(h);
  EXPECT_EQ(h.forwardRate, FixMul(Whole(100), kFixedOne - kDt));
}

// The joystick amount sets how fast a rate moves toward the deflection.
TEST_F(HeliFlight, JoystickAxesDriveTheRatesTowardTheirDeflection) {
  HeliRec& h = Heli(1);
  commands.amount[kCommandMoveBackward] = -100;  // pushed fully forward
  commands.amount[kCommandRotateRight] = 50;
  HeliControls(h);
  EXPECT_EQ(h.forwardRate, FixMul(FixMul(Whole(300), 2 * kDt), kFixedOne));
  EXPECT_EQ(h.bankRate, FixMul(Whole(-300), kDt));
  // -50 >> 2 is -13 with an arithmetic shift, so the yaw ends at 13.0.
  EXPECT_EQ(h.yawRate, -Whole(-50 >> 2));
  // Holding the slide command moves the rotate axis onto the slide rate.
  commands.held[kCommandJoystickSlide] = 1;  // the axis slides instead
  h.slideRate = 0;
  HeliControls(h);
  EXPECT_EQ(h.slideRate, FixMul(Whole(-100), kDt));
}

TEST_F(HeliFlight, TheVerticalCommandFollowsTheKeysAndIsForcedDownWithoutFuel) {
  HeliRec& h = Heli(1);
  commands.held[kCommandIncreaseAltitude] = 1;
  HeliControls(h);
  EXPECT_EQ(h.verticalCommand, 1);
  commands.Clear();
  commands.amount[kCommandDecreaseAltitude] = 100;  // a joystick button bound to the descent
  HeliControls(h);
  EXPECT_EQ(h.verticalCommand, -1);
  commands.Clear();
  HeliControls(h);
  EXPECT_EQ(h.verticalCommand, 0);
  commands.held[kCommandIncreaseAltitude] = 1;
  // With no fuel the vertical command is forced to -1 even while climb is held.
  h.fuel = 0;
  HeliControls(h);
  EXPECT_EQ(h.verticalCommand, -1);
}

// While the timer runs, HeliControls still returns 1 but leaves the rates alone; a crashing state
// also drops the tool action.
TEST_F(HeliFlight, ControlsAreIgnoredWhileTheControlLossTimerRuns) {
  HeliRec& h = Heli(1);
  h.controlLossTimer = 1;
  h.toolAction = kHeliToolMissile;
  commands.held[kCommandMoveForward] = 1;
  EXPECT_EQ(HeliControls(h), 1);
  EXPECT_EQ(h.forwardRate, 0);
  h.state = kHeliCrashing;
  HeliControls(h);
  EXPECT_EQ(h.toolAction, kHeliToolNone);
}

// One call turns the heading by 491550 raw either way. From 3599.0 that passes 3600.0 and wraps to
// 491550 - 65536 = 426014, and from 0 it wraps back below 3600.0.
TEST_F(HeliFlight, YawTurnsTheHeadingAndWrapsItPastAFullTurn) {
  HeliRec& h = Heli(0);
  h.state = kHeliFlying;
  h.headingAngle = Whole(3599);
  h.yawRate = Whole(10);
  HeliLimits(h);
  EXPECT_EQ(h.headingAngle, 426014);
  h.yawRate = -Whole(10);
  h.headingAngle = 0;
  HeliLimits(h);
  EXPECT_EQ(h.headingAngle, Whole(3600) - 491550);
}

// At 150.0 or higher the forward limit is maxForward. At the ground an eighth is added, and
// between the two the extra falls off linearly: at 75.0 half of that eighth. The cockpit halves
// each part, and the limit is the same backward.
TEST_F(HeliFlight, ForwardIsLimitedByTheViewAndRisesNearTheGround) {
  struct Case {
    int32_t camera;
    Fixedpoint height;
    Fixedpoint limit;
  };
  const Fixedpoint w5 = gHeliModels[1].maxForward;
  const Case cases[] = {
      {kCameraChase, Whole(200), w5},
      {kCameraChase, Whole(150), w5},
      {kCameraChase, 0, w5 + (w5 >> 3)},
      {kCameraChase, Whole(75), w5 + FixMul(w5 >> 3, kFixedOne - FixDiv(Whole(75), Whole(150)))},
      {kCameraCockpit, Whole(200), w5 >> 1},
      {kCameraCockpit, 0, (w5 >> 1) + ((w5 >> 3) >> 1)},
  };
  for (const Case& c : cases) {
    HeliRec& h = Heli(1);
    h.state = kHeliFlying;
    gCameraMode = c.camera;
    h.heightAboveGround = c.height;
    h.forwardRate = Whole(1000);
    HeliLimits(h);
    EXPECT_EQ(h.forwardRate, c.limit) << "camera " << c.camera << " height " << c.height;
    h.forwardRate = -Whole(1000);
    HeliLimits(h);
    EXPECT_EQ(h.forwardRate, -c.limit);
  }
}

// Bank and yaw are clamped to the model's maxima. A slide past maxSlide is clamped, and the bank
// is set to the clamped slide.
TEST_F(HeliFlight, BankSlideAndYawAreLimitedAndAWiderSlideBanks) {
  HeliRec& h = Heli(1);
  h.state = kHeliFlying;
  h.heightAboveGround = Whole(500);
  h.bankRate = Whole(900);
  h.yawRate = -Whole(50);
  h.slideRate = 0;
  HeliLimits(h);
  EXPECT_EQ(h.bankRate, gHeliModels[1].maxBank);
  EXPECT_EQ(h.yawRate, -gHeliModels[1].maxYaw);
  h.bankRate = Whole(20);
  h.slideRate = -Whole(900);
  HeliLimits(h);
  EXPECT_EQ(h.slideRate, -gHeliModels[1].maxSlide);
  EXPECT_EQ(h.bankRate, -gHeliModels[1].maxSlide);
}

// The rig's record starts landed, so every rate is zeroed.
TEST_F(HeliFlight, ALandedHelicopterHasNoRates) {
  HeliRec& h = Heli(1);
  h.forwardRate = h.bankRate = h.slideRate = h.yawRate = Whole(5);
  HeliLimits(h);
  EXPECT_EQ(h.forwardRate | h.bankRate | h.slideRate | h.yawRate, 0);
}

// Model 1 burns 170 raw per kDt and 113 at 2184 raw (a thirtieth of a second), in proportion to
// the step. Model 0 burns 1700. Fuel stops at 0, and only a flying state burns fuel or counts
// flight time.
TEST_F(HeliFlight, FlyingBurnsFuelEvenAtShortFrames) {
  struct Case {
    int32_t model;
    int32_t state;
    Fixedpoint dt;
    Fixedpoint fuelBefore;
    Fixedpoint fuelAfter;
  };
  const Case cases[] = {
      {1, kHeliFlying, kDt, Whole(50), Whole(50) - 170},
      {1, kHeliFlying, 2184, Whole(50), Whole(50) - 113},  // 30 frames a second
      {0, kHeliFlying, kDt, Whole(10), Whole(10) - 1700},
      {1, kHeliFlying, kDt, 100, 0},  // never below 0
      {1, kHeliFlying, kDt, 0, 0},
      {1, kHeliLanded, kDt, Whole(50), Whole(50)},
      {1, kHeliClimbingOff, kDt, Whole(50), Whole(50)},
  };
  for (const Case& c : cases) {
    HeliRec& h = Heli(c.model);
    h.state = c.state;
    h.fuel = c.fuelBefore;
    FrameStep = c.dt;
    HeliBurnFuel(h);
    EXPECT_EQ(h.fuel, c.fuelAfter) << "model " << c.model << " dt " << c.dt;
    EXPECT_EQ(h.flightTime, c.state == kHeliFlying ? c.dt : 0);
  }
  HeliRec& h = Heli(1);
  h.state = kHeliFlying;
  // The unlimited-fuel cheat refills to capacity instead of burning.
  gCheatFlags[kCheatUnlimitedFuel] = 1;
  HeliBurnFuel(h);
  EXPECT_EQ(h.fuel, gHeliModels[1].fuelCapacity);
}

}  // namespace
