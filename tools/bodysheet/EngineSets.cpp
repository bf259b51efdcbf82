/*
 * Loads the engine resources that body sets need before they can be drawn or checked. Loading runs
 * in two stages. First the bitmap group: its ground bitmap is cut into tiles, taken from
 * TILED1.BMP or filled with one colour when that file is absent, four more bitmaps are cut the
 * same way, and a texture colour table is built. Then each set file is loaded, one vertex pool is
 * sized to the largest body in any set, and each group is attached to that pool and has its
 * texture coordinates scaled against the bitmaps. The first failure stores its message and stops
 * the loading. The destructor releases whatever was acquired, and ShadeTable reads the day or
 * night shade bitmap from the loaded group.
 */
#include "bodysheet/EngineSets.h"

#include <algorithm>
#include <filesystem>

#include "enginefiles/ShadeTable.h"
#include "pel3d/bodies/BodyGroup.h"
#include "pel3d/bodies/TexCoordScaling.h"
#include "pel3d/bodies/TextureColourTable.h"
#include "pel3d/bodies/VertexPool.h"
#include "pel3d/files/Bitmap.h"
#include "pel3d/files/BitmapTable.h"
#include "pel3d/files/EngineError.h"
#include "pel3d/files/ResourceGroup.h"
#include "pel3d/files/ResourceGroupLoader.h"
#include "pel3d/files/TiledTexture.h"
#include "platform/system/Process.h"

namespace {

constexpr uint32_t kTileMask = 0x1F1F;
constexpr uint32_t kGroundBitmap = 20;
constexpr uint32_t kSplitBitmaps[] = {2, 39, 40, 13};
// The single palette index that fills every pixel of the 256 x 256 ground used when TILED1.BMP is
// absent.
constexpr uint8_t kStandInGround = 144 + 7;

// Adds the engine's last resource error code to the message. It must be called straight after the
// failing engine call, so that the code belongs to that call.
std::string Described(const std::string& message) {
  return message + " (engine error " + std::to_string(GetLastResourceError()) + ")";
}

}  // namespace

EngineSets::EngineSets(const std::string& bitmapFolder, const std::vector<SetFile>& sets) {
  // Sets are loaded only after the bitmaps succeed, because scaling texture coordinates needs the
  // loaded bitmap group.
  if (LoadBitmaps(bitmapFolder)) LoadSets(sets);
}

EngineSets::~EngineSets() {
  // Groups are freed before the pool they were attached to is destroyed. The colour table is
  // forgotten before its bitmap group is freed.
  for (ResourceGroup* group : mGroups) FreeResourceGroup(group);
  if (mBitmaps) {
    ForgetTextureColourTable(mBitmaps);
    FreeResourceGroup(mBitmaps);
  }
  if (mPool) DestroyVertexPool(mPool);
}

// Always returns false, so that a loader can record its error and return in one statement.
bool EngineSets::Fail(const std::string& message) {
  mError = message;
  return false;
}

bool EngineSets::LoadBitmaps(const std::string& folder) {
  mBitmaps = LoadResourceGroup(platform::ToGamePath(folder + "/PEL3D.BMP"), kGroupBitmaps);
  if (!mBitmaps) return Fail(Described("Unable to load resources"));
  const std::string tiled = folder + "/TILED1.BMP";
  if (std::filesystem::exists(tiled)) {
    if (LoadTiledTexture(platform::ToGamePath(tiled), mBitmaps, kTileMask, kGroundBitmap) <= 0) {
      return Fail(Described("Unable to load tiled1 bmp"));
    }
  } else {
    mStandInTiles.assign(256 * 256, kStandInGround);
    if (!SetupTiledTexture(mBitmaps, kTileMask, kGroundBitmap, mStandInTiles.data())) {
      return Fail(Described("Unable to set up the stand-in ground tiles"));
    }
  }
  for (uint32_t index : kSplitBitmaps) {
    if (!SetupTiledTexture(mBitmaps, kTileMask, index, nullptr)) {
      return Fail(Described("Bitmap " + std::to_string(index) + " cannot be cut into tiles"));
    }
  }
  if (BuildTextureColourTable(mBitmaps, 1) != 0) return Fail(Described("Unable to create texture color table"));
  return true;
}

bool EngineSets::LoadSets(const std::vector<SetFile>& sets) {
  for (const SetFile& set : sets) {
    ResourceGroup* group = LoadResourceGroup(platform::ToGamePath(set.path), kGroupBodies, set.group);
    // If a load fails, the groups already loaded stay in mGroups, and the destructor still frees
    // them.
    if (!group) return Fail(Described("Unable to load resources: " + set.group));
    mGroups.push_back(group);
  }
  // Both sizes start at 1, so the pool is never requested with zero size even when no set holds a
  // body.
  std::size_t transformed = 1, projected = 1;
  for (const ResourceGroup* group : mGroups) {
    for (int32_t i = 0; i < GetGroupBodyCount(group); ++i) {
      transformed = std::max(transformed, GetTransformedBytes(GetGroupBody(group, i)));
      projected = std::max(projected, GetProjectedBytes(GetGroupBody(group, i)));
    }
  }
  // One pool serves every group, sized to the largest transformed and projected need of any single
  // body.
  mPool = CreateVertexPool(transformed, 8 * projected);
  if (!mPool) return Fail("Could not create mem pool");
  for (ResourceGroup* group : mGroups) {
    AttachGroupVertexPool(group, mPool);
    // A face naming a bitmap index the group lacks stops the loading here. Groups already attached
    // stay attached.
    if (!ScaleBodyTexCoords(group, mBitmaps)) return Fail(Described("A face names a bitmap the file lacks"));
    FreeGroupPool(group);
  }
  return true;
}

const uint8_t* EngineSets::ShadeTable(bool night) const {
  const Bitmap* bitmap = GetBitmapRecord(mBitmaps, night ? kNightShadeBitmap : kDayShadeBitmap);
  // Returns null when the group has no record for the requested shade bitmap.
  return bitmap ? bitmap->pixels : nullptr;
}
