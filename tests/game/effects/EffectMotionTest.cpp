/*
 * Drives single effects frame by frame through EffectWorld's started city and checks how they fly,
 * land, bounce, strike walls and the ground, change cells and end, along with the pool counts and
 * mission events that follow. The EffectMotion fixture stands box bodies on the test cell for
 * walls and roofs, and places two person targets for the tear gas checks. Tests move time only
 * through Tick, one EffectsTick per frame of 1/30 s, so every timing is a count of frames. A free
 * helper runs the same gas timeline for two drop heights.
 */
#include "EffectWorld.h"
#include "game/city/CellMap.h"
#include "game/effects/EffectHit.h"
#include "game/effects/EffectOutcomes.h"
#include "support/FixedUnits.h"

namespace {

// Makes Tick public and adds Near and Drop so that ExpectTenSecondsOfGas, which is not a member,
// can set up and run a grenade drop through a fixture reference.
class EffectMotion : public EffectWorld {
protected:
  // A box on the test cell, `top` units high over the ground at its centre, `half` wide.
  BoxBody& Box(int half, int top) {
    // BoxBody takes heights relative to the cell record's origin, so the ground height under the
    // centre is turned into whole units from that origin. Integer division truncates toward zero.
    const Vec3 ground = Above(0);
    const int base = (ground.y - CellOrigin().y) / kFixedOne;
    // The bottom sits 20 units below the ground, so the walls reach into the ground and nothing
    // passes under them. For example, with ground 3 units above the origin and top 40, the box
    // spans 17 units below the origin to 43 above it.
    BoxBody& box = boxes.emplace_back(half, base - 20, base + top);
    // Links the box at the head of the test cell's static object list, where the cell collision
    // tests find it.
    Stand(box);
    return box;
  }
  // A deque keeps each box at a fixed address as more are added, which matters because the cell
  // list links to each box's node and each body points into its own box's arrays.
  std::deque<BoxBody> boxes;

public:
  using EffectWorld::Tick;
  // Two people on the ground by the test cell's centre: person 1 within a grenade's gas,
  // person 2 beyond it.
  void Near() {
    const Vec3 ground = Above(0);
    // Person 1 stands 40 units east and 10 units along z from the centre, about 41.2 units away
    // and inside the 48.0 gas radius. Person 2 stands 60 units west, outside it. The hit handler
    // records ownerIndex to tell the two apart.
    Target(kDyobjPerson, {ground.x + Units(40), ground.y, ground.z + Units(10)}).ownerIndex = 1;
    Target(kDyobjPerson, {ground.x - Units(60), ground.y, ground.z}).ownerIndex = 2;
  }
  // A grenade dropping onto the centre from the height.
  EffectRecord* Drop(int height) { return Start(kEffectTearGas, Above(height), Unit(0, -1, 0), Units(20)); }
};

TEST_F(EffectMotion, MissilesFlyStraightAcrossCellsUntilTheirLifeEnds) {
  const Vec3 at = Above(40);
  EffectRecord* missile = Start(kEffectMissile, at, Unit(1, 0, 0), Units(60));
  ASSERT_NE(missile, nullptr);
  Tick();
  // One frame moves the missile speed times FrameStep, and FrameStep is 1/30. Here that is 60 / 30
  // = 2 units east, with no drop.
  EXPECT_EQ(missile->object->position.x, at.x + FixMul(Units(60), FrameStep));
  EXPECT_EQ(missile->object->position.y, at.y);
  Tick(kFramesPerSecond);  // about 62 units on: into the next cell east
  EXPECT_EQ(missile->cellX, kCell + 1);
  EXPECT_TRUE(Listed(*missile));
  // Walks the old cell's object list to check that the missile was unlinked from it when it
  // changed cells.
  for (const DrawObject* object = TestCell().firstObjects; object; object = object->nextFirst) {
    EXPECT_NE(object, missile->object) << "still in the cell it left";
  }
  // By now 1 + 30 + 120 = 151 frames have run, which is past the missile's 5-second life of 150
  // frames.
  Tick(4 * kFramesPerSecond);
  EXPECT_FALSE(missile->typeWord & kEffectInUse);
  EXPECT_FALSE(Listed(*missile));
  EXPECT_EQ(GetEffectPool(kPoolMissiles).live, 0);
}

TEST_F(EffectMotion, TrajectoriesFallToTheGroundOutsideEveryCell) {
  // The direction points up and east, so the path climbs before it falls. Trajectories are never
  // linked into a cell's list.
  EffectRecord* path = Start(kEffectTrajectory, Above(30), Unit(1, 1, 0), Units(40));
  ASSERT_NE(path, nullptr);
  bool rose = false;
  const Fixedpoint startY = path->object->position.y;
  for (int i = 0; i < 3 * kFramesPerSecond && !path->landed; ++i) {
    Tick();
    rose |= path->object->position.y > startY;
    EXPECT_FALSE(Listed(*path));
  }
  EXPECT_TRUE(rose);
  ASSERT_EQ(path->landed, 1);
  const Vec3 at = path->object->position;
  // On landing, the position is set exactly to the ground height, not left a fraction above or
  // below it.
  EXPECT_EQ(at.y, GroundHeight(at.x, at.z));
  // Once landed, a trajectory stays put: ten more frames leave its position unchanged.
  Tick(10);
  EXPECT_EQ(path->object->position, at);
}

TEST_F(EffectMotion, DebrisComesToRestSmokesAndEndsAfterAMinute) {
  // Level 1 and mission 4. The mission id comes back in the debris-ended event.
  EffectRecord* debris = Start(kEffectDebris, Above(2), Unit(1, -1, 0), Units(6), 1, 4);
  ASSERT_NE(debris, nullptr);
  for (int i = 0; i < kFramesPerSecond && !debris->landed; ++i) Tick();
  ASSERT_EQ(debris->landed, 1);
  EXPECT_EQ(debris->speed, 0);
  // On landing the debris stops and its life is reset to 60 seconds, replacing the 30 it started
  // with. It is also set burning and laid flat.
  EXPECT_EQ(debris->life, Seconds(60.0));
  EXPECT_TRUE(debris->object->flags & kDyobjBurning);
  Matrix identity{};
  EXPECT_EQ(debris->object->orientation, MatrixIdentity(identity));
  const Vec3 lying = debris->object->position;
  EXPECT_LE(lying.y, GroundHeight(lying.x, lying.z) + Units(2));
  // Fifty-nine seconds on it is still in use and unmoved. One more second and a frame then ends it
  // and clears its burning flag.
  Tick(59 * kFramesPerSecond);
  EXPECT_TRUE(debris->typeWord & kEffectInUse);
  EXPECT_EQ(debris->object->position, lying);
  Tick(kFramesPerSecond + 1);
  EXPECT_FALSE(debris->typeWord & kEffectInUse);
  EXPECT_FALSE(debris->object->flags & kDyobjBurning);
  EXPECT_EQ(missions.Count(WorldEventKind::kDebrisEnded), 1);
  EXPECT_EQ(missions.events.back().missionId, 4);
  EXPECT_EQ(GetEffectPool(kPoolDebris).live, 0);
}

TEST_F(EffectMotion, AThrownObjectEndsWhereItComesToRest) {
  EffectRecord* thrown = Start(kEffectThrown, Above(2), Unit(1, -1, 0), Units(6));
  ASSERT_NE(thrown, nullptr);
  Tick(kFramesPerSecond);
  EXPECT_FALSE(thrown->typeWord & kEffectInUse);
  // A thrown object ends as soon as it comes to rest, and unlike debris it reports no ending.
  EXPECT_EQ(missions.Count(WorldEventKind::kDebrisEnded), 0);
}

TEST_F(EffectMotion, WaterDousesBurningDebrisLyingOnTheGround) {
  EffectRecord* debris = Start(kEffectDebris, Above(1), Unit(1, -1, 0), Units(5), 1, 4);
  ASSERT_NE(debris, nullptr);
  for (int i = 0; i < kFramesPerSecond && !debris->landed; ++i) Tick();
  ASSERT_EQ(debris->landed, 1);
  Vec3 above = debris->object->position;
  above.y += Units(6);
  // Water spray at level 1 with mission 6, starting 6 units above the landed piece and aimed
  // straight down at it.
  ASSERT_NE(Start(kEffectWaterSpray, above, Unit(0, -1, 0), Units(30), 1, 6), nullptr);
  for (int i = 0; i < kFramesPerSecond && missions.Count(WorldEventKind::kDebrisDoused) == 0; ++i) Tick();
  EXPECT_EQ(missions.Count(WorldEventKind::kDebrisDoused), 1);
  // The doused event carries the debris's mission id 4, not the spray's 6.
  EXPECT_EQ(missions.events.back().missionId, 4);
  EXPECT_FALSE(debris->object->flags & kDyobjBurning);
  EXPECT_FALSE(debris->typeWord & kEffectInUse);
  // The spray record lives in the bullet pool, so this also checks that the spray ended on the
  // hit.
  EXPECT_EQ(GetEffectPool(kPoolBullets).live, 0);
  EXPECT_EQ(missions.Count(WorldEventKind::kDebrisEnded), 0);  // put out: it neither burns out nor reports that
  // Water on a piece that no longer burns does nothing.
  EXPECT_EQ(DispatchObjectHit(kHitWater, 0, *debris->object, nullptr, -1, 0), 0);
}

TEST_F(EffectMotion, DebrisBouncesOffAWall) {
  // The box is 32 units wide around the cell centre, so its west wall stands 16 units west of the
  // centre.
  Box(16, 40);
  const Vec3 at = Above(15);
  // Starts 30 units west of the centre, 14 units short of the wall, moving east at 150 units/s,
  // which is 5 units a frame. It reaches the wall in about three frames.
  EffectRecord* debris = Start(kEffectDebris, {at.x - Units(30), at.y, at.z}, Unit(1, 0, 0), Units(150));
  ASSERT_NE(debris, nullptr);
  for (int i = 0; i < 10 && debris->direction.x > 0; ++i) Tick();
  EXPECT_LT(debris->direction.x, 0);
  // The bounce both turns the debris back and takes away more than a fifth of its speed.
  EXPECT_LT(debris->speed, Units(150) * 4 / 5);
  Tick(5);
  // Five frames after the bounce it is still west of the wall, so it did not pass through.
  EXPECT_LT(debris->object->position.x, at.x - Units(16));
}

TEST_F(EffectMotion, DebrisBouncesOffARoofAndComesToRestOnIt) {
  Box(24, 30);
  const Vec3 roof = Above(30);
  // Dropping from 60 units onto a roof 30 units up, at 80 units/s.
  EffectRecord* debris = Start(kEffectDebris, Above(60), Unit(0, -1, 0), Units(80));
  ASSERT_NE(debris, nullptr);
  bool bounced = false;
  for (int i = 0; i < 10 * kFramesPerSecond && !debris->landed; ++i) {
    Tick();
    bounced |= debris->direction.y > 0;
    // In no frame may it sink more than one unit below the roof plane. The frame number is printed
    // on failure.
    ASSERT_GE(debris->object->position.y, roof.y - Units(1)) << i;
  }
  EXPECT_TRUE(bounced);
  EXPECT_EQ(debris->landed, 1);
  EXPECT_TRUE(debris->typeWord & kEffectInUse);
}

TEST_F(EffectMotion, BulletsEndAtAWallAndSparksFlyThroughIt) {
  Box(16, 40);
  const Vec3 at = Above(15);
  // Starts 60 units west of the centre at 300 units/s, which is 10 units a frame. It reaches the
  // wall 44 units away within five frames, well inside the half second.
  EffectRecord* bullet = Start(kEffectGunBullet, {at.x - Units(60), at.y, at.z}, Unit(1, 0, 0), Units(300));
  ASSERT_NE(bullet, nullptr);
  const Fixedpoint start = bullet->object->position.x;
  Tick(kFramesPerSecond / 2);
  EXPECT_FALSE(bullet->typeWord & kEffectInUse);
  EXPECT_LT(start, at.x - Units(16));
  // It struck a spark puff and a spark flying back off the wall.
  EXPECT_EQ(LivePuffs(3), 1);
  const EffectPool& bullets = GetEffectPool(kPoolBullets);
  ASSERT_EQ(bullets.live, 1);
  // The spark struck off the wall is found in slot 1 of the bullet pool. Slot 0 held the bullet
  // itself when it struck.
  const EffectRecord& struck = bullets.records[1];
  EXPECT_EQ(struck.typeWord, kEffectSparkBit | kEffectInUse);
  EXPECT_LT(struck.direction.x, 0);
  // Clears every pool so the next spark is launched alone.
  EffectsReset();
  // At level 0 the spark keeps the given speed, with no doubling.
  EffectRecord* spark = Start(kEffectSpark, {at.x - Units(30), at.y, at.z}, Unit(1, 0, 0), Units(200), 0);
  ASSERT_NE(spark, nullptr);
  Tick(10);
  // Ten frames at about 6.7 units a frame carry the spark from 30 west of the centre to past it,
  // straight through the wall's 32 units.
  EXPECT_GT(spark->object->position.x, at.x);
}

TEST_F(EffectMotion, AMissileStrikingTheGroundLeavesDebris) {
  // Aimed steeply down at 120 units/s from 10 units up, with level 1 and mission 3. It meets the
  // ground within a few frames.
  EffectRecord* missile = Start(kEffectMissile, Above(10), Unit(1, -2, 0), Units(120), 1, 3);
  ASSERT_NE(missile, nullptr);
  Tick(kFramesPerSecond / 2);
  EXPECT_FALSE(missile->typeWord & kEffectInUse);
  EXPECT_EQ(GetEffectPool(kPoolMissiles).live, 0);
  EXPECT_EQ(GetEffectPool(kPoolDebris).live, 1);
  EXPECT_EQ(missions.Count(WorldEventKind::kDebrisCreated), 1);
  EXPECT_EQ(missions.events[0].missionId, 3);
  EXPECT_EQ(GetEffectPool(kPoolDebris).records[0].level, 1);
  EXPECT_EQ(LiveFlashes(3), 1);
  EXPECT_GE(LivePuffs(1), 1);
}

// A grenade falling from the height gases everyone within 48.0 of where it lies once a
// second, for ten seconds however long it fell: one fired from high over a crowd gases as
// long as one dropped from a roof.
void ExpectTenSecondsOfGas(EffectMotion& world, int height) {
  // The handler lambda captures nothing, so it reaches this call's vector through a function-level
  // static that is pointed at the vector on each call.
  std::vector<int32_t> gassed;
  static std::vector<int32_t>* sGassed = nullptr;
  sGassed = &gassed;
  RegisterHitHandler(kDyobjPerson, [](int32_t code, int32_t, dyobj& target, dyobj*, int32_t, int32_t) {
    // Records code * 100 + ownerIndex, so 501 means code 5 on person 1.
    sGassed->push_back(code * 100 + target.ownerIndex);
    return 1;
  });
  world.Near();
  EffectRecord* grenade = world.Drop(height);
  ASSERT_NE(grenade, nullptr);
  for (int i = 0; i < 5 * kFramesPerSecond && !grenade->landed; ++i) world.Tick();
  ASSERT_EQ(grenade->landed, 1);
  // Nothing is gassed while the grenade falls or on the frame it lands.
  EXPECT_TRUE(gassed.empty());
  world.Tick();
  // The first frame after landing gases person 1 once and never person 2.
  ASSERT_EQ(gassed, std::vector<int32_t>{501});
  world.Tick(kFramesPerSecond - 1);
  EXPECT_EQ(gassed.size(), 1u);
  world.Tick(2);
  EXPECT_EQ(gassed, (std::vector<int32_t>{501, 501}));
  // Counting from landing, 1 + 29 + 2 + 236 = 268 frames have run, enough for nine once-a-second
  // hits, and the grenade still lives.
  world.Tick(8 * kFramesPerSecond - 4);
  EXPECT_TRUE(grenade->typeWord & kEffectInUse);
  EXPECT_EQ(gassed, std::vector<int32_t>(9, 501));
  // Forty more frames reach 308, past the ten seconds' 300 frames. That gives the tenth hit and
  // the end of the grenade.
  world.Tick(kFramesPerSecond + 10);
  EXPECT_FALSE(grenade->typeWord & kEffectInUse);
  EXPECT_EQ(gassed, std::vector<int32_t>(10, 501));
}

TEST_F(EffectMotion, TearGasDroppedFromARoofGasesNearbyPeopleOnceASecondForTenSeconds) {
  ExpectTenSecondsOfGas(*this, 3);
}

TEST_F(EffectMotion, TearGasFiredFromHighGasesAsLongAsOneDropped) { ExpectTenSecondsOfGas(*this, 150); }

TEST_F(EffectMotion, ASegmentMeetsTheNearestWallOrNothing) {
  Box(16, 40);
  const Vec3 at = Above(15);
  const Vec3 west{at.x - Units(30), at.y, at.z};
  const Plane* plane = nullptr;
  StaticObjectNode* node = nullptr;
  // Measures along the segment from the start point to the nearest face of the cell's static
  // objects. It returns -1 when no face is met, and otherwise fills in the plane and node that
  // were hit.
  const Fixedpoint distance = SegmentHitsCellObjects(TestCell(), west, Unit(1, 0, 0), Units(40), &plane, &node);
  // The west wall stands 16 units west of the centre and the start 30 units west, so the hit comes
  // about 14 units along the segment.
  EXPECT_NEAR(distance, Units(14), 2);
  ASSERT_NE(plane, nullptr);
  // BoxBody turns each face normal into the box, so the west wall's normal points +x.
  EXPECT_EQ(plane->normal.x, kFixedOne);
  EXPECT_EQ(node, &boxes[0].node);
  EXPECT_EQ(SegmentHitsCellObjects(TestCell(), west, Unit(1, 0, 0), Units(10)), -1);  // short of the wall
  EXPECT_EQ(SegmentHitsCellObjects(TestCell(), west, Unit(-1, 0, 0), Units(40)), -1);  // away from it
  const Vec3 high{at.x - Units(30), at.y + Units(100), at.z};
  // Starting 100 units up, the segment passes over a box only 40 units high.
  EXPECT_EQ(SegmentHitsCellObjects(TestCell(), high, Unit(1, 0, 0), Units(80)), -1);  // far above it
}

TEST_F(EffectMotion, AMissileTrailsSmokeEveryTenthOfASecond) {
  ASSERT_NE(Start(kEffectMissile, Above(40), Unit(1, 0, 0), Units(30)), nullptr);
  // Clears the start puff so only trail puffs are counted.
  PuffsReset();
  Tick(kFramesPerSecond);  // the start's half second, then a puff every three frames
  // At 30 units/s the missile moves one unit a frame. Over 30 frames, the first 15 leave no puff
  // and the next 15 leave one every three frames, which gives 5.
  EXPECT_EQ(LivePuffs(1), 5);
}

}  // namespace

namespace {

// Whatever flies on over an edge of the world comes back over the opposite one, in the cell
// under it, and so do the puffs it leaves: no position leaves -8192.0 .. +8192.0.
TEST_F(EffectMotion, EffectsFlyingOverAnEdgeOfTheWorldComeBackOverTheOppositeOne) {
  struct Case {
    const char* what;
    int32_t kind;
    int cellX, cellY;
    Vec3 direction;
    int speed;
  };
  // Each case starts in a cell on the edge it flies toward and uses a speed that carries it across
  // within the two seconds.
  const Case cases[] = {
      {"missile west", kEffectMissile, 0, kCell, Unit(-1, 0, 0), 60},
      {"bullet north", kEffectGunBullet, kCell, 0, Unit(0, 0, 1), 200},
      {"water spray west", kEffectWaterSpray, 0, kCell, Unit(-1, 1, 0), 40},
      {"water cannon east", kEffectWaterCannon, 255, kCell, Unit(1, 0, 0), 100},
      {"tear gas north", kEffectTearGas, kCell, 0, Unit(0, 1, 1), 40},
      {"debris east", kEffectDebris, 255, kCell, Unit(1, 1, 0), 30},
      {"spark south", kEffectSpark, kCell, 255, Unit(0, 1, -1), 30},
      {"trajectory west", kEffectTrajectory, 0, kCell, Unit(-1, 1, 0), 40},
  };
  // The edge cells the flights pass over stand bare.
  for (int i = -2; i <= 2; ++i) {
    // Clears walls in rows and columns 0, 1, 254 and 255, within two cells of the test row or
    // column on both edges, so no static object stops a flight before or after it wraps.
    for (int edge : {0, 1, 254, 255}) {
      CellOfTile(edge, kCell + i)->staticObjects = nullptr;
      CellOfTile(kCell + i, edge)->staticObjects = nullptr;
    }
  }
  const auto inWorld = [](Fixedpoint v) { return v >= -kWorldHalf && v < kWorldHalf; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Missiles and tear gas share one launch lock, so it is cleared before each case.
    ClearLaunchLock();
    // Three units inside the edge it flies toward.
    Vec3 at = Above(40, c.cellX, c.cellY);
    // Only the axes the direction uses are moved: x goes to 3 units inside the west or east edge,
    // and z goes to the north or south edge. Positive z is the north edge.
    if (c.direction.x != 0) at.x = c.direction.x < 0 ? -kWorldHalf + Units(3) : kWorldHalf - Units(3);
    if (c.direction.z != 0) at.z = c.direction.z > 0 ? kWorldHalf - Units(3) : -kWorldHalf + Units(3);
    EffectRecord* effect = Start(c.kind, at, c.direction, Units(c.speed));
    ASSERT_NE(effect, nullptr);
    bool crossed = false;
    for (int frame = 0; frame < 2 * kFramesPerSecond && (effect->typeWord & kEffectInUse); ++frame) {
      Tick();
      const Vec3& now = effect->object->position;
      // Every frame, both horizontal coordinates must stay in range. The printout converts 16.16
      // fixed point to units.
      ASSERT_TRUE(inWorld(now.x) && inWorld(now.z)) << "frame " << frame << " at " << now.x / 65536.0 << ", "
                                                    << now.z / 65536.0;
      // The record's cell indices must follow the wrapped position on every frame.
      EXPECT_EQ(effect->cellX, CellXOfPoint(now.x));
      EXPECT_EQ(effect->cellY, CellYOfPoint(now.z));
      // A move of more than half the world from the start can only mean a wrap to the opposite
      // side. The differences are taken in 64 bits so they cannot overflow.
      crossed |= std::abs(int64_t{now.x} - at.x) > kWorldHalf || std::abs(int64_t{now.z} - at.z) > kWorldHalf;
    }
    EXPECT_TRUE(crossed);
    for (const ParticleRecord& puff : gPuffs) {
      if (!puff.inUse) continue;
      EXPECT_TRUE(inWorld(puff.object->position.x) && inWorld(puff.object->position.z));
    }
    // Ends every live record in every pool so the next case starts with free slots and no leftover
    // effect.
    for (int32_t pool = 0; pool < kEffectPoolCount; ++pool) {
      EffectPool& effects = GetEffectPool(static_cast<EffectPoolId>(pool));
      for (int32_t slot = 0; slot < effects.size; ++slot)
        if (effects.records[slot].typeWord & kEffectInUse) EndEffect(effects.records[slot]);
    }
  }
}

}  // namespace
