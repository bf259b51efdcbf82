/*
 * Checks the effect pools as EffectsInit leaves them and as StartEffect fills them. The tests
 * cover each pool's size and record setup, each kind's type bit, life, cell link and orientation,
 * full pools, the shared launch lock, mission reports, start offsets, radius and spark speed
 * scaling, resets and start puffs. Only the launch lock test ticks frames, so the other checks see
 * the state exactly as StartEffect leaves it.
 */
#include <climits>

#include "EffectWorld.h"
#include "game/city/CellMap.h"
#include "game/effects/EffectOutcomes.h"
#include "pel3d/math/Matrix.h"
#include "support/FixedUnits.h"

namespace {

class EffectPools : public EffectWorld {};

TEST_F(EffectPools, EveryRecordHasItsObjectAndSlot) {
  struct Pool {
    EffectPoolId id;
    int32_t size;
    uint32_t typeWord;
    uint16_t objectFlags;
    Fixedpoint radius;
  };
  const Pool pools[] = {
      {kPoolMissiles, 10, kEffectMissileBit, 0x21, Units(6)},  {kPoolBullets, 80, kEffectBulletBit, 0x21, Units(20)},
      {kPoolTearGas, 10, kEffectTearGasBit, 0x21, Units(3)},  {kPoolDebris, 30, kEffectDebrisBit, 0x401, Units(3)},
      {kPoolTrajectories, 10, kEffectTrajectoryBit, 0x21, Units(1)}, {kPoolLasers, 2, kEffectLaserBit, 0x21, Units(6)},
  };
  for (const Pool& pool : pools) {
    const EffectPool& effects = GetEffectPool(pool.id);
    ASSERT_EQ(effects.size, pool.size);
    for (int32_t slot = 0; slot < effects.size; ++slot) {
      const EffectRecord& record = effects.records[slot];
      EXPECT_EQ(record.typeWord, pool.typeWord);
      ASSERT_NE(record.object, nullptr);
      // Each record's object carries its own slot number as its ownerIndex.
      EXPECT_EQ(record.object->ownerIndex, slot);
      EXPECT_EQ(record.object->flags, pool.objectFlags);
      EXPECT_EQ(record.object->radius, pool.radius);
    }
  }
  EXPECT_EQ(GetEffectPool(kPoolBullets).records[0].object->height, kFixedOne);
}

// Kind, its bit, its life, whether it is listed in a cell.
struct KindCase {
  int32_t kind;
  uint32_t bit;
  Fixedpoint life;
  bool listed;
};

TEST_F(EffectPools, EachKindStartsWithItsBitLifeAndLink) {
  const KindCase cases[] = {
      {kEffectMissile, kEffectMissileBit, Seconds(5.0), true},
      {kEffectGunBullet, kEffectBulletBit, Seconds(5.0), true},
      {kEffectTearGas, kEffectTearGasBit, Seconds(5.0), true},
      {kEffectDebris, kEffectDebrisBit, Seconds(30.0), true},
      {kEffectWaterCannon, kEffectWaterCannonBit, Seconds(5.0), true},
      {kEffectWaterSpray, kEffectWaterSprayBit, Seconds(5.0), true},
      {kEffectBoatWaterCannon, kEffectWakeBit, Seconds(1.8), true},
      {kEffectTrajectory, kEffectTrajectoryBit, Seconds(6.0), false},
      {kEffectSpark, kEffectSparkBit, Seconds(0.9), true},
      {kEffectThrown, kEffectThrownBit, Seconds(4.0), true},
      {kEffectLaser, kEffectLaserBit, Seconds(5.0), true},
  };
  for (const KindCase& c : cases) {
    ClearLaunchLock();
    // Every kind is started at level 2 with mission 9, so the mission id is checked to pass
    // through for each.
    EffectRecord* record = Start(c.kind, Above(30), Unit(1, 0, 0), Units(50), 2, 9);
    ASSERT_NE(record, nullptr) << c.kind;
    EXPECT_EQ(record->typeWord, c.bit | kEffectInUse) << c.kind;
    EXPECT_EQ(record->life, c.life) << c.kind;
    // Every kind starts with its puff timer at half a second.
    EXPECT_EQ(record->puffTimer, Seconds(0.5)) << c.kind;
    EXPECT_EQ(record->missionId, 9) << c.kind;
    EXPECT_EQ(record->cellX, kCell);
    // Trajectories are the only kind started without a link into the cell's object list.
    EXPECT_EQ(Listed(*record), c.listed) << c.kind;
    Matrix identity;
    MatrixIdentity(identity);
    const bool upright = c.kind == kEffectTearGas || c.kind == kEffectLaser;
    EXPECT_EQ(record->object->orientation == identity, upright) << c.kind << ": only tear gas and lasers start upright";
  }
  // Five kinds share the bullet pool, and debris and thrown objects share the debris pool.
  EXPECT_EQ(GetEffectPool(kPoolBullets).live, 5);  // bullet, cannon, spray, wake, spark
  EXPECT_EQ(GetEffectPool(kPoolDebris).live, 2);
  for (EffectPoolId pool : {kPoolMissiles, kPoolTearGas, kPoolTrajectories, kPoolLasers}) EXPECT_EQ(GetEffectPool(pool).live, 1);
  // Kind 0 and kind 12 start nothing.
  EXPECT_EQ(StartEffect(0, kCell, kCell, Above(30), Unit(1, 0, 0), 1, nullptr, 0, -1), nullptr);
  EXPECT_EQ(StartEffect(12, kCell, kCell, Above(30), Unit(1, 0, 0), 1, nullptr, 0, -1), nullptr);
}

TEST_F(EffectPools, AFullPoolStartsNothing) {
  // Eighty bullets fill the bullet pool, so a spark, which shares it, is refused.
  for (int i = 0; i < 80; ++i) ASSERT_NE(Start(kEffectGunBullet, Above(30), Unit(1, 0, 0), Units(300)), nullptr) << i;
  EXPECT_EQ(Start(kEffectSpark, Above(30), Unit(1, 0, 0), Units(20)), nullptr);
  for (int i = 0; i < 10; ++i) {
    // The launch lock is cleared before each missile, so only the ten-slot pool can refuse one.
    ClearLaunchLock();
    ASSERT_NE(Start(kEffectMissile, Above(30), Unit(1, 0, 0), Units(200)), nullptr) << i;
  }
  ClearLaunchLock();
  EXPECT_EQ(Start(kEffectMissile, Above(30), Unit(1, 0, 0), Units(200)), nullptr);
  EXPECT_EQ(GetEffectPool(kPoolMissiles).live, 10);
  EXPECT_EQ(GetEffectPool(kPoolBullets).live, 80);
}

TEST_F(EffectPools, TheLaunchLockHoldsMissilesAndTearGasForAFifthOfASecond) {
  ASSERT_NE(Start(kEffectMissile, Above(30), Unit(1, 0, 0), Units(200)), nullptr);
  EXPECT_EQ(gLaunchLock, kLaunchLockTime);
  EXPECT_EQ(Start(kEffectMissile, Above(30), Unit(1, 0, 0), Units(200)), nullptr);
  EXPECT_EQ(Start(kEffectTearGas, Above(30), Unit(1, 0, 0), Units(50)), nullptr);
  // Bullets and lasers start even while the lock holds.
  EXPECT_NE(Start(kEffectGunBullet, Above(30), Unit(1, 0, 0), Units(300)), nullptr);
  EXPECT_NE(Start(kEffectLaser, Above(30), Unit(1, 0, 0), Units(300)), nullptr);
  Tick(5);  // 5/30 s: still held
  EXPECT_EQ(Start(kEffectTearGas, Above(30), Unit(1, 0, 0), Units(50)), nullptr);
  Tick(2);  // six frames of a truncated 1/30 s fall just short of 0.2 s
  EXPECT_NE(Start(kEffectTearGas, Above(30), Unit(1, 0, 0), Units(50)), nullptr);
  // Only the tear gas that actually started took a round; the refused attempts took none.
  EXPECT_EQ(missions.teargasRounds, 1);
}

TEST_F(EffectPools, DebrisReportsItsCreationAndEachGrenadeTakesARound) {
  Start(kEffectDebris, Above(30), Unit(0, 1, 0), Units(50), 1, 12);
  Start(kEffectThrown, Above(30), Unit(0, 1, 0), Units(50), 1, 12);
  // Debris reports its creation with an amount of 1, while a thrown object reports nothing.
  ASSERT_EQ(missions.events.size(), 1u);
  EXPECT_EQ(missions.events[0].kind, WorldEventKind::kDebrisCreated);
  EXPECT_EQ(missions.events[0].missionId, 12);
  EXPECT_EQ(missions.events[0].amount, 1);
  for (int i = 0; i < 3; ++i) {
    ClearLaunchLock();
    Start(kEffectTearGas, Above(30), Unit(1, 0, 0), Units(50));
  }
  EXPECT_EQ(missions.teargasRounds, 3);
}

TEST_F(EffectPools, GunBulletsAndCannonWaterStartUpToThirtyOneLengthsAhead) {
  const Vec3 at = Above(30);
  for (int32_t kind : {kEffectGunBullet, kEffectWaterCannon, kEffectWaterSpray}) {
    // The offset ahead is random, so twenty starts per kind test its range: a whole number of
    // units from 0 to 31. Spray always starts exactly at the given point.
    for (int i = 0; i < 20; ++i) {
      const EffectRecord* record = Start(kind, at, Unit(1, 0, 0), Units(300));
      ASSERT_NE(record, nullptr);
      const Fixedpoint ahead = record->object->position.x - at.x;
      EXPECT_EQ(ahead % kFixedOne, 0);
      EXPECT_GE(ahead, 0);
      EXPECT_LE(ahead, Units(31));
      if (kind == kEffectWaterSpray) {
        EXPECT_EQ(ahead, 0);
      }
      EXPECT_EQ(record->object->position.y, at.y);
    }
  }
}

// A reused debris record scales the pool's own radius, not the last one it had.
TEST_F(EffectPools, DebrisRadiusDoesNotCompoundOnReuse) {
  EffectRecord* first = Start(kEffectDebris, Above(30), Unit(0, 1, 0), Units(50), 3);
  ASSERT_NE(first, nullptr);
  // At level 3 the radius is 3 × 3 = 9 units, from the pool's 3-unit radius.
  EXPECT_EQ(first->object->radius, Units(9));
  EndEffect(*first);
  EffectRecord* again = Start(kEffectDebris, Above(30), Unit(0, 1, 0), Units(50), 3);
  ASSERT_EQ(again, first);
  EXPECT_EQ(again->object->radius, Units(9));
  EndEffect(*again);
  EffectRecord* thrown = Start(kEffectThrown, Above(30), Unit(0, 1, 0), Units(50), 0);
  // Level 0 leaves the pool radius at 3 units.
  EXPECT_EQ(thrown->object->radius, Units(3));
  EndEffect(*thrown);
  // A level of INT32_MAX gives 48 units, sixteen times the pool radius, with no overflow.
  EXPECT_EQ(Start(kEffectThrown, Above(30), Unit(0, 1, 0), Units(50), INT32_MAX)->object->radius, Units(48));
}

// A spark's speed is the value doubled level times, with the level and the speed held in range.
TEST_F(EffectPools, SparkSpeedsStayWithinRange) {
  struct Case {
    int32_t level;
    Fixedpoint value;
    Fixedpoint speed;
    int32_t keptLevel;
  };
  const Case cases[] = {
      {0, Units(20), Units(20), 0},
      {3, Units(20), Units(160), 3},
      {15, 1, 1 << 15, 15},
      {40, 1, 1 << 15, 15},  // held to 15
      {-4, Units(20), Units(20), 0},
      {15, Units(20), INT32_MAX, 15},  // held to the 32-bit range
  };
  for (const Case& c : cases) {
    EffectRecord* spark = Start(kEffectSpark, Above(30), Unit(0, 1, 0), c.value, c.level);
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->speed, c.speed) << c.level;
    EXPECT_EQ(spark->level, c.keptLevel) << c.level;
  }
}

TEST_F(EffectPools, ARestartFreesAndUnlinksEveryRecord) {
  EffectRecord* missile = Start(kEffectMissile, Above(30), Unit(1, 0, 0), Units(200));
  EffectRecord* debris = Start(kEffectDebris, Above(30), Unit(0, 1, 0), Units(50));
  ASSERT_TRUE(missile && debris);
  // Ending every record must also unlink objects from the cells and clear the launch lock.
  EffectsReset();
  PuffsReset();
  EXPECT_FALSE(missile->typeWord & kEffectInUse);
  EXPECT_FALSE(debris->typeWord & kEffectInUse);
  EXPECT_EQ(TestCell().firstObjects, nullptr);
  EXPECT_EQ(gLaunchLock, 0);
  for (int32_t pool = 0; pool < kEffectPoolCount; ++pool) EXPECT_EQ(GetEffectPool(static_cast<EffectPoolId>(pool)).live, 0);
  // After the reset, the next missile takes the same slot as the first.
  EXPECT_EQ(Start(kEffectMissile, Above(30), Unit(1, 0, 0), Units(200)), missile);
}

// Each kind leaves its start puff ten direction lengths ahead; the wake and trajectories none.
TEST_F(EffectPools, EachKindLeavesItsStartPuffAhead) {
  struct Case {
    int32_t kind;
    int32_t level;
    int32_t puff;  // -1: none
  };
  const Case cases[] = {
      {kEffectMissile, 1, 1},     {kEffectGunBullet, 1, 4},       {kEffectTearGas, 1, 4},     {kEffectDebris, 2, 4},
      {kEffectDebris, 3, 1},      {kEffectWaterCannon, 1, 8},     {kEffectWaterSpray, 1, 8},  {kEffectBoatWaterCannon, 1, -1},
      {kEffectTrajectory, 1, -1}, {kEffectSpark, 1, 4},           {kEffectThrown, 1, 4},      {kEffectThrown, 5, 1},
      {kEffectLaser, 1, 1},
  };
  for (const Case& c : cases) {
    PuffsReset();
    ClearLaunchLock();
    const EffectRecord* record = Start(c.kind, Above(30), Unit(0, 0, -1), Units(50), c.level);
    ASSERT_NE(record, nullptr) << c.kind;
    // A start leaves at most one puff, so after the reset the only live puff, if any, is
    // gPuffs[0].
    ASSERT_EQ(AllLivePuffs(), c.puff < 0 ? 0 : 1) << c.kind;
    if (c.puff < 0) continue;
    EXPECT_EQ(LivePuffs(c.puff), 1) << c.kind << " " << c.level;
    const ParticleRecord* puff = &gPuffs[0];
    const Vec3& at = record->object->position;
    // The direction is -z, so the puff lies 10 units further along z = -1 from the object.
    EXPECT_EQ(puff->object->position, (Vec3{at.x, at.y, at.z - Units(10)})) << c.kind;
  }
}

}  // namespace
