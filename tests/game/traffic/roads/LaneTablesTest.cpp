/*
 * Checks the lane tables that P3BuildLaneTables fills into gLaneTables against geometry worked out
 * here. The checks cover straight lanes, where each turn's lane meets the next cell, segment
 * lengths level and sloped, segment directions, bend chords and the climb of crossings. Tables are
 * indexed by turn, then heading, then point or segment, and the last index of lengths and
 * directions is a slope variant in which 1 is level. InUnits turns fixed-point values into
 * doubles. IntoNextCell moves a point by one 64-unit cell, so a lane's end can be compared with
 * the next cell's start.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/traffic/roads/LaneTables.h"
#include "game/traffic/roads/P3Road.h"
#include "game/traffic/roads/RoadDirections.h"

namespace {

// A raw value of 65536 reads as 1.0 unit after InUnits.
constexpr double kUnit = 65536.0;
double InUnits(Fixedpoint v) { return v / kUnit; }

class LaneTablesTest : public testing::Test {
protected:
  // Built once for the suite, since every test only reads the shared gLaneTables.
  static void SetUpTestSuite() { P3BuildLaneTables(); }
  const LaneTables& t = gLaneTables;
};

// Where a lane point leaves the cell, seen from the next cell in the exit direction.
LanePoint IntoNextCell(LanePoint p, int exit) {
  const Fixedpoint cell = 64 * kFixedOne;
  switch (exit) {
    // A point leaving by exit 0 at z = 32 is seen from the next cell at z = -32, which is where
    // the heading-0 straight lane starts.
    case 0: return {p.x, p.z - cell};
    case 1: return {p.x - cell, p.z};
    case 2: return {p.x, p.z + cell};
    default: return {p.x + cell, p.z};
  }
}

TEST_F(LaneTablesTest, StraightLanesRunEdgeToEdgeRightOfTheCentreLine) {
  // Each row holds first x, first z, last x, last z for heading d. Heading 0 runs from (8, -32) to
  // (8, 32), across the full 64-unit cell and 8 units off its centre.
  const double ends[4][4] = {{8, -32, 8, 32}, {-32, -8, 32, -8}, {-8, 32, -8, -32}, {32, 8, -32, 8}};
  for (int d = 0; d < 4; ++d) {
    const LanePoint& first = t.points[0][d][0];
    const LanePoint& last = t.points[0][d][kLanePointCount - 1];
    EXPECT_DOUBLE_EQ(InUnits(first.x), ends[d][0]) << d;
    EXPECT_DOUBLE_EQ(InUnits(first.z), ends[d][1]) << d;
    EXPECT_DOUBLE_EQ(InUnits(last.x), ends[d][2]) << d;
    EXPECT_DOUBLE_EQ(InUnits(last.z), ends[d][3]) << d;
    EXPECT_EQ(t.crossingStart[d].x, first.x) << d;
    EXPECT_EQ(t.crossingStart[d].z, first.z) << d;
  }
  EXPECT_EQ(t.crossingLength, 64 * kFixedOne);
}

TEST_F(LaneTablesTest, EveryLaneEndsWhereTheNextTilesStraightLaneStarts) {
  for (int turn = 0; turn < 4; ++turn) {
    for (int d = 0; d < 4; ++d) {
      // The exit is the heading after the turn, and so the edge the lane leaves by.
      int exit = TurnToDirection(turn, d);
      EXPECT_EQ(t.points[turn][d][0].x, t.points[0][d][0].x) << turn << " " << d;
      EXPECT_EQ(t.points[turn][d][0].z, t.points[0][d][0].z) << turn << " " << d;
      LanePoint end = IntoNextCell(t.points[turn][d][kLanePointCount - 1], exit);
      // The tolerance of 1 is in raw fixed point, 1/65536 of a unit, to allow for rounding on the
      // curved lanes.
      EXPECT_NEAR(end.x, t.points[0][exit][0].x, 1) << turn << " " << d;
      EXPECT_NEAR(end.z, t.points[0][exit][0].z, 1) << turn << " " << d;
    }
  }
}

TEST_F(LaneTablesTest, SegmentLengthsLevelAndSloped) {
  const double pi = std::acos(-1.0);
  // A quarter circle in ten segments turns pi/20 per segment, so each chord is 2r sin(pi/40):
  // about 3.77 for r = 24 and 6.28 for r = 40. A straight lane gives 64 / 10 = 6.4.
  const double chord1 = 2 * 24 * std::sin(pi / 40), chord2 = 2 * 40 * std::sin(pi / 40);
  struct Case {
    int turn, segment;
    double level;
  };
  const Case cases[] = {{0, 0, 6.4}, {0, 9, 6.4}, {1, 0, chord1}, {1, 5, chord1}, {2, 3, chord2}};
  for (const Case& c : cases) {
    double level = InUnits(t.segmentLength[c.turn][c.segment][1]);
    EXPECT_NEAR(level, c.level, 1 / kUnit) << c.turn << " " << c.segment;
    for (int slope : {0, 2}) {
      // The sloped variants 0 and 2 add a rise of 3 units per segment, so a straight segment is
      // hypot(6.4, 3), about 7.07.
      EXPECT_NEAR(InUnits(t.segmentLength[c.turn][c.segment][slope]), std::hypot(c.level, 3.0), 1 / kUnit);
    }
  }
  // Turning back: in from the edge to the half circle, round it in eighths, out again.
  EXPECT_NEAR(InUnits(t.segmentLength[3][0][1]), 32.0, 1 / kUnit);
  // Each eighth of a half circle of radius 8 turns pi/8, so its chord is 2 * 8 * sin(pi/16), about
  // 3.12.
  EXPECT_NEAR(InUnits(t.segmentLength[3][4][1]), 2 * 8 * std::sin(pi / 16), 1 / kUnit);
  EXPECT_NEAR(InUnits(t.segmentLength[3][9][1]), 32.0, 1 / kUnit);
}

TEST_F(LaneTablesTest, SegmentDirectionsAreUnitVectorsAlongTheLane) {
  for (int turn = 0; turn < 4; ++turn) {
    for (int d = 0; d < 4; ++d) {
      for (int s = 0; s < kLaneSegmentCount; ++s) {
        const Vec3& u = t.segmentDirection[turn][d][s][1];
        const LanePoint& a = t.points[turn][d][s];
        const LanePoint& b = t.points[turn][d][s + 1];
        double length = InUnits(t.segmentLength[turn][s][1]);
        // Start plus length times the unit direction must land on the next point within 1e-3
        // units, so the direction and length tables agree.
        EXPECT_NEAR(InUnits(a.x) + length * InUnits(u.x), InUnits(b.x), 1e-3);
        EXPECT_NEAR(InUnits(a.z) + length * InUnits(u.z), InUnits(b.z), 1e-3);
        EXPECT_EQ(t.segmentMatrix[turn][d][s][1][10], u.z) << "the body's Z axis runs along the lane";
      }
    }
  }
}

// Each bend is crossed on a chord from the entry lane to the exit lane: 24 sqrt 2 on the
// inner side, 40 sqrt 2 on the outer.
TEST_F(LaneTablesTest, BendChordsJoinEntryAndExitLanes) {
  // Ids 35 to 38 are the four bends.
  for (int kind = 0; kind < 4; ++kind) {
    uint32_t exits = P3RoadExits(35 + static_cast<uint32_t>(kind));
    for (int d = 0; d < 4; ++d) {
      if (!(exits & DirectionBit(ReverseDirection(d)))) continue;  // no way in heading d
      // The loop below takes the first exit that isn't the way in; a bend has two exits, so this
      // finds the other one.
      int exit = 0;
      while (exit == ReverseDirection(d) || !(exits & DirectionBit(exit))) ++exit;
      int variant = BendVariant(kind, d);
      const BendChord& chord = t.bendChords[kind][variant];
      EXPECT_EQ(chord.startX, t.crossingStart[d].x) << kind << " " << d;
      EXPECT_EQ(chord.startZ, t.crossingStart[d].z) << kind << " " << d;
      bool inner = TurnNeeded(d, exit) == 1;
      EXPECT_NEAR(InUnits(chord.length), inner ? 33.94 : 56.57, 0.01) << kind << " " << d;
      // The chord's end is its start plus length times the bend direction, using FixMul; moved
      // into the next cell, it must meet that cell's straight lane start within 0.01 units.
      LanePoint end{chord.startX + FixMul(chord.length, t.bendDirection[variant].x),
                    chord.startZ + FixMul(chord.length, t.bendDirection[variant].z)};
      end = IntoNextCell(end, exit);
      EXPECT_NEAR(InUnits(end.x), InUnits(t.points[0][exit][0].x), 0.01) << kind << " " << d;
      EXPECT_NEAR(InUnits(end.z), InUnits(t.points[0][exit][0].z), 0.01) << kind << " " << d;
    }
  }
}

TEST_F(LaneTablesTest, SlopedCrossingsClimbOneLevel) {
  for (int d = 0; d < 4; ++d) {
    // Level crossings don't climb; variant 2 climbs and variant 0 falls by the same amount.
    EXPECT_EQ(t.crossingDirection[d][1].y, 0);
    EXPECT_GT(t.crossingDirection[d][2].y, 0);
    EXPECT_EQ(t.crossingDirection[d][0].y, -t.crossingDirection[d][2].y);
  }
}

}  // namespace
