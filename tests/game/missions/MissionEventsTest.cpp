/*
 * Checks how ReportEvent handles each kind of world event: pay and its log line and sound,
 * counters on the mission, added type bits, moved places, state changes and crowd placement. The
 * fixture holds a running fire (id 8) and a delayed jam (id 9). It counts crowds through a
 * placeCrowd hook that is set only for the jam, plane crash, train crash and fire types. Events
 * for no mission or an ended one are paid and logged under "NO MISSION", while a delayed mission
 * is counted but not paid.
 */
#include "game/missions/MissionEvents.h"

#include <gtest/gtest.h>

#include <cstring>

#include "MissionFixture.h"

namespace {

using enum WorldEventKind;

class MissionEventsTest : public MissionFixture {
protected:
  // A running FIRE mission in slot 3 (id 8) and a delayed TRAFFIC JAM in slot 4 (id 9).
  void SetUp() override {
    MissionFixture::SetUp();
    // Use also counts each mission by its state, so the table starts with one active and one
    // delayed.
    fire = &Use(3, 8, "FIRE 2", kMissionFire, kMissionRunning);
    jam = &Use(4, 9, "TRAFFIC JAM 1", kMissionTrafficJam, kMissionDelayed);
    crowds = 0;
    MissionTypeHooks hooks;
    // A lambda with no capture can only reach a static, hence the static crowds counter.
    hooks.placeCrowd = [](MissionRec&) { ++crowds; };
    for (uint32_t type : {kMissionTrafficJam, kMissionPlaneCrash, kMissionTrainCrash, kMissionFire})
      SetMissionTypeHooks(type, hooks);
  }

  // WorldEvent takes its fields in the order kind, mission, x, y, amount, flags.
  static void Report(WorldEventKind kind, int32_t missionId, int32_t amount, uint32_t flags = 0, int32_t x = 0,
                     int32_t y = 0) {
    ReportEvent(WorldEvent{kind, missionId, x, y, amount, flags});
  }

  MissionRec* fire = nullptr;
  MissionRec* jam = nullptr;
  static inline int32_t crowds = 0;
};

TEST_F(MissionEventsTest, AnEventOfNoMissionPaysAndLogsUnderNoMission) {
  // Three flames at 50 each make 150 dollars. Sound 36 plays at once, and the log line carries
  // type 0 and id -1.
  Report(kFlameDoused, MID_NOMISSION, 3);
  EXPECT_EQ(Money(), 150);
  EXPECT_EQ(heard, (std::vector<HeardSound>{{36, -1}}));
  ASSERT_EQ(Logged().size(), 1u);
  EXPECT_EQ(Logged()[0], (LoggedLine{1, 0, -1, "NO MISSION:  Flame douse Inc Money!  150 Dollars"}));
  EXPECT_EQ(LastAwardedMissionId(), -1);
  EXPECT_EQ(MissionCount(*fire, kFlameDoused), 0) << "no mission changes";
}

TEST_F(MissionEventsTest, ARunningMissionIsPaidAndCounted) {
  // Two saved buildings at 100 each make 200 dollars.
  Report(kBuildingSaved, 8, 2);
  EXPECT_EQ(Money(), 200);
  EXPECT_EQ(MissionCount(*fire, kBuildingSaved), 2);
  EXPECT_EQ(LastAwardedMissionId(), 8);
  ASSERT_EQ(Logged().size(), 1u);
  EXPECT_EQ(Logged()[0], (LoggedLine{1, kMissionFire, 8, "FIRE 2:  Building Saved Inc Money!  200 Dollars"}));
}

TEST_F(MissionEventsTest, ADelayedMissionIsCountedButNotPaid) {
  Report(kCarFreed, 9, 4);
  EXPECT_EQ(MissionCount(*jam, kCarFreed), 4);
  EXPECT_EQ(Money(), 0);
  EXPECT_TRUE(Logged().empty());
  EXPECT_TRUE(heard.empty());
}

TEST_F(MissionEventsTest, TheNoAwardFlagStillCounts) {
  Report(kFlameAdded, 8, 5, kEventNoAward);
  EXPECT_EQ(MissionCount(*fire, kFlameAdded), 5);
  EXPECT_EQ(Points(), 0);
  EXPECT_TRUE(Logged().empty());
}

// Running totals: -20, -120, -130, -140. Losses play no sound, and a created debris adds the
// debris bit to the fire.
TEST_F(MissionEventsTest, NegativeAwardsLowerThePointsWithANegativeIncPointsLine) {
  struct Case {
    WorldEventKind kind;
    int32_t points;
    const char* line;
  };
  const Case cases[] = {
      {kFlameAdded, -20, "FIRE 2:  Flame add Inc Points!  -20 Points"},
      {kBuildingDestroyed, -100, "FIRE 2:  Building Destroyed Inc Points!  -100 Points"},
      {kDebrisCreated, -10, "FIRE 2:  Debris Created Inc Points!  -10 Points"},
      {kCarBurned, -10, "FIRE 2:  Car Burned Inc Points!  -10 Points"},
  };
  int32_t total = 0;
  for (const Case& c : cases) {
    Report(c.kind, 8, 1);
    total += c.points;
    EXPECT_EQ(Points(), total) << EventKindNumber(c.kind);
    EXPECT_EQ(Logged().back().text, c.line);
    EXPECT_EQ(MissionCount(*fire, c.kind), 1) << EventKindNumber(c.kind);
  }
  EXPECT_TRUE(heard.empty()) << "no money, no sound";
  EXPECT_EQ(fire->typeBits, kMissionFire | kMissionDebris) << "debris created marks the mission";
}

TEST_F(MissionEventsTest, SpeedersAndShotDownPlanesPayButChangeNoMission) {
  MissionRec before = *fire;
  // From the log and the speeder loss, the speeder gives 30 points and the UFO 900, so points
  // reach 930.
  Report(kSpeederCaught, 8, 1);
  Report(kUfoShotDown, 8, 1);
  EXPECT_EQ(Money(), 1600);
  EXPECT_EQ(Points(), 930);
  EXPECT_EQ(heard, (std::vector<HeardSound>{{36, -1}, {36, -1}, {39, -1}}));
  ASSERT_EQ(Logged().size(), 4u);
  EXPECT_EQ(Logged()[3].text, "FIRE 2:  UFO Shot Down Inc Points!  900 Points");
  // Byte comparison proves that no counter, bit or place of the mission moved.
  EXPECT_EQ(std::memcmp(&before, fire, sizeof before), 0);
}

TEST_F(MissionEventsTest, InertKindsDoNothingAtAll) {
  MissionRec before = *fire;
  Report(kNoEffect, 8, 5);
  // Kinds 40, 41 and 1000 lie past the last kind and are ignored like kNoEffect.
  for (uint32_t pastTheLast : {40u, 41u, 1000u}) Report(static_cast<WorldEventKind>(pastTheLast), 8, 5);
  EXPECT_EQ(std::memcmp(&before, fire, sizeof before), 0);
  EXPECT_EQ(Money(), 0);
  EXPECT_EQ(Points(), 0);
  EXPECT_TRUE(Logged().empty());
}

TEST_F(MissionEventsTest, PlaceKindsMoveThePlacesOnTheMapOnly) {
  Report(kPlace, 8, 0, 0, 12, 34);
  Report(kDestination, 8, 0, 0, 255, 0);
  Report(kThirdPlace, 8, 0, 0, 7, 8);
  // Places must lie in 0..255, and a bad coordinate drops the whole event: (256, 1) leaves placeY
  // at 34, and (1, -1) leaves thirdX at 7.
  Report(kPlace, 8, 0, 0, 256, 1);
  Report(kThirdPlace, 8, 0, 0, 1, -1);
  EXPECT_EQ(fire->placeX, 12);
  EXPECT_EQ(fire->placeY, 34);
  EXPECT_EQ(fire->destX, 255);
  EXPECT_EQ(fire->thirdX, 7);
  EXPECT_EQ(fire->thirdY, 8);
}

TEST_F(MissionEventsTest, PeopleEventsMarkMedevacAndTransport) {
  Report(kMedevacNeeded, 8, 1);
  Report(kTransportNeeded, 8, 2);
  EXPECT_EQ(fire->typeBits, kMissionFire | kMissionMedevac | kMissionTransport);
  EXPECT_EQ(MissionCount(*fire, kTransportNeeded), 2);
}

// The first two jammed cars only count. The third turns the jam to running, places one crowd and
// moves it from delayed to active.
TEST_F(MissionEventsTest, AJamBecomesActiveWhenItsThirdCarJams) {
  Report(kCarJammed, 9, 1);
  Report(kCarJammed, 9, 1);
  EXPECT_EQ(jam->state, kMissionDelayed);
  EXPECT_EQ(crowds, 0);
  Report(kCarJammed, 9, 1);
  EXPECT_EQ(jam->state, kMissionRunning);
  EXPECT_EQ(crowds, 1);
  EXPECT_EQ(Table().activeCount, 2);
  EXPECT_EQ(Table().delayedCount, 0);
  Report(kCarJammed, 9, 1);
  EXPECT_EQ(crowds, 1) << "only once";
}

TEST_F(MissionEventsTest, ACrashStateMovesTheCountsAndPlacesItsCrowdOnce) {
  // With these two, the table holds three delayed missions: the jam and both crashes.
  MissionRec& plane = Use(6, 10, "PLANE CRASH 1", kMissionPlaneCrash, kMissionDelayed);
  MissionRec& train = Use(7, 11, "TRAIN CRASH 1", kMissionTrainCrash, kMissionDelayed);
  Report(kMissionState, 10, kMissionHandedOn);
  EXPECT_EQ(plane.state, kMissionHandedOn);
  EXPECT_EQ(Table().delayedCount, 3) << "handed on still counts as delayed";
  Report(kMissionState, 11, kMissionRunning);
  EXPECT_EQ(train.state, kMissionRunning);
  EXPECT_EQ(crowds, 1);
  EXPECT_EQ(Table().activeCount, 2);
  EXPECT_EQ(Table().delayedCount, 2);
  // Moving from handed on to running places no crowd.
  Report(kMissionState, 10, kMissionRunning);
  EXPECT_EQ(crowds, 1) << "from state 4, no crowd";
  EXPECT_EQ(Table().activeCount, 3);
  Report(kMissionState, 9, kMissionRunning);
  EXPECT_EQ(jam->state, kMissionRunning);
  EXPECT_EQ(crowds, 1) << "a jam's crowd comes with its cars";
  // State 7 is not a state, so the fire stays as it was.
  Report(kMissionState, 8, 7);
  EXPECT_EQ(fire->state, kMissionRunning) << "no such state";
  EXPECT_EQ(Table().activeCount, 4);
  EXPECT_EQ(Table().delayedCount, 0);
}

TEST_F(MissionEventsTest, AnEndedMissionTakesNoEvents) {
  // A cleared flag ends the mission, and its events fall to NO MISSION.
  fire->flags = 0;
  Report(kFlameDoused, 8, 1);
  EXPECT_EQ(MissionCount(*fire, kFlameDoused), 0);
  EXPECT_EQ(Logged()[0].text, "NO MISSION:  Flame douse Inc Money!  50 Dollars");
}

TEST_F(MissionEventsTest, AwardsBeyond32BitsAreHeld) {
  // The pay for INT32_MAX shot-down planes overflows and is held at INT32_MAX dollars.
  Report(kUfoShotDown, MID_NOMISSION, 0x7FFFFFFF);
  EXPECT_EQ(Money(), 0x7FFFFFFF);
}

// A loss past 32 bits is held at the lowest 32-bit number, and logged as held.
TEST_F(MissionEventsTest, AHeldLossIsLoggedAsHeld) {
  Report(kBuildingDestroyed, MID_NOMISSION, 0x7FFFFFFF);
  EXPECT_EQ(Points(), INT32_MIN);
  EXPECT_EQ(Logged().back().text, "NO MISSION:  Building Destroyed Inc Points!  -2147483648 Points");
}

// A gain's amount taken back (a negative amount of a paying kind) is a loss as well.
TEST_F(MissionEventsTest, AGainTakenBackIsLoggedAsANegativeIncrease) {
  // An amount of -1 takes back one speeder's 30 points.
  Report(kSpeederCaught, 8, -1);
  EXPECT_EQ(Points(), -30);
  EXPECT_EQ(Logged().back().text, "FIRE 2:  Speeder Caught Inc Points!  -30 Points");
}

}  // namespace
