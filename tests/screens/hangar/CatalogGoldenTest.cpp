/*
 * Golden-image tests that draw the catalog on its first page, the catalog's upgrades page with one
 * item box lit, and the checkup dialog with too little money. Each image is compared with a stored
 * golden, and the named rectangles pick out regions of it. Each test sets the player record
 * through SetRecord (money, owned models, equipment bits, canisters) before it opens a window.
 * SetUp replaces the shared generator so the seeded decorations come out the same on every run.
 */
#include <gtest/gtest.h>

#include "Drovane/base/SubtractiveRandom.h"
#include "ShopFixture.h"
#include "screens/hangar/CatalogWindow.h"
#include "screens/hangar/CheckupWindow.h"

namespace {

class CatalogGoldenTest : public ShopFixture {
protected:
  void SetUp() override {
    ShopFixture::SetUp();
    // A fresh generator: a reseeded one keeps a word from the clock-seeded start.
    gSubtractiveRandom = SubtractiveRandom(7);
  }

  // Opens the catalog over the whole 640 x 480 root with the fixture's receiver as owner;
  // Initialize runs right after construction, before any draw or click reaches the window.
  CatalogWindow& OpenCatalog() {
    auto* window = new CatalogWindow({0, 0, 640, 480}, CatalogWindow::kWindowId, root.get(), &receiver);
    window->Initialize();
    return *window;
  }
};

TEST_F(CatalogGoldenTest, TheFirstPageWithFourThousandInFunds) {
  // Four thousand in funds, with no model owned, no equipment and no canisters.
  SetRecord(4000, 0, 0, 0);
  CatalogWindow& window = OpenCatalog();
  manager.DrawWindows();
  EXPECT_TRUE(MatchesWindowGolden(window, "catalog_page0", {
      {"history", {70, 302, 312, 410}},
      {"description", {334, 302, 590, 410}},
      {"numbers", {512, 72, 592, 204}},
      {"buttons", {508, 206, 588, 294}},
      {"upgrades", {142, 442, 307, 458}},
  }));
}

TEST_F(CatalogGoldenTest, TheUpgradesPageWithTheTeargasBoxLit) {
  // The teargas bit (1 << 3) is set with four canisters, so the launcher is owned but not full.
  SetRecord(4000, 0, 1u << 3, 4);
  CatalogWindow& window = OpenCatalog();
  // (300, 450) lies in the upgrades strip below the tab row, and (100, 350) lies in the third item
  // box, item 2, which the page maps to equipment bit 3.
  Click(300, 450);
  Click(100, 350);
  ASSERT_EQ(window.EquipmentItem(), 2);
  // The highlight phase is shared by all catalogs and moves one step with each draw, so it is
  // reset here; the lit box then looks the same however many draws earlier tests made.
  CatalogWindow::ResetHighlightPulse();
  manager.DrawWindows();
  EXPECT_TRUE(MatchesWindowGolden(window, "catalog_upgrades", {
      {"left_boxes", {162, 98, 328, 398}},
      {"right_boxes", {438, 98, 588, 290}},
      {"numbers", {338, 314, 580, 346}},
      {"buttons", {338, 348, 576, 406}},
      {"upgrades", {142, 442, 307, 458}},
  }));
}

TEST_F(CatalogGoldenTest, TheCheckupWithTheMoneyShortOfTheTotal) {
  // Model 4 costs 10 a hit point and 2 a fuel unit, so at 70 of 100 hit points and 50 of 100 fuel
  // units the repair comes to 300 and the fuel to 100.
  HeliModel& row = gHeliModels[4];
  row.maxHitPoints = 100;
  row.repairPrice = 10 * kFixedOne;
  row.fuelCapacity = 100 * kFixedOne;
  row.fuelPrice = 2 * kFixedOne;
  HeliRec& heli = gHeliRecs[4];
  heli.hitPoints = 70;
  heli.fuel = 50 * kFixedOne;
  gCurrentHeli = &heli;
  // With the launcher holding 6 of 10 canisters, tear gas adds 4 x 100 = 400, for a total of 800
  // against 500 in funds; this golden shows that shortfall.
  SetRecord(500, 0, 1u << 3, 6);
  auto* window = new CheckupWindow({0, 0, 1, 1}, CheckupWindow::kWindowId, root.get(), &receiver, 1);
  window->Initialize();
  window->CenterInRect(*root);
  ASSERT_EQ(window->Total(), 800);
  manager.DrawWindows();
  EXPECT_TRUE(MatchesWindowGolden(*window, "checkup_short", {
      {"title", {112, 36, 344, 67}},
      {"numbers", {62, 90, 398, 127}},
      {"labels", {62, 334, 398, 354}},
      {"buttons", {198, 390, 380, 422}},
  }));
}

}  // namespace
