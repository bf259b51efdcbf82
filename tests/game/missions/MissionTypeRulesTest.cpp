/*
 * Tests each mission type's own start, check and cancel rules against FakeStarters and FakeCrowd,
 * through MissionRulesFixture. A start passes through the type's starter and either reports the
 * mission's place and counts back at once or waits delayed for them. Check then decides from the
 * counters, the fake answers and elapsed time whether the mission goes on, is done or is canceled.
 * MissionTick is used where the outcome must also free the slot, log a line or release the
 * mission's people and vehicles.
 */
#include <gtest/gtest.h>

#include "MissionRulesFixture.h"
#include "game/missions/CrashMissions.h"
#include "game/missions/CrimeMissions.h"
#include "game/missions/CrowdMissions.h"
#include "game/career/GameState.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/world/WorldGlobals.h"

namespace {

using enum WorldEventKind;

using Calls = std::vector<std::string>;
// Type bits for the types that are a base type plus a modifier bit. Their hooks come from the base
// type's row.
constexpr uint32_t kBurningCar = kMissionBurningCar | kMissionDebris;
constexpr uint32_t kBoatRescue = kMissionBoat | kMissionRescue;
constexpr uint32_t kTrainRescue = kMissionTrainCrash | kMissionRescue;
constexpr uint32_t kRooftop = kMissionRooftop | kMissionRescue;

class MissionTypeRulesTest : public MissionRulesFixture {};

TEST_F(MissionTypeRulesTest, ACarIncidentIsPlacedAtItsCarAndAJamWaitsDelayed) {
  // The car is placed at the fake's tile (40,41), not at the tried tile (3,4).
  MissionRec* car = Start(kBurningCar, {{3, 4}});
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(gStarterCalls, (Calls{"burning car for 1"}));
  EXPECT_EQ((Tile{car->placeX, car->placeY}), (Tile{40, 41}));
  EXPECT_EQ(car->state, kMissionRunning);
  EXPECT_EQ(MissionCount(*car, kCarBurning), 1);

  MissionRec* jam = Start(kMissionTrafficJam, {{3, 4}});
  ASSERT_NE(jam, nullptr);
  EXPECT_EQ(jam->state, kMissionDelayed);
  EXPECT_EQ(MissionCount(*jam, kCarJammed), 1) << "its first car counted while delayed";
  EXPECT_EQ(Table().delayedCount, 1);
  EXPECT_EQ(Logged().back().text, "TRAFFIC JAM 1 Started DELAYED");

  // Both tiles are tried and refused. The failed jam leaves the earlier jam as the only delayed
  // mission.
  FakeStarters::carTakes = false;
  EXPECT_EQ(Start(kMissionTrafficJam, {{1, 1}, {2, 2}}), nullptr);
  EXPECT_EQ(Table().delayedCount, 1);
}

TEST_F(MissionTypeRulesTest, ACarIncidentEndsOnceItsCarIsDousedOrBurnedAndAJamOnceTheCarsThatFormedItAreFree) {
  MissionRec* car = Start(kBurningCar, {{3, 4}});
  EXPECT_EQ(Check(*car), MissionCheck::kGoesOn);
  Report(kCarBurned, *car, 1);
  EXPECT_EQ(Check(*car), MissionCheck::kDone);

  MissionRec* jam = Start(kMissionTrafficJam, {{3, 4}});
  // With its first car, that makes three jammed cars, which is what moves the jam to running.
  Report(kCarJammed, *jam, 2);
  EXPECT_EQ(jam->state, kMissionRunning) << "three cars make the jam";
  EXPECT_EQ(Table().delayedCount, 0);
  Report(kCarJammed, *jam, 4);
  // The fake's answer, not the freed count, decides the check. Seven cars are jammed but only the
  // three formers are asked about.
  FakeStarters::jamFormersStuck = 3;
  Report(kCarFreed, *jam, 2);
  FakeStarters::jamFormersStuck = 1;
  EXPECT_EQ(Check(*jam), MissionCheck::kGoesOn) << "one of the cars that formed it still stuck";
  gStarterCalls.clear();
  Report(kCarFreed, *jam, 1);
  FakeStarters::jamFormersStuck = 0;
  EXPECT_EQ(Check(*jam), MissionCheck::kDone) << "the four that joined later still stand";
  EXPECT_EQ(gStarterCalls, (Calls{"jam of 2 ends"})) << "and drive on with them";
}

TEST_F(MissionTypeRulesTest, ACrashWaitsForItsWreckThenPlacesThreeVictimsThere) {
  MissionRec* plane = Start(kMissionPlaneCrash, {{3, 4}});
  ASSERT_NE(plane, nullptr);
  EXPECT_EQ(plane->state, kMissionDelayed);
  EXPECT_EQ(Logged().back().text, "PLANE CRASH 1 Started DELAYED");
  // A large elapsed value, used to show that going running sets the clock back to 0.
  plane->elapsed = 300 * kFixedOne;
  crowd.room[{51, 60}] = 1;
  crowd.room[{50, 61}] = 5;
  gStarterCalls.clear();

  // The wreck's place comes first and the running state second. The running state is what places
  // the victims around 50,60.
  Report(kPlace, *plane, 0, 50, 60);
  Report(kMissionState, *plane, kMissionRunning);
  // A tile is asked again until it refuses, and then the next tile around the wreck is tried.
  // 50,60, 50,59 and 51,59 have no room. 51,60 takes one, 51,61 takes none, and 50,61 takes two,
  // for three victims.
  EXPECT_EQ(gStarterCalls, (Calls{"person of kind 6 for 1 at 50,60", "person of kind 6 for 1 at 50,59",
                                  "person of kind 6 for 1 at 51,59", "person of kind 6 for 1 at 51,60",
                                  "person of kind 6 for 1 at 51,60", "person of kind 6 for 1 at 51,61",
                                  "person of kind 6 for 1 at 50,61", "person of kind 6 for 1 at 50,61"}));
  EXPECT_EQ(MissionCount(*plane, kPeoplePlaced), kCrashVictims);
  EXPECT_EQ(plane->elapsed, 0) << "its clock starts again";
  EXPECT_EQ(Table().activeCount, 1);
  EXPECT_EQ(Table().delayedCount, 0);
}

TEST_F(MissionTypeRulesTest, ACrashWhosePoolWasBusyPlacesItsVictimsAtALaterCheck) {
  MissionRec* train = Start(kMissionTrainCrash, {{3, 4}});
  // No tile has room yet, so going running places nobody.
  Report(kMissionState, *train, kMissionRunning);
  EXPECT_EQ(MissionCount(*train, kPeoplePlaced), 0);
  crowd.room[{3, 4}] = 3;
  EXPECT_EQ(Check(*train), MissionCheck::kGoesOn);
  EXPECT_EQ(MissionCount(*train, kPeoplePlaced), 3);
}

TEST_F(MissionTypeRulesTest, ACrashEndsOnceItsFiresAreOutAndItsVictimsAccountedFor) {
  crowd.room[{3, 4}] = 3;
  MissionRec* plane = Start(kMissionPlaneCrash, {{3, 4}});
  Report(kMissionState, *plane, kMissionRunning);
  // The check goes on with two of the three victims flown out and none lost.
  Report(kPersonMedevaced, *plane, 2);
  EXPECT_EQ(Check(*plane), MissionCheck::kGoesOn);
  Report(kPersonLost, *plane, 1);
  // A live fire whose missionId matches keeps the crash going until the slot is cleared.
  FireTable[5].flags = kFireLive;
  FireTable[5].missionId = plane->id;
  EXPECT_EQ(Check(*plane), MissionCheck::kGoesOn) << "a fire carries its id";
  FireTable[5].flags = 0;
  EXPECT_EQ(Check(*plane), MissionCheck::kDone);
}

// The player reads why the crash left the list: no bonus, and no line of its own would
// leave it vanished without a word.
TEST_F(MissionTypeRulesTest, ACrashHandedToAFireMissionSaysSoAndLeaves) {
  MissionRec* plane = Start(kMissionPlaneCrash, {{3, 4}});
  const int32_t points = GetPoints();
  // The handed-on state leaves the crash to the next tick, which frees it without a bonus.
  Report(kMissionState, *plane, kMissionHandedOn);
  MissionTick();
  EXPECT_FALSE(plane->InUse());
  EXPECT_EQ(Logged().back().text, "PLANE CRASH 1:  Handed on to the fire.");
  EXPECT_EQ(GetPoints(), points) << "no bonus";
  EXPECT_EQ(Table().delayedCount, 0);
  EXPECT_EQ(Table().activeCount, 0);
}

TEST_F(MissionTypeRulesTest, AVehicleRescueCountsThePeopleTheVehicleReports) {
  for (uint32_t type : {kTrainRescue, kBoatRescue}) {
    MissionRec* rescue = Start(type, {{3, 4}});
    ASSERT_NE(rescue, nullptr);
    EXPECT_EQ(rescue->state, kMissionRunning);
    // The three stranded people come from the fake vehicle's report. The people service is never
    // asked.
    EXPECT_EQ(MissionCount(*rescue, kPeopleStranded), 3);
    Report(kPersonRescued, *rescue, 2);
    EXPECT_EQ(Check(*rescue), MissionCheck::kGoesOn);
    Report(kPersonLost, *rescue, 1);
    // Two rescued plus one lost accounts for all three. The done mission keeps its slot, so the
    // boat gets id 2.
    EXPECT_EQ(Check(*rescue), MissionCheck::kDone);
  }
  EXPECT_EQ(gStarterCalls, (Calls{"train rescue for 1, 300 s", "boat rescue for 2"}));
  EXPECT_EQ((Tile{GetMission(1)->placeX, GetMission(1)->placeY}), (Tile{70, 71}));
}

TEST_F(MissionTypeRulesTest, ARooftopRescueSetsABuildingOnFireWithPeopleOnItsRoof) {
  FakeStarters::burningTiles = {{20, 21}};
  crowd.room[{20, 21}] = 2;
  // (9,9) does not catch fire, so the roof is tried at (20,21). The third person request there is
  // refused, which ends the placing at two.
  random.values = {2};  // 2 + 2: four wanted, the roof takes two
  MissionRec* roof = Start(kRooftop, {{9, 9}, {20, 21}});
  ASSERT_NE(roof, nullptr);
  EXPECT_EQ(gStarterCalls, (Calls{"roof fire for 1 at 9,9", "roof fire for 1 at 20,21",
                                  "person of kind 2 for 1 at 20,21", "person of kind 2 for 1 at 20,21",
                                  "person of kind 2 for 1 at 20,21"}));
  EXPECT_EQ((Tile{roof->placeX, roof->placeY}), (Tile{20, 21}));
  EXPECT_EQ(MissionCount(*roof, kPeoplePlaced), 2);
  Report(kPersonRescued, *roof, 1);
  EXPECT_EQ(Check(*roof), MissionCheck::kGoesOn);
  Report(kPersonLost, *roof, 1);
  EXPECT_EQ(Check(*roof), MissionCheck::kDone);
}

TEST_F(MissionTypeRulesTest, AMedevacStartsWhereATileTakesAVictimAndEndsWhenAllAreFlownOut) {
  crowd.room[{10, 10}] = 4;
  // The first person request at 5,5 is refused, so the medevac moves on to 10,10, which takes
  // both.
  random.values = {1};  // 1 + 1 victims
  MissionRec* medevac = Start(kMissionMedevac, {{5, 5}, {10, 10}});
  ASSERT_NE(medevac, nullptr);
  EXPECT_EQ(gStarterCalls, (Calls{"person of kind 6 for 1 at 5,5", "person of kind 6 for 1 at 10,10",
                                  "person of kind 6 for 1 at 10,10"}));
  EXPECT_EQ(MissionCount(*medevac, kPeoplePlaced), 2);
  Report(kPersonMedevaced, *medevac, 1);
  EXPECT_EQ(Check(*medevac), MissionCheck::kGoesOn);
  Report(kPersonMedevaced, *medevac, 1);
  EXPECT_EQ(Check(*medevac), MissionCheck::kDone);
}

TEST_F(MissionTypeRulesTest, ATransportsPlaceMovesToItsFarRoadDestinationOnceItsPassengersBoard) {
  FakeStarters::roads = {{12, 12}, {40, 10}};
  crowd.room[{10, 10}] = 3;
  // A near road tile, a far tile off the road, a far road tile; then 1 + 2 passengers.
  random.values = {12, 12, 40, 40, 40, 10, 2};
  MissionRec* transport = Start(kMissionTransport, {{10, 10}});
  ASSERT_NE(transport, nullptr);
  EXPECT_EQ((Tile{transport->destX, transport->destY}), (Tile{40, 10}));
  EXPECT_EQ(MissionCount(*transport, kPeoplePlaced), 3);
  EXPECT_EQ(crowd.started, 3);
  Report(kPersonPickedUp, *transport, 2);
  EXPECT_EQ(Check(*transport), MissionCheck::kGoesOn);
  // The place stays at the pickup tile until every passenger is aboard.
  EXPECT_EQ((Tile{transport->placeX, transport->placeY}), (Tile{10, 10}));
  Report(kPersonPickedUp, *transport, 1);
  EXPECT_EQ(Check(*transport), MissionCheck::kGoesOn);
  EXPECT_EQ((Tile{transport->placeX, transport->placeY}), (Tile{40, 10}));
  Report(kPersonTransported, *transport, 3);
  EXPECT_EQ(Check(*transport), MissionCheck::kDone);

  crowd.room[{10, 10}] = 3;
  random.values = {};  // no road tile anywhere: no transport
  EXPECT_EQ(Start(kMissionTransport, {{10, 10}}), nullptr);
}

// Their destination is given once all are aboard: never more passengers than the player's
// helicopter seats (the Trainer 300 two, the air base's one).
TEST_F(MissionTypeRulesTest, ATransportAsksNoMorePassengersThanThePlayersHelicopterSeats) {
  // Model 0 is not limited below the three passengers drawn. kStartingHeliModel allows two and
  // model 2 allows one.
  struct Case {
    int32_t model;
    int32_t passengers;
  } cases[] = {{kStartingHeliModel, 2}, {2, 1}, {0, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    FakeStarters::roads = {{40, 10}};
    crowd.room[{10, 10}] = 3;
    crowd.started = 0;
    random.values = {40, 10, 2};  // a far road tile; then 1 + 2 passengers drawn
    HeliRec heli;
    heli.model = c.model;
    gCurrentHeli = &heli;
    MissionRec* transport = Start(kMissionTransport, {{10, 10}});
    // Cleared before the checks so the global never points at the local heli once the loop body
    // ends.
    gCurrentHeli = nullptr;
    ASSERT_NE(transport, nullptr);
    EXPECT_EQ(MissionCount(*transport, kPeoplePlaced), c.passengers);
    EXPECT_EQ(crowd.started, c.passengers);
    // Frees the slot so the next case starts with an empty table.
    ReleaseMission(FindMissionSlot(transport->id));
  }
}

TEST_F(MissionTypeRulesTest, ARiotGathersSixRiotersFollowsTheirCentreAndEndsWhenAllHaveLeft) {
  crowd.room[{30, 30}] = 6;
  MissionRec* riot = Start(kMissionRiot, {{30, 30}});
  ASSERT_NE(riot, nullptr);
  EXPECT_EQ(MissionCount(*riot, kPeoplePlaced), kRioters);
  EXPECT_EQ(gStarterCalls.size(), 6u);
  crowd.room[{31, 31}] = 6;
  // A riot already running refuses the second one before any person is asked.
  EXPECT_EQ(Start(kMissionRiot, {{31, 31}}), nullptr) << "one riot at a time";
  EXPECT_EQ(gStarterCalls.size(), 6u) << "nobody asked to riot";

  crowd.riotCentre = {33, 34};
  EXPECT_EQ(Check(*riot), MissionCheck::kGoesOn);
  EXPECT_EQ((Tile{riot->placeX, riot->placeY}), (Tile{30, 30})) << "only every 64th step";
  // 128 is a multiple of 64, so this check follows the centre.
  gDrawFrameCounter = 128;
  Check(*riot);
  EXPECT_EQ((Tile{riot->placeX, riot->placeY}), (Tile{33, 34}));

  // All six joined. The riot is done only once all six have given up.
  Report(kRioterJoined, *riot, 6);
  Report(kRioterGaveUp, *riot, 5);
  EXPECT_EQ(Check(*riot), MissionCheck::kGoesOn);
  Report(kRioterGaveUp, *riot, 1);
  EXPECT_EQ(Check(*riot), MissionCheck::kDone);
}

// Gassed to sleep or gone, the rioters no longer riot: the riot is won at the next look at
// their centre. Left alone it is called off after ten minutes, and its rioters go home.
TEST_F(MissionTypeRulesTest, ARiotIsWonWhenNoRioterIsAwakeAndCalledOffAfterTenMinutes) {
  crowd.room[{30, 30}] = 6;
  MissionRec* riot = Start(kMissionRiot, {{30, 30}});
  ASSERT_NE(riot, nullptr);
  crowd.riotCentre = {-1, -1};
  // At frame 1, the centre is not looked at, so the missing centre is not yet noticed.
  EXPECT_EQ(Check(*riot), MissionCheck::kGoesOn) << "only every 64th step";
  gDrawFrameCounter = 128;
  EXPECT_EQ(Check(*riot), MissionCheck::kDone);
  // The slot index is the record's offset in the table's slot array.
  ReleaseMission(static_cast<int32_t>(riot - GetMissionTable().slots));

  crowd.room[{30, 30}] = 6;
  riot = Start(kMissionRiot, {{30, 30}});
  ASSERT_NE(riot, nullptr);
  crowd.riotCentre = {30, 30};
  // One unit past ten minutes with a centre still found, so the riot is canceled, not won.
  riot->elapsed = 600 * kFixedOne + 1;
  EXPECT_EQ(Check(*riot), MissionCheck::kCanceled);
  const int32_t id = riot->id;
  gStarterCalls.clear();
  // Canceling, not the check, lets the rioters go.
  CancelMission(static_cast<int32_t>(riot - GetMissionTable().slots));
  EXPECT_EQ(gStarterCalls, (Calls{Call("people of %d let go", id)}));
}

TEST_F(MissionTypeRulesTest, ACrimeSendsItsCarAfterItsKindOfBuildingFollowsItAndEndsWithAnArrest) {
  struct Case {
    uint32_t type;
    int32_t kind;
  };
  // (50,50) is refused, so each crime is placed beside its second tile, at 51,52.
  FakeStarters::criminalTiles = {{50, 52}};
  for (const Case& crime : {Case{kMissionBurglar, 0}, Case{kMissionRobber, 1}, Case{kMissionMugger, 2},
                            Case{kMissionArsonist, 4}}) {
    gStarterCalls.clear();
    MissionRec* mission = Start(crime.type, {{50, 50}, {50, 52}});
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(gStarterCalls.back(), Call("criminal car for %d, kind %d, at %d,%d", mission->id, crime.kind, 50, 52));
    EXPECT_EQ((Tile{mission->placeX, mission->placeY}), (Tile{51, 52}));
    Report(kDestination, *mission, 0, 60, 61);
    EXPECT_EQ(Check(*mission), MissionCheck::kGoesOn);
    EXPECT_EQ((Tile{mission->placeX, mission->placeY}), (Tile{60, 61}));
    Report(kCriminalArrested, *mission, 1);
    EXPECT_EQ(Check(*mission), MissionCheck::kDone);
  }
}

TEST_F(MissionTypeRulesTest, EachTypeIsCanceledOnlyPastItsTime) {
  struct Case {
    uint32_t type;
    int32_t limit;  // seconds; 0 for never
  };
  const Case cases[] = {{kBurningCar, 180},       {kMissionTrafficJam, 300}, {kMissionMedevac, 600},
                        {kMissionTransport, 600}, {kMissionBurglar, 600},    {kMissionPlaneCrash, 900},
                        {kMissionTrainCrash, 900}, {kTrainRescue, 900},      {kBoatRescue, 900},
                        {kRooftop, 900},          {kMissionRiot, 600}};
  // With a centre present, the riot is not won at a 64th step and only the time can end it.
  crowd.riotCentre = {30, 30};  // the riot's people are out
  for (const Case& c : cases) {
    MissionRec& mission = Use(0, 7, "A MISSION", c.type, kMissionRunning);
    // 30000 s stands for a time so long that a type with no limit must still go on.
    const Fixedpoint limit = (c.limit ? c.limit : 30000) * kFixedOne;
    mission.elapsed = limit;
    EXPECT_EQ(Check(mission), MissionCheck::kGoesOn) << c.type;
    mission.elapsed = limit + 1;
    EXPECT_EQ(Check(mission), c.limit ? MissionCheck::kCanceled : MissionCheck::kGoesOn) << c.type;
    ReleaseMission(0);
  }
}

TEST_F(MissionTypeRulesTest, ADelayedMissionIsCanceledTenMinutesAfterItsStartAndAJamThenFreesItsCars) {
  MissionRec* jam = Start(kMissionTrafficJam, {{3, 4}});
  // With a frame step of 0, the tick adds no time, so elapsed stays exactly at ten minutes and the
  // jam survives.
  jam->elapsed = 600 * kFixedOne;
  MissionTick();
  EXPECT_TRUE(jam->InUse());
  jam->elapsed += 1;
  gStarterCalls.clear();
  MissionTick();
  EXPECT_FALSE(jam->InUse());
  EXPECT_EQ(gStarterCalls, (Calls{"jam of 1 ends"}));
  EXPECT_EQ(EndLines(), (std::vector<std::string>{"TRAFFIC JAM 1:  Canceled."}));
  EXPECT_EQ(Table().delayedCount, 0);
}

TEST_F(MissionTypeRulesTest, ACrimeOutOfTimeIsCanceledAndSendsItsCarAway) {
  FakeStarters::criminalTiles = {{50, 52}};
  MissionRec* robber = Start(kMissionRobber, {{50, 52}});
  ASSERT_NE(robber, nullptr);
  robber->elapsed = 600 * kFixedOne + 1;
  gStarterCalls.clear();
  MissionTick();
  EXPECT_FALSE(robber->InUse());
  EXPECT_EQ(gStarterCalls, (Calls{"criminal car of 1 ends"}));
  EXPECT_EQ(EndLines(), (std::vector<std::string>{"ROBBER 1:  Canceled."}));
}

// Those aboard the helicopter would keep their seats for good: nothing they do reports to a
// mission that is gone.
TEST_F(MissionTypeRulesTest, ACanceledMedevacOrTransportLetsItsPeopleGo) {
  FakeStarters::roads = {{40, 10}};
  for (uint32_t type : {kMissionMedevac, kMissionTransport}) {
    SCOPED_TRACE(type);
    crowd.room[{12, 12}] = 1;
    // The medevac takes the last value, so the room of one gives it a single victim.
    random.values = {40, 10, 0};  // a transport's far road tile; one person
    MissionRec* mission = Start(type, {{12, 12}});
    ASSERT_NE(mission, nullptr);
    mission->elapsed = 600 * kFixedOne + 1;
    gStarterCalls.clear();
    MissionTick();
    EXPECT_FALSE(mission->InUse());
    EXPECT_EQ(gStarterCalls, (Calls{Call("people of %d let go", mission->id)}));
  }
}

// The hurt still lying by a wreck, or the people still waiting on a roof, a train or a boat,
// when the time runs out would stay bound to a mission that is gone: a player looking for them
// finds them waiting for good, and those aboard keep their seats.
TEST_F(MissionTypeRulesTest, ACanceledCrashLetsItsHurtGo) {
  const uint32_t types[] = {kMissionPlaneCrash, kMissionTrainCrash, kTrainRescue, kBoatRescue, kRooftop};
  for (uint32_t type : types) {
    SCOPED_TRACE(type);
    crowd.room[{3, 4}] = kCrashVictims;
    MissionRec* crash = Start(type, {{3, 4}});
    ASSERT_NE(crash, nullptr);
    Report(kMissionState, *crash, kMissionRunning);
    // Crashes place their victims, while train, boat and roof rescues may count stranded people,
    // so the check accepts either.
    ASSERT_GT(MissionCount(*crash, kPeoplePlaced) + MissionCount(*crash, kPeopleStranded), 0);
    crash->elapsed = 900 * kFixedOne + 1;
    gStarterCalls.clear();
    MissionTick();
    EXPECT_FALSE(crash->InUse());
    EXPECT_EQ(gStarterCalls, (Calls{Call("people of %d let go", crash->id)}));
  }
}

TEST_F(MissionTypeRulesTest, AFinishedMissionPaysItsBonusThroughTheTick) {
  crowd.room[{10, 10}] = 1;
  // Flying out the one victim placed is enough for the tick's check to end the mission and pay.
  MissionRec* medevac = Start(kMissionMedevac, {{10, 10}});
  Report(kPersonMedevaced, *medevac, 1);
  MissionTick();
  EXPECT_FALSE(medevac->InUse());
  EXPECT_EQ(EndLines(), (std::vector<std::string>{"MEDEVAC 1:  Ended  Bonus award  70 Points  140 Dollars"}));
}

}  // namespace
