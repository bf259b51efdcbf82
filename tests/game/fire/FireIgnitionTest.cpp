/*
 * Tests setting buildings alight: which building ids burn, the level's fire values, where flames
 * are placed round a building, refusals, the limit of the flame table, event flags, per-flame
 * vertices, crash sites, and fires started by weapons and burning debris. FireWorld places blocks,
 * starts the city, records mission events and started missions, and feeds scripted random rolls.
 * IgniteBuilding returns the number of flames it lit, or 0 when it lights none.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FireWorld.h"
#include "game/fire/FireEvents.h"
#include "game/fire/FireIgnition.h"
#include "game/fire/IgniteCrashSite.h"
#include "game/fire/FireWater.h"

namespace {

using enum WorldEventKind;

using FireIgnition = FireWorld;

TEST_F(FireIgnition, BuildingIdsThatBurn) {
  const struct {
    uint8_t id;
    bool flammable;
  } cases[] = {{4, false}, {5, true}, {28, true}, {29, false}, {107, false}, {108, true},
               {209, false}, {210, false}, {211, false}, {212, true}, {222, false}, {246, false}};
  // Buildings are two tiles apart so that no house touches another.
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) Block(10 + 2 * i, 10, 1, cases[i].id);
  ASSERT_TRUE(Start());
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    EXPECT_EQ(IsFlammableTile(10 + 2 * i, 10), cases[i].flammable) << int{cases[i].id};
  }
  // Coordinates outside the city are never flammable.
  EXPECT_FALSE(IsFlammableTile(-1, 10));
  EXPECT_FALSE(IsFlammableTile(10, 128));
}

TEST_F(FireIgnition, LevelTwoValuesAndTheSpreadOddsNeverBelowOne) {
  // These are the level-two values; the spread odds are held at 1 or more, so both 10 and -5 give
  // 1.
  EXPECT_EQ(FireBurnTime(), 180 * kFixedOne);
  EXPECT_EQ(FireSpreadLimit(), 4 * kFixedOne + kFixedOne / 2);
  EXPECT_EQ(FireSpreadOdds(), 246);
  EXPECT_EQ(FireStartStrength(), 4194304 + 40);
  gFireParms.spreadOdds = 10;  // 10 - 10 would be a remainder by 0
  EXPECT_EQ(FireSpreadOdds(), 1);
  gFireParms.spreadOdds = -5;
  EXPECT_EQ(FireSpreadOdds(), 1);
}

// Flames go round the sides in turn, at the foot of the walls, two per tile of the size.
TEST_F(FireIgnition, FlamesBySizeRoundTheSidesAtTheWallsFoot) {
  const struct {
    uint8_t id;
    int size;
  } buildings[] = {{kHouse, 1}, {kApartments, 2}, {kTower, 3}};
  // Five tiles apart, so even the three-tile tower stands clear of its neighbours.
  for (int i = 0; i < 3; ++i) Block(20 + 5 * i, 20, buildings[i].size, buildings[i].id);
  ASSERT_TRUE(Start());
  const uint32_t sides[] = {kFireSideMinusZ, kFireSidePlusZ, kFireSideMinusX, kFireSidePlusX};
  for (int i = 0; i < 3; ++i) {
    // The flames and events are reset for each building, so LiveFires and the event list hold only
    // this building's.
    FireReset();
    const int size = buildings[i].size;
    missions.events.clear();
    // Sizes 1, 2 and 3 give 2, 4 and 6 flames.
    ASSERT_EQ(IgniteBuilding(nullptr, 20 + 5 * i, 20, 4, 0), 2 * size) << size;
    const std::vector<FireObject*> fires = LiveFires();
    ASSERT_EQ(fires.size(), static_cast<size_t>(2 * size));
    const Fixedpoint half = 32 * size * kFixedOne;
    Fixedpoint firstAcross[4] = {};
    for (size_t k = 0; k < fires.size(); ++k) {
      const FireObject& fire = *fires[k];
      // Flame k takes side k % 4 in the order -Z, +Z, -X, +X, so a house uses only the Z pair.
      // Every flame starts at the ground with size - 1 floors left to climb.
      EXPECT_EQ(fire.flags, kFireLive | sides[k % 4]);
      EXPECT_EQ(fire.relative.y, 0);
      EXPECT_EQ(fire.floorsLeft, size - 1);
      EXPECT_EQ(fire.missionId, 4);
      // On its own side's wall, inside the building's ground.
      const Fixedpoint across = (sides[k % 4] & (kFireSideMinusZ | kFireSidePlusZ)) ? fire.relative.z : fire.relative.x;
      const Fixedpoint along = (sides[k % 4] & (kFireSideMinusZ | kFireSidePlusZ)) ? fire.relative.x : fire.relative.z;
      EXPECT_GT(std::abs(across), 0);
      EXPECT_LT(std::abs(across), half);
      if (k < 4) firstAcross[k] = across;
      EXPECT_LE(std::abs(along), gFireParms.ignitionSpread);
      // The world x is the cell's origin in fixed point plus the flame's relative x.
      EXPECT_EQ(fire.world.x, CellOfTile(20 + 5 * i, 20)->originX * kFixedOne + fire.relative.x);
    }
    // The two sides of an axis are its two opposite walls.
    EXPECT_LT(static_cast<int64_t>(firstAcross[0]) * firstAcross[1], 0);
    if (size > 1) {
      EXPECT_LT(static_cast<int64_t>(firstAcross[2]) * firstAcross[3], 0);
    }
    // One flame-added event per flame, then a single building-ignited event.
    std::vector<WorldEventKind> expected(static_cast<size_t>(2 * size), kFlameAdded);
    expected.push_back(kBuildingIgnited);
    EXPECT_EQ(missions.Kinds(), expected);
    EXPECT_TRUE(BuildingBurningFlag(20 + 5 * i, 20));
    EXPECT_EQ(FireCount(), 2 * size);
  }
}

// A face that looks onto a neighbour's wall gets no flame while another face is open; a house
// closed in on every side burns on its faces in the usual turn.
TEST_F(FireIgnition, FlamesTakeTheFacesOpenToTheStreet) {
  const auto sidesBurning = [this] {
    std::vector<uint32_t> sides;
    for (const FireObject* fire : LiveFires()) sides.push_back(fire->flags & kFireSides);
    return sides;
  };
  // The house at 40,40 has neighbours to its north and south, so only its X faces burn. The one at
  // 50,50 is closed in on all four sides and burns its Z pair as usual. The apartments' four
  // flames pin their exact sides.
  for (const int y : {39, 40, 41}) Block(40, y, 1, kHouse);
  for (const auto& [x, y] : {std::pair{50, 50}, {50, 49}, {50, 51}, {49, 50}, {51, 50}}) Block(x, y, 1, kHouse);
  Block(60, 60, 2, kApartments);
  Block(62, 60, 2, kOffice);
  ASSERT_TRUE(Start());
  ASSERT_EQ(IgniteBuilding(nullptr, 40, 40, 4, 0), 2);
  EXPECT_EQ(sidesBurning(), (std::vector<uint32_t>{kFireSideMinusX, kFireSidePlusX}));
  FireReset();
  ASSERT_EQ(IgniteBuilding(nullptr, 50, 50, 4, 0), 2);
  EXPECT_EQ(sidesBurning(), (std::vector<uint32_t>{kFireSideMinusZ, kFireSidePlusZ}));
  FireReset();
  ASSERT_EQ(IgniteBuilding(nullptr, 60, 60, 4, 0), 4);
  EXPECT_EQ(sidesBurning(), (std::vector<uint32_t>{kFireSideMinusZ, kFireSidePlusZ, kFireSidePlusX, kFireSideMinusZ}));
}

// A building already burning, a non-flammable id and an empty cell each give 0 and raise no event.
TEST_F(FireIgnition, RefusesBurningUnflammableAndEmptyCells) {
  Block(30, 30, 1, kHouse);
  Block(32, 30, 1, 211);  // the fire station
  Block(34, 30, 1, 5);  // flammable, but nothing stands there
  ASSERT_TRUE(Start());
  ASSERT_EQ(IgniteBuilding(nullptr, 30, 30, -1, 0), 2);
  missions.events.clear();
  EXPECT_EQ(IgniteBuilding(nullptr, 30, 30, -1, 0), 0);
  EXPECT_EQ(IgniteBuilding(nullptr, 32, 30, -1, 0), 0);
  EXPECT_EQ(IgniteBuilding(nullptr, 34, 30, -1, 0), 0);
  EXPECT_TRUE(missions.events.empty());
  EXPECT_EQ(FireCount(), 2);
  // Only one burning-cell entry was taken, so the next free one is index 1.
  EXPECT_EQ(FindFreeBurningCell(), &BurningCells[1]);
}

// 70 houses of two flames fill all 140 flames, so the 71st house is refused.
TEST_F(FireIgnition, AHundredAndFortyFlamesThenRefusal) {
  for (int i = 0; i < 71; ++i) Block(2 * (i % 40), 2 * (i / 40), 1, kHouse);
  ASSERT_TRUE(Start());
  for (int i = 0; i < 70; ++i) ASSERT_EQ(IgniteBuilding(nullptr, 2 * (i % 40), 2 * (i / 40), -1, 0), 2);
  EXPECT_EQ(FireCount(), kFireObjectCount);
  missions.events.clear();
  EXPECT_EQ(IgniteBuilding(nullptr, 2 * 30, 2, -1, 0), 0);
  // Starting a flame directly is refused too, and the building is not marked as burning.
  EXPECT_EQ(StartFireObject(FindFreeBurningCell(), 60, 2, {}, kFireSideMinusZ, -1, 0), 0);
  EXPECT_TRUE(missions.events.empty());
  EXPECT_FALSE(BuildingBurningFlag(60, 2));
}

TEST_F(FireIgnition, NoAwardFlagReachesTheEvents) {
  Block(30, 30, 1, kHouse);
  ASSERT_TRUE(Start());
  // A last argument of 1 puts the no-award flag on every event; each event also carries the
  // mission id and the tile.
  ASSERT_EQ(IgniteBuilding(nullptr, 30, 30, 3, 1), 2);
  for (const WorldEvent& event : missions.events) {
    EXPECT_EQ(event.flags, kEventNoAward);
    EXPECT_EQ(event.missionId, 3);
    EXPECT_EQ(event.x, 30);
    EXPECT_EQ(event.y, 30);
  }
}

// Each flame moves its own vertices: two flames of one building stand apart.
TEST_F(FireIgnition, EachFlameOwnsItsVertices) {
  Block(30, 30, 1, kHouse);
  ASSERT_TRUE(Start());
  ASSERT_EQ(IgniteBuilding(nullptr, 30, 30, -1, 0), 2);
  const FireObject& south = FireTable[0];
  const FireObject& north = FireTable[1];
  // The two flames have separate vertex arrays, offset by the same z as their relative positions.
  ASSERT_NE(south.flame->vertices, north.flame->vertices);
  EXPECT_EQ(south.flame->vertices[0].z - north.flame->vertices[0].z, south.relative.z - north.relative.z);
  EXPECT_NE(south.relative.z, north.relative.z);
}

TEST_F(FireIgnition, ACrashSiteBurnsWithinFourCells) {
  Block(50, 50, 1, kHouse);
  Block(54, 50, 1, kHouse);  // 4 east: in the spiral
  Block(50, 46, 1, kHouse);  // 4 north
  Block(55, 50, 1, kHouse);  // 5 east: beyond it
  Block(51, 51, 1, 211);  // cannot burn
  ASSERT_TRUE(Start());
  // Three houses within reach give six flames; the house five cells east and the fire station stay
  // unlit, and every event carries no mission.
  EXPECT_EQ(IgniteCrashSite(50, 50), 6);
  EXPECT_TRUE(BuildingBurningFlag(50, 50));
  EXPECT_TRUE(BuildingBurningFlag(54, 50));
  EXPECT_TRUE(BuildingBurningFlag(50, 46));
  EXPECT_FALSE(BuildingBurningFlag(55, 50));
  EXPECT_FALSE(BuildingBurningFlag(51, 51));
  for (const WorldEvent& event : missions.events) EXPECT_EQ(event.missionId, MID_NOMISSION);
}

TEST_F(FireIgnition, WeaponsAndBurningDebrisSetBuildingsAlight) {
  Block(30, 30, 1, kHouse);
  Block(32, 30, 1, kHouse);
  Block(34, 30, 1, kHouse);
  ASSERT_TRUE(Start());
  // No fire burns and the debris fight none: a fire mission starts there instead.
  BurningDebrisLanded(30, 30, -1);
  // With no fire burning, the debris start a fire mission of type 1 instead of lighting the house.
  ASSERT_EQ(missions.started.size(), 1u);
  EXPECT_EQ(missions.started[0].typeBits, 1u);
  EXPECT_EQ(missions.started[0].x, 30);
  EXPECT_FALSE(BuildingBurningFlag(30, 30));
  // Debris of a fire mission light the building one time in ten.
  random.script = {10};
  // With the scripted roll of 10 the debris of the fire mission light the house.
  BurningDebrisLanded(30, 30, missions.fireMission);
  EXPECT_TRUE(BuildingBurningFlag(30, 30));
  WeaponHitBuilding(32, 30, 9);
  EXPECT_TRUE(BuildingBurningFlag(32, 30));
  // The newest flame carries the weapon's mission id.
  EXPECT_EQ(FireTable[FireCount() - 1].missionId, 9);
  random.script = {3};
  // A roll of 3 lights nothing, and no second fire mission starts, because fires now burn.
  BurningDebrisLanded(34, 30, -1);  // fires burn, but the roll fails
  EXPECT_FALSE(BuildingBurningFlag(34, 30));
  EXPECT_EQ(missions.started.size(), 1u);
}

}  // namespace
