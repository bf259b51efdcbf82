#include <gtest/gtest.h>

#include "Drovane/StringTableFixture.h"
#include "Drovane/base/SubtractiveRandom.h"
#include "ShopFixture.h"
#include "screens/CatalogWindow.h"
#include "screens/CheckupWindow.h"

namespace {

class CatalogGoldenTest : public ShopFixture {
protected:
  void SetUp() override {
    ShopFixture::SetUp();
    // A fresh generator: a reseeded one keeps a word from the clock-seeded start.
    gSubtractiveRandom = SubtractiveRandom(7);
  }

  CatalogWindow& OpenCatalog() {
    auto* window = new CatalogWindow({0, 0, 640, 480}, CatalogWindow::kWindowId, root.get(), &receiver);
    window->Initialize();
    return *window;
  }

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
  SetRecord(4000, 0, 0, 0);
  CatalogWindow& window = OpenCatalog();
  manager.DrawWindows();
  EXPECT_TRUE(MatchesWindowGolden(window, "catalog_page0", {
      {"history", {70, 302, 312, 410}, 0x63198E18},
      {"description", {334, 302, 590, 410}, 0xD223F102},
      {"numbers", {512, 72, 592, 204}, 0xB7B0E8AF},
      {"buttons", {508, 206, 588, 294}, 0xA4673F9E},
      {"upgrades", {142, 442, 307, 455}, 0x38B04626},
  }));
}

TEST_F(CatalogGoldenTest, TheUpgradesPageWithTheTeargasBoxLit) {
  SetRecord(4000, 0, 1u << 3, 4);
  CatalogWindow& window = OpenCatalog();
  Click(300, 450);
  Click(100, 350);
  ASSERT_EQ(window.EquipmentItem(), 2);
  CatalogWindow::ResetHighlightPulse();
  manager.DrawWindows();
  EXPECT_TRUE(MatchesWindowGolden(window, "catalog_upgrades", {
      {"left_boxes", {162, 98, 328, 398}, 0x8A3EF9FB},
      {"right_boxes", {438, 98, 588, 290}, 0x7E44A520},
      {"numbers", {338, 314, 580, 346}, 0x78288FD8},
      {"buttons", {338, 348, 576, 406}, 0xB44D3C0E},
      {"upgrades", {142, 442, 307, 455}, 0xE4F4FD46},
  }));
}

TEST_F(CatalogGoldenTest, TheCheckupWithTheMoneyShortOfTheTotal) {
  HeliModel& row = gHeliModels[4];
  row.maxHitPoints = 100;
  row.repairPrice = 10 * kFixedOne;
  row.fuelCapacity = 100 * kFixedOne;
  row.fuelPrice = 2 * kFixedOne;
  HeliRec& heli = gHeliRecs[4];
  heli.hitPoints = 70;
  heli.fuel = 50 * kFixedOne;
  gCurrentHeli = &heli;
  SetRecord(500, 0, 1u << 3, 6);
  auto* window = new CheckupWindow({0, 0, 1, 1}, CheckupWindow::kWindowId, root.get(), &receiver, 1);
  window->Initialize();
  window->CenterInRect(*root);
  ASSERT_EQ(window->Total(), 800);
  manager.DrawWindows();
  EXPECT_TRUE(MatchesWindowGolden(*window, "checkup_short", {
      {"title", {112, 36, 344, 66}, 0x4D7BA359},
      {"numbers", {62, 90, 398, 126}, 0xD97180A2},
      {"labels", {62, 334, 398, 354}, 0xBEEFEC84},
      {"buttons", {198, 390, 380, 422}, 0x9F8D05F2},
  }));
}

}  // namespace
