/*
 * Checks the shop's catalog and check-up windows against golden images with fixed funds, owned
 * items and helicopter state. The fixture reseeds the generator and registers the catalog and
 * check-up strings, so pictures and texts are the same on every run. Each test sets the player
 * record first, then opens a window under the fixture's root, draws through the manager, and
 * compares named text rectangles (window coordinates) with their checksums.
 */
#include <gtest/gtest.h>

#include "Drovane/StringTableFixture.h"
#include "Drovane/base/SubtractiveRandom.h"
#include "ShopFixture.h"
#include "screens/CatalogWindow.h"
#include "screens/CheckupWindow.h"

namespace {

class CatalogGoldenTest : public ShopFixture {
protected:
  // The base fixture must run first, because it builds the root, the receiver and the manager that
  // the windows below use.
  void SetUp() override {
    ShopFixture::SetUp();
    // A fresh generator: a reseeded one keeps a word from the clock-seeded start.
    gSubtractiveRandom = SubtractiveRandom(7);
  }

  // Builds a 640 by 480 catalog under the root with the fixture's receiver. It calls Initialize
  // before returning, so callers get a window ready to draw or click.
  CatalogWindow& OpenCatalog() {
    auto* window = new CatalogWindow({0, 0, 640, 480}, CatalogWindow::kWindowId, root.get(), &receiver);
    window->Initialize();
    return *window;
  }

  // Holds the ids that the catalog and check-up text reads. The table lives as long as the
  // fixture, so the texts stay in place for the whole test.
  ScopedStringTable strings{{{430, "History"},
                             {431, "Specialties"},
                             {432, "Description"},
                             {433, "Current\nFunds"},
                             {434, "Item\nValue"},
                             {435, "Upgrades"},
                             {436, "Description"},
                             {437, "Current Funds"},
                             {438, "Item Value"},
                             {442, "Buy"},
                             {443, "Sell"},
                             {444, "Done"},
                             {460, "Built for offshore crews in every kind of weather."},
                             {470, "Two engines. Large cabin."},
                             {480, "A dependable twin for pilots who need to do everything."},
                             {490, "Water Bucket: dip it into a lake and drop it on a fire."},
                             {491, "Megaphone: tell drivers to pull over."},
                             {492, "Teargas Launcher: ten canisters to a load."},
                             {493, "Water Cannon: a hose fed from the bucket."},
                             {494, "Rescue Harness: lifts people from rooftops."},
                             {580, "Check-up"},
                             {581, "Funds:"},
                             {582, "Total Cost:"},
                             {583, "Damage"},
                             {584, "Fuel"},
                             {585, "Teargas"},
                             {586, "OK"},
                             {587, "Cancel"}}};
};

TEST_F(CatalogGoldenTest, TheFirstPageWithFourThousandInFunds) {
  // Only the funds are nonzero in this record, which matches the test's name.
  SetRecord(4000, 0, 0, 0);
  CatalogWindow& window = OpenCatalog();
  manager.DrawWindows();
  EXPECT_TRUE(MatchesWindowGolden(window, "catalog_page0", {
      {"history", {70, 302, 312, 410}, 0x63198E18},
      {"description", {334, 302, 590, 410}, 0xD223F102},
      {"numbers", {512, 72, 592, 204}, 0xB7B0E8AF},
      {"buttons", {508, 206, 588, 294}, 0xA4673F9E},
      {"upgrades", {142, 442, 307, 458}, 0x5A0546B9},
  }));
}

TEST_F(CatalogGoldenTest, TheUpgradesPageWithTheTeargasBoxLit) {
  // The record carries a bit mask of 1 << 3 (bit 3 set, value 8) and a fourth value of 4.
  SetRecord(4000, 0, 1u << 3, 4);
  CatalogWindow& window = OpenCatalog();
  // The first click opens the upgrades page and the second picks a box. The assertion checks that
  // the box at (100, 350) is equipment item 2 before anything is drawn.
  Click(300, 450);
  Click(100, 350);
  ASSERT_EQ(window.EquipmentItem(), 2);
  // Resets the highlight pulse just before drawing, so the lit box's look does not depend on
  // earlier timing.
  CatalogWindow::ResetHighlightPulse();
  manager.DrawWindows();
  EXPECT_TRUE(MatchesWindowGolden(window, "catalog_upgrades", {
      {"left_boxes", {162, 98, 328, 398}, 0xACF3CDC0},
      {"right_boxes", {438, 98, 588, 290}, 0x12EEE093},
      {"numbers", {338, 314, 580, 346}, 0x4666FC81},
      {"buttons", {338, 348, 576, 406}, 0xB44D3C0E},
      {"upgrades", {142, 442, 307, 458}, 0xDD04C663},
  }));
}

TEST_F(CatalogGoldenTest, TheCheckupWithTheMoneyShortOfTheTotal) {
  // Catalog row 4 and helicopter record 4 get fixed limits, prices and current damage and fuel, so
  // the check-up's total depends only on these values. Prices use the kFixedOne scale.
  HeliModel& row = gHeliModels[4];
  row.maxHitPoints = 100;
  row.repairPrice = 10 * kFixedOne;
  row.fuelCapacity = 100 * kFixedOne;
  row.fuelPrice = 2 * kFixedOne;
  HeliRec& heli = gHeliRecs[4];
  heli.hitPoints = 70;
  heli.fuel = 50 * kFixedOne;
  // The check-up reads the current helicopter through this pointer, so it must be set before the
  // window is built.
  gCurrentHeli = &heli;
  SetRecord(500, 0, 1u << 3, 6);
  // The 1 by 1 rectangle is only a starting size. The window is centred after Initialize, once its
  // real size is known.
  auto* window = new CheckupWindow({0, 0, 1, 1}, CheckupWindow::kWindowId, root.get(), &receiver, 1);
  window->Initialize();
  window->CenterInRect(*root);
  // Funds of 500 fall short of this total of 800, which is the state the golden picture shows.
  ASSERT_EQ(window->Total(), 800);
  manager.DrawWindows();
  EXPECT_TRUE(MatchesWindowGolden(*window, "checkup_short", {
      {"title", {112, 36, 344, 67}, 0x55460A21},
      {"numbers", {62, 90, 398, 127}, 0xD24BDA66},
      {"labels", {62, 334, 398, 354}, 0x15D89ACD},
      {"buttons", {198, 390, 380, 422}, 0x9F8D05F2},
  }));
}

}  // namespace
