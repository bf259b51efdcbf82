#include <random>

#include "game/GameCommandId.h"
#include "game/heli/HeliFlight.h"
#include "game/heli/fleet/CheatFlags.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/flight/HeliBuffet.h"
#include "game/heli/flight/HeliBuffetHistory.h"
#include "game/heli/flight/HeliControls.h"
#include "game/heli/flight/HeliFuel.h"
#include "game/heli/flight/HeliLimits.h"
#include "game/heli/flight/HeliTick.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldStepClock.h"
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

TEST_P(LiftMargin, IsTheShareOfTheFullLoadLeft) {
  HeliRec& h = Heli(GetParam().model);
  for (int32_t i = 0; i < GetParam().passengers; ++i) h.cabin.AddPassenger(1, 1, 512, 100 + i);
  h.water = GetParam().water;
  EXPECT_EQ(HeliLiftMargin(h), GetParam().lift);
}

INSTANTIATE_TEST_SUITE_P(Loads, LiftMargin,
                         testing::Values(LiftCase{0, 2, 500, 32768}, LiftCase{0, 4, 1000, 0},
                                         LiftCase{3, 0, 0, kFixedOne}, LiftCase{6, 13, 0, 36817}));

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

// Forward, right turn and right slide held for a tick of 0.05 s: with all its lift the
// helicopter gains forward, yaw and slide; with none left it gains none of them, yet it
// banks right exactly as far, the model's 400 a second.
TEST_F(HeliFlight, ANoLiftHelicopterGainsNoForwardYawOrSlideButBanksAsFar) {
  struct Case {
    Fixedpoint lift;
    Fixedpoint forward, yaw, slide;
  };
  for (const Case& c : {Case{kFixedOne, 1310800, 32770, 655400}, Case{0, 0, 0, 0}}) {
    HeliRec& h = Heli(0);
    h.liftMargin = c.lift;
    commands.held[kCommandMoveForward] = commands.held[kCommandRotateRight] = commands.held[kCommandSlideRight] = 1;
    HeliControls(h);
    EXPECT_EQ(h.forwardRate, c.forward) << "lift " << c.lift;
    EXPECT_EQ(h.yawRate, c.yaw) << "lift " << c.lift;
    EXPECT_EQ(h.slideRate, c.slide) << "lift " << c.lift;
    EXPECT_EQ(h.bankRate, -1310800) << "lift " << c.lift;
  }
}

// Let go, a rate of 100 falls back toward rest: in a tick of 0.05 s forward and slide keep
// about 90 of it (they lose twice their value a second), bank and yaw about 80 (four times),
// forward in the cockpit about 95 (once). Held off long enough, each comes to rest without
// ever changing its sign.
TEST_F(HeliFlight, WithoutInputTheRatesDecay) {
  struct Case {
    const char* rate;
    Fixedpoint HeliRec::*field;
    int32_t camera;
    Fixedpoint afterATick;
  };
  const Case cases[] = {
      {"forward", &HeliRec::forwardRate, kCameraChase, 5898200},
      {"slide", &HeliRec::slideRate, kCameraChase, 5898200},
      {"bank", &HeliRec::bankRate, kCameraChase, 5242800},
      {"yaw", &HeliRec::yawRate, kCameraChase, 5242800},
      {"forward", &HeliRec::forwardRate, kCameraCockpit, 6225900},
      {"slide", &HeliRec::slideRate, kCameraCockpit, 5898200},
  };
  for (const Case& c : cases) {
    HeliRec& h = Heli(1);
    gCameraMode = c.camera;
    h.*c.field = Whole(100);
    HeliControls(h);
    EXPECT_EQ(h.*c.field, c.afterATick) << c.rate << " camera " << c.camera;
    for (int32_t tick = 0; tick < 400; ++tick) {
      HeliControls(h);
      ASSERT_GE(h.*c.field, 0) << c.rate << " camera " << c.camera << " tick " << tick;
    }
    EXPECT_EQ(h.*c.field, 0) << c.rate << " camera " << c.camera;
  }
}

// A stick pushed fully forward (-100) and halfway right (50): in a tick of 0.05 s the
// helicopter gains a tenth of the way to forward 300 and a twentieth of the way to bank -300
// (banked right), and turns right by a quarter of the deflection, 13. Held, forward and bank
// settle at 300 and -300 and never pass them.
TEST_F(HeliFlight, JoystickAxesDriveTheRatesTowardTheirDeflection) {
  HeliRec& h = Heli(1);
  commands.amount[kCommandMoveBackward] = -100;  // pushed fully forward
  commands.amount[kCommandRotateRight] = 50;
  HeliControls(h);
  EXPECT_EQ(h.forwardRate, 1966200);
  EXPECT_EQ(h.bankRate, -983100);
  EXPECT_EQ(h.yawRate, Whole(13));
  for (int32_t tick = 0; tick < 400; ++tick) {
    HeliControls(h);
    ASSERT_LE(h.forwardRate, Whole(300)) << "tick " << tick;
    ASSERT_GE(h.bankRate, -Whole(300)) << "tick " << tick;
  }
  EXPECT_GT(h.forwardRate, Whole(300) - kFixedOne / 16);
  EXPECT_EQ(h.bankRate, -Whole(300));
}

// With the slide button held the sideways deflection slides instead of turning: a
// twentieth of the way to -100 in the tick, while the bank and the yaw only fall back.
TEST_F(HeliFlight, WithTheSlideButtonTheSidewaysAxisSlides) {
  HeliRec& h = Heli(1);
  commands.amount[kCommandRotateRight] = 50;
  commands.held[kCommandJoystickSlide] = 1;
  h.bankRate = h.yawRate = Whole(100);
  HeliControls(h);
  EXPECT_EQ(h.slideRate, -327700);
  EXPECT_EQ(h.bankRate, 5242800);
  EXPECT_EQ(h.yawRate, 5242800);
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
  h.fuel = 0;
  HeliControls(h);
  EXPECT_EQ(h.verticalCommand, -1);
}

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

// In calm air, with a full bucket (the least lift, so the slowest turn), a turn key held for
// 3 s turns the helicopter its own way by about the same amount in every random state:
// the calm buffet shakes the turn but does not add up into a spin either way.
TEST_F(HeliFlight, AHeldTurnKeyTurnsItsOwnWayInCalmAirWithAFullBucket) {
  constexpr int32_t kTrainer = 4;
  constexpr int kTicks = 37;  // 3 s of 80 ms steps
  FrameStep = kWorldStep;
  for (const int32_t key : {kCommandRotateLeft, kCommandRotateRight}) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      HeliRec& h = Heli(kTrainer);
      h.state = kHeliFlying;
      h.heightAboveGround = Whole(200);
      h.water = gHeliModels[kTrainer].waterCapacity;
      h.liftMargin = HeliLiftMargin(h);
      h.headingAngle = Whole(1800);
      ClearHeliBuffet();
      std::mt19937 draws(seed);
      for (int i = 0; i < kTicks * 6; ++i) random.values.push_back(static_cast<int32_t>(draws() & 0x7fff));
      commands.Clear();
      commands.held[static_cast<size_t>(key)] = 1;
      for (int tick = 0; tick < kTicks; ++tick) {
        HeliControls(h);
        HeliBuffet(h);
        HeliLimits(h);
      }
      const double degrees = (h.headingAngle - Whole(1800)) / 65536.0 / 10.0;
      const double ownWay = key == kCommandRotateRight ? degrees : -degrees;
      EXPECT_GT(ownWay, 4.0) << "key " << key << " seed " << seed;
      EXPECT_LT(ownWay, 11.0) << "key " << key << " seed " << seed;
    }
  }
}

TEST_F(HeliFlight, ForwardIsLimitedByTheViewAndRisesNearTheGround) {
  struct Case {
    int32_t camera;
    Fixedpoint height;
    Fixedpoint limit;
  };
  // The model's top speed, 300, from 150 above the ground up; below, up to an eighth more
  // (37.5 on the ground, half that at 75); half of all that in the cockpit.
  ASSERT_EQ(gHeliModels[1].maxForward, Whole(300));
  const Case cases[] = {
      {kCameraChase, Whole(200), Whole(300)},
      {kCameraChase, Whole(150), Whole(300)},
      {kCameraChase, 0, Whole(337) + kFixedOne / 2},
      {kCameraChase, Whole(75), Whole(318) + kFixedOne * 3 / 4},
      {kCameraCockpit, Whole(200), Whole(150)},
      {kCameraCockpit, 0, Whole(168) + kFixedOne * 3 / 4},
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

TEST_F(HeliFlight, ALandedHelicopterHasNoRates) {
  HeliRec& h = Heli(1);
  h.forwardRate = h.bankRate = h.slideRate = h.yawRate = Whole(5);
  HeliLimits(h);
  EXPECT_EQ(h.forwardRate | h.bankRate | h.slideRate | h.yawRate, 0);
}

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
  gCheatFlags[kCheatUnlimitedFuel] = 1;
  HeliBurnFuel(h);
  EXPECT_EQ(h.fuel, gHeliModels[1].fuelCapacity);
}

}  // namespace
