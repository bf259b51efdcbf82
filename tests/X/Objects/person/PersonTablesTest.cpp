/*
 * Checks the fixed lookup tables behind people against hand-picked entries: the eight-way
 * direction of a displacement, step vectors and facing conversions, tile-id classes with their
 * road need and capacity, which classes each body may enter, mission kinds' root trees and flags,
 * and body type records. Each test calls pure lookups with no world or fixture set up.
 */
#include <gtest/gtest.h>

#include "X/Objects/missions/MissionKinds.h"
#include "X/Objects/person/BodyTypes.h"
#include "X/Objects/person/PersonDirections.h"
#include "X/Objects/placement/TileClasses.h"

namespace {

struct Direction8Case {
  Fixedpoint dx, dz;
  int32_t direction;
};

// Directions run clockwise from 0 for north, with z falling northward: 2 is +x (east), 4 is +z
// (south), 6 is west, and the odd values are the diagonals between them.
TEST(PersonDirectionsTest, TheWayToAPointIsStraightOnlyWhenOneDifferenceIsOverTwiceTheOther) {
  const Direction8Case cases[] = {
      {0, -10 * kFixedOne, 0},          {0, 10 * kFixedOne, 4},           {10 * kFixedOne, 0, 2},
      {-10 * kFixedOne, 0, 6},          {10 * kFixedOne, -10 * kFixedOne, 1}, {10 * kFixedOne, 10 * kFixedOne, 3},
      {-10 * kFixedOne, 10 * kFixedOne, 5}, {-10 * kFixedOne, -10 * kFixedOne, 7},
      {5 * kFixedOne, -11 * kFixedOne, 0},  // 11 / 2 > 5: straight north
      {5 * kFixedOne, -10 * kFixedOne, 1},  // 10 / 2 is not above 5: between
      {0, 0, 5},                         // no way at all falls to the last diagonal
      {0, 0x8000, 4},                    // any raw step south is south
  };
  for (const Direction8Case& c : cases)
    EXPECT_EQ(P3Direction8(c.dx, c.dz), c.direction) << c.dx << ", " << c.dz;
}

TEST(PersonDirectionsTest, StepsAreTheUnitDirectionsOverTwelveAndFacingIsTwoBehindTheWalk) {
  EXPECT_EQ(kPersonDirections[1].x, 46340);
  // Steps are the direction vectors divided by 12 in integer arithmetic, so a negative component
  // truncates toward zero: -46340 / 12 gives -3861, not -3862.
  EXPECT_EQ(kPersonSteps[2].x, kFixedOne / 12);
  EXPECT_EQ(kPersonSteps[7].z, -46340 / 12);
  // The walking direction is the facing plus two, modulo eight: facing 7 gives 9 mod 8 = 1.
  // FacingToward undoes this, so east (2) maps back to facing 0.
  EXPECT_EQ(WalkDirectionOfFacing(0), 2);
  EXPECT_EQ(WalkDirectionOfFacing(7), 1);
  EXPECT_EQ(FacingToward(P3Direction8(kFixedOne * 10, 0)), 0) << "facing 0 walks east";
  // The opposite of direction 1 is 5, and the facing that walks toward 5 is 5 - 2 = 3.
  EXPECT_EQ(FacingAwayFrom(1), 3);
}

// Ids outside 0 to 255, such as -1 and 256, map to class 0, and so does 112.
TEST(TileClassesTest, ObjectIdsMapToTheirClasses) {
  const std::pair<int32_t, int32_t> cases[] = {{0, 2},    {3, 4},    {5, 1},    {110, 1},  {12, 3},  {213, 5},
                                               {28, 6},   {29, 7},   {67, 7},   {105, 7},  {90, 8},  {107, 8},
                                               {131, 11}, {130, 13}, {147, 10}, {255, 10}, {248, 11}, {250, 13},
                                               {247, 12}, {72, 9},   {96, 9},   {112, 0},  {-1, 0},  {256, 0}};
  for (auto [id, tileClass] : cases) EXPECT_EQ(TileClassOfObject(id), tileClass) << id;
}

TEST(TileClassesTest, RoadFlagsCapacitiesAndTheClassesEachBodyMayEnter) {
  for (int32_t c = 0; c < kTileClassCount; ++c) {
    // Road need and capacity are checked for every class. Only classes 2, 3, 4, 5 and 7 need no
    // road. Class 4 holds two people and every other class holds four.
    EXPECT_EQ(ClassNeedsNoRoad(c), c == 2 || c == 3 || c == 4 || c == 5 || c == 7) << c;
    EXPECT_EQ(ClassCapacity(c), c == 4 ? 2 : 4) << c;
  }
  struct {
    int32_t body, tileClass;
    bool allowed;
  } cases[] = {{7, 13, true},  {7, 12, false}, {17, 5, true},  {17, 3, true}, {17, 13, false},
               {1, 10, true},  {1, 7, false},  {15, 12, true}, {4, 0, true},  {18, 0, true},
               {18, 10, false}};
  for (const auto& c : cases) EXPECT_EQ(ClassAllowedForBody(c.body, c.tileClass), c.allowed) << c.body << " " << c.tileClass;
}

TEST(MissionKindsTest, RootTreesAndKindFlags) {
  const int32_t roots[] = {600, 700, 700, 850, 750, 801, 800, 1400, 1401, 805, 1300, 1301, 1302, 600};
  const int32_t flags[] = {-2, -2, -2, 0, -2, -2, -2, 1, 1, -2, 0, 0, 0, 0};
  // Both arrays have 14 entries, one per kind below kMissionKindCount. Kind 14, one past the last,
  // falls back to the ambient root tree.
  for (int32_t kind = 0; kind < kMissionKindCount; ++kind) {
    EXPECT_EQ(RootTreeOfKind(kind), roots[kind]) << kind;
    EXPECT_EQ(KindFlagOfKind(kind), flags[kind]) << kind;
  }
  EXPECT_EQ(RootTreeOfKind(14), kAmbientRootTree);
}

TEST(BodyTypesTest, NamesPitchesAndFaces) {
  EXPECT_EQ(BodyTypeOf(0)->nameCode, 0x426C6F6Eu) << "\"Blon\", first character on top";
  EXPECT_EQ(BodyTypeOf(11)->pitchDelta, 270);
  EXPECT_EQ(BodyTypeOf(14)->face, 1);
  // Body index 18, and -1, both give a null record.
  EXPECT_EQ(BodyTypeOf(18), nullptr);
  EXPECT_EQ(BodyTypeOf(-1), nullptr);
}

}  // namespace
