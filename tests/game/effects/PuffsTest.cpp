/*
 * Tests the fixed pools of puff and flash particle records. Records are made from the object
 * arena; an add takes the lowest free record and links its object into a cell's draw list; each
 * tick raises, grows, thins and relinks live records and frees those past their life. A spark puff
 * also starts a spark in the bullet effect pool. SetUp fixes the frame step at a tenth of a second
 * so lives and climbs can be counted in ticks.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Drovane/base/Arena.h"
#include "EffectWorld.h"
#include "game/world/StartedCity.h"
#include "game/world/DyobjArena.h"
#include "game/effects/ParticleRecords.h"
#include "game/effects/PuffTable.h"
#include "game/effects/Puffs.h"
#include "game/world/ParticleWord.h"
#include "game/world/WorldFrameTime.h"
#include "pel3d/bodies/Body.h"

namespace {

// A tenth of a second, rounded up so that five make half a second.
constexpr Fixedpoint kTenth = kFixedOne / 10 + 1;

// A started small city with the puff and flash records made, stepped a tenth of a second at
// a time.
class Puffs : public StartedCity {
protected:
  // The arena has to exist before PuffsInit, which returns how many records it made, here every
  // puff and every flash.
  void SetUp() override {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(CreateDyobjArena());
    ASSERT_EQ(PuffsInit(), static_cast<int32_t>(kPuffCount + kFlashCount));
    FrameStep = kTenth;
  }
  void TearDown() override {
    DestroyDyobjArena();
    // The streamed message is only built when the check fails, so front() is only read from a list
    // that is not empty.
    EXPECT_TRUE(assertions.empty()) << assertions.front();
  }

  // A point in the middle of the cell, 10.0 up.
  static Vec3 InCell(int x, int y) { return {CellWest(x) + Units(32), Units(10), CellNorth(y) - Units(32)}; }
  // Counts the records marked in use, for a pool of either size.
  template <std::size_t N>
  static int Live(const std::array<ParticleRecord, N>& pool) {
    return static_cast<int>(std::count_if(pool.begin(), pool.end(), [](const ParticleRecord& r) { return r.inUse; }));
  }
  // Walks the cell's chain of first objects looking for this exact object.
  static bool Listed(int x, int y, const dyobj* object) {
    for (const DrawObject* o = CellOfTile(x, y)->firstObjects; o; o = o->nextFirst) {
      if (o == object) return true;
    }
    return false;
  }
  static int ListLength(int x, int y) {
    int length = 0;
    for (const DrawObject* o = CellOfTile(x, y)->firstObjects; o; o = o->nextFirst) ++length;
    return length;
  }
  // The look the record's face gives the particle routine.
  static ParticleLook Look(const ParticleRecord& record) {
    ParticleLook look;
    // The face's texture id holds the particle word, and its colour must carry the same value.
    EXPECT_TRUE(ReadParticleWord(record.object->body->faces->textureId, look));
    EXPECT_EQ(record.object->body->faces->colour, record.object->body->faces->textureId);
    return look;
  }
  static uint32_t Particle(const ParticleRecord& record) { return Look(record).kind; }
};

TEST_F(Puffs, RecordsAreMadeAsParticlesThatNothingHits) {
  // ownerIndex ties each object back to its slot, and each body has a single face of the type the
  // particle routine draws.
  for (std::size_t slot = 0; slot < kPuffCount; ++slot) {
    const dyobj* object = gPuffs[slot].object;
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->flags, 0x61u);
    EXPECT_EQ(object->ownerIndex, slot);
    ASSERT_NE(object->body, nullptr);
    ASSERT_EQ(object->body->faceCount, 1);
    EXPECT_EQ(object->body->faces->type, 26);
  }
  // Each record draws a body of its own, so each stands where its own object is placed.
  EXPECT_NE(gPuffs[0].object->body, gPuffs[1].object->body);
  EXPECT_NE(gFlashes[0].object->body, gPuffs[0].object->body);
}

TEST_F(Puffs, FullPoolsAndUnknownKindsTakeNothing) {
  // With all 100 puff records taken, a further add is dropped rather than taking a live record,
  // and the cell lists exactly the live ones.
  for (std::size_t i = 0; i < kPuffCount; ++i) AddPuff(10, 10, InCell(10, 10), kPuffGreySmoke);
  EXPECT_EQ(Live(gPuffs), 100);
  AddPuff(10, 10, InCell(10, 10), kPuffGreySmoke);
  EXPECT_EQ(Live(gPuffs), 100);
  EXPECT_EQ(ListLength(10, 10), 100);

  // i % 4 cycles the flash kinds 1 to 4, all of which are taken until the 20 records run out.
  for (std::size_t i = 0; i < kFlashCount; ++i) AddFlash(11, 10, {}, 1 + static_cast<int32_t>(i % 4), -1);
  EXPECT_EQ(Live(gFlashes), 20);
  AddFlash(11, 10, {}, 3, -1);
  EXPECT_EQ(Live(gFlashes), 20);
  EXPECT_EQ(ListLength(11, 10), 20);

  PuffsReset();
  // Puff kinds off either end of the table and flash kinds 0, 5 and -3 take no record and link
  // nothing.
  for (int kind : {-1, 11, INT32_MIN}) AddPuff(10, 10, InCell(10, 10), kind);
  for (int kind : {0, 5, -3}) AddFlash(10, 10, {}, kind, -1);
  EXPECT_EQ(Live(gPuffs), 0);
  EXPECT_EQ(Live(gFlashes), 0);
  EXPECT_EQ(ListLength(10, 10), 0);
}

TEST_F(Puffs, EachKindRisesForItsLifeAndIsThenFreed) {
  for (int32_t kind = 0; kind < kPuffKindCount; ++kind) {
    // Every kind lives between half a second and four seconds.
    const PuffKind& row = *FindPuffKind(kind);
    EXPECT_GE(row.life, kFixedOne / 2) << kind;
    EXPECT_LE(row.life, 4 * kFixedOne) << kind;
    const Vec3 start = InCell(20, 20);
    AddPuff(20, 20, start, kind);
    const ParticleRecord& puff = gPuffs[0];
    ASSERT_TRUE(puff.inUse) << kind;
    EXPECT_EQ(Particle(puff), row.particle) << kind;
    int ticks = 0;
    while (puff.inUse && ticks < 100) {
      PuffsTick();
      ++ticks;
      if (puff.inUse) {
        // The height rises by exactly rise times the step on each tick, so rise is a per-second
        // speed.
        EXPECT_EQ(puff.object->position.y, start.y + ticks * FixMul(row.rise, kTenth)) << kind;
      }
    }
    // The tick count is the life divided by the step, rounded up: a four-second life takes 40
    // ticks, because 40 slightly long tenths just cover it and 39 fall short.
    EXPECT_EQ(ticks, (row.life + kTenth - 1) / kTenth) << kind;
    // A freed record's object is also taken off the cell's list.
    EXPECT_FALSE(Listed(20, 20, puff.object)) << kind;
  }
  // Smoke climbs; the dark the fastest.
  EXPECT_GT(FindPuffKind(kPuffDarkSmoke)->rise, FindPuffKind(kPuffGreySmoke)->rise);
  EXPECT_GT(FindPuffKind(kPuffGreySmoke)->rise, 0);
}

// Each puff leaves its source small and dense and spreads out as it thins away, never
// shrinking nor thickening; a flash swells and fades in its fifth of a second.
TEST_F(Puffs, PuffsAndFlashesSpreadAndThinAsTheyAge) {
  // For each kind the size and thinning start at the table's first values. They are checked on
  // every tick as never going down, and by the end the size has reached at least halfway to the
  // last value.
  for (int32_t kind = 0; kind < kPuffKindCount; ++kind) {
    const ParticleSpread& spread = FindPuffKind(kind)->spread;
    EXPECT_LE(spread.firstSide, spread.lastSide) << kind;
    EXPECT_LT(spread.firstThinning, spread.lastThinning) << kind;
    AddPuff(20, 20, InCell(20, 20), kind);
    const ParticleRecord& puff = gPuffs[0];
    ParticleLook last = Look(puff);
    EXPECT_EQ(last.side, spread.firstSide * kFixedOne) << kind;
    EXPECT_EQ(last.thinning, spread.firstThinning) << kind;
    while (puff.inUse) {
      PuffsTick();
      if (!puff.inUse) break;
      const ParticleLook now = Look(puff);
      EXPECT_GE(now.side, last.side) << kind;
      EXPECT_GE(now.thinning, last.thinning) << kind;
      last = now;
    }
    EXPECT_GE(last.side, (spread.firstSide + spread.lastSide) * kFixedOne / 2) << kind << ": grown by its end";
    EXPECT_GT(last.thinning, spread.firstThinning) << kind;
  }
  // The damage smoke a helicopter trails leaves it far smaller than the helicopter, whose
  // smallest is about 24.0 long and 6.0 high.
  EXPECT_LE(FindPuffKind(kPuffGreySmoke)->spread.firstSide, 4);
  // A larger flash kind starts larger, and one tick both swells it and thins it.
  AddFlash(12, 14, {}, 1, -1);
  AddFlash(12, 14, {}, 3, -1);
  const ParticleLook small = Look(gFlashes[0]), big = Look(gFlashes[1]);
  EXPECT_LT(small.side, big.side);
  PuffsTick();
  EXPECT_GT(Look(gFlashes[0]).side, small.side);
  EXPECT_GT(Look(gFlashes[0]).thinning, small.thinning);
}

// The splash is freed after five ticks while the dust cloud lives on, so the next add takes slot 0
// again. It is linked into its new cell and not the old one.
TEST_F(Puffs, AFreedRecordIsTakenAgainFirst) {
  AddPuff(20, 20, InCell(20, 20), kPuffSmallSplash);  // half a second
  AddPuff(20, 20, InCell(20, 20), kPuffDustCloud);    // four
  for (int i = 0; i < 5; ++i) PuffsTick();
  EXPECT_FALSE(gPuffs[0].inUse);
  EXPECT_TRUE(gPuffs[1].inUse);
  AddPuff(30, 30, InCell(30, 30), kPuffDust);
  EXPECT_TRUE(gPuffs[0].inUse);
  EXPECT_EQ(gPuffs[0].kind, kPuffDust);
  EXPECT_TRUE(Listed(30, 30, gPuffs[0].object));
  EXPECT_FALSE(Listed(20, 20, gPuffs[0].object));
}

TEST_F(Puffs, APuffIsRelinkedIntoTheCellUnderIt) {
  // Left by something in the next cell: the step moves it into the cell it stands in.
  AddPuff(10, 10, InCell(11, 10), kPuffGreySmoke);
  const ParticleRecord& puff = gPuffs[0];
  EXPECT_TRUE(Listed(10, 10, puff.object));
  // The puff was added to cell 10 but stands in 11; the tick relinks it by position and updates
  // cellX and cellY.
  PuffsTick();
  EXPECT_FALSE(Listed(10, 10, puff.object));
  EXPECT_TRUE(Listed(11, 10, puff.object));
  EXPECT_EQ(puff.cellX, 11);
  EXPECT_EQ(puff.cellY, 10);
  // Across the map's edge as well.
  AddPuff(0, 0, {CellWest(0) - Units(4), Units(10), CellNorth(0) - Units(4)}, kPuffGreySmoke);
  // A point just west of column 0 is relinked into column 255, so positions wrap at the map's
  // edge.
  PuffsTick();
  EXPECT_TRUE(Listed(255, 0, gPuffs[1].object));
}

TEST_F(Puffs, AFlashGlowsAtItsOffsetForAFifthOfASecond) {
  const Vec3 offset{Units(5), Units(12), Units(-7)};
  // A flash stands at the cell's centre plus the offset and keeps the mission id it was given; the
  // test fixes the particle kinds that kinds 2 and 4 draw.
  AddFlash(12, 14, offset, 2, 77);
  AddFlash(12, 14, offset, 4, -1);
  const ParticleRecord& small = gFlashes[0];
  const Vec3 centre = CellCentre(12, 14);
  EXPECT_EQ(small.object->position, (Vec3{centre.x + offset.x, centre.y + offset.y, centre.z + offset.z}));
  EXPECT_EQ(Particle(small), 7u);
  EXPECT_EQ(Particle(gFlashes[1]), 8u);
  EXPECT_EQ(small.missionId, 77);
  EXPECT_TRUE(Listed(12, 14, small.object));
  // A flash does not move: after one tick it is still at its offset, and the second tick frees
  // both flashes.
  PuffsTick();
  EXPECT_TRUE(small.inUse);
  EXPECT_EQ(small.object->position, (Vec3{centre.x + offset.x, centre.y + offset.y, centre.z + offset.z}));
  PuffsTick();
  EXPECT_FALSE(small.inUse);
  EXPECT_FALSE(gFlashes[1].inUse);
  EXPECT_EQ(ListLength(12, 14), 0);
}

TEST_F(Puffs, ASmokeTrailRunsInBandsOfDarkAndGrey) {
  int32_t handle = 0;
  // Each step advances the handle by one through eight phases, so after eight it is back at 0. The
  // kinds laid down follow the band pattern.
  for (int i = 0; i < 8; ++i) SmokeTrailStep(20, 20, InCell(20, 20), handle);
  EXPECT_EQ(handle, 0);
  const int expected[] = {2, 2, 2, 1, 1, 1, 1, 2};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(gPuffs[static_cast<std::size_t>(i)].kind, expected[i]) << i;
  // A handle from elsewhere is taken into the eight phases.
  handle = -123457;
  // Any handle, even a negative one, is brought back into 0 to 7.
  SmokeTrailStep(20, 20, InCell(20, 20), handle);
  EXPECT_GE(handle, 0);
  EXPECT_LT(handle, 8);
}

TEST_F(Puffs, ARestartFreesEveryRecordAndEmptiesTheCells) {
  AddPuff(10, 10, InCell(10, 10), kPuffDust);
  AddFlash(10, 10, {}, 1, -1);
  // Reset frees every record and unlinks it, and a tick after it links nothing back.
  PuffsReset();
  EXPECT_EQ(Live(gPuffs), 0);
  EXPECT_EQ(Live(gFlashes), 0);
  EXPECT_EQ(ListLength(10, 10), 0);
  PuffsTick();
  EXPECT_EQ(ListLength(10, 10), 0);
}

TEST_F(Puffs, NoArenaMakesNoRecordsAndNothingIsAdded) {
  // Without the arena no record has an object, PuffsInit makes none, and every add, trail step and
  // tick then leaves the cells empty.
  DestroyDyobjArena();
  for (const ParticleRecord& record : gPuffs) EXPECT_EQ(record.object, nullptr);
  EXPECT_EQ(PuffsInit(), 0);
  AddPuff(10, 10, InCell(10, 10), kPuffDust);
  AddFlash(10, 10, {}, 1, -1);
  int32_t handle = 0;
  SmokeTrailStep(10, 10, InCell(10, 10), handle);
  PuffsTick();
  EXPECT_EQ(ListLength(10, 10), 0);
}

// Puffs among the effects: a spark puff throws a spark, as a bullet's strike leaves it.
class SparkPuffs : public EffectWorld {
protected:
  void SetUp() override {
    EffectWorld::SetUp();
    // The puff pools are made on top of the effect world that EffectWorld sets up, so spark puffs
    // have a bullet pool to start sparks in.
    ASSERT_EQ(PuffsInit(), static_cast<int32_t>(kPuffCount + kFlashCount));
  }
  static int LiveSparks() {
    const EffectPool& bullets = GetEffectPool(kPoolBullets);
    int sparks = 0;
    // A record counts only when both the in-use bit and the spark bit are set.
    for (int32_t i = 0; i < bullets.size; ++i) sparks += (bullets.records[i].typeWord & (kEffectInUse | kEffectSparkBit)) == (kEffectInUse | kEffectSparkBit);
    return sparks;
  }
};

TEST_F(SparkPuffs, ASparkPuffThrowsASparkSteeplyUpward) {
  const Vec3 at = Above(5);
  // Twenty spark puffs start twenty sparks at the puff's point: level 1, speed 40, no mission, and
  // a unit direction that climbs steeply.
  for (int i = 0; i < 20; ++i) AddPuff(kCell, kCell, at, kPuffSpark);
  ASSERT_EQ(LiveSparks(), 20);
  const EffectPool& bullets = GetEffectPool(kPoolBullets);
  for (int32_t i = 0; i < 20; ++i) {
    const EffectRecord& spark = bullets.records[i];
    EXPECT_EQ(spark.level, 1);
    EXPECT_EQ(spark.speed, Units(40));
    EXPECT_EQ(spark.missionId, -1);
    EXPECT_EQ(spark.object->position, at);
    EXPECT_GT(spark.direction.y, FixMul(kFixedOne, 46340));  // above 45 degrees
    EXPECT_NEAR(VecLength(spark.direction), kFixedOne, 16);
  }
  // Other kinds throw nothing.
  for (int32_t kind = 0; kind < kPuffKindCount; ++kind) {
    if (kind != kPuffSpark) AddPuff(kCell, kCell, at, kind);
  }
  EXPECT_EQ(LiveSparks(), 20);
}

TEST_F(SparkPuffs, NoPuffNoSpark) {
  for (std::size_t i = 0; i < kPuffCount; ++i) AddPuff(kCell, kCell, Above(5), kPuffDust);
  // The puff pool is full, so the spark puff takes no record and no spark starts: sparks come only
  // from a puff that was made.
  AddPuff(kCell, kCell, Above(5), kPuffSpark);
  EXPECT_EQ(LiveSparks(), 0);
}

// A gun bullet striking the ground leaves a spark puff, and the puff its spark.
TEST_F(SparkPuffs, ABulletsStrikeEndsInASpark) {
  // A bullet aimed straight down from 3.0 above the ground strikes within five ticks and leaves
  // one spark puff, which starts one spark.
  ASSERT_NE(Start(kEffectGunBullet, Above(3), Unit(0, -1, 0), Units(300)), nullptr);
  Tick(5);
  EXPECT_EQ(LiveSparks(), 1);
  const auto sparkPuffs = std::count_if(gPuffs.begin(), gPuffs.end(), [](const ParticleRecord& r) { return r.inUse && r.kind == kPuffSpark; });
  EXPECT_EQ(sparkPuffs, 1);
}

}  // namespace
