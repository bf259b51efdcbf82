/*
 * Checks how a reset stands the fleet and how the player boards and leaves. StartHelicopters parks
 * the player's helicopter, refilled, on the start site and the owned ones on pads.
 * HandPlayerControls then gives the controls only in a helicopter camera. A leave request is kept
 * only on the ground and is taken once, and leaving parks the helicopter where it stands.
 */
#include "game/heli/fleet/HeliBoarding.h"

#include <gtest/gtest.h>

#include "game/heli/HeliWorldFixture.h"

namespace {

class HeliBoardingTest : public HeliWorld {};

TEST_F(HeliBoardingTest, AResetStandsThePlayersHelicopterFullOnTheStartSiteAndTheOwnedOnPads) {
  AddOwnedHeli(5);
  gHeliRecs[kStartingHeliModel].fuel = 0;
  gHeliRecs[kStartingHeliModel].hitPoints = 1;
  // The reset refills the starting helicopter's fuel and hit points to the values shown below,
  // though they were set to 0 and 1.
  StartHelicopters(0);
  HandPlayerControls();
  EXPECT_EQ(gCurrentHeli, &gHeliRecs[kStartingHeliModel]);
  EXPECT_TRUE(Linked(Body(kStartingHeliModel), 10, 10));
  EXPECT_EQ(gHeliRecs[kStartingHeliModel].fuel, HeliVodFuel(gHeliRecs[kStartingHeliModel]));
  EXPECT_EQ(gHeliRecs[kStartingHeliModel].hitPoints, HeliVodHitPoints(gHeliRecs[kStartingHeliModel]));
  EXPECT_TRUE(IsHeliParked(gHeliRecs[kStartingHeliModel])) << "on foot it waits parked";
  EXPECT_FALSE(gHeliRecs[kStartingHeliModel].flags & kHeliPlayerControl);
  // Model 5, the only other one owned, takes the first helipad.
  EXPECT_TRUE(Linked(Body(5), 20, 20));
  EXPECT_FALSE(IsHeliParked(gHeliRecs[3])) << "not owned";
  StartHelicopters(1);
  // Two parked, the starting helicopter and model 5, rather than four from both resets.
  EXPECT_EQ(ParkedHeliCount(), 2) << "a restart empties the table first";
}

TEST_F(HeliBoardingTest, TheAirBasesHelicopterIsOwnedWhereTheCityHasItsPad) {
  gCitySites.airBasePad = {30, 30};
  StartHelicopters(0);
  // A city with an air base pad makes model 2 owned and stands it on that pad.
  EXPECT_TRUE(OwnsHeli(2));
  EXPECT_TRUE(Linked(Body(2), 30, 30));
}

TEST_F(HeliBoardingTest, SteppingOutIsAskedOnlyOnTheGroundAndParksTheHelicopter) {
  StartHelicopters(0);
  gCameraMode = kCameraChase;
  HandPlayerControls();
  EXPECT_FALSE(IsHeliParked(gHeliRecs[kStartingHeliModel]));
  EXPECT_TRUE(gHeliRecs[kStartingHeliModel].flags & kHeliPlayerControl);
  gHeliRecs[kStartingHeliModel].state = kHeliFlying;
  RequestLeaveHeli();
  EXPECT_FALSE(TakeLeaveRequest()) << "in the air nothing happens";
  gHeliRecs[kStartingHeliModel].state = kHeliLanded;
  RequestLeaveHeli();
  EXPECT_TRUE(TakeLeaveRequest());
  EXPECT_FALSE(TakeLeaveRequest()) << "taken once";
  // Kept so the parked position can be checked against where it stood before leaving.
  const Vec3 stood = Body(kStartingHeliModel).position;
  PlayerLeftHeli(gHeliRecs[kStartingHeliModel]);
  EXPECT_EQ(gCameraMode, CMODE_PERSON);
  EXPECT_TRUE(IsHeliParked(gHeliRecs[kStartingHeliModel]));
  EXPECT_EQ(Body(kStartingHeliModel).position, stood) << "parked where it stands";
}

}  // namespace
