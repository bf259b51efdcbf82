/*
 * Tests HeliAltitude and HeliTouchdown on a helicopter over the fixture's flat ground.
 * HeliAltitude turns the vertical command into vertical speed, with limits from rotor speed,
 * height, load, hold and fuel, and raises the body by that speed. HeliTouchdown decides whether a
 * low helicopter sets down, within the landing limits and on a landable ground or roof, and makes
 * a fast-rotor landed helicopter take off. Sounds are read back from the fixture's services.
 */
#include <algorithm>

#include "game/heli/flight/HeliAltitude.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/flight/HeliTick.h"
#include "game/heli/flight/HeliTouchdown.h"
#include "game/heli/fleet/HeliTweaks.h"
#include "game/world/WorldFrameTime.h"
#include "HeliOverCity.h"
#include "support/FixedUnits.h"

namespace {

TEST_F(HeliOverCity, AClimbAddsTwiceDtTimesTheAccelerationUpToItsCap) {
  HeliRec& h = Flying(1, Whole(100));
  h.rotorSpeed = 300;
  h.verticalCommand = 1;
  Fixedpoint expected = 0;
  for (int tick = 0; tick < 45; ++tick) {
    HeliAltitude(h);
    // Model 1 climbs at 10.0, so each tick adds 2 × dt × 10.0 = 65540. The cap is 4 × 10.0 = 40.0
    // = 2621440, which the 40th tick reaches and clips.
    expected = std::min(expected + 65540, 2621440);
    ASSERT_EQ(h.verticalSpeed, expected) << "tick " << tick;
  }
  EXPECT_EQ(h.groundHeight, kGround);
  EXPECT_EQ(h.overWater, 0);
  EXPECT_EQ(h.landable, 1);
}

// The cabin and the water tank take their share of the climb: model 0 with 2 passengers and
// 500 water keeps half its lift, with 4 and 1000 none, and then it does not climb at all.
TEST_F(HeliOverCity, TheLoadCapsTheClimbByTheLiftLeft) {
  struct Case {
    int32_t passengers;
    int32_t water;
    Fixedpoint lift;
    Fixedpoint cap;  // 4 x the model's climb acceleration x lift
  };
  // Model 0 climbs at 2.0, so half the lift (32768) caps the climb at 4 × 2.0 × 0.5 = 4.0, and no
  // lift left caps it at 0.
  const Case cases[] = {{2, 500, 32768, Whole(4)}, {4, 1000, 0, 0}};
  for (const Case& c : cases) {
    HeliRec& h = Flying(0, Whole(100));
    for (int32_t i = 0; i < c.passengers; ++i) h.cabin.AddPassenger(1, 1, 512, 100 + i);
    h.water = c.water;
    // The lift margin is stored on the record, so it must be recomputed after the load changes.
    h.liftMargin = HeliLiftMargin(h);
    ASSERT_EQ(h.liftMargin, c.lift);
    h.rotorSpeed = 300;
    h.verticalCommand = 1;
    Fixedpoint expected = 0;
    Fixedpoint height = body.position.y;
    for (int tick = 0; tick < 40; ++tick) {
      HeliAltitude(h);
      expected = std::min(expected + FixMul(gHeliModels[0].climbAcceleration, 2 * kDt), c.cap);
      // The body rises each tick by the new speed × dt, so the height is tracked with the speed.
      height += FixMul(expected, kDt);
      ASSERT_EQ(h.verticalSpeed, expected) << c.passengers << " passengers, tick " << tick;
    }
    EXPECT_EQ(h.verticalSpeed, c.cap) << c.passengers << " passengers";
    EXPECT_EQ(body.position.y, height) << c.passengers << " passengers";
  }
}

TEST_F(HeliOverCity, ASlowRotorSpinsUpBeforeAnyClimbFasterForThePlayer) {
  for (const bool player : {true, false}) {
    HeliRec& h = Flying(1, Whole(100), player);
    h.rotorSpeed = 200;
    h.verticalSpeed = Whole(3);
    h.verticalCommand = 1;
    HeliAltitude(h);
    // A slow rotor gains 24 a tick for the player and 4 otherwise, and the vertical speed stays 0
    // until it is fast.
    EXPECT_EQ(h.rotorSpeed, player ? 224 : 204);
    EXPECT_EQ(h.verticalSpeed, 0);
  }
}

TEST_F(HeliOverCity, NoClimbAbove800) {
  HeliRec& h = Flying(1, Whole(801));
  h.heightAboveGround = Whole(801);
  h.rotorSpeed = 300;
  h.verticalCommand = 1;
  HeliAltitude(h);
  EXPECT_EQ(h.verticalSpeed, 0);
}

TEST_F(HeliOverCity, HoldBleedsTheVerticalSpeedInTheOpenAirOnly) {
  struct Case {
    Fixedpoint height;
    Fixedpoint before;
    Fixedpoint after;
  };
  // In the open air, holding keeps 0.95 of a climb (62260) and 0.9 of a sink (−58983). Below the
  // ground the speed drops to 0.
  const Case cases[] = {{Whole(50), kFixedOne, 62260},
                        {Whole(50), -kFixedOne, -58983},
                        {Whole(50), 0, 0},
                        {-Whole(1), kFixedOne, 0}};
  for (const Case& c : cases) {
    HeliRec& h = Flying(1, c.height);
    h.verticalSpeed = c.before;
    HeliAltitude(h);
    EXPECT_EQ(h.verticalSpeed, c.after) << "from " << c.before << " at " << c.height;
  }
}

TEST_F(HeliOverCity, DescentGathersToItsFloorAndSinksFasterAsAnEmptyTankSlows) {
  HeliRec& h = Flying(1, Whole(300));
  h.verticalCommand = -1;
  HeliAltitude(h);
  // One tick of descent adds −65540, the same step as a climb.
  EXPECT_EQ(h.verticalSpeed, -65540);
  h.verticalSpeed = -Whole(39);
  HeliAltitude(h);
  // From −39.0 the step would pass −40.0, which is the floor, so the speed stops there.
  EXPECT_EQ(h.verticalSpeed, -Whole(40));
  h.verticalSpeed = 0;
  h.fuel = 0;
  h.actualSpeed = Whole(20);
  h.actualSpeedChange = -Whole(1);
  HeliAltitude(h);
  EXPECT_EQ(h.verticalSpeed, 0);  // -65540 + 2.0, never above 0
  h.actualSpeedChange = -1000;
  h.verticalSpeed = -Whole(10);
  HeliAltitude(h);
  // An empty tank adds twice the fall of actualSpeed, so a change of −1000 gives +2000 on top of
  // the descent step.
  EXPECT_EQ(h.verticalSpeed, -Whole(10) - 65540 + 2000);
}

TEST_F(HeliOverCity, TheBodyRisesByTheVerticalSpeed) {
  HeliRec& h = Flying(1, Whole(100));
  h.verticalSpeed = Whole(2);
  h.rotorSpeed = 300;
  h.verticalCommand = 1;
  HeliAltitude(h);
  EXPECT_EQ(body.position.y, kGround + Whole(100) + FixMul(Whole(2) + 65540, kDt));
  EXPECT_EQ(h.heightAboveGround, body.position.y - kGround);
}

class Touchdown : public HeliFlight {
protected:
  // Gives a flying helicopter half a unit above a landable top at 32.0, with 10 hit points, so
  // each touchdown check starts from the same place.
  HeliRec& Low() {
    HeliRec& h = Heli(1);
    h.state = kHeliFlying;
    h.landable = 1;
    h.groundHeight = Whole(32);
    h.topHeight = Whole(32);
    h.hitPoints = 10;
    body.position.y = Whole(32) + kFixedOne / 2;
    return h;
  }
};

TEST_F(Touchdown, LimitsHoldAtTheirValuesAndRefuseAbove) {
  struct Case {
    const char* name;
    Fixedpoint HeliRec::*field;
    Fixedpoint limit;
  };
  const Case cases[] = {{"forward", &HeliRec::forwardRate, gHeliLanding.maxForward},
                        {"slide", &HeliRec::slideRate, gHeliLanding.maxSlide},
                        {"actual", &HeliRec::actualSpeed, gHeliLanding.maxActualSpeed},
                        {"vertical", &HeliRec::verticalSpeed, gHeliLanding.maxVertical}};
  for (const Case& c : cases) {
    for (const Fixedpoint sign : {1, -1}) {
      HeliRec& h = Low();
      // The member pointer lets one loop set each limited field to exactly ± its limit.
      h.*c.field = sign * c.limit;
      HeliTouchdown(h, gHeliModels[1], body);
      EXPECT_EQ(h.state, kHeliLanded) << c.name << " at its limit";
      EXPECT_EQ(h.hitPoints, 1000) << "touching down repairs";
      EXPECT_EQ(body.position.y, Whole(32) + 78643);
      HeliRec& above = Low();
      // One unit past the limit is enough to refuse the landing.
      above.*c.field = sign * (c.limit + 1);
      HeliTouchdown(above, gHeliModels[1], body);
      EXPECT_EQ(above.state, kHeliFlying) << c.name << " above its limit";
    }
  }
}

TEST_F(Touchdown, ClimbingOffAClimbOrAnUnlandableSurfaceRefuse) {
  HeliRec& h = Low();
  h.state = kHeliClimbingOff;
  HeliTouchdown(h, gHeliModels[1], body);
  EXPECT_EQ(h.state, kHeliClimbingOff);
  HeliRec& climbing = Low();
  climbing.verticalCommand = 1;
  HeliTouchdown(climbing, gHeliModels[1], body);
  EXPECT_EQ(climbing.state, kHeliFlying);
  HeliRec& water = Low();
  water.landable = 0;
  HeliTouchdown(water, gHeliModels[1], body);
  // A surface that is not landable refuses even a gentle touchdown.
  EXPECT_EQ(water.state, kHeliFlying);
}

TEST_F(Touchdown, TheSoundSaysWhetherTheTankIsDry) {
  HeliRec& h = Low();
  HeliTouchdown(h, gHeliModels[1], body);
  HeliRec& dry = Low();
  dry.fuel = 0;
  HeliTouchdown(dry, gHeliModels[1], body);
  // A touchdown with fuel plays sound 2, and one with a dry tank plays sound 22.
  EXPECT_EQ(services.Numbers("sound"), (std::vector<int32_t>{2, 22}));
}

TEST_F(Touchdown, ARoofWithinOneUnitTakesTheHelicopterUnlessTheControlsAreLost) {
  HeliRec& h = Low();
  h.topHeight = Whole(80);
  body.position.y = Whole(80) + kFixedOne;
  HeliTouchdown(h, gHeliModels[1], body);
  EXPECT_EQ(h.state, kHeliLanded);
  EXPECT_EQ(body.position.y, Whole(80) + 78643);
  HeliRec& lost = Low();
  lost.topHeight = Whole(80);
  // Any time left on control loss keeps the helicopter from being taken by the roof.
  lost.controlLossTimer = 1;
  body.position.y = Whole(80) + kFixedOne;
  HeliTouchdown(lost, gHeliModels[1], body);
  EXPECT_EQ(lost.state, kHeliFlying);
}

// A descent at the landing's limit steps past the roof's window in a long frame: the step
// that crossed the window sets down on the roof whatever the frame time; one that stopped
// short of it, or crossed it too fast, does not.
TEST_F(Touchdown, AStepAcrossTheRoofSetsDownWhateverTheFrameTime) {
  const Fixedpoint limit = gHeliLanding.maxVertical;
  const struct {
    Fixedpoint frame;
    Fixedpoint before;  // above the top, before the step
    Fixedpoint speed;
    bool landed;
  } cases[] = {{kFixedOne / 10, 78643, -limit, true},     {3 * kFixedOne / 10, 78643, -limit, true},
               {kFixedOne / 2, 78643, -limit, true},      {kFixedOne / 2, 4 * kFixedOne, -limit, false},
               {kFixedOne / 2, 78643, -limit - 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "frame " << c.frame / 65536.0 << ", from " << c.before / 65536.0);
    FrameStep = c.frame;
    HeliRec& h = Low();
    h.topHeight = Whole(80);
    h.verticalSpeed = c.speed;
    body.position.y = Whole(80) + c.before + FixMul(c.speed, c.frame);
    HeliTouchdown(h, gHeliModels[1], body);
    EXPECT_EQ(h.state == kHeliLanded, c.landed);
    if (c.landed) {
      EXPECT_EQ(body.position.y, Whole(80) + 78643);
    }
  }
  // FrameStep is put back to kDt so that later tests tick at the fixture's rate.
  FrameStep = kDt;
}

TEST_F(Touchdown, ALandedHelicopterTakesOffWhenItsRotorIsFast) {
  struct Case {
    bool player;
    int32_t rotor;
    int32_t state;
  };
  // The player needs a rotor of 300 to lift off, so 299 stays landed, while a helicopter the
  // player does not fly goes to climbing off even at rotor 0. Sound 3 plays in each case.
  for (const Case& c : {Case{true, 299, kHeliLanded}, Case{true, 300, kHeliFlying}, Case{false, 0, kHeliClimbingOff}}) {
    HeliRec& h = Heli(1, c.player);
    h.verticalCommand = 1;
    h.rotorSpeed = c.rotor;
    services.calls.clear();
    HeliTouchdown(h, gHeliModels[1], body);
    EXPECT_EQ(h.state, c.state);
    EXPECT_EQ(services.Numbers("sound"), std::vector<int32_t>{3});
  }
  // When sound 3 is already playing, HeliTouchdown calls no service at all.
  services.playing[3] = 1;
  services.calls.clear();
  HeliRec& h = Heli(1);
  h.verticalCommand = 1;
  HeliTouchdown(h, gHeliModels[1], body);
  EXPECT_TRUE(services.calls.empty());
}

}  // namespace
