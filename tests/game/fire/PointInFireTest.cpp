#include <gtest/gtest.h>

#include "FireWorld.h"
#include "game/fire/FireIgnition.h"
#include "game/fire/PointInFire.h"

namespace {

using PointInFireTest = FireWorld;

// Heights against the top of the nearest flame, signed, within "Fire Parms" 5 on X and Z:
// the helicopter's band of -48.0 to 120.0 reads as it stands.
TEST_F(PointInFireTest, HeightAboveTheNearestFlamesTop) {
  Block(30, 30, 1, kHouse);
  ASSERT_TRUE(Start());
  ASSERT_EQ(IgniteBuilding(nullptr, 30, 30, -1, 0), 2);
  const FireObject& fire = FireTable[0];
  const Fixedpoint top = fire.world.y + fire.topHeight;
  ASSERT_GT(fire.topHeight, 0);
  const Fixedpoint reach = gFireParms.ignitionSpread;
  const struct {
    Fixedpoint dx, y, dz, expected;
  } cases[] = {
      {0, top + 120 * kFixedOne, 0, 120 * kFixedOne},
      {0, top - 48 * kFixedOne, 0, -48 * kFixedOne},
      {0, top + 121 * kFixedOne, 0, 121 * kFixedOne},
      {0, top, 0, 1},  // exactly at the top still reads as in the fire
      {reach, top + kFixedOne, 0, kFixedOne},
      {reach + 1, top + kFixedOne, 0, 0},
      {-reach - 1, top + kFixedOne, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PointInFire(fire.world.x + c.dx, c.y, fire.world.z + c.dz), c.expected) << c.dx << " " << c.y << " " << c.dz;
  }
}

TEST_F(PointInFireTest, NothingBurnsNothingReads) {
  Block(30, 30, 1, kHouse);
  ASSERT_TRUE(Start());
  const cell_info& cell = *CellOfTile(30, 30);
  EXPECT_EQ(PointInFire(cell.originX * kFixedOne, cell.originY * kFixedOne, cell.originZ * kFixedOne), 0);
}

}  // namespace
