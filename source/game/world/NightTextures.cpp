/*
 * Swaps the marked bitmaps of one group between day and night texels. Going to night saves each
 * marked bitmap's day texels by index, then maps each texel through the table's first row. Going
 * to day copies them back and forgets them. Only one group is held at a time, and each change
 * rebuilds the texture colour table.
 */
#include "game/world/NightTextures.h"

#include <cstring>
#include <map>
#include <span>
#include <vector>

#include "Drovane/debug/DebugLog.h"
#include "pel3d/bodies/TextureColourTable.h"
#include "pel3d/files/Bitmap.h"
#include "pel3d/files/BitmapTable.h"

namespace {

// The group whose marked bitmaps are in their night forms, and their day texels.
struct NightState {
  const ResourceGroup* group = nullptr;
  std::map<uint32_t, std::vector<uint8_t>> dayTexels;
};
NightState gNight;

// The texels of a bitmap: a tile set's whole 256 x 256 texture, else width x height.
std::span<uint8_t> TexelsOf(Bitmap& bitmap) {
  if ((bitmap.flags & kBitmapTileSet) && bitmap.tiles) {
    return {bitmap.tiles[0].texels, std::size_t{kTiledTextureSide} * kTiledTextureSide};
  }
  if (!bitmap.pixels) return {};
  return {bitmap.pixels, std::size_t{bitmap.width} * bitmap.height};
}

void ToNight(ResourceGroup* bitmaps, const uint8_t* table) {
  const uint8_t* nightForm = table;
  // The table's second row begins one row width on from the first.
  const uint8_t* marks = table + kNightTableWidth;
  const uint32_t count = static_cast<uint32_t>(GetBitmapCount(bitmaps));
  for (uint32_t index = 0; index < count && index < kNightTableWidth; ++index) {
    Bitmap* bitmap = GetBitmapRecord(bitmaps, index);
    // The table bitmap itself is never remapped, even when marked.
    if (!marks[index] || !bitmap || index == kNightTableBitmap) continue;
    const std::span<uint8_t> texels = TexelsOf(*bitmap);
    // The day texels are saved before the loop below overwrites them, e.g. a texel 5 becomes
    // nightForm[5].
    gNight.dayTexels[index].assign(texels.begin(), texels.end());
    for (uint8_t& texel : texels) texel = nightForm[texel];
  }
  gNight.group = bitmaps;
}

void ToDay(ResourceGroup* bitmaps) {
  for (const auto& [index, day] : gNight.dayTexels) {
    Bitmap* bitmap = GetBitmapRecord(bitmaps, index);
    if (!bitmap) continue;
    const std::span<uint8_t> texels = TexelsOf(*bitmap);
    // Only a bitmap whose texel count still matches its saved copy is restored.
    if (texels.size() == day.size()) std::memcpy(texels.data(), day.data(), day.size());
  }
  ForgetNightTextures();
}

const uint8_t* NightTable(const ResourceGroup* bitmaps) {
  const Bitmap* table = GetBitmapRecord(bitmaps, kNightTableBitmap);
  if (!table || !table->pixels || (table->flags & kBitmapTileSet) || table->width != kNightTableWidth ||
      table->height < kNightTableRows) {
    return nullptr;
  }
  return table->pixels;
}

}  // namespace

void SetNightTextures(ResourceGroup* bitmaps, bool night) {
  if (!bitmaps) return;
  // Another group's saved texels are dropped without being restored.
  if (gNight.group && gNight.group != bitmaps) ForgetNightTextures();
  const bool isNight = gNight.group == bitmaps;
  if (night == isNight) return;
  if (!night) {
    ToDay(bitmaps);
  } else if (const uint8_t* table = NightTable(bitmaps)) {
    ToNight(bitmaps, table);
  } else {
    DebugPrintf("SetNightTextures: bitmap %u is not a night table of 256 x 2; the textures keep their day colours\n",
                kNightTableBitmap);
    // With no usable table, the group stays in day form and the colour table is not rebuilt.
    return;
  }
  if (BuildTextureColourTable(bitmaps, 0) != 0) DebugPrintf("SetNightTextures: the texture colour table is missing\n");
}

void ForgetNightTextures() {
  gNight.group = nullptr;
  gNight.dayTexels.clear();
}
