/*
 * Tests the bucket's water: filling when the hanging bucket is under the pond's surface, capped at
 * the model's capacity, and releasing 10 units a tick with one spray effect each, tagged with the
 * current mission. WithBucketDown sets up model 1 with the bucket owned and its rope fully let
 * down, and each HeliTick then fills or drops. Sprays counts effect kind 6 among the logged
 * effects.
 */
#include <algorithm>
#include <string>

#include "HeliToolWorld.h"
#include "game/GameCommandId.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/tools/HeliToolControls.h"
#include "game/heli/tools/HeliWaterDrop.h"

namespace {


// The bucket let fully down, 40.0 under the body.
class WaterDrop : public HeliToolWorld {
protected:
  // A rope counter of 3 is the fully let-down rope, 40.0 below the body.
  HeliRec& WithBucketDown(int cellX, int cellY, Fixedpoint height) {
    HeliRec& h = Flying(1, cellX, cellY, height);
    Own(kEquipmentBucket);
    h.bucketStowed = 0;
    h.ropeCounter = 3;
    return h;
  }
  int32_t Sprays() const {
    const std::vector<int32_t> kinds = services.Numbers("effect");
    // Effect kind 6 is the spray.
    return static_cast<int32_t>(std::count(kinds.begin(), kinds.end(), 6));
  }
};

TEST_F(WaterDrop, TheBucketFillsUnderTheWaterOnlyUpToTheModelsCapacity) {
  struct Case {
    const char* what;
    int cell;
    int height;  // of the body above the surface; the bucket hangs 40.0 under it
    int32_t water;  // after one tick
  };
  // The pond lies at cell 10. At a height of 30 the bucket is 10 under the surface and takes 30 in
  // one tick; at 40 it sits exactly on the surface and takes none.
  const Case cases[] = {
      {"under the pond's surface", 10, 30, 30},
      {"just above the surface", 10, 40, 0},
      {"over land", 30, 30, 0},
  };
  for (const Case& c : cases) {
    WithBucketDown(c.cell, c.cell, Units(c.height));
    HeliTick(*heli);
    EXPECT_EQ(heli->water, c.water) << c.what;
  }
  HeliRec& h = WithBucketDown(10, 10, Units(30));
  // Starting 10 short of capacity, one tick fills only up to the capacity, not 30 more.
  h.water = gHeliModels[1].waterCapacity - 10;
  HeliTick(h);
  EXPECT_EQ(h.water, gHeliModels[1].waterCapacity);
  h.bucketStowed = 1;
  h.ropeCounter = kRopeWoundUp;
  h.water = 0;
  HeliTick(h);
  EXPECT_EQ(h.water, 0) << "a stowed bucket takes no water";
}

TEST_F(WaterDrop, ReleasingDropsTenATickWithOneSprayEachForTheCurrentMission) {
  MissionTable& missions = GetMissionTable();
  // A slot in use with id 7 and current id 7 makes the spray carry mission 7.
  missions.slots[0].flags = kMissionInUse;
  missions.slots[0].id = 7;
  missions.currentId = 7;
  HeliRec& h = WithBucketDown(30, 30, Units(100));
  // 25 becomes 15, then 5, then 0: three sprays, and a fourth tick with an empty bucket drops
  // nothing.
  h.water = 25;
  commands.held[kCommandReleaseBucket] = 1;
  HeliTick(h);
  EXPECT_EQ(h.water, 15);
  ASSERT_EQ(Sprays(), 1);
  // The spray starts at the bucket, 40.0 under the body, points straight down, and its value is
  // 15.0, the same number as the water left after this drop.
  const std::string expected = "effect 6 at " + std::to_string(body.position.x) + ' ' +
                               std::to_string(body.position.y - Units(40)) + ' ' + std::to_string(body.position.z) +
                               " along 0 " + std::to_string(-kFixedOne) + " 0 level 1 value " +
                               std::to_string(15 * kFixedOne) + " mission 7";
  EXPECT_EQ(services.calls.back(), expected);
  HeliTick(h);
  HeliTick(h);
  EXPECT_EQ(h.water, 0) << "the last drop takes what is left";
  EXPECT_EQ(Sprays(), 3);
  HeliTick(h);
  EXPECT_EQ(Sprays(), 3) << "an empty bucket drops nothing";
}

TEST_F(WaterDrop, ReleasingWithTheBucketStowedDropsNothing) {
  HeliRec& h = Flying(1, 30, 30, Units(100));
  Own(kEquipmentBucket);
  h.water = 100;
  commands.held[kCommandReleaseBucket] = 1;
  HeliTick(h);
  EXPECT_EQ(h.water, 100);
  EXPECT_EQ(Sprays(), 0);
}

}  // namespace
