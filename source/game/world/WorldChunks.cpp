/*
 * Keeps the registered chunk owners in one function-local vector sorted by order, and drives
 * saving, a dry-run check and a two-phase load across them. A save stops at the first failed
 * write. A load runs every check before any apply, and when one owner refuses, the owners checked
 * before it discard what they kept.
 */
#include "game/world/WorldChunks.h"

#include <algorithm>
#include <vector>

#include "Drovane/debug/DebugLog.h"
#include "game/world/WorldGlobals.h"
#include "game/world/WorldLighting.h"

namespace {

std::vector<WorldChunkOwner>& Owners() {
  static std::vector<WorldChunkOwner> owners;
  return owners;
}

// Runs every owner's check; on the first failure the owners already checked drop what they
// kept. The owner that refused, or null when all passed.
const WorldChunkOwner* CheckAll(RecordFile& file) {
  std::vector<WorldChunkOwner>& owners = Owners();
  for (size_t i = 0; i < owners.size(); ++i) {
    // An owner without a check counts as passing.
    if (!owners[i].check || owners[i].check(file)) continue;
    for (size_t j = 0; j < i; ++j) {
      if (owners[j].discard) owners[j].discard();
    }
    return &owners[i];
  }
  return nullptr;
}

void DiscardAll() {
  for (WorldChunkOwner& owner : Owners()) {
    if (owner.discard) owner.discard();
  }
}

}  // namespace

void RegisterWorldChunkOwner(WorldChunkOwner owner) {
  std::vector<WorldChunkOwner>& owners = Owners();
  // Removing any owner of the same name first, then inserting after the last owner of an equal or
  // lower order, keeps owners of one order in the order they registered.
  std::erase_if(owners, [&](const WorldChunkOwner& o) { return o.name == owner.name; });
  auto place = std::upper_bound(owners.begin(), owners.end(), owner.order,
                                [](WorldChunkOrder order, const WorldChunkOwner& o) { return order < o.order; });
  owners.insert(place, std::move(owner));
}

void ClearWorldChunkOwners() { Owners().clear(); }

size_t WorldChunkOwnerCount() { return Owners().size(); }

int32_t WorldSave(RecordFile& file) {
  for (WorldChunkOwner& owner : Owners()) {
    if (!owner.save || owner.save(file)) continue;
    DebugPrintf("WorldSave: the world's %s could not be written.\n", owner.name.c_str());
    return 0;
  }
  return 1;
}

std::string RefusedWorldChunks(RecordFile& file) {
  const WorldChunkOwner* refused = CheckAll(file);
  if (refused) return refused->name;
  // All checks passed, so every owner drops what it kept and nothing reaches the world.
  DiscardAll();
  return {};
}

int32_t WorldLoad(RecordFile* file) {
  int32_t loaded = 1;
  if (file) {
    if (const WorldChunkOwner* refused = CheckAll(*file)) {
      DebugPrintf("WorldLoad: the saved world's %s are damaged; nothing was loaded.\n", refused->name.c_str());
      loaded = 0;
    } else {
      for (WorldChunkOwner& owner : Owners()) {
        if (owner.apply) owner.apply();
      }
    }
  }
  // Lighting is redone even when nothing loaded or no file was given.
  WorldLighting(gNightFlag);
  return loaded;
}
