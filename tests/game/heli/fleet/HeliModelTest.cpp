/*
 * Tests the model table. It checks each default row in gHeliModels, checks that FindHeliModel and
 * FindHeliByModel give null for numbers outside 0..8, and checks that the accessors on a HeliRec
 * look up its model number. A record whose model is out of range reads as zero values and no body
 * instead of reading past the table.
 */
#include <gtest/gtest.h>

#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"

namespace {

// One expected default row. noTail is the model's noTailRotor flag, and climb, fuel and burn are
// fixed-point values.
struct ModelRow {
  int32_t model, seats, water, hitPoints, noTail;
  Fixedpoint climb, fuel, burn;
};

TEST(HeliModelTest, RowsHoldTheModelsDefaults) {
  constexpr Fixedpoint k = kFixedOne;
  const ModelRow rows[] = {
      {0, 4, 1000, 1000, 0, 2 * k, 20 * k, 2000 * k},  {1, 4, 1000, 1000, 0, 10 * k, 100 * k, 200 * k},
      {2, 1, 2000, 1000, 0, 10 * k, 100 * k, 200 * k}, {3, 14, 2000, 1000, 0, 10 * k, 100 * k, 200 * k},
      {4, 2, 2000, 100, 0, 10 * k, 100 * k, 200 * k},  {5, 7, 2000, 1000, 0, 10 * k, 100 * k, 200 * k},
      {6, 13, 2000, 1000, 0, 10 * k, 100 * k, 200 * k}, {7, 7, 2000, 1000, 1, 10 * k, 100 * k, 200 * k},
      {8, 4, 2000, 1000, 1, 10 * k, 100 * k, 200 * k},
  };
  for (const ModelRow& r : rows) {
    const HeliModel* row = FindHeliModel(r.model);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->seats, r.seats) << r.model;
    EXPECT_EQ(row->waterCapacity, r.water) << r.model;
    EXPECT_EQ(row->maxHitPoints, r.hitPoints) << r.model;
    EXPECT_EQ(row->noTailRotor, r.noTail) << r.model;
    EXPECT_EQ(row->climbAcceleration, r.climb) << r.model;
    EXPECT_EQ(row->fuelCapacity, r.fuel) << r.model;
    EXPECT_EQ(row->fuelBurn, r.burn) << r.model;
    // Every model shares a top forward speed of 300.0 and a price of 50000.
    EXPECT_EQ(row->maxForward, 300 * k);
    EXPECT_EQ(row->price, 50000);
  }
  // These are raw 65536ths: 157286, 753664 and −1749811 are about 2.4, 11.5 and −26.7.
  EXPECT_EQ(gHeliModels[2].tailRotorOffset, (Vec3{157286, 753664, -1749811}));
}

TEST(HeliModelTest, NumbersOutsideTheTableFindNothing) {
  for (int32_t model : {-1, 9, 10}) {
    EXPECT_EQ(FindHeliModel(model), nullptr) << model;
    EXPECT_EQ(FindHeliByModel(model), nullptr) << model;
  }
  // Slot 8 is the last one that can be found, and it maps onto gHeliRecs[8].
  EXPECT_EQ(FindHeliByModel(8), &gHeliRecs[8]);
}

TEST(HeliModelTest, AccessorsReadTheRecordsModel) {
  HeliRec heli;
  heli.model = 4;
  heli.hitPoints = 37;
  EXPECT_EQ(HeliHitPoints(heli), 37);
  // The Vod accessors give model 4's maximum of 100, not the record's current 37.
  EXPECT_EQ(HeliVodHitPoints(heli), 100);
  EXPECT_EQ(HeliVodFuel(heli), 100 * kFixedOne);
  EXPECT_EQ(HeliRepairPrice(heli), kFixedOne);
  EXPECT_EQ(HeliFuelPrice(heli), 3 * kFixedOne);
  heli.model = 12;  // a damaged record reads as nothing, not past the table
  EXPECT_EQ(HeliVodHitPoints(heli), 0);
  EXPECT_EQ(HeliVodFuel(heli), 0);
  EXPECT_EQ(HeliBody(heli), nullptr);
}

}  // namespace
