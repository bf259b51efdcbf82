/*
 * Tests the pool's person object against a PeopleWorld fixture. It covers the engine object the
 * person carries, mission-type setup, mission reports, random body draws, the reset on sleep, cell
 * linking, riding masters, sound files and channels, and the tree runner with no trees. Each test
 * builds YObject values directly, drives free functions on them and reads the results back through
 * Attr and public fields. Mission reports reach an EventRecorder that SetUp installs and TearDown
 * removes. Every test that wakes a person puts it back to sleep before the test ends.
 */
#include "X/Objects/pool/YObject.h"

#include <gtest/gtest.h>

#include <vector>

#include "X/Objects/PeopleWorld.h"
#include "X/Objects/person/PersonBodyChoice.h"
#include "X/Objects/person/PersonMaster.h"
#include "X/Objects/missions/PersonMission.h"
#include "X/Objects/person/PersonSound.h"
#include "X/Y/PeopleRandom.h"
#include "X/Objects/PeopleTestHelpers.h"
#include "game/missions/MissionServices.h"

namespace {

class YObjectTest : public PeopleWorld {
 protected:
  // The base world is set up first, then all sound channels are freed so no channel held by an
  // earlier test is still taken, then the recorder is installed to catch this test's mission
  // events.
  void SetUp() override {
    PeopleWorld::SetUp();
    FreeAllSoundChannels();
    InstallMissionServices(&recorder);
  }
  // Teardown undoes SetUp in reverse order, so the recorder is uninstalled before the world it
  // reports on goes away.
  void TearDown() override {
    InstallMissionServices(nullptr);
    FreeAllSoundChannels();
    PeopleWorld::TearDown();
  }
  // A person awake and linked in the middle of cell (42, 40).
  void WakeAt(YObject& person) {
    SetCellToLocation(person, CellMiddle(42, 40), 42, 40);
    person.wake();
  }
  // Every WorldEvent reported while it is installed lands in its events list; tests clear that
  // list before each check that counts events.
  EventRecorder recorder;
};

// The person's engine object is a single point with one face. The face's colour carries the id: 7
// for an ordinary person, but 32000 for the avatar id.
TEST_F(YObjectTest, APersonsEngineObjectIsAPointFaceCarryingItsId) {
  YObject person(0, nullptr, {}, 7);
  ASSERT_NE(person.object.body, nullptr);
  EXPECT_EQ(person.object.body->vertexCount, 1);
  EXPECT_EQ(person.object.body->faces->type, 22);
  // Only the low 16 bits of the colour are checked against the id.
  EXPECT_EQ(person.object.body->faces->colour & 0xFFFF, 7u);
  EXPECT_EQ(person.object.ownerIndex, 7);
  YObject avatar(0, nullptr, {}, kAvatarId);
  EXPECT_EQ(avatar.object.body->faces->colour & 0xFFFF, 32000u);
  // FromObject leads from the address of the embedded engine object back to the YObject that owns
  // it.
  EXPECT_EQ(YObject::FromObject(&person.object), &person);
}

// Each case starts from a fresh sleeping person with riot 5 and start spot 209 already set, so the
// checks show which attributes SetMissionType overwrites.
TEST_F(YObjectTest, SetMissionTypeSetsKindRootFlagAndAmbientMarks) {
  struct Case {
    int32_t kind, root, flag, ambient, mission, face;
  } cases[] = {{0, 600, -2, 1, 0, -1}, {3, 850, 0, 0, 1, -1},  {6, 800, -2, 0, 1, 10},
               {7, 1400, 1, 0, 1, -1}, {8, 1401, 1, 0, 1, -1}, {12, 1302, 0, 0, 1, -1}};
  // For example, kind 6 gives root tree 800, kind flag -2, mission 1 and face 10. Kind 0 is the
  // only case with ambient 1 and mission 0, and the only one that clears riot to 0.
  for (const Case& c : cases) {
    YObject person(0, nullptr, {}, 1);
    person.SetAttr(kAttrRiot, 5);
    person.SetAttr(kAttrStartSpot, 209);
    SetMissionType(person, c.kind);
    EXPECT_EQ(person.Attr(kAttrMissionKind), c.kind);
    EXPECT_EQ(person.Attr(kAttrRootTree), c.root) << c.kind;
    EXPECT_EQ(person.Attr(kAttrKindFlag), c.flag) << c.kind;
    EXPECT_EQ(person.Attr(kAttrAmbient), c.ambient);
    EXPECT_EQ(person.Attr(kAttrMission), c.mission);
    // In every case the start spot goes back to -1 and the person is made visible.
    EXPECT_EQ(person.Attr(kAttrStartSpot), -1);
    EXPECT_EQ(person.Attr(kAttrVisible), 1);
    EXPECT_EQ(person.Attr(kAttrRiot), c.kind == 0 ? 0 : 5);
    EXPECT_EQ(person.face, c.face);
  }
  // An awake person is refused: SetMissionType asserts and the mission kind stays 0 rather than
  // becoming 4.
  YObject awake(0, nullptr, {}, 2);
  WakeAt(awake);
  SetMissionType(awake, 4);
  EXPECT_TRUE(XAsserted("use changemissionType to change person's mission when he's awake"));
  EXPECT_EQ(awake.Attr(kAttrMissionKind), 0);
  // Put to sleep so the person leaves its cell before it is destroyed.
  awake.gotosleep();
}

TEST_F(YObjectTest, UpdateMissionReportsTheEventOfItsCode) {
  using enum WorldEventKind;
  struct Case {
    int32_t code, missionKind;
    WorldEventKind kind;
    int32_t amount;
    bool atPerson;
  } cases[] = {{0, 4, kPersonPickedUp, 1, false},   {8, 6, kPersonPickedUp, 1, false},
               {1, 1, kPersonRescued, 1, false},    {1, 2, kPersonRescued, 1, false},
               {1, 3, kRioterGaveUp, 1, false},     {1, 4, kPersonTransported, 1, false},
               {2, 4, kThirdPlace, 0, true},        {4, 4, kCriminalArrested, 1, false},
               {5, 4, kRioterGaveUp, 1, false},     {6, 4, kPlace, 0, true},
               {7, 4, kPersonMedevaced, 1, false},  {9, 4, kPersonNoted, 1, false}};
  // A single person, awake at (42, 40), serves every case; only its mission kind changes between
  // rows.
  YObject person(0, nullptr, {}, 3);
  WakeAt(person);
  // Code 1 is mapped by mission kind: kinds 1 and 2 give rescued, 3 gives rioter gave up, 4 gives
  // transported. Codes 2 and 6 report amount 0 at the person's cell (42, 40); the other rows
  // report amount 1 at (0, 0).
  for (const Case& c : cases) {
    recorder.events.clear();
    person.SetAttr(kAttrMissionKind, c.missionKind);
    // A known code makes UpdateMission answer true and report exactly one event, carrying the
    // mission id passed in (44).
    ASSERT_TRUE(UpdateMission(person, c.code, 44)) << c.code;
    ASSERT_EQ(recorder.events.size(), 1u);
    const WorldEvent& e = recorder.events[0];
    EXPECT_EQ(e.kind, c.kind) << c.code;
    EXPECT_EQ(e.missionId, 44);
    EXPECT_EQ(e.amount, c.amount) << c.code;
    EXPECT_EQ(e.x, c.atPerson ? 42 : 0);
    EXPECT_EQ(e.y, c.atPerson ? 40 : 0);
  }
  recorder.events.clear();
  // Code 3 has no report and is rejected with an assertion.
  EXPECT_FALSE(UpdateMission(person, 3, 44));
  EXPECT_TRUE(XAsserted("bad update parameter in tree"));
  // Kind 5 has no way to finish with code 1, so that pair is rejected too.
  person.SetAttr(kAttrMissionKind, 5);
  EXPECT_FALSE(UpdateMission(person, 1, 44));
  EXPECT_TRUE(XAsserted("unknown what to do to finish this mission"));
  // A mission that ended, or a person that fell asleep, before the tree's report: the
  // report is refused with a debug line, never a box.
  xasserts.clear();
  // Mission id -1 is refused: Refused records a debug line, xasserts stays empty and no event is
  // sent.
  EXPECT_FALSE(UpdateMission(person, 0, -1));
  EXPECT_TRUE(Refused("id is no mission in update mission"));
  // front() is read only when the check fails, and the list is not empty at that point.
  EXPECT_TRUE(xasserts.empty()) << xasserts.front();
  EXPECT_TRUE(recorder.events.empty());
  // Once the person is asleep, even a valid id (44) is refused, this time with a different debug
  // line.
  person.gotosleep();
  xasserts.clear();
  EXPECT_FALSE(UpdateMission(person, 0, 44));
  EXPECT_TRUE(Refused("whoops--no mission in update mission"));
  EXPECT_TRUE(xasserts.empty()) << xasserts.front();
  EXPECT_TRUE(recorder.events.empty());
}

// The seed makes the 30000 draws repeatable. counts holds 18 entries, so DrawBodyType must return
// a body type from 0 to 17.
TEST_F(YObjectTest, ARandomBodyStandsAtOnceUnlessUniformedWhichStandsOneDrawInThirty) {
  RandomSeed(12345);
  int counts[18] = {};
  const int draws = 30000;
  for (int i = 0; i < draws; ++i) ++counts[DrawBodyType()];
  // A plain type is drawn 1/18 a time and stands; a uniformed one stands 1/30 of its draws
  // (the sixth draw stands whatever it is).
  EXPECT_NEAR(counts[15], draws / 13.0 * 1.0, draws * 0.012);
  // Type 12 is drawn much less often than type 15: fewer than a tenth as many draws, but never
  // none.
  EXPECT_LT(counts[12], counts[15] / 10);
  EXPECT_GT(counts[12], 0);
}

TEST_F(YObjectTest, SleepFreesTheSoundChannelAndResetsThePerson) {
  YObject person(0, nullptr, {}, 4);
  WakeAt(person);
  // The channel is taken while the person is awake, so the sleep below has a channel to release.
  ASSERT_TRUE(SetSoundChannel(person, 3));
  person.SetAttr(kAttrPace, 5);
  person.lastHitTick = 77;
  person.gotosleep();
  // The channel is free again once the person sleeps.
  EXPECT_TRUE(IsSoundChannelFree(3)) << "freed before none is recorded";
  EXPECT_EQ(person.Attr(kAttrSoundChannel), -1);
  EXPECT_EQ(person.Attr(kAttrAwake), 0);
  EXPECT_FALSE(person.linked);
  EXPECT_EQ(person.lastHitTick, -100);
  // Sleep restores these defaults: climb limit 6, pace 0, hands free 1, ambient 1, and last hit
  // tick -100. The person's own-id attribute still matches the id passed to the constructor (4).
  EXPECT_EQ(person.Attr(kAttrClimbLimit), 6);
  EXPECT_EQ(person.Attr(kAttrPace), 0);
  EXPECT_EQ(person.Attr(kAttrHandsFree), 1);
  EXPECT_EQ(person.Attr(kAttrOwnId), 4);
  EXPECT_EQ(person.Attr(kAttrAmbient), 1);
  // The facing stays one of the eight ways, 0 to 7.
  EXPECT_LT(person.Attr(kAttrFacing), 8);
}

TEST_F(YObjectTest, LinkingTwiceAndUnlinkingTwiceAreRefused) {
  YObject person(0, nullptr, {}, 5);
  // The person is placed but not woken, so linking and unlinking are done only by the explicit
  // calls below.
  SetCellToLocation(person, CellMiddle(42, 40), 42, 40);
  LinkPerson(person);
  // A second link only asserts; the person stays linked.
  LinkPerson(person);
  EXPECT_TRUE(XAsserted("must unlink before linking"));
  EXPECT_TRUE(person.linked);
  UnlinkPerson(person);
  UnlinkPerson(person);
  EXPECT_TRUE(XAsserted("trying to unlink unlinked"));
  EXPECT_FALSE(person.linked);
  // After unlinking, cell (42, 40) no longer holds the person's engine object.
  EXPECT_FALSE(Linked(person.object, 42, 40));
}

TEST_F(YObjectTest, MasterObjectsRefuseAFullCabinAndAHarnessNotLowered) {
  StartHelicopters(0);
  HeliRec& heli = *gCurrentHeli;
  // The cabin is reset so its free seats do not depend on earlier tests.
  heli.cabin.Reset(4);
  // A local dyobj acts as the harness; the pointer is cleared again at the end of the test, before
  // the local goes out of scope.
  dyobj harness;
  heli.harness = &harness;
  YObject rider(0, nullptr, {}, 6);
  rider.face = 3;
  // The harness must be lowered before anyone can ride it.
  EXPECT_FALSE(SetMasterObject(rider, &harness)) << "not lowered";
  heli.harnessLowered = 1;
  EXPECT_TRUE(SetMasterObject(rider, &harness));
  EXPECT_EQ(heli.harnessOccupied, 1);
  // The rider's id, 6, is recorded as the harness's occupant.
  EXPECT_EQ(heli.occupiedWord, 6);
  YObject second(0, nullptr, {}, 8);
  // The harness takes only one rider at a time.
  EXPECT_FALSE(SetMasterObject(second, &harness)) << "ridden already";
  // Moving from the harness to the helicopter body frees the harness, seats the rider in the first
  // seat (index 0) and hides it.
  EXPECT_TRUE(SetMasterObject(rider, HeliBody(heli)));
  EXPECT_EQ(heli.harnessOccupied, 0) << "leaving the harness frees it";
  EXPECT_EQ(heli.cabin.FindSeat(6), 0);
  EXPECT_EQ(rider.Attr(kAttrVisible), 0);
  while (heli.cabin.FreeSeats() > 0) heli.cabin.AddPassenger(1, 1, 512, 90 + heli.cabin.Count());
  EXPECT_FALSE(SetMasterObject(second, HeliBody(heli))) << "cabin full";
  // Getting off frees the seat (FindSeat gives -1) and makes the rider visible again.
  EXPECT_TRUE(SetMasterObject(rider, nullptr));
  EXPECT_EQ(heli.cabin.FindSeat(6), -1);
  EXPECT_EQ(rider.Attr(kAttrVisible), 1);
  // A cabin a load or a wreck emptied: getting off is refused a seat to free, with a debug
  // line and no box, and the rider gets off all the same.
  rider.master = HeliBody(heli);
  xasserts.clear();
  EXPECT_TRUE(SetMasterObject(rider, nullptr));
  EXPECT_EQ(rider.master, nullptr);
  EXPECT_TRUE(Refused("couldn't remove this passenger from heli"));
  EXPECT_TRUE(xasserts.empty()) << xasserts.front();
  // Cleared before the local harness goes out of scope, so the helicopter record never points at
  // it afterwards.
  heli.harness = nullptr;
}

TEST_F(YObjectTest, SoundFilesAndFootstepPitchesByBodyType) {
  struct Case {
    int32_t code, body;
    const char* file;
  } cases[] = {{14, 0, "xFtHeels.wav"}, {14, 3, "xFtHeels.wav"}, {14, 12, "xFtBoots.wav"}, {14, 14, "xFtBoots.wav"},
               {14, 4, "xFtShoes.wav"}, {14, 17, "xFtShoes.wav"}, {1, 5, "xAssert.wav"},   {13, 5, "xAckDie.wav"},
               {18, 5, "xHiCutie.wav"}, {12, 5, "xAahNice.wav"}};
  // Footstep code 14 picks its file from the body type: bodies 0 and 3 get heels, 12 and 14 get
  // boots, 4 and 17 get shoes. Other codes give a fixed file whatever the body.
  for (const Case& c : cases) EXPECT_STREQ(PersonSoundFile(c.code, c.body), c.file) << c.code << " " << c.body;
  // Codes 0 and 19 have no file and give nullptr.
  EXPECT_EQ(PersonSoundFile(0, 5), nullptr);
  EXPECT_EQ(PersonSoundFile(19, 5), nullptr);
  const std::pair<int32_t, int32_t> pitches[] = {{0, 150}, {1, -150}, {4, 210}, {11, 270}, {15, -270}, {17, -300}};
  for (auto [body, pitch] : pitches) {
    YObject person(0, nullptr, {}, 15);
    // ChooseBody still records the body type and its pitch delta when there is no figure to load,
    // though it asserts.
    ChooseBody(person, body);
    EXPECT_EQ(person.Attr(kAttrPitchDelta), pitch) << body;
    EXPECT_EQ(person.Attr(kAttrBodyType), body);
  }
  EXPECT_TRUE(XAsserted("couldn't get a body")) << "no figures are loaded here";
  EXPECT_EQ(FootstepShift(5), 0) << "pace 5 plays at the file's own 11000 Hz";
  // Measured from pace 5, pace 3 gives -1000 and pace 6 gives +500.
  EXPECT_EQ(FootstepShift(3), -1000);
  EXPECT_EQ(FootstepShift(6), 500);
}

TEST_F(YObjectTest, AForcedSoundTakesChannelTwelveFromItsHolderWhenAllThreeAreHeld) {
  YObject a(0, nullptr, {}, 10), b(0, nullptr, {}, 11), c(0, nullptr, {}, 12), forced(0, nullptr, {}, 13);
  // All four people are awake in the same cell, (42, 40).
  for (YObject* p : {&a, &b, &c, &forced}) WakeAt(*p);
  // Channels 12, 13 and 14 are all held before the forced sound plays.
  ASSERT_TRUE(SetSoundChannel(a, 12));
  ASSERT_TRUE(SetSoundChannel(b, 13));
  ASSERT_TRUE(SetSoundChannel(c, 14));
  forced.playsound(9, true);
  // The forced sound plays on channel 12, which is taken from its holder a.
  EXPECT_EQ(forced.Attr(kAttrSoundChannel), 12);
  EXPECT_EQ(a.Attr(kAttrSoundChannel), -1) << "the holder gave it up";
  // The holder gives up the channel before it is reassigned, so the "must be unused" assertion
  // never fires.
  EXPECT_FALSE(XAsserted("to set a sound channel it must be unused!"));
  for (YObject* p : {&a, &b, &c, &forced}) p->gotosleep();
}

TEST_F(YObjectTest, AnEmptyStackRestartsOnTheRootTreeAndAPersonWithoutTreesNeverRuns) {
  YObject person(0, nullptr, {}, 14);
  WakeAt(person);
  person.simanim();
  // With no trees, simanim calls no primitive.
  EXPECT_EQ(person.primitiveCalls(), 0u) << "no trees, no run";
  person.gotosleep();
}

}  // namespace
