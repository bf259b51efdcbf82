#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drovane/text/StringTable.h"
#include "StringIds.h"
#include "game/career/GameState.h"
#include "game/career/GameStateData.h"
#include "game/heli/fleet/HeliEquipment.h"
#include "screens/ScreensFixture.h"
#include "screens/hangar/InventoryWindow.h"

namespace {

constexpr uint8_t kPaper = 20;
constexpr uint8_t kTick = 50;

// The inventory over a 640 x 480 root: a plain form and a plain tick, so each drawn tick
// and each row's name shows as pixels that are not paper.
class InventoryWindowTest : public ScreensFixture {
protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    WritePlainBitmap("invntory.bmp", 640, 480, kPaper);
    WritePlainBitmap("invnchk.bmp", 20, 14, kTick);
    for (uint32_t id = kStringModelRanger; id <= kStringServiceDepotAddress; ++id)
      gStringTable.Add(id, "Item " + std::to_string(id));
    ResetGameState();
    SetGameMode(kGameModeUser);
    MakeRoot(640, 480);
  }
  void TearDown() override {
    ResetGameState();
    ScreensFixture::TearDown();
  }

  void Own(uint32_t models, uint32_t equipment) {
    TheUserGame().record.ownedHelis = models;
    TheUserGame().record.equipment = equipment;
  }
  // Which tick columns (1 to 5) of a row carry a tick.
  std::vector<int32_t> TickedColumns(int32_t row) {
    std::vector<int32_t> ticked;
    for (int32_t column = 1; column <= InventoryWindow::kEquipmentColumns; ++column) {
      const int32_t x = InventoryWindow::GetColumnX(column) + 6;
      if (PixelAt(*rootImage, x, InventoryWindow::GetRowY(row) + 8) == kTick) ticked.push_back(column);
    }
    return ticked;
  }
  // Whether anything is written in a row's name field.
  bool RowHasName(int32_t row) {
    for (int32_t y = InventoryWindow::GetRowY(row) + 2; y < InventoryWindow::GetRowY(row + 1) - 2; ++y)
      for (int32_t x = InventoryWindow::GetColumnX(0) + 3; x < InventoryWindow::GetColumnX(1) - 1; ++x)
        if (PixelAt(*rootImage, x, y) != kPaper) return true;
    return false;
  }
  InventoryWindow* OpenAndDraw() {
    auto* inventory = new InventoryWindow({0, 0, 640, 480}, kInventoryWindowId, rootWindow, nullptr);
    inventory->Initialize();
    manager.DrawWindows();
    return inventory;
  }
};

TEST_F(InventoryWindowTest, RowsOnlyForOwnedModelsWithTheGapsClosed) {
  Own(1u << 1 | 1u << 5, kEquipmentBucket);
  InventoryWindow* inventory = OpenAndDraw();
  EXPECT_EQ(inventory->mModelNames[1], "Item 401");
  EXPECT_TRUE(RowHasName(0));
  EXPECT_TRUE(RowHasName(1));
  EXPECT_FALSE(RowHasName(2));
  EXPECT_EQ(TickedColumns(0), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(TickedColumns(1), (std::vector<int32_t>{2, 3}));
  EXPECT_TRUE(TickedColumns(2).empty());
  inventory->Close();
}

TEST_F(InventoryWindowTest, TheEquipmentBitsTickTheirColumnsOnEveryRow) {
  struct Case {
    uint32_t equipment;
    std::vector<int32_t> columns;
  } const cases[] = {
      {0, {}},
      {kEquipmentHarness, {1}},
      {kEquipmentBucket, {2, 3}},
      {kEquipmentMegaphone, {4}},
      {kEquipmentTeargas, {5}},
      {kEquipmentBucket | kEquipmentMegaphone | kEquipmentHarness | kEquipmentTeargas, {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    Own(0x1FF, c.equipment);
    InventoryWindow* inventory = OpenAndDraw();
    for (int32_t row = 0; row < InventoryWindow::kModels; ++row) EXPECT_EQ(TickedColumns(row), c.columns) << row;
    inventory->Close();
  }
}

TEST_F(InventoryWindowTest, ItReadsTheRecordOfTheGameBeingPlayed) {
  TheUserGame().record.ownedHelis = 1u << 0;
  TheCareer().record.ownedHelis = 1u << 2 | 1u << 3 | 1u << 8;
  struct Case {
    int32_t mode;
    int32_t rows;
  } const cases[] = {{kGameModeUser, 1}, {kGameModeCareer, 3}};
  for (const Case& c : cases) {
    SetGameMode(c.mode);
    InventoryWindow* inventory = OpenAndDraw();
    for (int32_t row = 0; row < InventoryWindow::kModels; ++row) EXPECT_EQ(RowHasName(row), row < c.rows) << row;
    inventory->Close();
  }
}

TEST_F(InventoryWindowTest, ItTakesNoKeysAndReadsItsFormsColours) {
  InventoryWindow* inventory = OpenAndDraw();
  EXPECT_EQ(inventory->OnKeyDown(27, 0), 0);
  std::array<uint32_t, 256> palette{};
  EXPECT_TRUE(inventory->LoadPalette(palette.data()));
  inventory->Close();
}

}  // namespace
