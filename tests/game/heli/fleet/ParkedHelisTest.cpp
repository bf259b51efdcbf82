/*
 * Tests how helicopters are parked and traded. HeliPlace sets a helicopter down on a cell's top,
 * turns it to face the middle of the city and adds it to the parked list once. BuyHeli parks on
 * the first free pad, or on the air base pad for model 2, and SellHeli takes a parked helicopter
 * away unless it is the current one. The rest covers prices, trade-in wear, equipment and teargas
 * prices, and repair and fuel paid up to the model's maxima.
 */
#include "game/heli/fleet/ParkedHelis.h"

#include <gtest/gtest.h>

#include "game/heli/HeliWorldFixture.h"
#include "game/heli/fleet/HangarTrades.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliTweaks.h"

namespace {

class ParkedHelisTest : public HeliWorld {};

TEST_F(ParkedHelisTest, PlacingLandsTheHelicopterOnTheCellTopAndParksItOnce) {
  HeliRec& heli = gHeliRecs[1];
  heli.headingAngle = 1200 * kFixedOne;
  heli.state = kHeliFlying;
  ASSERT_TRUE(HeliPlace(heli, 20, 20));
  // Placing the same helicopter twice still counts it as parked only once.
  ASSERT_TRUE(HeliPlace(heli, 20, 20));
  const cell_info& cell = *CellOfTile(20, 20);
  EXPECT_EQ(Body(1).position.x, cell.originX * kFixedOne);
  // The body rests 78643, about 1.2, above the cell's origin plus its top.
  EXPECT_EQ(Body(1).position.y, (cell.originY + cell.topY) * kFixedOne + 78643);
  EXPECT_EQ(Body(1).position.z, cell.originZ * kFixedOne);
  EXPECT_EQ(heli.state, kHeliLanded);
  EXPECT_EQ(heli.headingAngle, 0);
  EXPECT_TRUE(Linked(Body(1), 20, 20));
  EXPECT_EQ(ParkedHeliCount(), 1);
  EXPECT_EQ(FindParkedHeli(&Body(1)), &heli);
  EXPECT_EQ(FindParkedHeli(&Body(3)), nullptr);
  // Only placing the slot-2 helicopter sets the second plane switch.
  EXPECT_EQ(gSecondPlaneSwitch, 0);
  HeliPlace(gHeliRecs[2], 22, 20);
  EXPECT_EQ(gSecondPlaneSwitch, 1) << "the air base's helicopter brings the second plane";
}

// A helicopter parks facing the middle of the city from its pad, north where the city has
// none: its heading, its direction and its body's forward axis agree.
TEST_F(ParkedHelisTest, PlacingFacesTheMiddleOfTheCity) {
  struct Case {
    TileSite middle;
    Fixedpoint heading;
    Fixedpoint forwardX, forwardZ;
  } cases[] = {
      {{}, 0, 0, kFixedOne},
      {{20, 30}, 1800 * kFixedOne, 0, -kFixedOne},
      {{30, 20}, 900 * kFixedOne, kFixedOne, 0},
      {{10, 10}, 3150 * kFixedOne, -46341, 46341},
  };
  HeliRec& heli = gHeliRecs[1];
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "the middle at " << c.middle.x << ", " << c.middle.y);
    gCitySites.middle = c.middle;
    heli.headingAngle = 1200 * kFixedOne;
    ASSERT_TRUE(HeliPlace(heli, 20, 20));
    EXPECT_EQ(heli.headingAngle, c.heading);
    EXPECT_NEAR(heli.heading.x, c.forwardX, 1);
    EXPECT_NEAR(heli.heading.z, c.forwardZ, 1);
    // Elements 2 and 10 of the body's orientation are checked against forward x and z, and element
    // 6 must be 0.
    EXPECT_NEAR(Body(1).orientation[2], c.forwardX, 1);
    EXPECT_NEAR(Body(1).orientation[10], c.forwardZ, 1);
    EXPECT_EQ(Body(1).orientation[6], 0) << "level";
  }
}

TEST_F(ParkedHelisTest, BuyingParksOnAFreePadAndSellingTakesItAway) {
  EXPECT_EQ(BuyHeli(3), 1);
  EXPECT_EQ(BuyHeli(3), 0) << "owned already";
  EXPECT_EQ(BuyHeli(4), 1);
  EXPECT_TRUE(OwnsHeli(3));
  EXPECT_TRUE(Linked(Body(3), 20, 20));
  // The second purchase goes to the next pad at 22, 20, because 20, 20 is taken.
  EXPECT_TRUE(Linked(Body(4), 22, 20)) << "the first pad holds a helicopter";
  EXPECT_EQ(SellHeli(3), 1);
  EXPECT_FALSE(OwnsHeli(3));
  EXPECT_FALSE(Linked(Body(3), 20, 20));
  EXPECT_FALSE(IsHeliParked(gHeliRecs[3]));
  EXPECT_EQ(SellHeli(3), 0) << "not parked";
  gCurrentHeli = &gHeliRecs[4];
  // The current helicopter cannot be sold, so model 4 stays owned.
  EXPECT_EQ(SellHeli(4), 0) << "never from under the player";
  EXPECT_TRUE(OwnsHeli(4));
}

TEST_F(ParkedHelisTest, TheAirBaseModelTakesTheAirBasePad) {
  gCitySites.airBasePad = {30, 30};
  EXPECT_EQ(BuyHeli(2), 1);
  EXPECT_TRUE(Linked(Body(2), 30, 30));
}

TEST_F(ParkedHelisTest, PricesAndTrades) {
  EXPECT_EQ(HeliModelPrice(0), gHeliModels[0].price);
  EXPECT_EQ(HeliModelPrice(9), 0);
  EXPECT_EQ(HeliTradeInValue(9), 0);
  const int32_t price = gHeliModels[1].price;
  gHeliRecs[1].flightTime = 0;
  EXPECT_EQ(HeliTradeInValue(1), price);
  gHeliRecs[1].flightTime = 1000 * kFixedOne;  // 1000 s at 0.5 a second
  // Wear is subtracted from the price, here 1000 × 0.5 = 500.
  EXPECT_EQ(HeliTradeInValue(1), price - 500);
  const HeliDamageTweaks tuned = gHeliDamage;
  gHeliDamage.tradeInShare = 4 * kFixedOne;  // a steep rate: the wear passes half the price
  gHeliRecs[1].flightTime = 0x7fffffff;
  // When the wear is steep, the trade-in stops falling at half the price.
  EXPECT_EQ(HeliTradeInValue(1), price / 2);
  gHeliDamage = tuned;

  struct Case {
    int32_t bit, price;
  };
  // Resale is 75% of the price, so 2000 gives 1500 and the unknown bit 7 gives 0.
  for (const Case& c : {Case{0, 2000}, Case{1, 1000}, Case{2, 2000}, Case{4, 2000}, Case{3, 2000}, Case{7, 0}}) {
    EXPECT_EQ(EquipmentPrice(c.bit), c.price) << "bit " << c.bit;
    EXPECT_EQ(EquipmentResaleValue(c.bit), c.price * 75 / 100);
  }
  GameRecord record = GetGameRecord();
  record.equipment |= 1u << kEquipTeargas;
  SetGameRecord(record);
  // With teargas owned, its price falls by 100 a canister: 0 canisters cost 1000, 4 cost 600, and
  // 10 or more cost 0.
  for (const Case& c : {Case{0, 1000}, Case{4, 600}, Case{10, 0}, Case{14, 0}}) {
    SetTeargas(c.bit);
    EXPECT_EQ(EquipmentPrice(3), c.price) << c.bit << " canisters";
  }
  SetTeargas(2);
  AddTeargas(350);
  EXPECT_EQ(GetTeargas(), 5);
}

TEST_F(ParkedHelisTest, RepairsAndFuelArePaidUpToTheModelsMaxima) {
  HeliRec& heli = gHeliRecs[1];
  gCurrentHeli = &heli;
  heli.hitPoints = HeliVodHitPoints(heli) - 40;
  heli.fuel = HeliVodFuel(heli) - 10 * kFixedOne;
  // The cost is the missing amount times the unit price: 40 hit points × the repair price, and
  // 10.0 fuel × the fuel price.
  EXPECT_EQ(HeliRepairCost(), 40 * HeliRepairPrice(heli) / kFixedOne);
  EXPECT_EQ(HeliRefuelCost(), 10 * HeliFuelPrice(heli) / kFixedOne);
  // Paying for 10 points repairs exactly 10, leaving 30 to go.
  HeliRepair(10 * HeliRepairPrice(heli) / kFixedOne);
  EXPECT_EQ(heli.hitPoints, HeliVodHitPoints(heli) - 30);
  // Paying far too much fills only up to the maximum, after which both costs are 0.
  HeliRepair(1000000);
  EXPECT_EQ(heli.hitPoints, HeliVodHitPoints(heli));
  HeliRefuel(1000000);
  EXPECT_EQ(heli.fuel, HeliVodFuel(heli));
  EXPECT_EQ(HeliRepairCost(), 0);
  EXPECT_EQ(HeliRefuelCost(), 0);
}

}  // namespace
