#include "X/Objects/pool/YAvatar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <string>

#include "Drovane/input/CommandQueries.h"
#include "X/Behavior/PeopleBehaviors.h"
#include "X/Body/BodyLists.h"
#include "X/Body/bPrivAnim.h"
#include "X/Objects/person/BodyTypes.h"
#include "X/Objects/pool/PeopleLibrary.h"
#include "X/Objects/PeopleWorld.h"
#include "X/Objects/person/PersonMaster.h"
#include "X/Objects/person/PersonSound.h"
#include "X/Objects/missions/MissionKinds.h"
#include "X/Objects/missions/PersonMission.h"
#include "X/Objects/PeopleTestHelpers.h"
#include "game/GameCommandId.h"
#include "game/camera/Camera.h"
#include "game/heli/body/HeliCellLink.h"
#include "game/heli/body/HeliFootprint.h"
#include "game/heli/flight/Orientation.h"
#include "pel3d/bodies/Body.h"
#include "game/missions/MissionServices.h"
#include "game/world/WorldFrameTime.h"
#include "pel3d/math/Trigonometry.h"
#include "peoplefiles/FigureCompiler.h"
#include "peoplefiles/TreeCompiler.h"

namespace {

// Held commands and joystick amounts set by the test.
class HeldCommands : public CommandStateSource {
 public:
  uint8_t GetCommandState(int32_t id) const override { return held.count(id) ? held.at(id) : 0; }
  int32_t GetCommandAmount(int32_t id) const override { return amounts.count(id) ? amounts.at(id) : 0; }
  std::map<int32_t, uint8_t> held;
  std::map<int32_t, int32_t> amounts;
};

constexpr Fixedpoint kTenth = kFixedOne / 10;

class AvatarControlsTest : public testing::Test {
 protected:
  void SetUp() override { SetCommandStateSource(&commands); }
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
      {kCommandMoveForward, kCommandNone, 0, {}, kFixedOne, 0},  // 10.0 x 0.1
      {kCommandMoveBackward, kCommandNone, 0, {}, -kFixedOne, 0},
      {kCommandRotateRight, kCommandNone, 0, {}, 0, 5 * kFixedOne},  // 50.0 x 0.1
      {kCommandRotateLeft, kCommandNone, 0, {}, 0, -5 * kFixedOne},
      {kCommandNone, kCommandMoveForward, 2, {}, FixMul(-6 * kFixedOne, 2 * kTenth), 0},  // (-3 x 2 - 0) x 0.2
      {kCommandNone, kCommandRotateRight, 3, {}, 0, 3 * kFixedOne},  // the axis itself
      {kCommandNone, kCommandNone, 0, {10 * kFixedOne, 10 * kFixedOne, 0}, FixMul(10 * kFixedOne, kFixedOne - 4 * kTenth),
       FixMul(10 * kFixedOne, kFixedOne - 4 * kTenth)},  // decay
      {kCommandMoveForward, kCommandNone, 0, {20 * kFixedOne, 0, 0}, 20 * kFixedOne, 0},  // walking cap
      {kCommandRotateRight, kCommandNone, 0, {0, 100 * kFixedOne, 0}, 0, 100 * kFixedOne},  // turning cap
  };
  for (const Case& c : cases) {
    commands.held.clear();
    commands.amounts.clear();
    if (c.key != kCommandNone) commands.held[c.key] = 1;
    if (c.axisCommand != kCommandNone) commands.amounts[c.axisCommand] = c.axis;
    AvatarMotion motion = c.before;
    AvatarControlStep(motion, false, kTenth);
    EXPECT_NEAR(motion.speed, c.speed, 64) << c.key << " " << c.axisCommand;
    EXPECT_NEAR(motion.turnRate, c.turn, 64) << c.key << " " << c.axisCommand;
  }
}

TEST_F(AvatarControlsTest, RunningCapsAtFourHundredAndTheHeadingWraps) {
  commands.held[kCommandMoveForward] = 1;
  AvatarMotion motion{399 * kFixedOne, 0, 0};
  AvatarControlStep(motion, true, kTenth);
  EXPECT_EQ(motion.speed, kAvatarRunSpeed);
  commands.held.clear();
  commands.held[kCommandRotateRight] = 1;
  motion = {0, 100 * kFixedOne, 3590 * kFixedOne};
  AvatarControlStep(motion, false, kTenth);
  EXPECT_NEAR(motion.heading, 140 * kFixedOne, kFixedOne / 10) << "3590 + 100 x 0.1 x 15, wrapped";
  commands.held.clear();
  commands.held[kCommandRotateLeft] = 1;
  motion = {0, -100 * kFixedOne, 10 * kFixedOne};
  AvatarControlStep(motion, false, kTenth);
  EXPECT_NEAR(motion.heading, 3460 * kFixedOne, kFixedOne / 10);
}

class AvatarWorldTest : public PeopleWorld {
 protected:
  void SetUp() override {
    PeopleWorld::SetUp();
    FreeAllSoundChannels();
    SetCommandStateSource(&commands);
    FrameStep = kTenth;
    InstallPeopleServices(&people);  // stepping out reaches the person through the game's people
    CameraReset();  // the views' distances from the tuning, as a world reset sets them
  }
  // The player's person awake and on foot at the place, facing the heading, with the camera
  // behind it as it follows a person on foot.
  YAvatar& OnFoot(const Vec3& place, Fixedpoint heading) {
    YAvatar* avatar = CreateAvatar(nullptr);
    avatar->gotosleep();
    avatar->WakeInHeli(CellXOfPoint(place.x), CellYOfPoint(place.z), 0, 0);
    gCameraMode = CMODE_PERSON;
    avatar->Appear(place, heading);
    Fixedpoint sine = 0;
    Fixedpoint cosine = 0;
    SinCos(heading, sine, cosine);
    const Fixedpoint back = CameraSettings(CMODE_PERSON).distance;
    SetViewerPose({place.x - FixMul(sine, back), place.y, place.z - FixMul(cosine, back)}, heading, 0);
    return *avatar;
  }
  // Helicopter 5 parked on cell (45, 40) with its cabin emptied to the seats.
  static HeliRec& ParkedWithSeats(int32_t seats) {
    StartHelicopters(0);
    HeliRec& heli = gHeliRecs[5];
    heli.cabin.Reset(seats);
    EXPECT_TRUE(HeliPlace(heli, 45, 40));
    return heli;
  }
  // A person of mission 31 waiting to be taken along 6.0 east of the middle of cell (42, 40),
  // and the player on foot in that middle walking east, who picks it up on meeting it.
  YAvatar& WalkToTheWaiting(YObject& waiting) {
    waiting.gotosleep();
    SetMissionType(waiting, kTransportKind);
    SetCellToLocation(waiting, {CellMiddle(42, 40).x + 6 * kFixedOne, 0, CellMiddle(42, 40).z}, 42, 40);
    waiting.wake();
    waiting.missionId = 31;
    YAvatar& avatar = OnFoot(CellMiddle(42, 40), 900 * kFixedOne);  // heading east
    commands.held[kCommandMoveForward] = 1;
    for (int i = 0; i < 20 && !waiting.master; ++i) avatar.Step();
    return avatar;
  }
  // The Trainer's body with a footprint as long as the Trainer's, 4.0 wide and 25.0 long
  // with its nose toward +z, until the test ends.
  dyobj& TrainerWithFootprint() {
    footprintMesh.vertices = footprintCorners.data();
    footprintMesh.vertexCount = static_cast<int32_t>(footprintCorners.size());
    withFootprint = &Body(kStartingHeliModel);
    withFootprint->body = &footprintMesh;
    return *withFootprint;
  }
  void TearDown() override {
    if (withFootprint) withFootprint->body = nullptr;
    InstallPeopleServices(nullptr);
    DestroyAvatar();
    SetCommandStateSource(nullptr);
    FreeAllSoundChannels();
    PeopleWorld::TearDown();
  }
  HeldCommands commands;
  PeopleLibrary people;
  std::array<Vec3, 2> footprintCorners{{{-2 * kFixedOne, 0, -19 * kFixedOne}, {2 * kFixedOne, 4 * kFixedOne, 6 * kFixedOne}}};
  ::Body footprintMesh;
  dyobj* withFootprint = nullptr;
};

TEST_F(AvatarWorldTest, WalkingStraightAtAParkedHelicopterOfEachModelBoardsIt) {
  for (int32_t model = 0; model < 9; ++model) {
    ClearParkedHelis();
    HeliRec& heli = gHeliRecs[model];
    heli.occupiedWord = 0;
    ASSERT_TRUE(HeliPlace(heli, 50 + 3 * model, 50)) << model;
    const Vec3 at = HeliBody(heli)->position;
    // 30.0 south of it, heading north (the way of heading 1800.0).
    YAvatar& avatar = OnFoot({at.x, 0, at.z + 30 * kFixedOne}, 1800 * kFixedOne);
    EXPECT_EQ(avatar.Attr(kAttrVisible), 1);
    EXPECT_NE(avatar.face, -1) << "the player's person has a face";
    commands.held[kCommandMoveForward] = 1;
    int steps = 0;
    while (gCameraMode == CMODE_PERSON && steps < 200) {
      avatar.Step();
      ++steps;
    }
    EXPECT_LT(steps, 200) << model;
    EXPECT_EQ(gCurrentHeli, &heli) << model;
    EXPECT_EQ(gCameraMode, kCameraChase);
    EXPECT_FALSE(IsHeliParked(heli));
    EXPECT_EQ(avatar.master, HeliBody(heli));
    EXPECT_EQ(avatar.Attr(kAttrVisible), 0);
    commands.held.clear();
    DestroyAvatar();
  }
}

// The Trainer's main rotor, a disc 24.0 across over its 4.0-wide body, stands in its cell
// with it as the game links it: the person walks under the disc and boards from beside the
// body, as shots pass the rotor and meet the body.
TEST_F(AvatarWorldTest, TheRotorDiscOverTheBodyKeepsNobodyFromBoarding) {
  HeliRec& heli = gHeliRecs[kStartingHeliModel];
  dyobj& body = TrainerWithFootprint();
  std::array<Vec3, 2> discCorners{{{-12 * kFixedOne, 0, -12 * kFixedOne}, {12 * kFixedOne, kFixedOne, 12 * kFixedOne}}};
  ::Body disc;
  disc.vertices = discCorners.data();
  disc.vertexCount = static_cast<int32_t>(discCorners.size());
  dyobj rotor;
  rotor.body = &disc;
  rotor.radius = 17 * kFixedOne;
  rotor.flags = kDyobjHelicopter | kDyobjDrawn | kDyobjNotHit;
  heli.parts[kHeliPartMainRotor] = &rotor;
  ASSERT_TRUE(HeliPlace(heli, 50, 50));
  ASSERT_TRUE(Linked(rotor, 50, 50));
  const Vec3 at = body.position;
  YAvatar& avatar = OnFoot({at.x, 0, at.z + 30 * kFixedOne}, 1800 * kFixedOne);
  commands.held[kCommandMoveForward] = 1;
  for (int steps = 0; gCameraMode == CMODE_PERSON && steps < 200; ++steps) avatar.Step();
  EXPECT_EQ(avatar.master, &body) << "it boarded";
  commands.held.clear();
  UnlinkHeliFromCell(heli);  // the rotor lives no longer than the test
  heli.parts[kHeliPartMainRotor] = nullptr;
}

// Long frames make long strides: a stride that would end inside the helicopter, or pass
// over it, boards it from wherever it began, so walking into it boards at any frame time
// the game runs at, and never through it.
TEST_F(AvatarWorldTest, WalkingIntoAParkedHelicopterBoardsItWhateverTheFrameTime) {
  HeliRec& heli = gHeliRecs[kStartingHeliModel];
  dyobj& body = TrainerWithFootprint();
  for (const Fixedpoint frame : {kTenth, 3 * kTenth, kFixedOne / 2}) {
    for (const Fixedpoint heading : {0, 900 * kFixedOne}) {
      for (int32_t start = 0; start < 8; ++start) {
        SCOPED_TRACE(testing::Message() << "frames of " << frame / 65536.0 << " s, heading " << heading / kFixedOne
                                        << ", from " << 30 + start * 0.8);
        FrameStep = frame;
        ClearParkedHelis();
        heli.occupiedWord = 0;
        ASSERT_TRUE(HeliPlace(heli, 50, 50));
        AnglesToMatrix(body.orientation, 0, 0, 0);
        Fixedpoint sine = 0, cosine = 0;
        SinCos(heading, sine, cosine);
        const Vec3 at = body.position;
        const Fixedpoint away = 30 * kFixedOne + start * kFixedOne * 4 / 5;
        YAvatar& avatar = OnFoot({at.x - FixMul(sine, away), 0, at.z - FixMul(cosine, away)}, heading);
        commands.held[kCommandMoveForward] = 1;
        for (int steps = 0; gCameraMode == CMODE_PERSON && steps < 100; ++steps) {
          avatar.Step();
          if (!avatar.Attr(kAttrVisible)) break;
          ASSERT_GT(FootprintGap(body, avatar.object.position), 0) << "inside it";
          ASSERT_LT(FixMul(sine, avatar.object.position.x - at.x) + FixMul(cosine, avatar.object.position.z - at.z), 0)
              << "walked through it";
        }
        EXPECT_EQ(avatar.master, &body) << "it boarded";
        commands.held.clear();
        DestroyAvatar();
      }
    }
  }
  FrameStep = kTenth;
}

// The Trainer's footprint walked at from each of eight directions: the person boards from beside its footprint, whether the
// helicopter's centre lies in the cell the person stands in or across a border from it, and
// never sets foot inside the body.
TEST_F(AvatarWorldTest, APersonBoardsFromEveryDirectionAcrossACellBorderOrInsideACell) {
  HeliRec& heli = gHeliRecs[kStartingHeliModel];
  dyobj& body = TrainerWithFootprint();
  constexpr int kCell = 60;
  for (int32_t direction = 0; direction < 8; ++direction) {
    for (const bool acrossBorder : {false, true}) {
      for (const Fixedpoint turned : {0, 900 * kFixedOne}) {
        SCOPED_TRACE(testing::Message() << "direction " << direction << (acrossBorder ? " across" : " inside")
                                        << " turned " << turned / kFixedOne);
        ClearParkedHelis();
        heli.occupiedWord = 0;
        ASSERT_TRUE(HeliPlace(heli, kCell, kCell));
        // Turned as its heading says, which its first tick after boarding keeps.
        heli.headingAngle = turned;
        AnglesToMatrix(body.orientation, turned, 0, 0);
        const Fixedpoint heading = direction * 450 * kFixedOne;
        Fixedpoint sine = 0, cosine = 0;
        SinCos(heading, sine, cosine);
        // Across: the centre stands 2.0 past the cell's border on each axis the person walks
        // along, so the person reaches the body from the neighbouring cell.
        const Vec3 middle = CellMiddle(kCell, kCell);
        const auto place = [&](Fixedpoint centre, Fixedpoint way) {
          if (!acrossBorder || std::abs(way) < kFixedOne / 4) return centre;
          return way > 0 ? centre - 30 * kFixedOne : centre + 30 * kFixedOne;
        };
        body.position.x = place(middle.x, sine);
        body.position.z = place(middle.z, cosine);
        const Vec3 at = body.position;
        YAvatar& avatar = OnFoot({at.x - 40 * sine, 0, at.z - 40 * cosine}, heading);
        commands.held[kCommandMoveForward] = 1;
        Vec3 lastOnFoot = avatar.object.position;
        for (int steps = 0; gCameraMode == CMODE_PERSON && steps < 300; ++steps) {
          lastOnFoot = avatar.object.position;
          avatar.Step();
          if (avatar.Attr(kAttrVisible)) {
            ASSERT_GT(FootprintGap(body, avatar.object.position), 0) << "inside the body";
          }
        }
        EXPECT_EQ(gCurrentHeli, &heli);
        EXPECT_EQ(avatar.master, &body) << "it boarded";
        // The last step on foot, at most a stride, brought the person within reach.
        const Fixedpoint stride = FixMul(kAvatarWalkSpeed, FrameStep);
        EXPECT_LE(FootprintGap(body, lastOnFoot), YAvatar::kBoardingReach + stride);
        const bool sameCell = CellXOfPoint(lastOnFoot.x) == kCell && CellYOfPoint(lastOnFoot.z) == kCell;
        EXPECT_EQ(sameCell, !acrossBorder) << "boarded from the cell it meant to";
        commands.held.clear();
        DestroyAvatar();
      }
    }
  }
}

TEST_F(AvatarWorldTest, SteppingOutStandsThePersonEightToTheRightAndItsFirstStepAnyWayMoves) {
  for (Fixedpoint heading : {0, 900 * kFixedOne, 1800 * kFixedOne, 2700 * kFixedOne}) {
    StartHelicopters(1);
    HeliRec& heli = gHeliRecs[kStartingHeliModel];
    YAvatar* made = CreateAvatar(nullptr);
    YAvatar& avatar = *made;
    avatar.gotosleep();
    avatar.WakeInHeli(heli.cellX, heli.cellY, 0, 0);
    EXPECT_EQ(avatar.master, HeliBody(heli)) << "it rides in the helicopter";
    EXPECT_EQ(avatar.Attr(kAttrVisible), 0);
    avatar.WakeInHeli(heli.cellX, heli.cellY, 0, 0);
    EXPECT_TRUE(XAsserted("can't start already awake avatar--use P3PersonUserAppear instead"));
    gCameraMode = kCameraChase;
    heli.heading = {0, 0, kFixedOne};  // along +z: its right lies along +x
    PlayerLeftHeli(heli);
    const Vec3 body = HeliBody(heli)->position;
    EXPECT_EQ(avatar.Attr(kAttrVisible), 1);
    EXPECT_EQ(avatar.master, nullptr);
    EXPECT_EQ(avatar.object.position.x, body.x + 8 * kFixedOne);
    EXPECT_EQ(avatar.object.position.z, body.z);
    const Vec3 stood = avatar.object.position;
    avatar.Motion().heading = heading;
    commands.held[kCommandMoveForward] = 1;
    avatar.Step();
    EXPECT_EQ(avatar.LastMoveResult(), kMoveDone) << heading;
    EXPECT_NE(avatar.object.position, stood) << heading;
    commands.held.clear();
    DestroyAvatar();
  }
}

// A helicopter landed on the made-up land around the city: the player who steps out of it
// walks about there as in the city, and walking back into it boards it.
TEST_F(AvatarWorldTest, OutsideTheCityThePersonWhoSteppedOutWalksAndBoardsAgain) {
  struct Case {
    const char* where;
    int cellX, cellY;
  };
  for (const Case& c : {Case{"east of the city", 160, 40}, Case{"south of it", 40, 200}, Case{"past both", 250, 250}}) {
    SCOPED_TRACE(c.where);
    StartHelicopters(1);
    HeliRec& heli = gHeliRecs[kStartingHeliModel];
    ASSERT_TRUE(HeliPlace(heli, c.cellX, c.cellY));
    YAvatar& avatar = *CreateAvatar(nullptr);
    avatar.gotosleep();
    avatar.WakeInHeli(heli.cellX, heli.cellY, 0, 0);
    gCameraMode = kCameraChase;
    heli.heading = {0, 0, kFixedOne};  // its right lies along +x
    PlayerLeftHeli(heli);
    ASSERT_EQ(avatar.Attr(kAttrVisible), 1);
    const Vec3 stood = avatar.object.position;
    avatar.Motion().heading = 900 * kFixedOne;  // away, along +x
    commands.held[kCommandMoveForward] = 1;
    avatar.Step();
    EXPECT_EQ(avatar.LastMoveResult(), kMoveDone);
    EXPECT_NE(avatar.object.position, stood);
    avatar.Motion().heading = 2700 * kFixedOne;  // and back
    for (int steps = 0; gCameraMode == CMODE_PERSON && steps < 100; ++steps) avatar.Step();
    EXPECT_EQ(avatar.master, HeliBody(heli)) << "it boarded";
    EXPECT_EQ(gCameraMode, kCameraChase);
    commands.held.clear();
    DestroyAvatar();
  }
}

// Walking on over an edge of the world, the player's person comes back over the opposite
// one, in the cell under it.
TEST_F(AvatarWorldTest, ThePersonOnFootWalksOverTheWorldsEdge) {
  struct Case {
    const char* edge;
    Vec3 from;
    Fixedpoint heading;
  };
  const Fixedpoint nearEdge = kWorldHalf - 2 * kFixedOne;
  const Case cases[] = {
      {"east", {nearEdge, 0, -5000 * kFixedOne}, 900 * kFixedOne},
      {"south", {5000 * kFixedOne, 0, -nearEdge}, 1800 * kFixedOne},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edge);
    YAvatar& avatar = OnFoot(c.from, c.heading);
    commands.held[kCommandMoveForward] = 1;
    bool crossed = false;
    for (int steps = 0; steps < 20; ++steps) {
      avatar.Step();
      const Vec3& at = avatar.object.position;
      ASSERT_EQ(avatar.LastMoveResult(), kMoveDone) << steps;
      ASSERT_TRUE(at.x >= -kWorldHalf && at.x < kWorldHalf && at.z >= -kWorldHalf && at.z < kWorldHalf);
      EXPECT_EQ(avatar.cellX, CellXOfPoint(at.x));
      EXPECT_EQ(avatar.cellY, CellYOfPoint(at.z));
      crossed |= std::abs(int64_t{at.x} - c.from.x) > kWorldHalf || std::abs(int64_t{at.z} - c.from.z) > kWorldHalf;
    }
    EXPECT_TRUE(crossed);
    commands.held.clear();
    DestroyAvatar();
  }
}

TEST_F(AvatarWorldTest, FacingIsTheWayFromTheCameraTurnedRoundWhenBacking) {
  YAvatar& avatar = OnFoot(CellMiddle(42, 40), 0);
  commands.held[kCommandMoveForward] = 1;
  avatar.Step();
  const int16_t ahead = avatar.Attr(kAttrFacing);
  commands.held.clear();
  commands.held[kCommandMoveBackward] = 1;
  for (int i = 0; i < 3; ++i) avatar.Step();
  ASSERT_LT(avatar.Motion().speed, 0);
  EXPECT_EQ(avatar.Attr(kAttrFacing), (ahead + 4) & 7);
}

// A helicopter that is not parked stops the player walking into its footprint only where its
// body reaches the player's height: one hovering high lets the player walk on under it.
TEST_F(AvatarWorldTest, ThePlayerWalksUnderAHelicopterHoveringHighButNotIntoOneOnTheGround) {
  const Vec3 start = CellMiddle(42, 40);
  const struct {
    const char* what;
    Fixedpoint above;
    bool passes;
  } cases[] = {{"on the ground", 0, false}, {"hovering high", 300 * kFixedOne, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    YAvatar& avatar = OnFoot(start, 900 * kFixedOne);  // heading east
    dyobj heli;
    heli.flags = kDyobjDrawn | kDyobjHelicopter;
    heli.radius = 10 * kFixedOne;
    heli.position = {start.x + 25 * kFixedOne, avatar.object.position.y + c.above, start.z};
    ASSERT_TRUE(LinkToCell(CellOfTile(42, 40), heli));
    const Fixedpoint beyond = heli.position.x + heli.radius + 2 * kFixedOne;
    commands.held[kCommandMoveForward] = 1;
    for (int steps = 0; steps < 200 && avatar.object.position.x < beyond; ++steps) avatar.Step();
    EXPECT_EQ(avatar.object.position.x >= beyond, c.passes);
    EXPECT_EQ(gCameraMode, CMODE_PERSON) << "only a parked helicopter is boarded";
    commands.held.clear();
    UnlinkFromCell(CellOfTile(42, 40), heli);
    DestroyAvatar();
  }
}

TEST_F(AvatarWorldTest, APersonWaitingToBeTakenAlongIsPickedUpAndPutAboardAParkedHelicopter) {
  EventRecorder recorder;
  InstallMissionServices(&recorder);
  HeliRec& heli = ParkedWithSeats(4);
  YObject waiting(0, nullptr, {}, 20);
  YAvatar& avatar = WalkToTheWaiting(waiting);
  ASSERT_EQ(waiting.master, &avatar.object) << "picked up on meeting";
  EXPECT_EQ(waiting.Top()->treeId, kTotedTree);
  EXPECT_EQ(waiting.Depth(), 2) << "on top of its root tree";
  EXPECT_EQ(avatar.Attr(kAttrHandsFree), 0);
  EXPECT_EQ(avatar.Toted(), &waiting);
  for (int i = 0; i < 400 && waiting.master == &avatar.object; ++i) avatar.Step();
  EXPECT_EQ(waiting.master, HeliBody(heli)) << "put aboard";
  EXPECT_EQ(heli.cabin.FindSeat(20), 0);
  EXPECT_EQ(waiting.Attr(kAttrVisible), 0);
  ASSERT_EQ(recorder.events.size(), 1u);
  EXPECT_EQ(recorder.events[0].kind, WorldEventKind::kPersonPickedUp) << "update 8";
  EXPECT_EQ(recorder.events[0].missionId, 31);
  EXPECT_EQ(avatar.Attr(kAttrVisible), 1) << "the player stays on foot this step";
  InstallMissionServices(nullptr);
  waiting.master = nullptr;
  waiting.gotosleep();
}

// Every seat taken: the person carried to the door stays carried, and the refusal is written
// once to the debug log, however long the player stands there; no box asks anything.
TEST_F(AvatarWorldTest, AFullCabinRefusesTheCarriedPersonWithoutABox) {
  EventRecorder recorder;
  InstallMissionServices(&recorder);
  HeliRec& heli = ParkedWithSeats(1);
  ASSERT_TRUE(heli.cabin.AddPassenger(0, 1, 512, 77));
  YObject waiting(0, nullptr, {}, 20);
  YAvatar& avatar = WalkToTheWaiting(waiting);
  ASSERT_EQ(waiting.master, &avatar.object) << "picked up on meeting";
  for (int i = 0; i < 400; ++i) avatar.Step();
  EXPECT_EQ(waiting.master, &avatar.object) << "still carried";
  EXPECT_EQ(heli.cabin.Count(), 1);
  EXPECT_EQ(heli.cabin.FindSeat(20), -1);
  EXPECT_EQ(std::count(refusals.begin(), refusals.end(), "whoops"), 1);
  EXPECT_FALSE(XAsserted("whoops")) << "no box";
  EXPECT_TRUE(recorder.events.empty());
  InstallMissionServices(nullptr);
  waiting.master = nullptr;
  waiting.gotosleep();
}

// The player's person among people running the shipped trees, with their bodies.
class AvatarAmongPeopleTest : public AvatarWorldTest {
 protected:
  void SetUp() override {
    AvatarWorldTest::SetUp();
    std::string error;
    ASSERT_TRUE(WritePrivAnimFile(HALVORINE_SOURCE_DATA, folder.System("PrivAnim.df"), error)) << error;
    ASSERT_TRUE(WritePeopleFile(HALVORINE_SOURCE_DATA, folder.System("People.df"), error)) << error;
    LoadBodies(folder.Game("PrivAnim.df"));
    ASSERT_TRUE(behaviors.Open(folder.Game("People.df").c_str()));
  }
  void TearDown() override {
    behaviors.Close();
    DeleteAllBodies();
    AvatarWorldTest::TearDown();
  }
  PeopleBehaviors behaviors;
};

// Tree 802: the person picked up holds on ("Carr") facing its carrier, which stands on its
// own spot, whichever way the carrier turns.
TEST_F(AvatarAmongPeopleTest, ATotedPersonHoldsOnFacingItsCarrier) {
  YObject waiting(0, behaviors.Manager(), {}, 20);
  waiting.gotosleep();
  SetMissionType(waiting, kTransportKind);
  SetCellToLocation(waiting, {CellMiddle(42, 40).x + 6 * kFixedOne, 0, CellMiddle(42, 40).z}, 42, 40);
  waiting.wake();
  YAvatar& avatar = OnFoot(CellMiddle(42, 40), 900 * kFixedOne);  // heading east
  commands.held[kCommandMoveForward] = 1;
  for (int i = 0; i < 20 && !waiting.master; ++i) avatar.Step();
  commands.held.clear();
  ASSERT_EQ(waiting.master, &avatar.object) << "picked up";
  for (int16_t facing = 0; facing < 8; ++facing) {
    avatar.SetAttr(kAttrFacing, facing);
    waiting.simanim();
    EXPECT_EQ(waiting.Top()->treeId, kTotedTree);
    EXPECT_EQ(waiting.Attr(kAttrFacing), (facing + 4) & 7) << facing;
    EXPECT_EQ(waiting.animation, GetPrivAnim(waiting.body, FourCharCode("Carr")));
  }
  EXPECT_FALSE(XAsserted("no object in turntoobj"));
  waiting.master = nullptr;
  waiting.gotosleep();
}

// A loaded game that puts the player aboard: the person standing on foot rides the current
// helicopter unseen, from where the helicopter stands, and goes where it goes.
TEST_F(AvatarWorldTest, ALoadedGameWithThePlayerAboardHasThePersonRideTheHelicopterUnseen) {
  StartHelicopters(0);
  HeliRec& heli = gHeliRecs[kStartingHeliModel];
  YAvatar& avatar = OnFoot(CellMiddle(heli.cellX + 3, heli.cellY), 0);
  gCameraMode = kCameraChase;
  xasserts.clear();
  people.AvatarRideHeli();
  dyobj& body = *HeliBody(heli);
  EXPECT_EQ(avatar.master, &body);
  EXPECT_EQ(avatar.Attr(kAttrVisible), 0);
  EXPECT_EQ(avatar.object.position, body.position);
  EXPECT_EQ(avatar.cellX, heli.cellX);
  EXPECT_EQ(PeopleInCell(PersonCell(avatar)), 1) << "linked where it rides";
  body.position.x += 10 * kFixedOne;
  avatar.Step();
  EXPECT_EQ(avatar.object.position.x, body.position.x);
  EXPECT_TRUE(xasserts.empty()) << xasserts.front();
}

// Both take channel 12 from its holder when the player's own three are held: a sound forced
// on a person without a channel, and the player's person stepping out.
TEST_F(AvatarWorldTest, WithTwelveToFourteenHeldTheSteppingOutPersonTakesTwelve) {
  YObject a(0, nullptr, {}, 10), b(0, nullptr, {}, 11), c(0, nullptr, {}, 12);
  for (YObject* p : {&a, &b, &c}) {
    SetCellToLocation(*p, CellMiddle(42, 40), 42, 40);
    p->wake();
  }
  ASSERT_TRUE(SetSoundChannel(a, 12));
  ASSERT_TRUE(SetSoundChannel(b, 13));
  ASSERT_TRUE(SetSoundChannel(c, 14));
  YAvatar* avatar = CreateAvatar(nullptr);
  avatar->gotosleep();
  avatar->WakeInHeli(44, 40, 0, 0);
  gCameraMode = CMODE_PERSON;
  avatar->Appear(CellMiddle(44, 40), 0);
  EXPECT_EQ(avatar->Attr(kAttrSoundChannel), 12);
  EXPECT_EQ(a.Attr(kAttrSoundChannel), -1) << "the holder gave it up";
  EXPECT_EQ(b.Attr(kAttrSoundChannel), 13);
  EXPECT_FALSE(XAsserted("to set a sound channel it must be unused!"));
  for (YObject* p : {&a, &b, &c}) p->gotosleep();
}

}  // namespace
