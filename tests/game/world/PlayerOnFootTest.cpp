/*
 * Checks two ways the world uses an on-foot person installed through InstallPlayerOnFoot. Leaving
 * a helicopter makes the person appear beside it and frees the helicopter's seat. Each WorldTick
 * steps the person only while one is installed. RecordedPerson stands in as the person, counting
 * calls and keeping the last place and heading it was given.
 */
#include "game/world/PlayerOnFoot.h"

#include <gtest/gtest.h>

#include "game/heli/HeliWorldFixture.h"
#include "game/world/WorldTick.h"

namespace {

// Records what the world asks of the player's person.
class RecordedPerson : public PlayerOnFoot {
 public:
  void Step() override { ++steps; }
  void Appear(const Vec3& place, Fixedpoint heading) override {
    ++appearances;
    at = place;
    facing = heading;
  }
  int steps = 0;
  int appearances = 0;
  Vec3 at;
  Fixedpoint facing = 0;
};

class PlayerOnFootTest : public HeliWorld {
 protected:
  void SetUp() override {
    HeliWorld::SetUp();
    InstallPlayerOnFoot(&person);
  }
  void TearDown() override {
    // Uninstalled before the base teardown, so the world keeps no pointer to this fixture's
    // member.
    InstallPlayerOnFoot(nullptr);
    HeliWorld::TearDown();
  }
  RecordedPerson person;
};

TEST_F(PlayerOnFootTest, SteppingOutMakesThePersonAppearEightToTheHelicoptersRightFacingItsWay) {
  StartHelicopters(0);
  HeliRec& heli = gHeliRecs[0];
  // With its right along -z, the expected place is 8 units lower in z than body 0, at the same x.
  heli.heading = {kFixedOne, 0, 0};  // along +x: its right lies along -z
  heli.headingAngle = 900 * kFixedOne;
  // Marked as occupied; leaving must set it back to 0.
  heli.occupiedWord = 1;
  PlayerLeftHeli(heli);
  EXPECT_EQ(person.appearances, 1);
  EXPECT_EQ(person.at.x, Body(0).position.x);
  EXPECT_EQ(person.at.z, Body(0).position.z - 8 * kFixedOne);
  EXPECT_EQ(person.facing, 900 * kFixedOne);
  EXPECT_EQ(heli.occupiedWord, 0) << "left empty, it may be boarded again";
}

TEST_F(PlayerOnFootTest, TheWorldStepStepsThePersonOnFootAndInFlight) {
  StartHelicopters(0);
  // In person camera mode, with the controls handed over, WorldTick steps the installed person
  // once.
  gCameraMode = CMODE_PERSON;
  HandPlayerControls();
  WorldTick();
  EXPECT_EQ(person.steps, 1);
  InstallPlayerOnFoot(nullptr);
  WorldTick();
  EXPECT_EQ(person.steps, 1) << "nothing installed, nothing walks";
}

}  // namespace
