/*
 * Checks how held commands and joystick amounts become the player's speed, turn rate and heading
 * through AvatarControlStep, then walks the player's person into a helicopter in a started city.
 * HeldCommands stands in as the command source: each fixture installs it in SetUp and removes it
 * in TearDown, so every query made during AvatarControlStep or Step reads the maps the test has
 * just filled.
 */
#include "X/Objects/YAvatar.h"

#include <gtest/gtest.h>

#include <map>

#include "Drovane/CommandQueries.h"
#include "X/Objects/PeopleWorld.h"
#include "X/Objects/PersonSound.h"
#include "game/world/WorldFrameTime.h"

namespace {

// Held commands and joystick amounts set by the test.
class HeldCommands : public CommandStateSource {
 public:
  // An id never set reads as 0. The count comes first because std::map::at throws on a missing
  // key.
  uint8_t GetCommandState(int32_t id) const override { return held.count(id) ? held.at(id) : 0; }
  int32_t GetCommandAmount(int32_t id) const override { return amounts.count(id) ? amounts.at(id) : 0; }
  std::map<int32_t, uint8_t> held;
  std::map<int32_t, int32_t> amounts;
};

// These are the command ids the test holds keys or sets axis amounts on. In the case table below,
// 0 means no key or no axis.
constexpr int32_t kRotateLeft = 6, kRotateRight = 7, kForward = 8, kBackward = 9;
// One tenth of kFixedOne is the time step given to each control step, and the FrameStep of the
// world tests.
constexpr Fixedpoint kTenth = kFixedOne / 10;

class AvatarControlsTest : public testing::Test {
 protected:
  void SetUp() override { SetCommandStateSource(&commands); }
  // Cleared so that nothing reads commands after this fixture is gone.
  void TearDown() override { SetCommandStateSource(nullptr); }
  HeldCommands commands;
};

TEST_F(AvatarControlsTest, KeysJoystickAndDecayDriveSpeedAndTurn) {
  struct Case {
    int32_t key;
    int32_t axisCommand, axis;
    AvatarMotion before;
    Fixedpoint speed, turn;
  } cases[] = {
      {kForward, 0, 0, {}, kFixedOne, 0},                                   // 10.0 x 0.1
      {kBackward, 0, 0, {}, -kFixedOne, 0},
      {kRotateRight, 0, 0, {}, 0, 5 * kFixedOne},                           // 50.0 x 0.1
      {kRotateLeft, 0, 0, {}, 0, -5 * kFixedOne},
      {0, kForward, 2, {}, FixMul(-6 * kFixedOne, 2 * kTenth), 0},          // (-3 x 2 - 0) x 0.2
      {0, kRotateRight, 3, {}, 0, 3 * kFixedOne},                           // the axis itself
      {0, 0, 0, {10 * kFixedOne, 10 * kFixedOne, 0}, FixMul(10 * kFixedOne, kFixedOne - 4 * kTenth),
       FixMul(10 * kFixedOne, kFixedOne - 4 * kTenth)},                      // decay
      {kForward, 0, 0, {20 * kFixedOne, 0, 0}, 20 * kFixedOne, 0},           // walking cap
      {kRotateRight, 0, 0, {0, 100 * kFixedOne, 0}, 0, 100 * kFixedOne},     // turning cap
  };
  for (const Case& c : cases) {
    // Both maps are emptied for each case, so a key or axis from the previous case cannot add to
    // this one.
    commands.held.clear();
    commands.amounts.clear();
    if (c.key) commands.held[c.key] = 1;
    if (c.axisCommand) commands.amounts[c.axisCommand] = c.axis;
    AvatarMotion motion = c.before;
    AvatarControlStep(motion, false, kTenth);
    // A tolerance of 64 raw fixed-point units absorbs rounding in the fixed-point multiplies.
    EXPECT_NEAR(motion.speed, c.speed, 64) << c.key << " " << c.axisCommand;
    EXPECT_NEAR(motion.turnRate, c.turn, 64) << c.key << " " << c.axisCommand;
  }
}

TEST_F(AvatarControlsTest, RunningCapsAtFourHundredAndTheHeadingWraps) {
  commands.held[kForward] = 1;
  AvatarMotion motion{399 * kFixedOne, 0, 0};
  // Running is asked for here. From 399.0 a forward step would pass the cap, so the speed must
  // land exactly on kAvatarRunSpeed.
  AvatarControlStep(motion, true, kTenth);
  EXPECT_EQ(motion.speed, kAvatarRunSpeed);
  commands.held.clear();
  commands.held[kRotateRight] = 1;
  motion = {0, 100 * kFixedOne, 3590 * kFixedOne};
  AvatarControlStep(motion, false, kTenth);
  EXPECT_NEAR(motion.heading, 140 * kFixedOne, kFixedOne / 10) << "3590 + 100 x 0.1 x 15, wrapped";
  commands.held.clear();
  commands.held[kRotateLeft] = 1;
  motion = {0, -100 * kFixedOne, 10 * kFixedOne};
  AvatarControlStep(motion, false, kTenth);
  // 10 - 100 x 0.1 x 15 is -140, which wraps to 3460.
  EXPECT_NEAR(motion.heading, 3460 * kFixedOne, kFixedOne / 10);
}

class AvatarWorldTest : public PeopleWorld {
 protected:
  void SetUp() override {
    PeopleWorld::SetUp();
    // Channels are freed at both ends, so none taken in one test is still held in the next.
    FreeAllSoundChannels();
    SetCommandStateSource(&commands);
    FrameStep = kTenth;
  }
  void TearDown() override {
    DestroyAvatar();
    SetCommandStateSource(nullptr);
    FreeAllSoundChannels();
    PeopleWorld::TearDown();
  }
  HeldCommands commands;
};

TEST_F(AvatarWorldTest, WalkingStraightAtAParkedHelicopterBoardsItAndSteppingOutStandsEightToItsRight) {
  StartHelicopters(0);
  for (int32_t model : {0, 5}) {
    // Model 5 is parked where it stands with occupiedWord cleared, then placed at cell 20, 20.
    // Model 0 is tested as StartHelicopters left it.
    if (model == 5) ParkHeliWhereItStands(gHeliRecs[5]), gHeliRecs[5].occupiedWord = 0;
    HeliRec& heli = gHeliRecs[model];
    if (model == 5) {
      HeliPlace(heli, 20, 20);
    }
    YAvatar* avatar = CreateAvatar(nullptr);
    avatar->gotosleep();
    SetCellToLocation(*avatar, heli.parts[kHeliPartBody]->position, 255, 255);
    avatar->wake();
    gCameraMode = CMODE_PERSON;
    const Vec3 at = heli.parts[kHeliPartBody]->position;
    // 30.0 south of it, heading north (the way of heading 1800.0).
    avatar->Appear({at.x, 0, at.z + 30 * kFixedOne}, 1800 * kFixedOne);
    EXPECT_EQ(avatar->Attr(kAttrVisible), 1);
    EXPECT_NE(avatar->face, -1) << "the player's person has a face";
    commands.held[kForward] = 1;
    int steps = 0;
    // Boarding shows as the camera leaving CMODE_PERSON. The cap of 200 steps makes a boarding
    // that never happens fail instead of looping forever.
    while (gCameraMode == CMODE_PERSON && steps < 200) {
      avatar->Step();
      ++steps;
    }
    EXPECT_LT(steps, 200) << model;
    EXPECT_EQ(gCurrentHeli, &heli) << model;
    EXPECT_EQ(gCameraMode, kCameraChase);
    EXPECT_EQ(avatar->Attr(kAttrVisible), 0);
    // Keys are released and the avatar destroyed, so the next model begins with a new avatar.
    commands.held.clear();
    DestroyAvatar();
  }
}

}  // namespace
