/*
 * Tests saving and loading the fire as record-file chunks: one chunk per flame and one for the
 * table of burning cells. FireBytes encodes the current state so that two states can be compared
 * byte for byte. Burn builds a fixed fire: a house that burns out, a tower whose flames climb, and
 * a second house lit last. Damaged encodings must fail to decode, and a damaged file must leave
 * the world unchanged.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Drovane/files/FourCharCode.h"
#include "Drovane/files/RecordFile.h"
#include "FireWorld.h"
#include "game/TestRecordCodes.h"
#include "game/fire/FireChunks.h"
#include "game/fire/FireIgnition.h"
#include "game/fire/FireWalls.h"
#include "game/fire/FireWater.h"
#include "game/world/WorldChunks.h"

namespace {

// The world's fire as its chunks' bytes, to compare whole states.
std::vector<std::vector<uint8_t>> FireBytes() {
  // Flames are encoded first and the cell table last, so back() is always the cells chunk.
  const SavedFires saved = CollectFires();
  std::vector<std::vector<uint8_t>> bytes;
  for (const SavedFire& fire : saved.fires) bytes.push_back(EncodeFire(fire));
  bytes.push_back(EncodeBurningCells(saved.cells));
  return bytes;
}

class FireChunks : public FireWorld {
protected:
  // IgniteBuilding returns the number of flames it lit, two for each tile of the building's size.
  void Burn() {
    Block(30, 30, 1, kHouse);
    Block(40, 40, 3, kTower);
    Block(50, 30, 1, kHouse);
    ASSERT_TRUE(Start());
    ASSERT_EQ(IgniteBuilding(nullptr, 30, 30, 2, 0), 2);
    ASSERT_EQ(IgniteBuilding(nullptr, 41, 42, 3, 0), 6);
    // The 181 seconds run past the 180-second burn time, so the first house's two flames go out
    // while the tower's flames climb.
    Tick(kFixedOne / 30, 181 * kFixedOne);  // the house burns out, the tower climbs
    ASSERT_EQ(IgniteBuilding(nullptr, 50, 30, -1, 0), 2);
  }
  std::string SavePath() { return folder.Game("world.sav"); }
  // Each step must return 1, and && stops at the first one that fails.
  bool Save() {
    RecordFile file(SavePath().c_str());
    return file.OpenForWrite(kCreator, kType, 1) == 1 && WorldSave(file) == 1 && file.Close() == 1;
  }
  int32_t Load() {
    RecordFile file(SavePath().c_str());
    EXPECT_EQ(file.OpenForRead(), 1);
    // Returns WorldLoad's result: 1 for a good load and 0 for a damaged file, as the tests below
    // expect.
    return WorldLoad(&file);
  }
};

TEST_F(FireChunks, SaveAndLoadGiveTheSameFire) {
  Burn();
  const std::vector<std::vector<uint8_t>> before = FireBytes();
  // Six tower flames and the two of the second house make eight; the first house no longer burns,
  // so two burning cells remain.
  ASSERT_EQ(before.size(), 9u);  // eight flames and the cells
  EXPECT_EQ(before.back().size(), 2 * kBurningCellRecordSize);
  ASSERT_TRUE(Save());
  // The world burns on differently; the load brings the saved fire back in its place.
  while (FireTable[2].flags & kFireLive) FireWaterHit(FireTable[2].world);
  // Dousing flame 2 and setting the first house alight again make the world differ from the save
  // before it is loaded.
  WeaponHitBuilding(30, 30, 1);
  ASSERT_EQ(Load(), 1);
  EXPECT_EQ(FireBytes(), before);
  EXPECT_EQ(FireCount(), 8);
  EXPECT_TRUE(BuildingBurningFlag(40, 40));
  EXPECT_TRUE(BuildingBurningFlag(50, 30));
  int linked = 0;
  // Each node of the tower's cell that points to a fire must point to the tower's body.
  for (const StaticObjectNode* node = FirstNode(*CellOfTile(40, 40)); node; node = NextNode(*node)) {
    if (node->fire) {
      ++linked;
      EXPECT_EQ(node->fire->building, BuildingBodyOf(*CellOfTile(40, 40)));
      // Every flame's height minus its relative height must give the same base as flame 0, so the
      // loaded flames keep their climb.
      EXPECT_EQ(node->fire->flame->position.y, node->fire->relative.y + FireTable[0].flame->position.y - FireTable[0].relative.y);
    }
  }
  EXPECT_EQ(linked, 6);
  // The loaded fire burns on: its entries free up as it goes out.
  while (FireCount() > 0) Tick(kFixedOne / 30, 181 * kFixedOne);
  // Ticking until no flame burns frees every burning-cell entry.
  for (const BurningCell& entry : BurningCells) EXPECT_EQ(entry.cell, nullptr);
}

TEST_F(FireChunks, NoFireSavesAnEmptyCellChunk) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Save());
  ASSERT_EQ(Load(), 1);
  EXPECT_EQ(FireCount(), 0);
}

// Every damaged field is refused, whatever else holds.
TEST_F(FireChunks, DamagedChunksAreRefused) {
  Burn();
  Block(60, 60, 1, 5);
  const SavedFires good = CollectFires();
  using Edit = std::function<void(std::vector<std::vector<uint8_t>>&, std::vector<uint8_t>&)>;
  auto field = [](std::vector<uint8_t>& bytes, size_t offset, uint32_t value) {
    // Writes value as four little-endian bytes at offset.
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> 8 * i);
  };
  const struct {
    const char* what;
    Edit edit;
  } cases[] = {
      {"short flame", [](auto& fires, auto&) { fires[0].pop_back(); }},
      {"not live", [&](auto& fires, auto&) { field(fires[0], 0, kFireSideMinusZ); }},
      {"two sides", [&](auto& fires, auto&) { field(fires[0], 0, kFireLive | kFireSideMinusZ | kFireSidePlusX); }},
      {"no strength", [&](auto& fires, auto&) { field(fires[0], 16, 0); }},
      {"burn timer at the bottom of its range", [&](auto& fires, auto&) { field(fires[0], 4, 0x80000000); }},
      {"spread clock at the top of its range", [&](auto& fires, auto&) { field(fires[0], 12, 0x7FFFFFFF); }},
      {"a climb beyond any building", [&](auto& fires, auto&) { field(fires[0], 20, 0x7FFFFFFF); }},
      {"floors above the size", [&](auto& fires, auto&) { field(fires[0], 36, 3); }},
      {"off its place", [&](auto& fires, auto&) { field(fires[0], 40, 12345); }},
      {"cell outside the city", [&](auto& fires, auto&) { field(fires[0], 52, 200); }},
      {"another cell", [&](auto& fires, auto&) { field(fires[0], 52, 30); field(fires[0], 56, 30); }},
      {"no such burning cell", [&](auto& fires, auto&) { field(fires[0], 60, 2); }},
      {"negative burning cell", [&](auto& fires, auto&) { field(fires[0], 60, 0xFFFFFFFF); }},
      {"a flame too few", [](auto& fires, auto&) { fires.erase(fires.begin()); }},
      {"a flame too many", [](auto& fires, auto&) { fires.push_back(fires[0]); }},
      {"cells cut short", [](auto&, auto& cells) { cells.pop_back(); }},
      {"cell on bare land", [](auto&, auto& cells) { cells[0] = 60; cells[2] = 60; }},
      {"cell outside the city", [](auto&, auto& cells) { cells[1] = 0x80; }},
      {"count zero", [](auto&, auto& cells) { cells[4] = 0; }},
      {"one building twice", [](auto&, auto& cells) { cells[8] = 50; cells[10] = 30; }},
  };
  // Each case starts from a fresh good encoding that decodes, makes one edit, and must then fail
  // with the output left empty, so a failed decode never keeps part of its results.
  for (const auto& c : cases) {
    std::vector<std::vector<uint8_t>> fires;
    for (const SavedFire& fire : good.fires) fires.push_back(EncodeFire(fire));
    std::vector<uint8_t> cells = EncodeBurningCells(good.cells);
    SavedFires decoded;
    std::string error;
    ASSERT_TRUE(DecodeFires(fires, cells, decoded, error)) << error;
    c.edit(fires, cells);
    EXPECT_FALSE(DecodeFires(fires, cells, decoded, error)) << c.what;
    EXPECT_TRUE(decoded.fires.empty() && decoded.cells.empty()) << c.what;
  }
}

// A damaged chunk makes the whole load change nothing.
TEST_F(FireChunks, ADamagedSaveLeavesTheWorldAsItWas) {
  Burn();
  {
    RecordFile file(SavePath().c_str());
    ASSERT_EQ(file.OpenForWrite(kCreator, kType, 1), 1);
    SavedFires saved = CollectFires();
    // One burning cell's count is one too many, and the chunks are written straight to the file.
    saved.cells[0].count += 1;
    for (const SavedFire& fire : saved.fires) {
      const std::vector<uint8_t> bytes = EncodeFire(fire);
      ASSERT_EQ(file.WriteChunk(FourCC("FIRE"), bytes.data(), bytes.size()), 1);
    }
    const std::vector<uint8_t> cells = EncodeBurningCells(saved.cells);
    ASSERT_EQ(file.WriteChunk(FourCC("CFID"), cells.data(), cells.size()), 1);
    ASSERT_EQ(file.Close(), 1);
  }
  const std::vector<std::vector<uint8_t>> before = FireBytes();
  // The load returns 0 and the fire is byte for byte what it was before.
  EXPECT_EQ(Load(), 0);
  EXPECT_EQ(FireBytes(), before);
}

}  // namespace
