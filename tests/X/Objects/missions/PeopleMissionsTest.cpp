#include <gtest/gtest.h>

#include <string>

#include "X/Objects/placement/AmbientScan.h"
#include "X/Objects/pool/FigureParms.h"
#include "X/Objects/placement/MasterSpotSearch.h"
#include "X/Objects/placement/PassersByBudget.h"
#include "X/Objects/pool/PeopleClock.h"
#include "X/Objects/MissionPeopleWorld.h"
#include "X/Objects/person/PersonGroundHeight.h"
#include "X/Objects/missions/Riots.h"
#include "X/Objects/pool/YAvatar.h"
#include "game/city/CellMap.h"
#include "game/city/CityArrays.h"
#include "game/city/CellRecords.h"
#include "pel3d/bodies/Body.h"
#include "game/city/GroundHeight.h"
#include "game/camera/Camera.h"
#include "game/missions/MissionTypes.h"
#include "game/world/WorldFrameTime.h"

namespace {


using MissionPeopleTest = MissionPeopleWorld;

TEST_F(MissionPeopleTest, EachKindRefusesTheStartsItCannotTake) {
  const Vec3 place = CellMiddle(40, 40);
  dyobj boat;
  boat.flags = kDyobjDrawn | kDyobjBoat;
  boat.radius = 10 * kFixedOne;
  boat.position = CellMiddle(41, 41);
  const struct {
    int32_t kind, x, y, missionId;
    dyobj* onTopOf;
    const Vec3* place;
    const char* report;
  } cases[] = {
      {0, 40, 40, 5, nullptr, &place, "mission id not MID_NOMISSION in startmission"},
      {1, 40, 40, 5, nullptr, nullptr, "bad cell location for capsized boat--are there two or more?  (violates assumption)"},
      {2, 40, 40, 5, nullptr, nullptr, "burning roof isn't actually burning!"},
      {2, 40, 40, 5, &boat, nullptr, "passing ontopof for burning roof"},
      {3, -1, -1, 5, nullptr, nullptr, "bad params to riot"},
      {3, 40, 40, 5, nullptr, &place, "couldn't join riot in startmission"},
      {4, 40, 40, 5, &boat, &place, "bad params to medevac or transport--on top of or with specific loc"},
      {6, 40, 40, 5, &boat, &place, "bad params to medevac or transport--on top of or with specific loc"},
      {5, 40, 40, 5, nullptr, nullptr, "provide loc to paramedic"},
      {8, 300, 40, 5, nullptr, &place, "passing bad cell value to startmission"},
      {8, -1, 40, 5, nullptr, &place, "passing bad cell value to startmission"},
  };
  for (const auto& c : cases) {
    xasserts.clear();
    EXPECT_EQ(StartPersonMission(-1, c.kind, c.x, c.y, c.missionId, c.onTopOf, c.place), -1) << c.report;
    EXPECT_TRUE(XAsserted(c.report)) << c.report;
    EXPECT_EQ(gAwakeCounts.mission + gAwakeCounts.ambient, 0) << c.report;
    EXPECT_EQ(PoolPerson(0)->Attr(kAttrMissionKind), 0) << c.report << ": left asleep and ambient";
  }
  YObject& awake = Awake(1, 40, 40);
  xasserts.clear();
  EXPECT_FALSE(StartMissionPerson(awake, -1, 8, 40, 40, 5, nullptr, &place));
  EXPECT_TRUE(XAsserted("weird to set an already-awake person on a mission?"));
}

// The fire sets its flames among the cell's static objects, before or after the building;
// a flame has no roof, and the person stands on the building's, never at its foot.
TEST_F(MissionPeopleTest, APersonOnABurningRoofStartsUpOnItsRoof) {
  enum class Flame { kNone, kBeforeTheBuilding, kAfterTheBuilding };
  for (const Flame flame : {Flame::kNone, Flame::kBeforeTheBuilding, Flame::kAfterTheBuilding}) {
    SCOPED_TRACE(static_cast<int>(flame));
    Build(40, 40, 1, 140);  // a park, class 10, whose body stands well above the ground
    cell_info& cell = *CellOfTile(40, 40);
    cell.flags |= kCellBurning;
    ::Body flameBody;
    StaticObjectNode flameNode;
    flameNode.body = &flameBody;
    flameNode.drawFlags = kNodeBurning;
    if (flame == Flame::kBeforeTheBuilding) {
      flameNode.next = cell.staticObjects;
      cell.staticObjects = &flameNode;
    } else if (flame == Flame::kAfterTheBuilding) {
      StaticObjectNode* last = FirstNode(cell);
      while (last && NextNode(*last)) last = NextNode(*last);
      ASSERT_NE(last, nullptr);
      last->next = &flameNode;
    }
    const int32_t id = StartPersonMission(-1, 2, 40, 40, 5, nullptr, nullptr);
    ASSERT_GE(id, 0);
    const YObject& stranded = *PoolPerson(id);
    const Vec3& at = stranded.object.position;
    EXPECT_EQ(CellXOfPoint(at.x), 40);
    EXPECT_EQ(CellYOfPoint(at.z), 40);
    EXPECT_GT(at.y - GroundHeight(at.x, at.z), 6 * kFixedOne) << "up on the roof, not at its foot";
    EXPECT_EQ(at.y, P3PersonGroundHeight(at.x, at.z) + 3 * kFixedOne) << "standing on it";
    EXPECT_EQ(stranded.master, nullptr) << "a roof is stood on, not ridden";
    EXPECT_EQ(stranded.Frame(0).treeId, 700);
    EXPECT_EQ(stranded.missionId, 5);
    EXPECT_EQ(gAwakeCounts.mission, 1);
    EXPECT_TRUE(xasserts.empty()) << xasserts.front();
    // The cell's list ends where it did before the next build.
    if (flame == Flame::kBeforeTheBuilding) cell.staticObjects = flameNode.next;
    for (StaticObjectNode* node = FirstNode(cell); node; node = NextNode(*node))
      if (node->next == &flameNode) node->next = nullptr;
    cell.flags &= static_cast<uint16_t>(~kCellBurning);
  }
}

TEST_F(MissionPeopleTest, AVehiclesCrewStartsBesideItWithItsSlotAsStartingCar) {
  dyobj car;
  car.flags = kDyobjDrawn | kDyobjAuto;
  car.ownerIndex = 61;
  car.radius = 8 * kFixedOne;
  car.position = CellMiddle(40, 40);
  const Vec3 place{car.position.x + 20 * kFixedOne, 0, car.position.z};
  const int32_t id = StartPersonMission(12, 5, 40, 40, 9, &car, &place);
  ASSERT_GE(id, 0);
  const YObject& medic = *PoolPerson(id);
  EXPECT_EQ(medic.Attr(kAttrStartingCar), 61);
  EXPECT_EQ(medic.master, nullptr) << "a car is not ridden";
  EXPECT_EQ(medic.Frame(0).treeId, 801);
  EXPECT_EQ(medic.missionId, 9);
  EXPECT_EQ(gAwakeCounts.mission, 1);
  EXPECT_EQ(medic.object.position.x, place.x);
}

TEST_F(MissionPeopleTest, AFullPoolStartsNobody) {
  for (int32_t id = 0; id < kPoolSize; ++id) Awake(id, 30 + id % 10, 30 + id / 10);
  const Vec3 place = CellMiddle(60, 60);
  EXPECT_EQ(StartPersonMission(-1, 8, 60, 60, 3, nullptr, &place), -1);
  EXPECT_EQ(gAwakeCounts.ambient, 100);
  EXPECT_EQ(gAwakeCounts.mission, 0);
}

TEST_F(MissionPeopleTest, ARiotStartJoinsTheRiotFoundAndReportsAnotherId) {
  const int32_t riot = AddMission(kMissionRiot, 40, 40);
  const Vec3 place = CellMiddle(40, 40);
  const int32_t id = StartPersonMission(-1, 3, 40, 40, riot + 7, nullptr, &place);
  ASSERT_GE(id, 0);
  EXPECT_TRUE(XAsserted("riot joined != riot id passed in startmission--are there two riots?"));
  EXPECT_EQ(PoolPerson(id)->missionId, riot) << "the riot found is kept";
  EXPECT_EQ(Kinds(riot), (std::vector<WorldEventKind>{WorldEventKind::kRioterJoined}));
  EXPECT_EQ(PoolPerson(id)->Attr(kAttrRiot), 1);
  int32_t x = 0, y = 0;
  EXPECT_TRUE(RiotCentre(riot, x, y));
  EXPECT_EQ(x, 40);
  EXPECT_EQ(y, 40);
}

TEST_F(MissionPeopleTest, RiotersAreCountedWithinOneTwoAndFourCells) {
  const int32_t riot = AddMission(kMissionRiot, 40, 40);
  const int32_t cells[][2] = {{40, 40}, {41, 41}, {42, 38}, {44, 40}, {45, 40}};
  int32_t first = -1;
  for (const auto& cell : cells) {
    const Vec3 place = CellMiddle(cell[0], cell[1]);
    const int32_t id = StartPersonMission(-1, 3, cell[0], cell[1], riot, nullptr, &place);
    ASSERT_GE(id, 0);
    if (first < 0) first = id;
  }
  Awake(90, 40, 41);  // a passer-by is no rioter
  const YObject& centre = *PoolPerson(first);
  EXPECT_EQ(RiotersWithin(centre, 1), 1);
  EXPECT_EQ(RiotersWithin(centre, 2), 2);
  EXPECT_EQ(RiotersWithin(centre, 4), 3);
  int32_t x = 0, y = 0;
  EXPECT_TRUE(RiotCentre(riot, x, y));
  EXPECT_EQ(x, (40 + 41 + 42 + 44 + 45) / 5);
  EXPECT_EQ(y, (40 + 41 + 38 + 40 + 40) / 5);
}

// Every rioter gone home, or a riot opened from a saved game without them: play goes on,
// with no assertion box, and the centre is the player's cell.
TEST_F(MissionPeopleTest, ARiotWithNoPeopleHasThePlayersCellForCentre) {
  library.AvatarWake(52, 47, 0, 0);
  int32_t x = 0, y = 0;
  EXPECT_FALSE(RiotCentre(99, x, y));
  EXPECT_TRUE(xasserts.empty()) << xasserts.front();
  EXPECT_EQ(x, 52);
  EXPECT_EQ(y, 47);
}

// A boat whose deck has no free spot left (here too small a square to search) still takes
// its boater on top of the deck at its middle, where the boater can step about, not down in
// the hull at the height of the boat's own origin.
TEST_F(MissionPeopleTest, ABoaterWithNoFreeSpotStandsOnTheDeckAtItsMiddle) {
  Build(40, 40, 1, 140);  // a park whose body stands well above its origin: a high deck
  dyobj boat;
  ASSERT_TRUE(StaticMaster(40, 40, boat));
  boat.flags = kDyobjDrawn | kDyobjBoat;
  boat.radius = kFixedOne;
  const int32_t id = StartPersonMission(-1, 1, 40, 40, 12, &boat, nullptr);
  ASSERT_GE(id, 0);
  const YObject& boater = *PoolPerson(id);
  EXPECT_EQ(boater.master, &boat);
  EXPECT_EQ(boater.object.position.x, boat.position.x);
  EXPECT_EQ(boater.object.position.z, boat.position.z);
  EXPECT_GT(boater.object.position.y - boat.position.y, 6 * kFixedOne) << "on the deck";
  EXPECT_EQ(boater.object.position.y, SurfaceHeight(boat, boat.position));
}

TEST_F(MissionPeopleTest, KilledBoatPeopleSleepAndAreReportedLostButNotThoseOnTheHarness) {
  StartHelicopters(0);
  gCurrentHeli = &gHeliRecs[kStartingHeliModel];
  dyobj boat;
  boat.flags = kDyobjDrawn | kDyobjBoat;
  boat.radius = 16 * kFixedOne;
  boat.position = CellMiddle(44, 44);
  ASSERT_TRUE(LinkToCell(CellOfTile(44, 44), boat));
  const int32_t first = StartPersonMission(-1, 1, 44, 44, 12, &boat, nullptr);
  const int32_t second = StartPersonMission(-1, 1, 44, 44, 12, &boat, nullptr);
  ASSERT_GE(first, 0);
  ASSERT_GE(second, 0);
  EXPECT_EQ(PoolPerson(first)->master, &boat);
  dyobj harness;
  gCurrentHeli->harness = &harness;
  gCurrentHeli->harnessLowered = 1;
  PoolPerson(second)->master = &harness;
  KillMissionPeople(12);
  EXPECT_FALSE(PoolPerson(first)->IsAwake());
  EXPECT_TRUE(PoolPerson(second)->IsAwake()) << "on its way up";
  EXPECT_EQ(Kinds(12), (std::vector<WorldEventKind>{WorldEventKind::kPersonLost}));
  PoolPerson(second)->master = nullptr;
  gCurrentHeli->harness = nullptr;
  UnlinkFromCell(CellOfTile(44, 44), boat);
}

TEST_F(MissionPeopleTest, KillingAskedOfOtherKindsIsReported) {
  const Vec3 place = CellMiddle(40, 40);
  ASSERT_GE(StartPersonMission(-1, 8, 40, 40, 4, nullptr, &place), 0);
  KillMissionPeople(4);
  EXPECT_TRUE(XAsserted("unknown mission type in killmissionpeople"));
  EXPECT_TRUE(recorder.events.empty());
}

TEST_F(MissionPeopleTest, OffMissionAPersonIsAmbientOnTheAmbientRoot) {
  const Vec3 place = CellMiddle(40, 40);
  const int32_t id = StartPersonMission(-1, 9, 40, 40, 4, nullptr, &place);
  ASSERT_GE(id, 0);
  StopMission(*PoolPerson(id));
  EXPECT_EQ(PoolPerson(id)->Attr(kAttrMissionKind), 0);
  EXPECT_EQ(PoolPerson(id)->missionId, -1);
  EXPECT_EQ(PoolPerson(id)->Frame(0).treeId, 600);
  EXPECT_EQ(gAwakeCounts.ambient, 1);
  EXPECT_EQ(gAwakeCounts.mission, 0);
  StopMission(*PoolPerson(id));
  EXPECT_TRUE(XAsserted("trying to decommission a non-mission person?"));
}

// The tuned most passers-by, 60 of the pool's 100, for as long as a test needs it.
struct BudgetOfSixty {
  FigureParms tuned = gFigureParms;
  BudgetOfSixty() { gFigureParms.maxAmbientPeople = 60; }
  ~BudgetOfSixty() { gFigureParms = tuned; }
};

// A mission's crowd let go in the street joins the passers-by whatever their number; with the
// viewer in one place none of them falls asleep out of range, so once the pool keeps too few
// sleepers for a mission the passers-by past their budget fall asleep, the farthest first,
// until the reserve sleeps again, and a new mission finds people to start.
TEST_F(MissionPeopleTest, ACrowdLetGoPastThePassersByBudgetThinsOutFarthestFirstSoANewMissionStarts) {
  const BudgetOfSixty budget;
  constexpr int32_t kMission = 4;
  constexpr int kWest = 36, kNorth = 36, kAcross = 9;  // a square of cells around the viewer's (40, 40)
  for (int32_t id = 0; id < 60; ++id) Awake(id, kWest + id % kAcross, kNorth + id / kAcross);
  for (int32_t crowd = 0; crowd < kPoolSize - 60; ++crowd) {
    const int x = kWest + crowd % kAcross, y = kNorth + crowd / kAcross;
    const Vec3 place{CellMiddle(x, y).x + 20 * kFixedOne, 0, CellMiddle(x, y).z};
    ASSERT_GE(StartPersonMission(-1, 9, x, y, kMission, nullptr, &place), 0) << "crowd member " << crowd;
  }
  ReleaseMissionPeople(kMission);
  ASSERT_EQ(gAwakeCounts.ambient, kPoolSize) << "the crowd let go counts among the passers-by";
  SetViewerPose(CellMiddle(40, 40), 0, 0);
  FrameStep = kPeopleTickTime + 1;  // a tick each frame
  for (int32_t tick = 0; tick < 8; ++tick) library.Tick();  // past a sleep check at every detail level
  EXPECT_EQ(gAwakeCounts.ambient, kPoolSize - kMissionReserve) << "the reserve sleeps again, no more";
  const YObject& nearest = *PoolPerson(4 + 4 * kAcross);
  EXPECT_TRUE(nearest.IsAwake()) << "the passer-by in the viewer's cell stays";
  EXPECT_FALSE(PoolPerson(0)->IsAwake()) << "the one farthest away, in a corner, sleeps";
  const Vec3 place = CellMiddle(50, 50);
  EXPECT_GE(StartPersonMission(-1, 9, 50, 50, kMission + 1, nullptr, &place), 0);
}

// Passers-by past their budget while the pool keeps its reserve of sleepers (the special
// buildings' people are started beyond the budget) are left awake: sleeping them would
// change the city's play for no mission's sake.
TEST_F(MissionPeopleTest, PassersByPastTheBudgetStayAwakeWhileThePoolKeepsItsReserve) {
  const BudgetOfSixty budget;
  constexpr int kWest = 36, kNorth = 36, kAcross = 9;
  constexpr int32_t kPassersBy = kPoolSize - kMissionReserve;
  for (int32_t id = 0; id < kPassersBy; ++id) Awake(id, kWest + id % kAcross, kNorth + id / kAcross);
  SetViewerPose(CellMiddle(40, 40), 0, 0);
  FrameStep = kPeopleTickTime + 1;
  for (int32_t tick = 0; tick < 8; ++tick) library.Tick();
  EXPECT_EQ(gAwakeCounts.ambient, kPassersBy);
  EXPECT_TRUE(PoolPerson(0)->IsAwake()) << "the farthest passer-by too";
}

class AmbientScanTest : public MissionPeopleWorld {
 protected:
  // The player's person walks into the cell.
  void AvatarAt(int x, int y) {
    YAvatar& avatar = *TheAvatar();
    if (!avatar.IsAwake()) library.AvatarWake(x, y, 0, 0);
    avatar.master = nullptr;
    if (avatar.linked) UnlinkPerson(avatar);
    SetCellToLocation(avatar, CellMiddle(x, y), x, y);
    LinkPerson(avatar);
    AmbientScan();
  }
  int32_t AwakeWithStartSpot(int32_t tile) {
    int32_t count = 0;
    for (int32_t id = 0; id < kPoolSize; ++id)
      count += PoolPerson(id)->IsAwake() && PoolPerson(id)->Attr(kAttrStartSpot) == tile ? 1 : 0;
    return count;
  }
};

TEST_F(AmbientScanTest, TheRingHasFourEdgesOfTwiceTheRadius) {
  const CellStep expected[] = {{8, 8}, {9, 8}, {10, 8}, {11, 8}, {12, 8}, {12, 9}, {12, 10}, {12, 11},
                               {12, 12}, {11, 12}, {10, 12}, {9, 12}, {8, 12}, {8, 11}, {8, 10}, {8, 9}};
  for (int32_t i = 0; i < 16; ++i) {
    const CellStep cell = AmbientRingCell(10, 10, 2, i);
    EXPECT_EQ(cell.x, expected[i].x) << i;
    EXPECT_EQ(cell.y, expected[i].y) << i;
  }
}

TEST_F(AmbientScanTest, APlazaStartsAGroupOfEightAtItsOffsetsOnTheirTrees) {
  Build(60, 60, 2, 215);
  // Our plaza is paved flat around its fountain; the small city's stand-in is a block.
  cell_info* plaza = CellOfTile(60, 60);
  StaticEntry* block = plaza->staticObjects;
  plaza->staticObjects = nullptr;
  AvatarAt(55, 61);
  plaza->staticObjects = block;  // the plaza lies on the ring at radius 5
  ASSERT_EQ(AwakeWithStartSpot(215), 8);
  int32_t walkers = 0, talkers = 0;
  for (int32_t id = 0; id < 8; ++id) {
    const YObject& p = *PoolPerson(id);
    EXPECT_EQ(p.object.position.x, (plaza->originX + kPlazaGroupOffsets[id].x) * kFixedOne) << id;
    EXPECT_EQ(p.object.position.z, (plaza->originZ + kPlazaGroupOffsets[id].y) * kFixedOne) << id;
    EXPECT_EQ(p.Attr(kAttrBodyType), 5);
    EXPECT_EQ(p.Attr(kAttrMissionKind), 0);
    walkers += p.Frame(0).treeId == 1205;
    talkers += p.Frame(0).treeId == 1206;
    if (id > 1) {
      EXPECT_EQ(p.Attr(kAttrColourShift), PoolPerson(1)->Attr(kAttrColourShift)) << "one shade";
    }
  }
  EXPECT_EQ(walkers, 1);
  EXPECT_EQ(talkers, 7);
  AvatarAt(55, 60);
  EXPECT_EQ(AwakeWithStartSpot(215), 8) << "nobody more while the group is near";
  Run(300);
  EXPECT_FALSE(HasDataSetFault()) << DataSetFaultText();
}

TEST_F(AmbientScanTest, AHospitalStartsAParamedicAndAPoliceStationAnOfficer) {
  const struct {
    uint8_t tile;
    int32_t kind, body, tree;
  } cases[] = {{209, 5, 12, 801}, {210, 7, 14, 1400}};
  for (const auto& c : cases) {
    Build(60, 60, 3, c.tile);
    AvatarAt(55, 61);
    ASSERT_EQ(AwakeWithStartSpot(c.tile), 1) << int{c.tile};
    const YObject& p = *PoolPerson(0);
    EXPECT_EQ(p.Attr(kAttrMissionKind), c.kind);
    EXPECT_EQ(p.Attr(kAttrBodyType), c.body);
    EXPECT_EQ(p.Frame(0).treeId, c.tree);
    Run(300);
    EXPECT_FALSE(HasDataSetFault()) << DataSetFaultText() << " " << int{c.tile};
  }
}

TEST_F(AmbientScanTest, TheStartApronStartsNobodyAndReportsNothing) {
  Build(60, 60, 1, 246);
  AvatarAt(55, 60);
  EXPECT_EQ(gAwakeCounts.mission + gAwakeCounts.ambient, 1) << "the player's person alone";
  EXPECT_TRUE(xasserts.empty());
}

}  // namespace
