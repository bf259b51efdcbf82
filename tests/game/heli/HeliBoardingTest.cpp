/*
 * Tests the helicopter start, the player's boarding and leaving, and which helicopters are owned
 * and parked on which pads, on the HeliWorld fixture.
 */
#include "game/heli/HeliBoarding.h"

#include <gtest/gtest.h>

#include "game/heli/HeliWorldFixture.h"

namespace {

class HeliBoardingTest : public HeliWorld {};

TEST_F(HeliBoardingTest, AResetStandsThePlayersHelicopterFullOnTheStartSiteAndTheOwnedOnPads) {
  AddOwnedHeli(5);
  // Emptied fuel and hit points show that the reset fills both back to the HeliVod values.
  gHeliRecs[0].fuel = 0;
  gHeliRecs[0].hitPoints = 1;
  StartHelicopters(0);
  HandPlayerControls();
  EXPECT_EQ(gCurrentHeli, &gHeliRecs[0]);
  EXPECT_TRUE(Linked(Body(0), 10, 10));
  EXPECT_EQ(gHeliRecs[0].fuel, HeliVodFuel(gHeliRecs[0]));
  EXPECT_EQ(gHeliRecs[0].hitPoints, HeliVodHitPoints(gHeliRecs[0]));
  EXPECT_TRUE(IsHeliParked(gHeliRecs[0])) << "on foot it waits parked";
  EXPECT_FALSE(gHeliRecs[0].flags & kHeliPlayerControl);
  EXPECT_TRUE(Linked(Body(5), 20, 20));
  EXPECT_FALSE(IsHeliParked(gHeliRecs[3])) << "not owned";
  // A restart with 1 leaves two parked: the player's and owned model 5, with nothing carried over.
  StartHelicopters(1);
  EXPECT_EQ(ParkedHeliCount(), 2) << "a restart empties the table first";
}

TEST_F(HeliBoardingTest, TheAirBasesHelicopterIsOwnedWhereTheCityHasItsPad) {
  // Giving the city an air-base pad makes helicopter 2 owned and places its body there.
  gCitySites.airBasePad = {30, 30};
  StartHelicopters(0);
  EXPECT_TRUE(OwnsHeli(2));
  EXPECT_TRUE(Linked(Body(2), 30, 30));
}

TEST_F(HeliBoardingTest, SteppingOutIsAskedOnlyOnTheGroundAndParksTheHelicopter) {
  StartHelicopters(0);
  gCameraMode = kCameraChase;
  HandPlayerControls();
  EXPECT_FALSE(IsHeliParked(gHeliRecs[0]));
  EXPECT_TRUE(gHeliRecs[0].flags & kHeliPlayerControl);
  gHeliRecs[0].state = kHeliFlying;
  // A leave request counts only when landed, and taking it consumes it.
  RequestLeaveHeli();
  EXPECT_FALSE(TakeLeaveRequest()) << "in the air nothing happens";
  gHeliRecs[0].state = kHeliLanded;
  RequestLeaveHeli();
  EXPECT_TRUE(TakeLeaveRequest());
  EXPECT_FALSE(TakeLeaveRequest()) << "taken once";
  const Vec3 stood = Body(0).position;
  // Leaving switches to the person camera and parks the helicopter in place.
  PlayerLeftHeli(gHeliRecs[0]);
  EXPECT_EQ(gCameraMode, CMODE_PERSON);
  EXPECT_TRUE(IsHeliParked(gHeliRecs[0]));
  EXPECT_EQ(Body(0).position, stood) << "parked where it stands";
}

}  // namespace
