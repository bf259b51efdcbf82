/*
 * Tests of the checkup dialog for the current helicopter: when a checkup is needed, the three cost
 * sliders for repair, fuel and tear gas, the colour of the total against the player's money, and
 * the OK and Cancel reports. The fixture gives model 4 fixed costs and points gCurrentHeli at its
 * record, full by default. Each test then lowers hit points, fuel or canisters and sets money and
 * equipment with SetRecord before opening the dialog.
 */
#include "screens/hangar/CheckupWindow.h"

#include <gtest/gtest.h>

#include "Drovane/toolkit/SliderWindow.h"
#include "ShopFixture.h"
#include "platform/input/VirtualKeys.h"

namespace {

constexpr int32_t kModel = 4;
constexpr uint32_t kTeargasBit = 1u << 3;

// Model 4 with 100 hit points at 10 a point and 100 fuel units at 2 a unit.
class CheckupWindowTest : public ShopFixture {
protected:
  void SetUp() override {
    ShopFixture::SetUp();
    HeliModel& row = gHeliModels[kModel];
    row.maxHitPoints = 100;
    row.repairPrice = 10 * kFixedOne;
    row.fuelCapacity = 100 * kFixedOne;
    row.fuelPrice = 2 * kFixedOne;
    heli.hitPoints = 100;
    heli.fuel = 100 * kFixedOne;
    gCurrentHeli = &heli;
  }
  CheckupWindow& Open() {
    auto* window = new CheckupWindow({0, 0, 1, 1}, CheckupWindow::kWindowId, root.get(), &receiver, 1);
    window->Initialize();
    window->CenterInRect(*root);
    return *window;
  }
  // Buttons sit at y 406 in window coordinates, and the click goes 40 pixels in from the button's
  // left edge. OnScreen maps the point because the dialog is centred on the root. OK's left edge
  // is 198 and Cancel's is 300.
  void PressButton(CheckupWindow& window, int32_t left) {
    const platform::Rect at = OnScreen(window, {left + 40, 406, left + 41, 407});
    Click(at.left, at.top);
  }
  void PressOk(CheckupWindow& window) { PressButton(window, 198); }

  HeliRec& heli = gHeliRecs[kModel];
};

TEST_F(CheckupWindowTest, WhatTheHelicopterNeeds) {
  struct Case {
    const char* name;
    int32_t hitPoints, fuel;
    uint32_t equipment;
    int32_t teargas;
    bool needed;
  };
  // A checkup is needed when hit points or fuel are below the model's maximum, or when the
  // launcher is owned with fewer than 10 canisters; canisters without a launcher do not count.
  const Case cases[] = {
      {"all full", 100, 100, 0, 0, false},
      {"damaged", 99, 100, 0, 0, true},
      {"fuel used", 100, 99, 0, 0, true},
      {"launcher full", 100, 100, kTeargasBit, 10, false},
      {"launcher with 9", 100, 100, kTeargasBit, 9, true},
      {"no launcher, no canisters", 100, 100, 0, 0, false},
  };
  for (const Case& c : cases) {
    heli.hitPoints = c.hitPoints;
    heli.fuel = c.fuel * kFixedOne;
    SetRecord(0, 0, c.equipment, c.teargas);
    EXPECT_EQ(IsCheckupNeeded(), c.needed) << c.name;
  }
  heli.hitPoints = 1;
  gCurrentHeli = nullptr;
  EXPECT_FALSE(IsCheckupNeeded()) << "no helicopter";
}

TEST_F(CheckupWindowTest, TheSlidersOpenAtTheFullCosts) {
  heli.hitPoints = 70;
  heli.fuel = 50 * kFixedOne;
  for (const bool launcher : {false, true}) {
    SetRecord(10000, 0, launcher ? kTeargasBit : 0, 4);
    CheckupWindow& window = Open();
    // 30 missing hit points at 10 cost 300 and 50 missing fuel units at 2 cost 100. Six missing
    // canisters cost 600, at 100 each, but only when the launcher is owned. Each slider opens at
    // its maximum, which is the full cost.
    const int32_t teargas = launcher ? 600 : 0;
    const int32_t costs[] = {300, 100, teargas};
    for (int32_t id = CheckupWindow::kRepairSlider; id <= CheckupWindow::kTeargasSlider; ++id) {
      // Slider ids run from kRepairSlider to kTeargasSlider, and the first is 3, hence id - 3.
      EXPECT_EQ(window.Slider(id)->GetMaximum(), costs[id - 3]) << id;
      EXPECT_EQ(window.Slider(id)->GetValue(), costs[id - 3]) << id;
    }
    EXPECT_EQ(window.Total(), 400 + teargas);
    window.Close();
  }
}

TEST_F(CheckupWindowTest, TearGasIsBoughtByTheWholeCanister) {
  SetRecord(10000, 0, kTeargasBit, 4);
  CheckupWindow& window = Open();
  // With the helicopter full, only tear gas costs anything, and 250 is taken down to 200, two
  // whole canisters at 100.
  window.Slider(CheckupWindow::kTeargasSlider)->SetValue(250);
  int32_t values[3] = {};
  window.GetValues(values);
  EXPECT_EQ(values[2], 200);
  EXPECT_EQ(window.Total(), 200);
}

TEST_F(CheckupWindowTest, OkWaitsUntilTheMoneyCoversTheTotal) {
  heli.hitPoints = 70;
  // Repair costs 300 and the money is 299, so the total shows in the light colour and OK sends
  // nothing. Lowering the repair slider to 299 lets the money cover it, the colour turns dark and
  // OK reports 1001.
  SetRecord(299, 0, 0, 0);
  CheckupWindow& window = Open();
  EXPECT_EQ(window.TotalColor(), CheckupWindow::kLightColor);
  PressOk(window);
  EXPECT_TRUE(receiver.commands.empty());
  window.Slider(CheckupWindow::kRepairSlider)->SetValue(299);
  EXPECT_EQ(window.TotalColor(), CheckupWindow::kDarkColor);
  PressOk(window);
  ASSERT_EQ(receiver.commands.size(), 1u);
  EXPECT_EQ(receiver.commands[0].id, CheckupWindow::kWindowId);
  EXPECT_EQ(receiver.commands[0].code, 1001);
}

TEST_F(CheckupWindowTest, EscapeAndCancelReportCancel) {
  heli.hitPoints = 70;
  CheckupWindow& window = Open();
  // Escape and the button at left 300 each send code 1002.
  manager.OnKeyDown(platform::VK_ESCAPE, 0);
  PressButton(window, 300);
  ASSERT_EQ(receiver.commands.size(), 2u);
  EXPECT_EQ(receiver.commands[0].code, 1002);
  EXPECT_EQ(receiver.commands[1].code, 1002);
}

}  // namespace
