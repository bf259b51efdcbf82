/*
 * Checks that each effect pool record owns its own copy of a body rather than the registry's
 * shared one, and that lighting changes reach those copies. Also checks that two missiles in one
 * cell are each placed through their own body, and that a world tick moves effects.
 */
#include <set>

#include "game/world/ViewedCity.h"
#include "game/world/DrawVisibleCells.h"
#include "game/effects/EffectPools.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldLighting.h"
#include "game/world/WorldTick.h"
#include "pel3d/bodies/BodyRegistry.h"

namespace {

constexpr int kLookDown = 90;

class EffectBodyCopies : public ViewedCity {};

TEST_F(EffectBodyCopies, EachRecordHasAPrivateCopyOfItsBody) {
  struct Pool {
    EffectPoolId id;
    uint32_t firstBodyId;
    uint32_t idsInTurn;
  };
  // Each pool's records cycle through idsInTurn body ids starting at firstBodyId. Debris slot 9
  // gets body 100 + 9 % 8 = 101, while the other three pools use one id for every record.
  const Pool pools[] = {{kPoolMissiles, 174, 1}, {kPoolTearGas, 327, 1}, {kPoolDebris, 100, 8}, {kPoolLasers, 124, 1}};
  std::set<const Body*> bodies;
  for (const Pool& pool : pools) {
    const EffectPool& effects = GetEffectPool(pool.id);
    for (int32_t slot = 0; slot < effects.size; ++slot) {
      const Body* body = effects.records[slot].object->body;
      ASSERT_NE(body, nullptr);
      EXPECT_EQ(body->id, pool.firstBodyId + static_cast<uint32_t>(slot) % pool.idsInTurn);
      // The copy has the same id as the registered body but is a different object with a different
      // face array, so changing one record's faces cannot reach the source.
      EXPECT_NE(body, FindBody(static_cast<int32_t>(body->id))) << "the object set's own body";
      EXPECT_NE(body->faces, FindBody(static_cast<int32_t>(body->id))->faces);
      // The set catches any two records, in any pool, that share one body.
      EXPECT_TRUE(bodies.insert(body).second);
    }
  }
  for (EffectPoolId id : {kPoolBullets, kPoolTrajectories}) {
    const EffectPool& effects = GetEffectPool(id);
    for (int32_t slot = 0; slot < effects.size; ++slot) {
      const Body* body = effects.records[slot].object->body;
      ASSERT_NE(body, nullptr);
      // Bullet and trajectory bodies are checked by face count and face type instead of by id.
      EXPECT_EQ(body->faceCount, id == kPoolBullets ? 3 : 1);
      EXPECT_EQ(body->faces->type, 23);
      EXPECT_TRUE(bodies.insert(body).second);
    }
  }
}

TEST_F(EffectBodyCopies, NightRelightsTheCopiesWithTheirSources) {
  const Body* copy = GetEffectPool(kPoolMissiles).records[3].object->body;
  const Body* source = FindBody(174);
  ASSERT_TRUE(copy && source);
  const uint32_t dayColour = copy->faces->colour;
  Light(true);
  EXPECT_EQ(copy->faces->colour, source->faces->colour);
  EXPECT_NE(copy->faces->colour, dayColour);
  Light(false);
  EXPECT_EQ(copy->faces->colour, dayColour);
}

TEST_F(EffectBodyCopies, TwoMissilesInOneCellArePlacedAtTheirOwnPlaces) {
  ASSERT_TRUE(StartAndView(7, 40, 40));
  PlaceCamera(CentreX(40), 350, CentreZ(40), kLookDown);
  const Vec3 west{Units(CentreX(40) - 20), Units(30), Units(CentreZ(40))};
  const Vec3 east{Units(CentreX(40) + 20), Units(40), Units(CentreZ(40))};
  const Vec3 north{0, 0, kFixedOne};
  EffectRecord* first = StartEffect(kEffectMissile, 40, 40, west, north, 1, nullptr, Units(100), -1);
  // Zeroes the launch lock left by the first start, so the second missile is not held back by it.
  gLaunchLock = 0;
  EffectRecord* second = StartEffect(kEffectMissile, 40, 40, east, north, 1, nullptr, Units(100), -1);
  ASSERT_TRUE(first && second);
  ListVisibleCells(Bitmaps());
  const Matrix& a = first->object->body->matrix;
  const Matrix& b = second->object->body->matrix;
  EXPECT_NE(first->object->body, second->object->body);
  EXPECT_NE(std::make_tuple(a[3], a[7], a[11]), std::make_tuple(b[3], b[7], b[11]));
}

TEST_F(EffectBodyCopies, TheWorldStepMovesTheEffects) {
  ASSERT_TRUE(StartAndView(7, 40, 40));
  const Vec3 at{Units(CentreX(40)), Units(60), Units(CentreZ(40))};
  EffectRecord* missile = StartEffect(kEffectMissile, 40, 40, at, {kFixedOne, 0, 0}, 1, nullptr, Units(90), -1);
  ASSERT_NE(missile, nullptr);
  FrameStep = kFixedOne / 30;
  WorldTick();
  // One step of a thirtieth of a second moves the missile along x by its speed times the step,
  // Units(90) times FrameStep.
  EXPECT_EQ(missile->object->position.x, at.x + FixMul(Units(90), FrameStep));
  EXPECT_LT(gLaunchLock, kLaunchLockTime);
}

}  // namespace
