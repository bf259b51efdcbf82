/*
 * Loads and prepares the world's engine data in the order WorldInit calls it. First the bitmap
 * group and up to three object sets are loaded, stopping at a data-set fault. Then come the tiled
 * ground and facade tiles, the vehicle-body check, the texture colour table, and one vertex pool
 * shared by every loaded set. Texture coordinates are scaled last, and then each set's load pool
 * is freed. The globals here hold what loaded; a slot that failed stays null.
 */
#include "game/world/WorldResources.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "Drovane/files/DataPaths.h"
#include "Drovane/debug/DebugLog.h"
#include "Drovane/debug/ErrorReport.h"
#include "Drovane/files/DataSetFault.h"
#include "game/traffic/autos/VehicleBodies.h"
#include "game/world/NightTextures.h"
#include "pel3d/bodies/BodyAccessors.h"
#include "pel3d/bodies/BodyGroup.h"
#include "pel3d/bodies/BodyRegistry.h"
#include "pel3d/bodies/TexCoordScaling.h"
#include "pel3d/bodies/TextureColourTable.h"
#include "pel3d/bodies/VertexPool.h"
#include "pel3d/draw/DrawSettings.h"
#include "pel3d/files/ResourceGroup.h"
#include "pel3d/files/EngineError.h"
#include "pel3d/files/ResourceGroupLoader.h"
#include "pel3d/files/TiledTexture.h"

ResourceGroup* WorldBitmapGroup = nullptr;
std::array<ResourceGroup*, kObjectSetCount> gObjectSets{};
VertexPool* gObjectSetPool = nullptr;

namespace {

constexpr const char* kBitmapFile = "PEL3D.BMP";
constexpr const char* kTiledGroundFile = "TILED1.BMP";
constexpr std::array<const char*, kObjectSetCount> kObjectSetNames{"PEL3D1", "PEL3D2", "PEL3D3"};
constexpr uint32_t kTileMask = 0x1F1F;
constexpr uint32_t kTiledGroundBitmap = 20;
constexpr uint32_t kFacadeTileSets[] = {2, 39, 40, 13};
// The shared pool's projected part is this many times the largest body's projected bytes.
constexpr std::size_t kProjectedPoolFactor = 8;

// Builds the full path of a data file of the given kind from its name.
std::string DataPath(int32_t kind, const std::string& name) {
  std::string path;
  gDataPaths.GetPathString(kind, 0, name, path);
  return path;
}

// Logs the message and shows the program-error box; the caller carries on.
void ReportStartFailure(const char* message) {
  DebugPrintf("%s", message);
  ShowProgramError();
}

// A file the engine refuses for its content is damaged, one it cannot open is missing:
// either way the world's start reports it and stops.
ResourceGroup* LoadGroup(const std::string& path, int32_t kind, const std::string& name) {
  // A group that loads is returned as is. Otherwise the last engine error decides between a
  // missing file and a damaged one, and the result is null.
  ResourceGroup* group = LoadResourceGroup(path, kind, name);
  if (group) return group;
  if (GetLastResourceError() == kErrorOpenFailed) {
    ReportMissingDataFile(path);
  } else {
    ReportDataSetFault(path, DescribeLastResourceError());
  }
  return nullptr;
}

void LoadTiledGround() {
  const std::string path = DataPath(kDataBitmaps, kTiledGroundFile);
  // Resets the error first so the tests after a failed load read this load's error only.
  SetLastResourceError(kErrorNone);
  // Any result other than 1 is a failure.
  if (LoadTiledTexture(path, WorldBitmapGroup, kTileMask, kTiledGroundBitmap) != 1) {
    if (GetLastResourceError() == kErrorBadContent) {
      ReportDataSetFault(path, DescribeLastResourceError());
      return;
    }
    if (GetLastResourceError() == kErrorOpenFailed) {
      ReportMissingDataFile(path);
      return;
    }
    // Other failures are only reported, and the facade tiles are still set up.
    ReportStartFailure("Unable to load tiled1 bmp\n");
  }
  // A facade bitmap that cannot be cut is only logged; the rest still go ahead.
  for (uint32_t index : kFacadeTileSets) {
    if (!SetupTiledTexture(WorldBitmapGroup, kTileMask, index, nullptr)) {
      DebugPrintf("LoadWorldResources: bitmap %u cannot be cut into tiles\n", index);
    }
  }
}

// Sizes one pool for the largest needs across all bodies. For example, bodies of 100 and 300
// transformed bytes and 50 and 40 projected bytes give a pool of 300 and 8 x 50 = 400.
void CreateObjectSetPool() {
  std::size_t transformed = 0, projected = 0;
  const std::vector<ResourceGroup*> sets = LoadedObjectSets();
  for (const ResourceGroup* group : sets) {
    for (int32_t i = 0; i < GetGroupBodyCount(group); ++i) {
      transformed = std::max(transformed, GetTransformedBytes(GetGroupBody(group, i)));
      projected = std::max(projected, GetProjectedBytes(GetGroupBody(group, i)));
    }
  }
  // With no set loaded, no pool is made and gObjectSetPool stays null.
  if (sets.empty()) return;
  gObjectSetPool = CreateVertexPool(transformed, kProjectedPoolFactor * projected);
  if (!gObjectSetPool) {
    ReportStartFailure("Could not create mem pool\n");
    return;
  }
  for (const ResourceGroup* group : sets) AttachGroupVertexPool(group, gObjectSetPool);
}

// Searches the set's bodies in order for the id, comparing the values as 64-bit.
bool SetHoldsBody(const ResourceGroup* group, int32_t id) {
  for (int32_t i = 0; i < GetGroupBodyCount(group); ++i) {
    if (static_cast<int64_t>(GetBodyId(GetGroupBody(group, i))) == id) return true;
  }
  return false;
}

// The object set that holds most of the vehicles' bodies: where a missing one belongs.
size_t VehicleObjectSet(const std::vector<VehicleBody>& needed) {
  // Ties keep the earlier set, and when no set holds any of the bodies the result is set 0. For
  // example, with five bodies where set 0 holds 2 and set 1 holds 3, set 1 is chosen.
  size_t chosen = 0, most = 0;
  for (size_t set = 0; set < gObjectSets.size(); ++set) {
    if (!gObjectSets[set]) continue;
    const size_t held = static_cast<size_t>(std::count_if(needed.begin(), needed.end(), [&](const VehicleBody& body) {
      return SetHoldsBody(gObjectSets[set], body.id);
    }));
    if (held > most) most = held, chosen = set;
  }
  return chosen;
}

}  // namespace

// Skips null slots and keeps the slots' order.
std::vector<ResourceGroup*> LoadedObjectSets() {
  std::vector<ResourceGroup*> sets;
  for (ResourceGroup* group : gObjectSets) {
    if (group) sets.push_back(group);
  }
  return sets;
}

void LoadWorldResources() {
  // Frees anything an earlier call loaded.
  FreeWorldResources();
  WorldBitmapGroup = LoadGroup(DataPath(kDataBitmaps, kBitmapFile), kGroupBitmaps, "");
  // Stops at the first data-set fault, leaving the later sets' slots null.
  for (int i = 0; i < kObjectSetCount && !HasDataSetFault(); ++i) {
    const std::string name = kObjectSetNames[static_cast<std::size_t>(i)];
    gObjectSets[static_cast<std::size_t>(i)] = LoadGroup(DataPath(kDataGeometry, name + ".ZEF"), kGroupBodies, name);
  }
  if (HasDataSetFault()) return;
  LoadTiledGround();
}

// Reports only the first needed body that FindBody cannot find, then stops.
void CheckVehicleBodies() {
  const std::vector<VehicleBody> needed = NeededVehicleBodies();
  for (const VehicleBody& body : needed) {
    if (FindBody(body.id)) continue;
    const std::string name = kObjectSetNames[VehicleObjectSet(needed)];
    ReportDataSetFault(DataPath(kDataGeometry, name + ".ZEF"),
                       "it has no body " + std::to_string(body.id) + " for " + body.what);
    return;
  }
}

void PrepareWorldTextures() {
  // A nonzero result is a failure; with no bitmap group the table is skipped.
  if (WorldBitmapGroup && BuildTextureColourTable(WorldBitmapGroup, 1) != 0) {
    ReportStartFailure("Unable to create texture color table\n");
  }
  CreateObjectSetPool();
}

void ScaleObjectSets() {
  for (ResourceGroup* group : LoadedObjectSets()) {
    // Scaling comes before FreeGroupPool, which gives back each set's texture-coordinate arena.
    if (WorldBitmapGroup && !ScaleBodyTexCoords(group, WorldBitmapGroup)) {
      DebugPrintf("ScaleObjectSets: a face of a body names a bitmap that PEL3D.BMP lacks\n");
    }
    FreeGroupPool(group);
  }
}

void FreeWorldResources() {
  // The draw's tables are cleared before the groups they came from are freed.
  SetShadeTable(nullptr, 0);
  SetTranslucencyTable(nullptr, 0);
  SetRemapTables(nullptr, 0);
  // Each slot is set to null whether or not it held a group.
  for (ResourceGroup*& group : gObjectSets) {
    if (group) FreeResourceGroup(group);
    group = nullptr;
  }
  ForgetNightTextures();
  if (WorldBitmapGroup) FreeResourceGroup(WorldBitmapGroup);
  WorldBitmapGroup = nullptr;
  if (gObjectSetPool) DestroyVertexPool(gObjectSetPool);
  gObjectSetPool = nullptr;
}
