/*
 * Tests a fire truck's water spray against a burning house. The fixture ignites one house and
 * stands a truck a given distance outside the first flame's wall, 8.0 above the cell origin. It
 * aims the truck 4.0 above the flame and normalizes that aim, keeping the distance. Tests read the
 * spray record out of the bullet effect pool and check the spray calls' results: 0 while the
 * target still needs water, 1 when the work ends. The last test runs sprays and EffectsTick frame
 * by frame until the flame is doused.
 */
#include <gtest/gtest.h>

#include "FireWorld.h"
#include "game/effects/EffectPools.h"
#include "game/effects/EffectsTick.h"
#include "game/fire/FireEvents.h"
#include "game/fire/FireIgnition.h"
#include "game/fire/FireTruckSpray.h"
#include "game/fire/FireWater.h"
#include "pel3d/math/VectorMath.h"

namespace {

class FireTruckSpray : public FireWorld {
protected:
  // A truck standing the distance from the first flame across its wall, 8.0 up, and its aim
  // at it.
  void StandTruck(int units = 60) {
    Block(30, 30, 1, kHouse);
    ASSERT_TRUE(Start());
    ASSERT_EQ(IgniteBuilding(nullptr, 30, 30, 8, 0), 2);
    const FireObject& fire = FireTable[0];
    const cell_info& cell = *CellOfTile(30, 30);
    // The sign follows the side of the cell the flame sits on in Z, so the truck stands outside
    // that wall rather than inside the house.
    const Fixedpoint away = (fire.relative.z < 0 ? -units : units) * kFixedOne;
    truck.position = {fire.world.x, cell.originY * kFixedOne + 8 * kFixedOne, cell.originZ * kFixedOne + fire.relative.z + away};
    aim = {fire.world.x - truck.position.x, fire.world.y + 4 * kFixedOne - truck.position.y, fire.world.z - truck.position.z};
    // aim becomes a unit vector and its former length becomes the distance; the spray test's dot
    // product relies on aim being unit.
    distance = VecNormalize(aim);
  }
  // Sprays are counted in the bullet pool.
  static int32_t LiveSprays() { return GetEffectPool(kPoolBullets).live; }

  dyobj truck;
  Vec3 aim;
  Fixedpoint distance = 0;
};

TEST_F(FireTruckSpray, SpraysWithinTenDegreesOfItsAimAndLooksAgainOneTimeInEight) {
  StandTruck();
  // The first random draw decides whether the spray call asks to look again; 1 keeps working, 16
  // ends it.
  random.script = {1};
  EXPECT_EQ(FireTruckSprayFire(&FireTable[0], distance, &truck, aim), 0);
  ASSERT_EQ(LiveSprays(), 1);
  const EffectPool& pool = GetEffectPool(kPoolBullets);
  const EffectRecord* spray = nullptr;
  // Scans the pool for the one record in use.
  for (int32_t i = 0; i < pool.size; ++i) {
    if (pool.records[i].typeWord & kEffectInUse) spray = &pool.records[i];
  }
  ASSERT_NE(spray, nullptr);
  EXPECT_TRUE(spray->typeWord & kEffectWaterSprayBit);
  EXPECT_EQ(spray->speed, 15 * kFixedOne);
  EXPECT_EQ(spray->owner, &truck);
  EXPECT_EQ(spray->missionId, 8);
  // Dot product of two unit vectors in fixed point, so it is the cosine of the angle between the
  // spray and the aim.
  const Fixedpoint along = FixMul(spray->direction.x, aim.x) + FixMul(spray->direction.y, aim.y) +
                           FixMul(spray->direction.z, aim.z);
  EXPECT_GE(along, 64500);  // cos 10 degrees is 0.985, 64540 raw
  random.script = {16};
  EXPECT_EQ(FireTruckSprayFire(&FireTable[0], distance, &truck, aim), 1);
}

TEST_F(FireTruckSpray, AFireOutOrADebrisNoLongerBurningEndsTheWork) {
  StandTruck();
  while (FireTable[0].flags & kFireLive) FireWaterHit(FireTable[0].world);
  const int32_t before = LiveSprays();
  random.script = {1};
  EXPECT_EQ(FireTruckSprayFire(&FireTable[0], distance, &truck, aim), 1);
  EXPECT_EQ(LiveSprays(), before);
  dyobj debris;
  // Burning debris still needs water: one more spray and a result of 0. Once it stops burning the
  // result is 1.
  debris.flags = kDyobjDebris | kDyobjBurning;
  random.script = {1};
  EXPECT_EQ(FireTruckSprayDebris(&debris, distance, &truck, aim), 0);
  EXPECT_EQ(LiveSprays(), before + 1);
  debris.flags = kDyobjDebris;
  random.script = {1};
  EXPECT_EQ(FireTruckSprayDebris(&debris, distance, &truck, aim), 1);
}

// The spray falls within reach of the flame and takes its strength until it is out. (Water
// falls as debris do: at 15.0 a spray lands within a few units of the nozzle.)
TEST_F(FireTruckSpray, TheSprayPutsTheFlameOut) {
  // At 16 units the spray lands within reach of the flame.
  StandTruck(16);
  FrameStep = SmoothFrameStep = kFixedOne / 30;
  // Stops at 3000 frames, 100 s at a thirtieth each, or as soon as the flame is out.
  for (int frame = 0; frame < 3000 && (FireTable[0].flags & kFireLive); ++frame) {
    FireTruckSprayFire(&FireTable[0], distance, &truck, aim);
    EffectsTick();
  }
  EXPECT_FALSE(FireTable[0].flags & kFireLive);
  EXPECT_EQ(missions.Count(WorldEventKind::kFlameDoused), 1u);
}

}  // namespace
