/*
 * Tests of the inventory form: one row for each owned model with no gaps between rows, and a tick
 * in each equipment column whose bit the record sets. They also cover the struck-through name and
 * the note of a wrecked helicopter, and which record is read in each game mode. The form and the
 * tick are plain bitmaps in two colours. The helpers therefore find ticks and names by sampling
 * pixels of the drawn root at the row and column positions InventoryWindow reports. SetUp fills
 * each string id in the range with "Item <id>" and starts in the user game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Drovane/text/StringTable.h"
#include "StringIds.h"
#include "game/career/GameState.h"
#include "game/career/GameStateData.h"
#include "game/heli/fleet/HeliEquipment.h"
#include "game/heli/fleet/HeliRec.h"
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
    // The wreck test changes a helicopter's state directly, so every model's helicopter is set
    // back to landed before the game state is reset.
    for (int32_t model = 0; model < InventoryWindow::kModels; ++model) FindHeliByModel(model)->state = kHeliLanded;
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
      // A column's tick is found by sampling the pixel 6 right of the column's x and 8 below the
      // row's top.
      const int32_t x = InventoryWindow::GetColumnX(column) + 6;
      if (PixelAt(*rootImage, x, InventoryWindow::GetRowY(row) + 8) == kTick) ticked.push_back(column);
    }
    return ticked;
  }
  // Whether anything is written in a row's name field.
  bool RowHasName(int32_t row) {
    // The name field lies between column 0 and column 1, inset a few pixels from the grid lines
    // and the row edges, so any pixel there that is not paper is written text.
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
  // Models 1 and 5 fill rows 0 and 1 and row 2 stays empty. The bucket ticks columns 2 and 3 on
  // each row.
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
    // All nine models are owned (0x1FF), so every row must show the same ticks: the harness in
    // column 1, the bucket in 2 and 3, the megaphone in 4 and teargas in 5.
    Own(0x1FF, c.equipment);
    InventoryWindow* inventory = OpenAndDraw();
    for (int32_t row = 0; row < InventoryWindow::kModels; ++row) EXPECT_EQ(TickedColumns(row), c.columns) << row;
    inventory->Close();
  }
}

// Pixels that are not paper in the row between two x, and the longest run of them along one
// line of pixels.
struct Ink {
  int32_t pixels = 0;
  int32_t longestRun = 0;
};

// A wrecked helicopter still belongs to the game, but it no longer flies: its name is struck
// through and "Wrecked" is written beside its ticks; the others' rows stay as they were.
TEST_F(InventoryWindowTest, AWreckedHelicoptersRowIsStruckThroughAndMarkedWrecked) {
  constexpr int32_t kWrecked = 4;
  Own(1u << 1 | 1u << kWrecked, kEquipmentMegaphone);
  FindHeliByModel(kWrecked)->state = kHeliWrecked;
  InventoryWindow* inventory = OpenAndDraw();
  const auto inkIn = [&](int32_t row, int32_t left, int32_t right) {
    Ink ink;
    for (int32_t y = InventoryWindow::GetRowY(row) + 1; y < InventoryWindow::GetRowY(row + 1); ++y) {
      int32_t run = 0;
      for (int32_t x = left; x < right; ++x) {
        // Tick pixels are left out so that only text and lines count. The run resets at each pixel
        // without ink, so a long run means a horizontal stroke.
        const bool inked = PixelAt(*rootImage, x, y) != kPaper && PixelAt(*rootImage, x, y) != kTick;
        run = inked ? run + 1 : 0;
        ink.pixels += inked;
        ink.longestRun = std::max(ink.longestRun, run);
      }
    }
    return ink;
  };
  const int32_t nameLeft = InventoryWindow::GetColumnX(0) + 3, nameRight = InventoryWindow::GetColumnX(1) - 1;
  const int32_t noteLeft = InventoryWindow::GetColumnX(InventoryWindow::kEquipmentColumns) + 20;
  // Letters give runs shorter than 20, while a strike line through the wrecked name gives a run of
  // 40 or more. The note is looked for from 20 pixels past the last tick column to the window's
  // edge.
  EXPECT_LT(inkIn(0, nameLeft, nameRight).longestRun, 20) << "a name as written";
  EXPECT_GE(inkIn(1, nameLeft, nameRight).longestRun, 40) << "a name struck through";
  EXPECT_EQ(inkIn(0, noteLeft, 640).pixels, 0);
  EXPECT_GT(inkIn(1, noteLeft, 640).pixels, 20) << "the note beside the ticks";
  EXPECT_EQ(inventory->mWreckedNote, "Item 415");
  EXPECT_EQ(TickedColumns(0), std::vector<int32_t>{4});
  EXPECT_EQ(TickedColumns(1), std::vector<int32_t>{4});
  inventory->Close();
}

TEST_F(InventoryWindowTest, ItReadsTheRecordOfTheGameBeingPlayed) {
  TheUserGame().record.ownedHelis = 1u << 0;
  // Both records are filled, but only the one for the current game mode is drawn: one row in the
  // user game and three in the career.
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
  // 27 is the Escape character, and the inventory returns 0 for it, taking no keys.
  EXPECT_EQ(inventory->OnKeyDown(27, 0), 0);
  std::array<uint32_t, 256> palette{};
  EXPECT_TRUE(inventory->LoadPalette(palette.data()));
  inventory->Close();
}

}  // namespace
