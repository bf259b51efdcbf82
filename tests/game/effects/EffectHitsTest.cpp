#include <vector>

#include "EffectWorld.h"

namespace {

struct Delivered {
  uint32_t handler;
  int32_t code;
  int32_t missionId;
  const dyobj* sender;
};
std::vector<Delivered> gDelivered;

template <uint32_t Bit>
int32_t Record(int32_t code, int32_t, dyobj&, dyobj* sender, int32_t missionId, int32_t) {
  gDelivered.push_back({Bit, code, missionId, sender});
  return 1;
}

constexpr uint32_t kTargetTypes[] = {kDyobjHelicopter, kDyobjPerson, kDyobjAuto, kDyobjPlane, kDyobjDebris};

class EffectHits : public EffectWorld {
protected:
  void SetUp() override {
    EffectWorld::SetUp();
    gDelivered.clear();
    RegisterHitHandler(kDyobjHelicopter, Record<kDyobjHelicopter>);
    RegisterHitHandler(kDyobjPerson, Record<kDyobjPerson>);
    RegisterHitHandler(kDyobjAuto, Record<kDyobjAuto>);
    RegisterHitHandler(kDyobjPlane, Record<kDyobjPlane>);
    RegisterHitHandler(kDyobjDebris, Record<kDyobjDebris>);
  }
  // Fires the kind at a target of the type standing 10 units ahead, for one frame.
  EffectRecord* FireAt(int32_t kind, uint32_t targetType, dyobj** owner = nullptr) {
    const Vec3 at = Above(20);
    dyobj& target = Target(targetType, {at.x + Units(10), at.y, at.z});
    if (owner) *owner = &target;
    EffectRecord* record = Start(kind, at, Unit(1, 0, 0), Units(150), 1, 21, owner ? &target : nullptr);
    Tick();
    UnlinkFromCell(CellOfPoint(target.position.x, target.position.z), target);
    return record;
  }
};

TEST_F(EffectHits, EachKindsCodeReachesEveryTargetTypesHandler) {
  struct Case {
    int32_t kind;
    int32_t code;
  };
  const Case cases[] = {
      {kEffectMissile, kHitMissile},     {kEffectTearGas, kHitTearGas},   {kEffectDebris, kHitBurningDebris},
      {kEffectWaterSpray, kHitWater},    {kEffectThrown, kHitThrown},     {kEffectLaser, kHitLaser},
  };
  for (const Case& c : cases) {
    for (uint32_t type : kTargetTypes) {
      gDelivered.clear();
      ClearLaunchLock();
      const EffectRecord* record = FireAt(c.kind, type);
      ASSERT_NE(record, nullptr);
      const bool pieceOnPiece = (c.kind == kEffectDebris || c.kind == kEffectThrown) && type == kDyobjDebris;
      ASSERT_EQ(gDelivered.size(), pieceOnPiece ? 0u : 1u) << c.kind << " " << type;
      if (pieceOnPiece) {
        EffectsReset();
        continue;
      }
      EXPECT_EQ(gDelivered[0].handler, type);
      EXPECT_EQ(gDelivered[0].code, c.code) << c.kind;
      EXPECT_EQ(gDelivered[0].missionId, 21);
      EXPECT_EQ(gDelivered[0].sender, record->object);
      EffectsReset();
    }
  }
  // Burning debris that strikes something is gone, and says so each time.
  EXPECT_EQ(missions.Count(WorldEventKind::kBurningDebrisHit), 4);
}

// Bullets and cannon water start up to 31 lengths ahead: they are fired from behind the
// target so that they reach it wherever they start.
TEST_F(EffectHits, BulletsAndCannonWaterHitWhatTheyReach) {
  const Vec3 at = Above(20);
  for (int32_t kind : {kEffectGunBullet, kEffectWaterCannon}) {
    gDelivered.clear();
    Target(kDyobjAuto, {at.x + Units(80), at.y, at.z});
    ASSERT_NE(Start(kind, {at.x - Units(40), at.y, at.z}, Unit(1, 0, 0), Units(300), 1, 2), nullptr);
    Tick(30);
    ASSERT_EQ(gDelivered.size(), 1u) << kind;
    EXPECT_EQ(gDelivered[0].code, kind == kEffectGunBullet ? kHitBullet : kHitWater);
    EffectsReset();
    UnlinkFromCell(CellOfPoint(targets.back().position.x, targets.back().position.z), targets.back());
  }
}

TEST_F(EffectHits, NothingHitsTheUncollidableTheOwnerOrThroughSparksAndWake) {
  for (int32_t kind : {kEffectMissile, kEffectDebris, kEffectSpark, kEffectBoatWaterCannon}) {
    ClearLaunchLock();
    FireAt(kind, kDyobjAuto | kDyobjNotHit);
    EffectsReset();
  }
  EXPECT_TRUE(gDelivered.empty());
  for (int32_t kind : {kEffectSpark, kEffectBoatWaterCannon}) {
    FireAt(kind, kDyobjAuto);
    EffectsReset();
  }
  EXPECT_TRUE(gDelivered.empty());
  dyobj* owner = nullptr;
  ClearLaunchLock();
  const EffectRecord* missile = FireAt(kEffectMissile, kDyobjHelicopter, &owner);
  EXPECT_TRUE(gDelivered.empty());
  EXPECT_TRUE(missile->typeWord & kEffectInUse);
}

TEST_F(EffectHits, AnObjectBelowOrAboveTheEffectIsMissed) {
  const Vec3 at = Above(20);
  Target(kDyobjAuto, {at.x + Units(10), at.y - Units(20), at.z}, 4, 8);  // its top 12 below
  Target(kDyobjAuto, {at.x + Units(10), at.y + Units(10), at.z}, 4, 8);  // its bottom 6 above
  ClearLaunchLock();
  ASSERT_NE(Start(kEffectLaser, at, Unit(1, 0, 0), Units(150)), nullptr);
  Tick(3);
  EXPECT_TRUE(gDelivered.empty());
}

// A crash throws its pieces out from one point: they fly apart, not into each other.
TEST_F(EffectHits, DebrisThrownOutTogetherDoesNotStrikeItself) {
  for (int i = 0; i < 8; ++i) ASSERT_NE(Start(kEffectDebris, Above(30), Unit(i % 3 - 1, 2, i / 3 - 1), Units(60), 3), nullptr);
  Tick(3);
  EXPECT_EQ(GetEffectPool(kPoolDebris).live, 8);
  EXPECT_EQ(missions.Count(WorldEventKind::kBurningDebrisHit), 0);
  EXPECT_TRUE(gDelivered.empty());
}

// An object is listed in the cell under its centre; water falling just inside the next
// cell still meets one whose reach crosses the edge, on every side and across corners.
TEST_F(EffectHits, WaterBesideACellEdgeHitsACarListedInTheCellNextDoor) {
  struct Case {
    int carX, carZ;  // units from the test cell's centre
    bool hit;
  };
  const Case cases[] = {
      {32, 0, true},    // exactly on the east edge: listed east
      {-33, 0, true},   {0, 33, true},  {0, -33, true}, {33, 33, true}, {-33, -33, true},
      {33, -33, true},  {-33, 33, true},
      {60, 0, false},  // in the next cell but out of reach
      {27, 0, true},   // in the same cell
  };
  const Vec3 centre = Above(0);
  for (const Case& c : cases) {
    gDelivered.clear();
    const auto side = [](int offset) { return offset > 0 ? 29 : offset < 0 ? -29 : 0; };
    const Fixedpoint carX = centre.x + Units(c.carX), carZ = centre.z + Units(c.carZ);
    dyobj& car = Target(kDyobjAuto, {carX, GroundHeight(carX, carZ), carZ});
    const Fixedpoint dropX = centre.x + Units(side(c.carX)), dropZ = centre.z + Units(side(c.carZ));
    ASSERT_EQ(CellXOfPoint(dropX), kCell);
    ASSERT_EQ(CellYOfPoint(dropZ), kCell);
    ASSERT_NE(Start(kEffectWaterSpray, {dropX, car.position.y + Units(6), dropZ}, Unit(0, -1, 0), Units(30)), nullptr);
    for (int i = 0; i < kFramesPerSecond && gDelivered.empty(); ++i) Tick();
    EXPECT_EQ(gDelivered.size(), c.hit ? 1u : 0u) << c.carX << "," << c.carZ;
    if (!gDelivered.empty()) {
      EXPECT_EQ(gDelivered[0].code, kHitWater);
    }
    EffectsReset();
    UnlinkFromCell(CellOfPoint(car.position.x, car.position.z), car);
  }
}

}  // namespace
