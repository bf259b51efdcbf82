/*
 * Checks that SetNightTextures repaints only the marked bitmaps of a resource group, including a
 * tiled texture and the texture colour table, with each colour's night form from a table bitmap,
 * and that turning night off restores the day colours. The fixture's Load writes a bitmap file
 * with BitmapFileWriter into a temporary folder, loads it as a bitmap group, then sets up the
 * tiled texture and the colour table before any test switches to night. TearDown forgets the night
 * textures before freeing the groups they point into.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "enginefiles/BitmapFileWriter.h"
#include "game/world/NightTextures.h"
#include "pel3d/bodies/TextureColourTable.h"
#include "pel3d/files/Bitmap.h"
#include "pel3d/files/BitmapTable.h"
#include "pel3d/files/ResourceGroup.h"
#include "pel3d/files/ResourceGroupLoader.h"
#include "pel3d/files/TiledTexture.h"
#include "support/TempFolder.h"

namespace {

constexpr uint32_t kMarked = 3;  // 4 x 1 texels 10, 11, 12, 13
constexpr uint32_t kUnmarked = 5;  // the same texels, not marked
constexpr uint32_t kTileSet = 7;  // 256 x 256 of colour 12, cut into tiles
constexpr uint8_t kNightOffset = 100;

// A bitmap group of 43: 1 x 1 bitmaps but for the three above and, unless the table is
// left out, the night table in 42: each colour's night form is colour + 100, and bitmaps
// 3 and 7 are marked.
class NightTexturesTest : public ::testing::Test {
protected:
  void TearDown() override {
    ForgetNightTextures();
    FreeAllResourceGroups();
  }

  // Every slot from 0 up to kNightTableBitmap gets a bitmap, so the table slot exists even when
  // withTable is false; it then holds a 1 x 1 bitmap like the other slots.
  ResourceGroup* Load(bool withTable, uint32_t tableHeight = kNightTableRows) {
    BitmapFileWriter writer;
    for (uint32_t slot = 0; slot <= kNightTableBitmap; ++slot) {
      if (slot == kMarked || slot == kUnmarked) {
        writer.AddBitmap(4, 1, {10, 11, 12, 13});
      } else if (slot == kTileSet) {
        writer.AddBitmap(kTiledTextureSide, kTiledTextureSide, std::vector<uint8_t>(kTiledTextureSide * kTiledTextureSide, 12));
      } else if (slot == kNightTableBitmap && withTable) {
        // Row 0 maps colour c to c + 100, so day colour 12 becomes 112; the marking row starts all
        // zero.
        std::vector<uint8_t> table(kNightTableWidth * tableHeight, 0);
        for (uint32_t c = 0; c < kNightTableWidth; ++c) table[c] = static_cast<uint8_t>(c + kNightOffset);
        // Row 1 flags the slots with night forms: byte kNightTableWidth + 3 marks bitmap 3 and
        // kNightTableWidth + 7 marks the tile set. A table of a single row has no such row, so it
        // marks nothing.
        if (tableHeight > 1) table[kNightTableWidth + kMarked] = table[kNightTableWidth + kTileSet] = 1;
        writer.AddBitmap(kNightTableWidth, tableHeight, table);
      } else {
        writer.AddBitmap(1, 1, {1});
      }
    }
    ResourceGroup* group = LoadResourceGroup(mFolder.Write("PEL3D.BMP", writer.Build()), kGroupBitmaps);
    EXPECT_NE(group, nullptr);
    // The tiled texture and the colour table are built before any night switch, so the test can
    // check that both follow it.
    EXPECT_EQ(SetupTiledTexture(group, 0x1F1F, kTileSet, nullptr), 1);
    EXPECT_EQ(BuildTextureColourTable(group, 1), 0);
    return group;
  }

  // Reads only the first four pixels, which covers the whole of the 4 x 1 bitmaps.
  static std::vector<int> Texels(const ResourceGroup* group, uint32_t slot) {
    const Bitmap* bitmap = GetBitmapRecord(group, slot);
    return {bitmap->pixels, bitmap->pixels + 4};
  }
  // Every texel of the tile set is 12, so tile 9, texel 5 stands for any of them: 12 by day and
  // 112 by night.
  static int TileTexel(const ResourceGroup* group) { return GetBitmapRecord(group, kTileSet)->tiles[9].texels[5]; }

  struct Folder : TempFolder {
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
      TempFolder::Write(name, std::string(bytes.begin(), bytes.end()));
      return Game(name);
    }
  } mFolder;
};

// Night adds the table's offset to each marked texel, so 10, 11, 12, 13 become 110 through 113;
// the unmarked copy keeps its texels.
TEST_F(NightTexturesTest, NightTurnsTheMarkedTexelsAndDayGivesThemBack) {
  ResourceGroup* group = Load(true);
  SetNightTextures(group, true);
  EXPECT_EQ(Texels(group, kMarked), (std::vector<int>{110, 111, 112, 113}));
  EXPECT_EQ(TileTexel(group), 112);
  EXPECT_EQ(Texels(group, kUnmarked), (std::vector<int>{10, 11, 12, 13}));
  EXPECT_EQ(GetTextureColour(MakeTileId(kTileSet, 9)), 112u) << "the texture colour table follows";

  // A second switch to night leaves 110 as it is rather than mapping it again.
  SetNightTextures(group, true);  // night again: not turned twice
  EXPECT_EQ(Texels(group, kMarked), (std::vector<int>{110, 111, 112, 113}));

  SetNightTextures(group, false);
  EXPECT_EQ(Texels(group, kMarked), (std::vector<int>{10, 11, 12, 13}));
  EXPECT_EQ(TileTexel(group), 12);
  EXPECT_EQ(GetTextureColour(MakeTileId(kTileSet, 9)), 12u);
}

// Two cases: no table bitmap at all, and a table of only one row, which has no marking row.
TEST_F(NightTexturesTest, WithoutAWholeTableTheTexturesKeepTheirDayColours) {
  for (const auto& [withTable, rows] : {std::pair{false, kNightTableRows}, std::pair{true, 1u}}) {
    ResourceGroup* group = Load(withTable, rows);
    SetNightTextures(group, true);
    EXPECT_EQ(Texels(group, kMarked), (std::vector<int>{10, 11, 12, 13}));
    EXPECT_EQ(TileTexel(group), 12);
    SetNightTextures(group, false);
    EXPECT_EQ(Texels(group, kMarked), (std::vector<int>{10, 11, 12, 13}));
    // TearDown runs once per test, so each pass of the loop frees what it loaded before the next
    // Load.
    ForgetNightTextures();
    FreeAllResourceGroups();
  }
}

}  // namespace
