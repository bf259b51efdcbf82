/*
 * Exercises how people get places in the city: the fixed spiral of cell offsets, the start cells
 * beside, behind and ahead of the viewer, the roadside and class checks a cell must pass,
 * per-class capacity, spots on a master object, whether a spot is free, and the score-driven
 * random draw that gates ambient placement. SetTile writes tile ids straight into the city arrays,
 * so each test builds only the cells it needs. Searches are random, so tests retry a fixed number
 * of times or seed the generator.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "X/Objects/placement/AmbientPlacement.h"
#include "X/Objects/placement/MasterSpotSearch.h"
#include "X/Objects/missions/MissionPlaces.h"
#include "X/Objects/MissionPeopleWorld.h"
#include "X/Objects/person/PersonGroundHeight.h"
#include "X/Objects/placement/PlacementSpiral.h"
#include "X/Objects/placement/SpotSearch.h"
#include "X/Y/PeopleRandom.h"
#include "game/city/CellMap.h"
#include "game/city/CityArrays.h"
#include "game/city/GroundHeight.h"
#include "game/city/TileObjects.h"
#include "game/world/WorldGlobals.h"

namespace {

// Offsets have y falling northward. After the origin the spiral steps north to (0, -1), then goes
// east, south and west in legs that lengthen as it winds outward.
TEST(PlacementSpiralTest, WalksLegsNorthEastSouthWestAndEndsOnAShortenedNorthLeg) {
  const auto& cells = PlacementSpiral();
  const CellStep first[] = {{0, 0}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {-1, -2}};
  for (std::size_t i = 0; i < std::size(first); ++i) {
    EXPECT_EQ(cells[i].x, first[i].x) << i;
    EXPECT_EQ(cells[i].y, first[i].y) << i;
  }
  // The last leg runs north from (-3, 3) six cells; the cell it would reach is never tried.
  for (int32_t i = 0; i < 6; ++i) {
    // Three full rings would cover 7 x 7 = 49 cells. The shortened last leg stops one short,
    // leaving the 48 distinct cells checked below.
    EXPECT_EQ(cells[42 + i].x, -3) << i;
    EXPECT_EQ(cells[42 + i].y, 3 - i) << i;
  }
  std::set<std::pair<int32_t, int32_t>> distinct;
  for (const CellStep& c : cells) distinct.insert({c.x, c.y});
  EXPECT_EQ(distinct.size(), 48u) << "no cell is tried twice";
}

TEST(PlacementSpiralTest, StartCellsLieToTheSidesBehindAndAheadOfTheViewer) {
  ViewerInfo viewer;
  viewer.position = {32 * kFixedOne, 0, -32 * kFixedOne};  // the middle of cell (128, 128)
  viewer.viewX = 0;
  viewer.viewZ = kFixedOne;  // looking north
  // View depth 61: from the helicopter 30 cells of sight, 7 to the sides, 15 behind, 16
  // ahead; on foot three times the ambient radius, 15 cells: 3, 7 and 8.
  const struct {
    int32_t cameraMode, choice, x, y;
  } cases[] = {{kCameraChase, 0, 135, 128}, {kCameraChase, 1, 121, 128}, {kCameraChase, 2, 128, 143},
               {kCameraChase, 3, 128, 112}, {kCameraChase, 7, 128, 112}, {CMODE_PERSON, 0, 131, 128},
               {CMODE_PERSON, 1, 125, 128}, {CMODE_PERSON, 2, 128, 135}, {CMODE_PERSON, 3, 128, 120}};
  const int32_t cameraMode = gCameraMode;
  // Cell y grows behind this north-looking viewer: choice 2 lands at y 143 and choice 3, ahead, at
  // 112. Choice 7 gives the same cell as 3. The global camera mode is restored after the loop.
  for (const auto& c : cases) {
    gCameraMode = c.cameraMode;
    const CellStep cell = PlacementStartCell(viewer, c.choice);
    EXPECT_EQ(cell.x, c.x) << c.cameraMode << " " << c.choice;
    EXPECT_EQ(cell.y, c.y) << c.cameraMode << " " << c.choice;
  }
  gCameraMode = cameraMode;
}

class SpotSearchTest : public MissionPeopleWorld {
 protected:
  // Sets tile ids into the started city, as its XBLD layer says.
  static void SetTile(int x, int y, uint8_t id) { gCityArrays->auxPtr1[x][y] = id; }
};

// A road on any of the four edge neighbours counts. A diagonal neighbour (49, 49) or a cell two
// away (52, 50) does not.
TEST_F(SpotSearchTest, ARoadOnAnySideOfTheFourMakesACellRoadside) {
  SetTile(50, 50, 33);
  const struct {
    int32_t x, y;
    bool nextToRoad;
  } cases[] = {{49, 50, true}, {51, 50, true}, {50, 49, true}, {50, 51, true}, {49, 49, false}, {52, 50, false}};
  for (const auto& c : cases) EXPECT_EQ(NextToRoad(c.x, c.y), c.nextToRoad) << c.x << ", " << c.y;
  // Road ids are probed at both ends of each range and just outside them: 29 and 43 are roads,
  // while 28 and 44 are not.
  for (int id : {29, 43, 63, 70, 73, 89, 93, 107}) EXPECT_TRUE(IsRoadTileId(id)) << id;
  for (int id : {28, 44, 62, 71, 72, 90, 92, 108}) EXPECT_FALSE(IsRoadTileId(id)) << id;
}

TEST_F(SpotSearchTest, EachKindStartsOnlyInTheClassesOfItsList) {
  SetTile(20, 20, 209);  // a hospital, class 12
  SetTile(21, 20, 140);  // class 10
  SetTile(22, 20, 33);   // a road, class 7
  SetTile(23, 20, 246);  // the start apron, class 13, kept free of missions
  SetTile(24, 20, 0);    // class 2
  const struct {
    int32_t kind, x;
    bool suits;
  } cases[] = {{5, 20, true},  {5, 21, false}, {3, 22, true},  {3, 21, false}, {2, 21, true}, {2, 22, false},
               {8, 22, true},  {8, 23, false}, {1, 24, true},  {1, 20, false}, {0, 23, true}, {14, 20, false}};
  // The cells share row 20 so each kind can be tried against each class. (130, 20) lies beyond the
  // city and suits no kind.
  for (const auto& c : cases) EXPECT_EQ(KindSuitsCell(c.kind, c.x, 20), c.suits) << c.kind << " at " << c.x;
  EXPECT_FALSE(KindSuitsCell(8, 130, 20)) << "outside the city";
}

TEST_F(SpotSearchTest, ACellTakesPeopleUpToItsClassCapacity) {
  const struct {
    uint8_t id;
    int32_t capacity;
  } cases[] = {{3, 2}, {140, 4}};  // class 4 and class 10 (next to a road)
  uint16_t nextId = 40;
  // Roads on all four sides of (60, 60) mean a missing road never refuses the spot. The body
  // chosen may enter the class: 17 for class 4, 1 for class 10.
  for (const auto& c : cases) {
    SetTile(60, 60, c.id);
    SetTile(61, 60, 33);
    SetTile(59, 60, 33);
    SetTile(60, 59, 33);
    SetTile(60, 61, 33);
    YObject& person = *PoolPerson(0);
    person.SetAttr(kAttrBodyType, 17);  // "Coww" enters classes 3-5
    if (c.id == 140) person.SetAttr(kAttrBodyType, 1);
    std::vector<std::unique_ptr<StandingPerson>> standing;
    for (int32_t n = 0; n < c.capacity; ++n) {
      Vec3 spot;
      bool taken = false;
      // CellTakesPerson draws a random spot, so it gets up to 50 tries before a failure counts.
      for (int32_t attempt = 0; attempt < 50 && !taken; ++attempt) taken = CellTakesPerson(person, 60, 60, spot);
      ASSERT_TRUE(taken) << "id " << int{c.id} << " person " << n;
      // A person stands at each taken spot's offset from the cell middle. After 2 people for class
      // 4, or 4 for class 10, all 50 further tries must fail.
      standing.push_back(std::make_unique<StandingPerson>(nextId++, 60, 60, Vec3{spot.x - CellMiddle(60, 60).x, 0,
                                                                                  spot.z - CellMiddle(60, 60).z}));
    }
    Vec3 spot;
    for (int32_t attempt = 0; attempt < 50; ++attempt)
      EXPECT_FALSE(CellTakesPerson(person, 60, 60, spot)) << "id " << int{c.id} << ": full";
  }
}

TEST_F(SpotSearchTest, ABuildingCellAwayFromRoadsTakesNobody) {
  SetTile(70, 70, 140);  // class 10 needs a road beside the spot
  YObject& person = *PoolPerson(0);
  person.SetAttr(kAttrBodyType, 1);
  Vec3 spot;
  for (int32_t attempt = 0; attempt < 50; ++attempt) EXPECT_FALSE(CellTakesPerson(person, 70, 70, spot));
  // One road on the east side is enough for the class 10 cell to take the person, and the spot it
  // gives stays in column 70.
  SetTile(71, 70, 33);
  bool taken = false;
  for (int32_t attempt = 0; attempt < 50 && !taken; ++attempt) taken = CellTakesPerson(person, 70, 70, spot);
  EXPECT_TRUE(taken);
  EXPECT_EQ(CellXOfPoint(spot.x), 70);
}

TEST_F(SpotSearchTest, ASpotOnAMasterLiesInsideItsSquareOnItsSurface) {
  dyobj deck;
  deck.flags = kDyobjDrawn | kDyobjBoat;
  deck.radius = 20 * kFixedOne;
  deck.position = {CellMiddle(30, 30).x, 7 * kFixedOne, CellMiddle(30, 30).z};
  YObject& person = *PoolPerson(0);
  for (int32_t attempt = 0; attempt < 40; ++attempt) {
    Vec3 spot;
    ASSERT_TRUE(FindSpotNearMaster(person, deck, spot));
    // With radius 20, each spot must lie within 10 units of the deck's centre on both x and z.
    EXPECT_LT(std::llabs(int64_t{spot.x} - deck.position.x), deck.radius / 2);
    EXPECT_LT(std::llabs(int64_t{spot.z} - deck.position.z), deck.radius / 2);
    EXPECT_EQ(spot.y, 10 * kFixedOne) << "3.0 above its (flat) surface";
  }
  deck.radius = kFixedOne;  // no whole unit of search radius
  Vec3 spot;
  EXPECT_FALSE(FindSpotNearMaster(person, deck, spot));
  EXPECT_FALSE(XAsserted("just-found spot is outside of master's radius"));
}

TEST_F(SpotSearchTest, NoSpotIsTakenOnARoof) {
  Build(30, 30, 1, 140);
  YObject& person = *PoolPerson(0);
  EXPECT_FALSE(SpotIsFree(person, CellMiddle(30, 30))) << "on the building's roof";
  for (int32_t attempt = 0; attempt < 100; ++attempt) {
    Fixedpoint dx = 0, dz = 0;
    // Only searches that succeed are checked. Each accepted spot stands at most 6 units above the
    // bare ground, so none lands on the building.
    if (!P3PersonCellSearch(person, 30, 30, 0, dx, dz)) continue;
    const Vec3 spot{CellMiddle(30, 30).x + dx, 0, CellMiddle(30, 30).z + dz};
    EXPECT_LE(P3PersonGroundHeight(spot.x, spot.z) - GroundHeight(spot.x, spot.z), 6 * kFixedOne);
  }
}

TEST_F(SpotSearchTest, NoSpotIsTakenWhereSomethingStandsOrOffTheCity) {
  YObject& person = *PoolPerson(0);
  EXPECT_TRUE(SpotIsFree(person, CellMiddle(30, 30)));
  dyobj block;
  block.flags = kDyobjDrawn | kDyobjAuto;
  block.radius = 4 * kFixedOne;
  block.position = CellMiddle(30, 30);
  ASSERT_TRUE(LinkToCell(CellOfTile(30, 30), block));
  EXPECT_FALSE(SpotIsFree(person, CellMiddle(30, 30))) << "something stands there";
  UnlinkFromCell(CellOfTile(30, 30), block);
  EXPECT_FALSE(SpotIsFree(person, CellMiddle(200, 30))) << "outside the city";
}

// Seed 99 makes the draws repeat from run to run. At score 0, about 3000 of 13000 draws (3 in 13)
// are expected to pass, with 300 of slack.
TEST_F(SpotSearchTest, ThePlacementDrawPassesThreeTimesInThirteenAtScoreZeroAndAlwaysAtTwelve) {
  RandomSeed(99);
  gPlacementScore = 12;
  for (int32_t i = 0; i < 200; ++i) EXPECT_TRUE(PlacementDrawPasses());
  gPlacementScore = 0;
  int32_t passes = 0;
  for (int32_t i = 0; i < 13000; ++i) passes += PlacementDrawPasses() ? 1 : 0;
  EXPECT_NEAR(passes, 3000, 300);
}

TEST_F(SpotSearchTest, AFailedPlacementLowersTheScoreByOneAndAFoundOneRaisesItBySix) {
  // The blank city has no road: no building cell takes a passer-by.
  YObject& person = *PoolPerson(0);
  person.SetAttr(kAttrBodyType, 1);
  SetViewerPose(CellMiddle(64, 64), 0, 0);
  gPlacementScore = 12;
  EXPECT_FALSE(PlaceAmbientPerson(person));
  EXPECT_EQ(gPlacementScore, 11);
  gPlacementScore = 0;
  for (int32_t i = 0; i < 40; ++i) PlaceAmbientPerson(person);
  EXPECT_EQ(gPlacementScore, 0) << "never below 0";
  // Cells where x + y is odd get building id 140 and the rest get road id 33. Every building cell
  // inside the block, round the viewer at (64, 64), therefore has roads on all four sides.
  for (int x = 40; x < 90; ++x)
    for (int y = 40; y < 90; ++y) SetTile(x, y, (x + y) % 2 ? 140 : 33);
  gPlacementScore = 10;  // the draw passes at 10
  // The found spot adds 6, and the cap turns 10 + 6 = 16 into 12.
  ASSERT_TRUE(PlaceAmbientPerson(person));
  EXPECT_EQ(gPlacementScore, 12) << "raised by 6, at most 12";
}

}  // namespace
