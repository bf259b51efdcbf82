/*
 * Checks that a hit is sent to the handler registered for the type bit in the target's flags. Each
 * registered handler is an instantiation of one template, which appends the call to a global list
 * and returns its own bit, so a test sees both which handler ran and what arguments it got. The
 * fixture registers five handlers before each test and clears them after, so no registration
 * carries into the next test.
 */
#include "game/effects/HitDispatch.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/city/CellRecords.h"

namespace {

struct DispatchedHit {
  uint32_t handler;
  int32_t code;
  int32_t missionId;
};
std::vector<DispatchedHit> gDispatchedHits;

// Each Bit gives a separate function, so the value returned names the registration the dispatcher
// picked.
template <uint32_t Bit>
int32_t RecordHit(int32_t code, int32_t, dyobj&, dyobj*, int32_t missionId, int32_t) {
  gDispatchedHits.push_back({Bit, code, missionId});
  return static_cast<int32_t>(Bit);
}

class HitDispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The list is global, so it is emptied here or it would still hold the hits of earlier tests.
    gDispatchedHits.clear();
    RegisterHitHandler(kDyobjHelicopter, RecordHit<kDyobjHelicopter>);
    RegisterHitHandler(kDyobjPerson, RecordHit<kDyobjPerson>);
    RegisterHitHandler(kDyobjAuto, RecordHit<kDyobjAuto>);
    RegisterHitHandler(kDyobjPlane, RecordHit<kDyobjPlane>);
    RegisterHitHandler(kDyobjDebris, RecordHit<kDyobjDebris>);
  }
  void TearDown() override { ClearHitHandlers(); }
};

TEST_F(HitDispatchTest, EachTargetTypeReachesItsOwnHandler) {
  for (uint32_t bit : {kDyobjHelicopter, kDyobjPerson, kDyobjAuto, kDyobjPlane, kDyobjDebris}) {
    dyobj target;
    target.flags = kDyobjDrawn | bit;
    EXPECT_EQ(DispatchObjectHit(kHitMissile, 0, target, nullptr, 12, 0), static_cast<int32_t>(bit));
    ASSERT_FALSE(gDispatchedHits.empty());
    EXPECT_EQ(gDispatchedHits.back().handler, bit);
    EXPECT_EQ(gDispatchedHits.back().code, kHitMissile);
    EXPECT_EQ(gDispatchedHits.back().missionId, 12);
  }
}

TEST_F(HitDispatchTest, UncollidableOrUnhandledTargetsTakeNoMessage) {
  dyobj notHit;
  notHit.flags = kDyobjAuto | kDyobjNotHit;
  dyobj boat;
  boat.flags = kDyobjBoat;
  // A target flagged as not to be hit, and a type that never had a handler, both give 0 and call
  // nothing.
  EXPECT_EQ(DispatchObjectHit(kHitBullet, 0, notHit, nullptr, -1, 0), 0);
  EXPECT_EQ(DispatchObjectHit(kHitBullet, 0, boat, nullptr, -1, 0), 0);
  // Registering null removes the handler, so a car then gets 0 as well and the list stays empty
  // throughout.
  RegisterHitHandler(kDyobjAuto, nullptr);
  dyobj car;
  car.flags = kDyobjAuto;
  EXPECT_EQ(DispatchObjectHit(kHitBullet, 0, car, nullptr, -1, 0), 0);
  EXPECT_TRUE(gDispatchedHits.empty());
}

}  // namespace
