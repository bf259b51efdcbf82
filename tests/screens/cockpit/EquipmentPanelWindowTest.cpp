#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "CockpitPanelsFixture.h"
#include "game/GameCommandId.h"
#include "game/career/GameState.h"
#include "game/heli/fleet/HeliModel.h"
#include "screens/cockpit/EquipmentPanelLayout.h"
#include "screens/cockpit/EquipmentPanelWindow.h"

using namespace equipment_panel;

namespace {

constexpr uint8_t kEquipmentPanel = 40;
constexpr uint8_t kFace = 60;
constexpr uint8_t kGaugeFull = 70, kGaugePart = 71, kGaugeEmpty = 72;
constexpr uint8_t kRound = 80, kSpent = 81;

std::vector<int32_t> gAnnounced;
void RecordAnnouncement(int32_t message) { gAnnounced.push_back(message); }

// One panel of each kind down the right edge of a 640 x 480 root, on plain pictures: the
// faces 60 with the pips 80 (a round) and 81 (spent), the water cells 70, 71 and 72.
class EquipmentPanelTest : public CockpitPanelsFixture {
protected:
  void SetUp() override {
    CockpitPanelsFixture::SetUp();
    for (const char* file : kPanelFiles) WritePlainBitmap(file, equipment_panel::kWidth, equipment_panel::kHeight, kEquipmentPanel);
    WritePlainBitmap("flapbtn0.bmp", 74, 29, kFace);
    WritePlainBitmap("flapbtn2.bmp", 34, 29, kFace);
    std::vector<uint8_t> trigger;
    for (int32_t y = 0; y < 24; ++y) {
      for (int32_t x = 0; x < 38; ++x) trigger.push_back(x < 34 ? kFace : y < 4 ? kRound : kSpent);
    }
    WriteBitmap("flapbtn1.bmp", 38, 24, trigger);
    WriteNumberedStrip("watergge.bmp", kWaterCellWidth, kWaterCellHeight, 3, kGaugeFull);
    gHeliModels[0].waterCapacity = 110;
    gAnnounced.clear();
    ResetEquipmentPanelCounter();
    MakeRoot(640, 480);
    for (int32_t kind = 0; kind < kKinds; ++kind) {
      const int32_t top = kind * equipment_panel::kHeight;
      panels[kind] = new EquipmentPanelWindow(kPanelFiles[static_cast<size_t>(kind)], {520, top, 640, top + equipment_panel::kHeight},
                                              kind, &host, rootWindow, nullptr);
      ASSERT_EQ(panels[kind]->Initialize(), 1);
      panels[kind]->mpAnnounce = RecordAnnouncement;
    }
  }
  void TearDown() override {
    if (OpenMenu()) Release(0, 0);
    CockpitPanelsFixture::TearDown();
  }

  // The middle of button 1-8 on the screen.
  static platform::Point ButtonPoint(int32_t number) {
    const EquipButton& button = equipment_panel::kButtons[static_cast<size_t>(number - 1)];
    return {520 + (button.rect.left + button.rect.right) / 2, button.kind * equipment_panel::kHeight + (button.rect.top + button.rect.bottom) / 2};
  }
  // The water bar as F(ull), P(art), E(mpty) or ? per cell.
  std::string Cells() {
    std::string cells;
    for (int32_t i = 0; i < kWaterCells; ++i) {
      const uint8_t pixel = PixelAt(*panels[kBucket]->mpImage, kWaterLeft + kWaterCellWidth * i + 2, kWaterTop + 5);
      cells += pixel == kGaugeFull ? 'F' : pixel == kGaugePart ? 'P' : pixel == kGaugeEmpty ? 'E' : '?';
    }
    return cells;
  }
  // The pips as R(ound), S(pent) or ?.
  std::string Pips() {
    std::string pips;
    for (int32_t i = 0; i < kPips; ++i) {
      const platform::Point at = PipPlace(i);
      const uint8_t pixel = PixelAt(*panels[kTeargas]->mpImage, at.x + 1, at.y + 1);
      pips += pixel == kRound ? 'R' : pixel == kSpent ? 'S' : '?';
    }
    return pips;
  }

  EquipmentPanelWindow* panels[kKinds] = {};
};

// Each button holds its command while pressed, wherever the pointer goes, and lets it go on
// the release.
TEST_F(EquipmentPanelTest, ButtonsHoldTheirCommands) {
  const std::pair<int32_t, int32_t> buttons[] = {
      {1, kCommandRaiseBucket}, {2, kCommandLowerBucket}, {3, kCommandReleaseBucket}, {4, kCommandWaterCannon},
      {6, kCommandRaiseWinch},  {7, kCommandLowerWinch},  {8, kCommandFireTeargas}};
  for (const auto& [number, command] : buttons) {
    host.calls.clear();
    const platform::Point at = ButtonPoint(number);
    Press(at.x, at.y);
    EXPECT_EQ(host.calls, (std::vector<std::pair<int32_t, bool>>{{command, true}})) << "button " << number;
    Move(100, 400);
    EXPECT_EQ(host.calls.size(), 1u);
    Release(100, 400);
    EXPECT_EQ(host.calls, (std::vector<std::pair<int32_t, bool>>{{command, true}, {command, false}})) << "button " << number;
    EXPECT_EQ(GraphicWindow::captureWindow, nullptr);
  }
}

TEST_F(EquipmentPanelTest, APressedButtonShowsItsPressedFace) {
  std::vector<uint8_t> faces;
  for (int32_t y = 0; y < 29; ++y) {
    for (int32_t x = 0; x < 74; ++x) faces.push_back(x < 17 ? 90 : 91);
  }
  WriteBitmap("flapbtn0.bmp", 74, 29, faces);
  panels[kBucket]->mpFaces.reset();
  panels[kBucket]->CreateImage(1);
  const platform::Point at = ButtonPoint(1);
  Press(at.x, at.y);
  EXPECT_EQ(PixelAt(*panels[kBucket]->mpImage, 105, 12), 91);
  Release(at.x, at.y);
  EXPECT_EQ(PixelAt(*panels[kBucket]->mpImage, 105, 12), 90);
}

// The megaphone's menu opens on a release over its button, and its four items are announced.
TEST_F(EquipmentPanelTest, TheMegaphoneMenuAnnounces) {
  const platform::Point at = ButtonPoint(kMegaphoneButton);
  Press(at.x, at.y);
  EXPECT_TRUE(host.calls.empty());
  Release(at.x + 200, at.y);
  EXPECT_EQ(OpenMenu(), nullptr);
  for (int32_t item = 0; item < 4; ++item) {
    Press(at.x, at.y);
    Release(at.x, at.y);
    ASSERT_EQ(MenuItems(), (std::vector<std::string>{"Pull over", "Clear the area", "Fire alert", "???"}));
    ChooseMenuLine(item);
    EXPECT_EQ(OpenMenu(), nullptr);
  }
  EXPECT_EQ(gAnnounced, (std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_TRUE(host.calls.empty());
}

// A menu closed with no line selected reports -1, which announces nothing.
TEST_F(EquipmentPanelTest, NoSelectionAnnouncesNothing) {
  const platform::Point at = ButtonPoint(kMegaphoneButton);
  Press(at.x, at.y);
  Release(at.x, at.y);
  ASSERT_NE(OpenMenu(), nullptr);
  OpenMenu()->SetSelection(-1);
  manager.OnKeyDown(0x0D, 0);
  EXPECT_TRUE(gAnnounced.empty());
}

// The bar shows water x 11 / capacity full cells, then one part cell; a capacity of 0
// shows it empty and a load above the capacity full.
TEST_F(EquipmentPanelTest, TheWaterBar) {
  struct Case {
    int32_t water;
    int32_t capacity;
    const char* cells;
  };
  const Case cases[] = {{110, 110, "FFFFFFFFFFF"}, {0, 110, "PEEEEEEEEEE"}, {55, 110, "FFFFFPEEEEE"},
                        {500, 110, "FFFFFFFFFFF"}, {50, 0, "PEEEEEEEEEE"},  {50, -4, "PEEEEEEEEEE"}};
  for (const Case& c : cases) {
    heli().water = c.water;
    gHeliModels[0].waterCapacity = c.capacity;
    panels[kBucket]->SetDirty(1, 0);
    ResetEquipmentPanelCounter();
    panels[kBucket]->Draw();
    EXPECT_EQ(Cells(), c.cells) << c.water << " of " << c.capacity;
  }
}

// Without a current helicopter the bar keeps its picture.
TEST_F(EquipmentPanelTest, TheWaterBarWithoutAHelicopter) {
  gCurrentHeli = nullptr;
  panels[kBucket]->Draw();
  EXPECT_EQ(Cells(), "???????????");
}

// Once the shared counter reaches its value phase, the bar is drawn again only when the
// load changed, dirty or not.
TEST_F(EquipmentPanelTest, TheWaterBarRedrawsOnAChange) {
  heli().water = 0;
  panels[kBucket]->Draw();
  ASSERT_EQ(Cells(), "PEEEEEEEEEE");
  ResetEquipmentPanelCounter();
  for (int32_t i = 0; i < 4; ++i) panels[kMegaphone]->NeedsRedraw();
  panels[kBucket]->SetDirty(1, 0);
  EXPECT_FALSE(panels[kBucket]->NeedsRedraw());
  heli().water = 110;
  EXPECT_TRUE(panels[kBucket]->NeedsRedraw());
  panels[kBucket]->Draw();
  EXPECT_EQ(Cells(), "FFFFFFFFFFF");
}

TEST_F(EquipmentPanelTest, TheTeargasPips) {
  struct Case {
    int32_t rounds;
    const char* pips;
  };
  for (const Case& c : {Case{0, "SSSSSSSSSS"}, Case{4, "SSSSSSRRRR"}, Case{10, "RRRRRRRRRR"}, Case{12, "RRRRRRRRRR"}}) {
    SetTeargas(c.rounds);
    panels[kTeargas]->SetDirty(1, 0);
    ResetEquipmentPanelCounter();
    panels[kTeargas]->Draw();
    EXPECT_EQ(Pips(), c.pips) << c.rounds << " rounds";
  }
}

}  // namespace
