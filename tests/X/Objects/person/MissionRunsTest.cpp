#include <gtest/gtest.h>

#include "X/Objects/MissionPeopleWorld.h"
#include "X/Objects/person/PersonGroundHeight.h"
#include "X/Objects/person/PersonMaster.h"
#include "X/Objects/missions/PersonMission.h"
#include "game/city/CityArrays.h"
#include "X/Objects/person/PersonHitReaction.h"
#include "X/Objects/pool/YAvatar.h"
#include "game/career/EventLog.h"
#include "game/city/CellMap.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/missions/CrowdMissions.h"
#include "game/missions/MissionTypes.h"
#include "game/people/PeopleServices.h"
#include "game/missions/Missions.h"
#include "game/traffic/autos/Auto.h"
#include "game/traffic/autos/AutoTable.h"
#include "Drovane/files/DataSetFault.h"
#include "game/world/WorldGlobals.h"
#include "pel3d/math/Matrix.h"

namespace {

using enum WorldEventKind;

constexpr uint32_t kTransportType = 64;
constexpr uint32_t kRescueType = 144;
constexpr uint32_t kCrimeType = 16384;
constexpr int32_t kTeargasHitter = 5;

// People started as their starters start them, running their trees on the small city until
// they report to their missions.
class MissionRunsTest : public MissionPeopleWorld {
 protected:
  void SetUp() override {
    MissionPeopleWorld::SetUp();
    StartHelicopters(0);
    gCurrentHeli = &gHeliRecs[kStartingHeliModel];
  }
  void TearDown() override {
    for (dyobj* object : linked) UnlinkFromCell(CellOfPoint(object->position.x, object->position.z), *object);
    for (Auto*& slot : gAutoTable) slot = nullptr;
    gCurrentHeli->harness = nullptr;
    library.SleepAll();
    MissionPeopleWorld::TearDown();
  }
  static Fixedpoint Ground(const Vec3& at) { return P3PersonGroundHeight(at.x, at.z); }
  // The object stands at the point, `lift` above the ground, linked into its cell.
  void Stand(dyobj& object, Vec3 at, Fixedpoint lift) {
    at.y = Ground(at) + lift;
    object.position = at;
    ASSERT_TRUE(LinkToCell(CellOfPoint(at.x, at.z), object));
    linked.push_back(&object);
  }
  void Move(dyobj& object, Vec3 at, Fixedpoint lift) {
    UnlinkFromCell(CellOfPoint(object.position.x, object.position.z), object);
    at.y = Ground(at) + lift;
    object.position = at;
    LinkToCell(CellOfPoint(at.x, at.z), object);
  }
  // Ticks until the test holds, at most `ticks`; whether it came to hold.
  template <typename Test>
  bool RunUntil(int32_t ticks, Test test) {
    for (int32_t t = 0; t < ticks; ++t) {
      if (test()) return true;
      Run(1);
    }
    return test();
  }
  // A placed auto of the slot, standing at the point.
  Auto& PlaceCar(Auto& car, int32_t slot, const Vec3& at) {
    car.flags = AUTO_PLACED;
    car.dyObj.flags = kDyobjDrawn | kDyobjAuto;
    car.dyObj.ownerIndex = static_cast<uint16_t>(slot);
    car.dyObj.radius = 6 * kFixedOne;
    Stand(car.dyObj, at, 0);
    gAutoTable[static_cast<std::size_t>(slot)] = &car;
    return car;
  }
  static Vec3 Beside(const Vec3& at, int units) { return {at.x + units * kFixedOne, at.y, at.z}; }
  // A boat of the radius in the middle of cell (44, 44) and a boater started on it for the
  // mission; its person id.
  int32_t StartBoater(int32_t mission, int radius) {
    boat.flags = kDyobjDrawn | kDyobjBoat;
    boat.radius = radius * kFixedOne;
    Stand(boat, CellMiddle(44, 44), 0);
    return StartPersonMission(-1, 1, 44, 44, mission, &boat, nullptr);
  }
  dyobj& HeliObject() { return *HeliBody(*gCurrentHeli); }
  // A boater started for a new rescue on a boat of the radius, riding it; null when none
  // could be.
  YObject* BoaterAboard(int radius) {
    const int32_t id = StartBoater(AddMission(kRescueType, 44, 44), radius);
    YObject* boater = id >= 0 ? PoolPerson(id) : nullptr;
    EXPECT_TRUE(boater != nullptr && boater->master == &boat);
    return boater;
  }

  std::vector<dyobj*> linked;
  // What the runs stand in the city, kept until the tear-down has taken them out again.
  dyobj boat;
  dyobj harness;
  Auto getaway;
  Auto police;
};

TEST_F(MissionRunsTest, AStrandedBoaterTakesTheHarnessIsRescuedAndGetsOffAtTheLanding) {
  const int32_t mission = AddMission(kRescueType, 44, 44);
  const int32_t id = StartBoater(mission, 30);
  ASSERT_GE(id, 0);
  YObject& boater = *PoolPerson(id);
  ASSERT_EQ(boater.master, &boat);
  harness.flags = kDyobjDrawn;
  harness.radius = 2 * kFixedOne;
  Stand(harness, Beside(boater.object.position, 6), 3 * kFixedOne);
  gCurrentHeli->harness = &harness;
  gCurrentHeli->harnessLowered = 1;
  ASSERT_TRUE(RunUntil(400, [&] { return boater.master == &harness; })) << "takes hold of the harness";
  gCurrentHeli->harnessLowered = 0;
  Move(harness, harness.position, 40 * kFixedOne);
  Stand(HeliObject(), CellMiddle(44, 44), 60 * kFixedOne);
  ASSERT_TRUE(RunUntil(20, [&] { return boater.master == &HeliObject(); })) << "boards as it rises";
  EXPECT_EQ(Kinds(mission), (std::vector<WorldEventKind>{kPersonRescued}));
  Move(HeliObject(), CellMiddle(20, 20), 2 * kFixedOne);
  ASSERT_TRUE(RunUntil(100, [&] { return boater.Attr(kAttrMissionKind) == 0; })) << "gets off and goes its way";
  EXPECT_EQ(boater.master, nullptr);
  EXPECT_EQ(boater.Frame(0).treeId, 600);
}

// The helicopter hangs its harness with the flag that lets shots pass through its tools;
// the boater still takes hold of it. One the boater cannot step to without leaving the boat
// leaves it waving and calling on board, its tree never running on without a stop.
TEST_F(MissionRunsTest, TheHarnessAsTheHelicopterHangsItIsTakenOnlyWithinTheBoat) {
  struct Case {
    const char* name;
    int boatRadius;
    bool taken;
  };
  const Case cases[] = {{"over the deck", 30, true}, {"beyond the boat's edge", 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t mission = AddMission(kRescueType, 44, 44);
    const int32_t id = StartBoater(mission, c.boatRadius);
    ASSERT_GE(id, 0);
    YObject& boater = *PoolPerson(id);
    harness.flags = kDyobjDrawn | kDyobjNotHit;
    harness.radius = 2 * kFixedOne;
    Stand(harness, Beside(boater.object.position, 6), 3 * kFixedOne);
    gCurrentHeli->harness = &harness;
    gCurrentHeli->harnessLowered = 1;
    EXPECT_EQ(RunUntil(400, [&] { return boater.master == &harness; }), c.taken);
    EXPECT_FALSE(HasDataSetFault()) << DataSetFaultText();
    if (!c.taken) {
      EXPECT_EQ(boater.master, &boat);
    }
    library.SleepAll();
    for (dyobj* object : linked) UnlinkFromCell(CellOfPoint(object->position.x, object->position.z), *object);
    linked.clear();
    MissionReset();
  }
}

// A rider keeps its place on a master that turns (the train's engine through a curve, or
// turning about at a dead end in 18 steps of 10 degrees): it ends up on the far side of it,
// at the height it rode at, rather than inside the hull or in the air beside it.
TEST_F(MissionRunsTest, ARiderTurnsAboutWithItsMaster) {
  YObject* aboard = BoaterAboard(30);
  ASSERT_NE(aboard, nullptr);
  YObject& boater = *aboard;
  MatrixIdentity(boat.orientation);
  boater.object.position = {boat.position.x + 6 * kFixedOne, boater.object.position.y, boat.position.z + 2 * kFixedOne};
  const Fixedpoint height = boater.object.position.y;
  Run(1);
  for (int step = 0; step < 18; ++step) {
    MatrixRotateY(100 * kFixedOne, boat.orientation);
    Run(1);
  }
  const double x = (boater.object.position.x - boat.position.x) / 65536.0;
  const double z = (boater.object.position.z - boat.position.z) / 65536.0;
  EXPECT_NEAR(x, -6.0, 0.1);
  EXPECT_NEAR(z, -2.0, 0.1);
  EXPECT_EQ(boater.object.position.y, height);
  EXPECT_EQ(boater.master, &boat);
}

// A rider its master's turn left outside the master's square steps back onto it to take
// hold of the harness over the deck, rather than standing there for good.
TEST_F(MissionRunsTest, ARiderLeftOutsideItsMasterStepsBackOnToIt) {
  YObject* aboard = BoaterAboard(20);
  ASSERT_NE(aboard, nullptr);
  YObject& boater = *aboard;
  boater.object.position = {boat.position.x + 23 * kFixedOne, boater.object.position.y, boat.position.z};
  harness.flags = kDyobjDrawn | kDyobjNotHit;
  harness.radius = 2 * kFixedOne;
  Stand(harness, Beside(boat.position, 12), 3 * kFixedOne);
  gCurrentHeli->harness = &harness;
  gCurrentHeli->harnessLowered = 1;
  EXPECT_TRUE(RunUntil(400, [&] { return boater.master == &harness; }));
}

// The world's reset puts a boater to sleep on its boat (a game opened while a boat rescue
// ran); started again for another mission, it is placed on the ground, riding nothing.
TEST_F(MissionRunsTest, ABoaterPutToSleepRidesNothingWhenStartedAgain) {
  const int32_t boaterId = StartBoater(AddMission(kRescueType, 44, 44), 30);
  ASSERT_GE(boaterId, 0);
  library.SleepAll();
  EXPECT_EQ(PoolPerson(boaterId)->master, nullptr);
  const int32_t transport = AddMission(kTransportType, 40, 40);
  const Vec3 place = CellMiddle(40, 40);
  const int32_t id = StartPersonMission(-1, 4, 40, 40, transport, nullptr, &place);
  ASSERT_EQ(id, boaterId) << "the first sleeper is started again";
  EXPECT_EQ(PoolPerson(id)->master, nullptr);
  EXPECT_TRUE(xasserts.empty()) << xasserts.front();
}

TEST_F(MissionRunsTest, APassengerBoardsTheLandedHelicopterAndIsDeliveredAtTheDestination) {
  const int32_t mission = AddMission(kTransportType, 40, 40);
  const Vec3 place = CellMiddle(40, 40);
  const int32_t id = StartPersonMission(-1, 4, 40, 40, mission, nullptr, &place);
  ASSERT_GE(id, 0);
  YObject& passenger = *PoolPerson(id);
  Stand(HeliObject(), Beside(place, 14), 2 * kFixedOne);
  ASSERT_TRUE(RunUntil(600, [&] { return passenger.master == &HeliObject(); })) << "boards";
  EXPECT_EQ(Kinds(mission), (std::vector<WorldEventKind>{kPersonPickedUp}));
  Move(HeliObject(), CellMiddle(40, 40), 80 * kFixedOne);
  Run(5);
  GetMission(mission)->placeX = 60;
  GetMission(mission)->placeY = 40;
  Move(HeliObject(), CellMiddle(60, 40), 2 * kFixedOne);
  ASSERT_TRUE(RunUntil(100, [&] { return passenger.master == nullptr; })) << "gets off";
  EXPECT_EQ(Kinds(mission), (std::vector<WorldEventKind>{kPersonPickedUp, kPersonTransported}));
}

// A transport's people stand round the first of them, so a helicopter landed beside the
// first may stand two cells from another: that one walks over too; one further off waits.
TEST_F(MissionRunsTest, APassengerWalksToAHelicopterLandedWithinTwoCells) {
  struct Case {
    int32_t cellsAway;
    bool boards;
  };
  for (const Case c : {Case{1, true}, Case{2, true}, Case{3, false}}) {
    const int32_t mission = AddMission(kTransportType, 40, 40);
    const Vec3 place = CellMiddle(40, 40);
    const int32_t id = StartPersonMission(-1, 4, 40, 40, mission, nullptr, &place);
    ASSERT_GE(id, 0) << c.cellsAway;
    YObject& passenger = *PoolPerson(id);
    Stand(HeliObject(), CellMiddle(40 + c.cellsAway, 40), 2 * kFixedOne);
    EXPECT_EQ(RunUntil(1500, [&] { return passenger.master == &HeliObject(); }), c.boards) << c.cellsAway;
    library.SleepAll();
  }
}

TEST_F(MissionRunsTest, ARioterGassedThreeTimesGivesUp) {
  const int32_t riot = AddMission(kMissionRiot, 40, 40);
  const Vec3 place = CellMiddle(40, 40);
  const int32_t id = StartPersonMission(-1, 3, 40, 40, riot, nullptr, &place);
  ASSERT_GE(id, 0);
  YObject& rioter = *PoolPerson(id);
  dyobj gas;
  for (int32_t gassing = 0; gassing < 3; ++gassing) {
    Run(10);
    PersonHitReaction(kTeargasHitter, &gas, rioter.object, 0);
    ASSERT_TRUE(RunUntil(200, [&] { return rioter.Attr(30) == 0; })) << gassing;
  }
  ASSERT_TRUE(RunUntil(50, [&] { return rioter.Attr(kAttrMissionKind) == 0; }));
  EXPECT_EQ(Kinds(riot), (std::vector<WorldEventKind>{kRioterJoined, kRioterGaveUp}));
}

TEST_F(MissionRunsTest, APasserByWithinTwoCellsOfARiotJoinsItAndOneFurtherOffDoesNot) {
  const int32_t riot = AddMission(kMissionRiot, 40, 40);
  YObject& near = Awake(0, 41, 40);
  YObject& far = Awake(1, 45, 40);
  TheEventLog().Clear();
  ASSERT_TRUE(RunUntil(5000, [&] { return near.Attr(kAttrMissionKind) == 3; })) << "one pause in 8 looks";
  EXPECT_EQ(near.missionId, riot);
  EXPECT_EQ(near.Attr(kAttrRiot), 1);
  EXPECT_EQ(Kinds(riot), (std::vector<WorldEventKind>{kRioterJoined}));
  ASSERT_FALSE(TheEventLog().Entries().empty());
  EXPECT_STREQ(TheEventLog().Entries().back().text.data(), "New rioter!");
  Run(1);
  EXPECT_EQ(near.Top()->treeId, 850) << "it riots";
  EXPECT_EQ(far.Attr(kAttrMissionKind), 0);
  EXPECT_EQ(far.missionId, -1);
}

TEST_F(MissionRunsTest, AnOfficerArrestsACriminalAndEachTellsItsCar) {
  const int32_t crime = AddMission(kCrimeType, 40, 40);
  PlaceCar(getaway, 65, CellMiddle(40, 40));
  PlaceCar(police, 50, Beside(CellMiddle(40, 40), 30));
  const Vec3 out = Beside(getaway.dyObj.position, 12);
  const int32_t criminal = StartPersonMission(-1, 10, 40, 40, crime, &getaway.dyObj, &out);
  ASSERT_GE(criminal, 0);
  Run(30);
  const Vec3 door = Beside(police.dyObj.position, 12);
  const int32_t officer = StartPersonMission(14, 8, 40, 40, crime, &police.dyObj, &door);
  ASSERT_GE(officer, 0);
  ASSERT_TRUE(RunUntil(3000, [&] { return !PoolPerson(criminal)->IsAwake(); })) << "arrested, it sleeps";
  EXPECT_EQ(Kinds(crime), (std::vector<WorldEventKind>{kCriminalArrested}));
  EXPECT_EQ(getaway.pendingTarget, 1);
  EXPECT_EQ(getaway.pendingValue, 0) << "its car is told it will not come back";
  ASSERT_TRUE(RunUntil(3000, [&] { return !PoolPerson(officer)->IsAwake(); })) << "back at its car, it sleeps";
  EXPECT_EQ(police.pendingTarget, 1);
  EXPECT_EQ(police.pendingValue, 1);
}

// A criminal whose every step is refused (boxed in by what stands round it) waits out its
// tries at its car a tick each and tells the car it will not come back; no tree runs away.
TEST_F(MissionRunsTest, ACriminalBoxedInGivesUpOnItsCarWithoutATreeFault) {
  const int32_t crime = AddMission(kCrimeType, 40, 40);
  PlaceCar(getaway, 65, CellMiddle(40, 40));
  const Vec3 out = Beside(getaway.dyObj.position, 24);
  const int32_t criminal = StartPersonMission(-1, 10, 40, 40, crime, &getaway.dyObj, &out);
  ASSERT_GE(criminal, 0);
  YObject& person = *PoolPerson(criminal);
  person.SetAttr(kAttrClimbLimit, -1);  // no step is low enough
  const Vec3 at = person.object.position;
  // Inside for 20 s, then about a minute of tries: 1000 ticks, with room to spare.
  ASSERT_TRUE(RunUntil(1500, [&] { return getaway.pendingTarget == 1 || HasDataSetFault(); })) << "it told its car";
  EXPECT_FALSE(HasDataSetFault()) << DataSetFaultText();
  EXPECT_EQ(getaway.pendingValue, 0) << "it will not come back";
  EXPECT_EQ(person.object.position.x, at.x) << "it never moved";
  EXPECT_EQ(person.object.position.z, at.z);
}

TEST_F(MissionRunsTest, CrewsTellTheirCarsWithinTheCarsStopTimesAndSleep) {
  const int32_t mission = AddMission(1, 40, 40);
  // The stop times in 0.08 s ticks: 120 s for the criminal's car and the fire truck, 240 s for
  // the ambulance and the police car.
  const struct {
    int32_t kind, body, slot, stopTicks;
  } crews[] = {{10, -1, 66, 1500}, {9, 13, 55, 1500}, {5, 12, 60, 3000}, {8, 14, 50, 3000}};
  for (const auto& crew : crews) {
    Auto car;
    PlaceCar(car, crew.slot, CellMiddle(50, 50));
    const Vec3 out = Beside(car.dyObj.position, 14);
    const int32_t id = StartPersonMission(crew.body, crew.kind, 50, 50, mission, &car.dyObj, &out);
    ASSERT_GE(id, 0) << crew.kind;
    ASSERT_TRUE(RunUntil(crew.stopTicks, [&] { return car.pendingTarget == 1; })) << crew.kind;
    EXPECT_EQ(car.pendingValue, 1) << crew.kind << ": beside it";
    if (crew.kind == 9) {
      UnlinkFromCell(CellOfTile(50, 50), car.dyObj);
      linked.pop_back();
      car.flags = 0;  // the truck leaves
    }
    ASSERT_TRUE(RunUntil(6000, [&] { return !PoolPerson(id)->IsAwake(); })) << crew.kind;
    if (car.flags) {
      UnlinkFromCell(CellOfTile(50, 50), car.dyObj);
      linked.pop_back();
    }
    gAutoTable[static_cast<std::size_t>(crew.slot)] = nullptr;
  }
  EXPECT_FALSE(HasDataSetFault()) << DataSetFaultText();
}

TEST_F(MissionRunsTest, AVictimToteIsPickedUpAndDeliveredAtAHospitalAndAParamedicTreatsAnother) {
  const int32_t mission = AddMission(32, 40, 40);
  const Vec3 place = CellMiddle(40, 40);
  const int32_t victim = StartPersonMission(-1, 6, 40, 40, mission, nullptr, &place);
  ASSERT_GE(victim, 0);
  Run(3);
  // The player on foot puts the victim aboard.
  YObject& hurt = *PoolPerson(victim);
  hurt.push(hurt.TreeSourceOf(), nullptr, 802);
  hurt.master = &HeliObject();
  ASSERT_TRUE(gCurrentHeli->cabin.AddPassenger(hurt.face, 1, 512, hurt.id));
  hurt.SetAttr(kAttrVisible, 0);
  UpdateMission(hurt, 8, mission);
  Stand(HeliObject(), place, 60 * kFixedOne);
  hurt.lastMasterPosition = HeliObject().position;
  Run(5);
  gCityArrays->auxPtr1[70][70] = 209;  // a hospital's cell
  Move(HeliObject(), CellMiddle(70, 70), 2 * kFixedOne);
  ASSERT_TRUE(RunUntil(100, [&] { return hurt.master == nullptr; }));
  EXPECT_EQ(Kinds(mission), (std::vector<WorldEventKind>{kPersonPickedUp, kPersonMedevaced}));

  const int32_t second = StartPersonMission(-1, 6, 40, 40, mission, nullptr, &place);
  const Vec3 door = Beside(place, 25);
  const int32_t medic = StartPersonMission(12, 5, 40, 40, mission, nullptr, &door);
  ASSERT_GE(second, 0);
  ASSERT_GE(medic, 0);
  ASSERT_TRUE(RunUntil(3000, [&] { return PoolPerson(second)->Attr(kAttrMissionKind) == 0; })) << "treated";
  EXPECT_EQ(Kinds(mission), (std::vector<WorldEventKind>{kPersonPickedUp, kPersonMedevaced, kPersonMedevaced}));
}

// A paramedic leaves alone the hurt the player carries: treated in the player's arms, one
// would be put aboard off its mission, never to get off, its seat taken for good.
TEST_F(MissionRunsTest, AParamedicLeavesAloneTheHurtThePlayerCarries) {
  const int32_t mission = AddMission(32, 40, 40);
  const Vec3 place = CellMiddle(40, 40);
  const int32_t victim = StartPersonMission(-1, 6, 40, 40, mission, nullptr, &place);
  ASSERT_GE(victim, 0);
  Run(3);
  dyobj carrier{};
  carrier.flags = kDyobjDrawn;
  Stand(carrier, place, 3 * kFixedOne);
  YObject& hurt = *PoolPerson(victim);
  hurt.master = &carrier;
  hurt.lastMasterPosition = carrier.position;
  hurt.push(hurt.TreeSourceOf(), nullptr, 802);
  hurt.Top()->stackObject = &carrier;
  const Vec3 door = Beside(place, 12);
  const int32_t medic = StartPersonMission(12, 5, 40, 40, mission, nullptr, &door);
  ASSERT_GE(medic, 0);
  Run(600);
  EXPECT_EQ(hurt.Attr(kAttrMissionKind), 6) << "still hurt, still on its mission";
  EXPECT_EQ(hurt.master, &carrier);
  EXPECT_TRUE(Kinds(mission).empty());
  hurt.master = nullptr;
}

// A medevac or transport canceled while its people ride the helicopter frees their seats:
// those aboard get off at its next landing wherever it is (at once when it stands on the
// ground), those waiting go their own way, and none reports to the mission that is gone.
TEST_F(MissionRunsTest, ACanceledMissionsPeopleGetOffAtTheNextLandingAndFreeTheirSeats) {
  struct Case {
    const char* what;
    uint32_t type;
    int32_t kind;  // of the person started
    bool flyingAtCancel;
  };
  const Case cases[] = {{"a transport canceled in flight", kTransportType, 4, true},
                        {"a transport canceled on the ground", kTransportType, 4, false},
                        {"a medevac canceled in flight", 32, 6, true}};
  RegisterCrowdMissions();
  InstallPeopleServices(&library);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t mission = AddMission(c.type, 40, 40);
    const Vec3 place = CellMiddle(40, 40);
    const int32_t rider = StartPersonMission(-1, c.kind, 40, 40, mission, nullptr, &place);
    const Vec3 beside = Beside(place, -12);
    const int32_t waiting = StartPersonMission(-1, c.kind, 40, 40, mission, nullptr, &beside);
    ASSERT_GE(rider, 0);
    ASSERT_GE(waiting, 0);
    YObject& aboard = *PoolPerson(rider);
    ASSERT_TRUE(SetMasterObject(aboard, &HeliObject()));
    const int32_t freeSeats = gCurrentHeli->cabin.FreeSeats();
    Stand(HeliObject(), c.flyingAtCancel ? CellMiddle(50, 40) : place, (c.flyingAtCancel ? 60 : 2) * kFixedOne);
    aboard.lastMasterPosition = HeliObject().position;
    Run(3);
    recorder.events.clear();
    CancelMission(FindMissionSlot(mission));
    EXPECT_EQ(PoolPerson(waiting)->Attr(kAttrMissionKind), 0) << "the one waiting goes its own way";
    if (c.flyingAtCancel) {
      Run(20);
      EXPECT_EQ(aboard.master, &HeliObject()) << "stays aboard while the helicopter flies";
      Move(HeliObject(), CellMiddle(60, 40), 2 * kFixedOne);  // no hospital, nor the destination
    }
    ASSERT_TRUE(RunUntil(100, [&] { return aboard.master == nullptr; })) << "gets off";
    EXPECT_EQ(gCurrentHeli->cabin.FreeSeats(), freeSeats + 1) << "its seat is free again";
    ASSERT_TRUE(RunUntil(100, [&] { return aboard.Attr(kAttrMissionKind) == 0; })) << "goes its own way";
    EXPECT_TRUE(Kinds(mission).empty()) << "nothing reported to the mission that is gone";
    library.SleepAll();
    UnlinkFromCell(CellOfPoint(HeliObject().position.x, HeliObject().position.z), HeliObject());
    linked.pop_back();
  }
  InstallPeopleServices(nullptr);
  ClearMissionTypeHooks();
  EXPECT_FALSE(HasDataSetFault()) << DataSetFaultText();
}

}  // namespace
