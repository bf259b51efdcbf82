#include "game/effects/HitDispatch.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/city/CellRecords.h"

namespace {

struct Delivered {
  uint32_t handler;
  int32_t code;
  int32_t missionId;
};
std::vector<Delivered> gDelivered;

template <uint32_t Bit>
int32_t Record(int32_t code, int32_t, dyobj&, dyobj*, int32_t missionId, int32_t) {
  gDelivered.push_back({Bit, code, missionId});
  return static_cast<int32_t>(Bit);
}

class HitDispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gDelivered.clear();
    RegisterHitHandler(kDyobjHelicopter, Record<kDyobjHelicopter>);
    RegisterHitHandler(kDyobjPerson, Record<kDyobjPerson>);
    RegisterHitHandler(kDyobjAuto, Record<kDyobjAuto>);
    RegisterHitHandler(kDyobjPlane, Record<kDyobjPlane>);
    RegisterHitHandler(kDyobjDebris, Record<kDyobjDebris>);
  }
  void TearDown() override { ClearHitHandlers(); }
};

TEST_F(HitDispatchTest, EachTargetTypeReachesItsOwnHandler) {
  for (uint32_t bit : {kDyobjHelicopter, kDyobjPerson, kDyobjAuto, kDyobjPlane, kDyobjDebris}) {
    dyobj target;
    target.flags = kDyobjDrawn | bit;
    EXPECT_EQ(DispatchObjectHit(kHitMissile, 0, target, nullptr, 12, 0), static_cast<int32_t>(bit));
    ASSERT_FALSE(gDelivered.empty());
    EXPECT_EQ(gDelivered.back().handler, bit);
    EXPECT_EQ(gDelivered.back().code, kHitMissile);
    EXPECT_EQ(gDelivered.back().missionId, 12);
  }
}

TEST_F(HitDispatchTest, UncollidableOrUnhandledTargetsTakeNoMessage) {
  dyobj notHit;
  notHit.flags = kDyobjAuto | kDyobjNotHit;
  dyobj boat;
  boat.flags = kDyobjBoat;
  EXPECT_EQ(DispatchObjectHit(kHitBullet, 0, notHit, nullptr, -1, 0), 0);
  EXPECT_EQ(DispatchObjectHit(kHitBullet, 0, boat, nullptr, -1, 0), 0);
  RegisterHitHandler(kDyobjAuto, nullptr);
  dyobj car;
  car.flags = kDyobjAuto;
  EXPECT_EQ(DispatchObjectHit(kHitBullet, 0, car, nullptr, -1, 0), 0);
  EXPECT_TRUE(gDelivered.empty());
}

}  // namespace
