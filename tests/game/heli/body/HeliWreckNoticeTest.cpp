#include "game/heli/body/HeliWreckNotice.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/career/GameState.h"
#include "game/heli/HeliWorldFixture.h"
#include "game/heli/fleet/HangarTrades.h"
#include "game/heli/fleet/HeliModel.h"

namespace {

class HeliWreckNoticeTest : public HeliWorld {
protected:
  void SetUp() override {
    HeliWorld::SetUp();
    gCitySites.airBasePad = {30, 30};
  }
  // Every model the catalog sells is owned and parked, and then wrecked.
  static void OwnEveryModelForSaleWrecked() {
    for (int32_t model = 0; model < kHeliModelCount; ++model) {
      if (!IsHeliForSale(model)) continue;
      ASSERT_EQ(BuyHeli(model), 1) << "model " << model;
      gHeliRecs[model].state = kHeliWrecked;
    }
  }
};

TEST_F(HeliWreckNoticeTest, OnlyTheAirBaseModelIsNotForSale) {
  for (int32_t model = 0; model < kHeliModelCount; ++model) {
    EXPECT_EQ(IsHeliForSale(model), model != 2) << "model " << model;
  }
  EXPECT_FALSE(IsHeliForSale(kHeliModelCount));
  EXPECT_FALSE(IsHeliForSale(-1));
}

// With every model for sale owned and wrecked, the air base's model is no helicopter to buy,
// however rich the player: only owning it leaves one to fly.
TEST_F(HeliWreckNoticeTest, TheAirBaseModelIsNeverOneToBuyButOneToFlyWhenOwned) {
  ASSERT_NO_FATAL_FAILURE(OwnEveryModelForSaleWrecked());
  SetMoney(std::numeric_limits<int32_t>::max());
  EXPECT_FALSE(HasHeliToFly());
  EXPECT_FALSE(CanAffordAnotherHeli());
  ASSERT_EQ(BuyHeli(2), 1);
  EXPECT_TRUE(HasHeliToFly());
  gHeliRecs[2].state = kHeliWrecked;
  EXPECT_FALSE(HasHeliToFly());
}

TEST_F(HeliWreckNoticeTest, AModelForSaleAndNotOwnedIsAffordableByItsPrice) {
  ASSERT_NO_FATAL_FAILURE(OwnEveryModelForSaleWrecked());
  gHeliRecs[3].state = kHeliLanded;
  ASSERT_EQ(SellHeli(3), 1);
  SetMoney(HeliModelPrice(3) - 1);
  EXPECT_FALSE(CanAffordAnotherHeli());
  SetMoney(HeliModelPrice(3));
  EXPECT_TRUE(CanAffordAnotherHeli());
}

}  // namespace
