/*
 * Loads a file that holds exactly one kTiledTextureSide-square bitmap into one shared aligned
 * block, and cuts a resource group's bitmap record into square tiles that point into that block.
 * LoadTiledTexture opens the file and checks its length, bitmap count, size and row offsets. It
 * then checks that the mask and record can be tiled, and only then copies the texels into
 * gTiledTextureBlock and calls SetupTiledTexture. SetupTiledTexture takes the tile records from
 * the group's arena in row-major order, shrinks the record to one tile and marks it as a tile set.
 * The block is allocated on the first load, and each later load overwrites it.
 */
#include "pel3d/files/TiledTexture.h"

#include <cstring>
#include <vector>

#include "Drovane/base/Arena.h"
#include "pel3d/files/Bitmap.h"
#include "pel3d/files/BitmapTable.h"
#include "pel3d/files/EngineError.h"
#include "pel3d/files/EngineFile.h"
#include "pel3d/files/ResourceFileFormat.h"
#include "pel3d/files/ResourceGroup.h"
#include "platform/files/ByteOrder.h"

namespace {

constexpr uint32_t kTexelCount = kTiledTextureSide * kTiledTextureSide;
// The exact size of a valid file: the file header, one directory entry, one bitmap header, one row
// offset per row, then the texels with no gaps between rows.
constexpr uint64_t kTiledFileLength = kBitmapFileHeaderSize + kBitmapDirectoryEntrySize + kBitmapHeaderSize +
                                      kTiledTextureSide * kRowOffsetSize + kTexelCount;

// The block every tiled texture file is read into.
uint8_t* gTiledTextureBlock = nullptr;

// Reads the file's one 256 x 256 bitmap into texels; false when the file is anything else.
bool ReadTiledTextureFile(EngineFile& file, std::vector<uint8_t>& texels) {
  uint8_t header[kBitmapFileHeaderSize + kBitmapDirectoryEntrySize + kBitmapHeaderSize];
  // The length is checked first, so a short or padded file is refused before anything is read.
  if (file.Length() != static_cast<int64_t>(kTiledFileLength) || !file.Read(header, sizeof header)) return false;
  const uint8_t* bitmap = header + kBitmapFileHeaderSize + kBitmapDirectoryEntrySize;
  if (platform::ReadLE32(header + kBitmapCountOffset) != 1 || platform::ReadLE32(bitmap) != kTiledTextureSide ||
      platform::ReadLE32(bitmap + 4) != kTiledTextureSide)
    return false;
  uint8_t rowOffsets[kTiledTextureSide * kRowOffsetSize];
  if (!file.Read(rowOffsets, sizeof rowOffsets)) return false;
  for (uint32_t row = 0; row < kTiledTextureSide; ++row)
    if (platform::ReadLE32(rowOffsets + row * kRowOffsetSize) != row * kTiledTextureSide) return false;
  texels.resize(kTexelCount);
  return file.Read(texels.data(), texels.size());
}

// Whether SetupTiledTexture would take the bitmap over a given texture. The one block is
// shared by every tiled texture, so a load that cannot set up must not write into it.
bool CanSetUpOverTexture(const ResourceGroup* group, uint32_t wrapMask, uint32_t index) {
  return TileSideForMask(wrapMask) != 0 && GetBitmapRecord(group, index) != nullptr;
}

}  // namespace

// Any other mask gives 0, which SetupTiledTexture and CanSetUpOverTexture take to mean the texture
// cannot be tiled.
uint32_t TileSideForMask(uint32_t wrapMask) {
  switch (wrapMask) {
    case 0x1F1F: return 32;
    case 0x3F3F: return 64;
    case 0x7F7F: return 128;
    default: return 0;
  }
}

// Returns 1 once the tiles are set, 0 for an unknown mask or a missing record, or EngineFail's
// result when the arena is full. A null texture means the record's own pixels are used, and only
// when the record is full size.
int SetupTiledTexture(ResourceGroup* group, uint32_t wrapMask, uint32_t index, uint8_t* texture) {
  uint32_t side = TileSideForMask(wrapMask);
  Bitmap* bitmap = GetBitmapRecord(group, index);
  if (side == 0 || !bitmap) return 0;
  if (!texture) {
    if (bitmap->width != kTiledTextureSide || bitmap->height != kTiledTextureSide) return 0;
    texture = bitmap->pixels;
  }
  // For example, mask 0x3F3F gives side 64; with a 256 side, perRow is 4, making 16 tiles. Tile 5
  // is then column 1, row 1, so it starts 1*64*256 + 1*64 = 16448 texels in.
  uint32_t perRow = kTiledTextureSide / side;
  auto* tiles = ArenaNewArray<TileRecord>(group->arena, perRow * perRow);
  if (!tiles) return EngineFail(kErrorOutOfMemory, "no memory for the tile records");
  for (uint32_t t = 0; t < perRow * perRow; ++t) {
    uint32_t column = t % perRow;
    uint32_t row = t / perRow;
    tiles[t] = {wrapMask, texture + row * side * kTiledTextureSide + column * side};
  }
  // From here on the record reports one tile's size, and its pixels are reached through the tiles.
  bitmap->width = side;
  bitmap->height = side;
  bitmap->flags |= kBitmapTileSet;
  bitmap->tiles = tiles;
  return 1;
}

int LoadTiledTexture(const std::string& path, ResourceGroup* group, uint32_t wrapMask, uint32_t index) {
  EngineFile file(path);
  if (!file.IsOpen()) return EngineFail(kErrorOpenFailed, "cannot open " + path);
  std::vector<uint8_t> texels;
  if (!ReadTiledTextureFile(file, texels))
    return EngineFail(kErrorBadContent, path + " is not one 256 x 256 bitmap");
  // This runs before the copy, so a load that cannot set up leaves the tiles of earlier textures
  // unchanged.
  if (!CanSetUpOverTexture(group, wrapMask, index)) return 0;
  if (!gTiledTextureBlock) gTiledTextureBlock = static_cast<uint8_t*>(AllocAligned64K());
  if (!gTiledTextureBlock) return 0;
  std::memcpy(gTiledTextureBlock, texels.data(), texels.size());
  return SetupTiledTexture(group, wrapMask, index, gTiledTextureBlock);
}
