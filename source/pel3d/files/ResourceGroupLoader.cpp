/*
 * Loads one resource group of bodies, bitmaps or a colour map, each built in a fresh arena that
 * the group owns afterwards, and frees groups again. Body and colour-map loads first look the
 * group up in the resource file's directories, which leaves the file positioned at its data.
 * Bitmaps load from a file of their own. Freeing removes the group from the loaded list, releases
 * state that depends on its kind, then destroys its arena.
 */
#include "pel3d/files/ResourceGroupLoader.h"

#include "Drovane/base/Arena.h"
#include "pel3d/files/BitmapFile.h"
#include "pel3d/bodies/BodyGroup.h"
#include "pel3d/files/ColourMap.h"
#include "pel3d/files/EngineError.h"
#include "pel3d/files/GeomDirectory.h"
#include "pel3d/files/LoadedGroups.h"
#include "pel3d/files/ResourceGroup.h"
#include "pel3d/bodies/TextureColourTable.h"

namespace {

// Builds a group with the reader in a new arena that is the current group arena while the
// reader runs, then lists it. A group that cannot be built or listed gives its arena back.
template <class Reader>
ResourceGroup* BuildGroup(uint32_t firstBlockSize, Reader read) {
  // The arena is current only while the reader runs. EndGroupBuild runs on both outcomes, so no
  // later allocation can land in this group's arena.
  int arena = CreateGroupArena(firstBlockSize);
  if (arena < 0) return nullptr;
  ResourceGroup* group = read();
  EndGroupBuild();
  if (!group) {
    // Nothing outside the arena refers to a failed group yet, so destroying the arena discards
    // everything it built.
    ArenaDestroy(arena);
    return nullptr;
  }
  // Recorded before listing, so that FreeResourceGroup can destroy the arena if listing fails.
  group->arena = arena;
  if (!AddLoadedGroup(group)) {
    FreeResourceGroup(group);
    return nullptr;
  }
  return group;
}

}  // namespace

ResourceGroup* LoadResourceGroup(const std::string& path, int32_t kind, const std::string& name, uint32_t id) {
  switch (kind) {
    case kGroupBodies:
    case kGroupBodyById: {
      BodyGroupLocation location;
      ResourceGroup* group = LookUpBodyGroup(path, kind, name, id, &location) ? LoadBodyGroupAt(location) : nullptr;
      // Body groups looked up by id are named "id N" when noted, since they have no name.
      if (!group) NoteErrorGroup(kind == kGroupBodies ? name : "id " + std::to_string(id));
      return group;
    }
    case kGroupBitmaps:
      return BuildGroup(kGroupArenaSize, [&] { return LoadBitmapFile(path); });
    case kGroupColourMap:
      // The lookup seeks the file to the map, and ReadColourMap reads from wherever the file
      // stands.
      if (!LookUpColourMap(path, name)) return nullptr;
      return BuildGroup(kColourMapArenaSize, [] { return ReadColourMap(); });
    default:
      return nullptr;
  }
}

ResourceGroup* LoadBodyGroupAt(const BodyGroupLocation& location) {
  return BuildGroup(kGroupArenaSize,
                    [&] { return ReadBodyGroup(location.counts, location.bodyCount, location.bodyOffset); });
}

int FreeResourceGroup(ResourceGroup* group) {
  // Only the three kinds this loader builds are accepted; anything else, including null, is
  // rejected before any state is touched.
  if (!group || (group->kind != kGroupBodies && group->kind != kGroupBitmaps && group->kind != kGroupColourMap))
    return EngineFail(kErrorNotAGroup, "not a group of bodies, bitmaps or colours");
  RemoveLoadedGroup(group);
  if (group->kind == kGroupBodies) ReleaseBodyGroup(group);
  if (group->kind == kGroupBitmaps) ForgetTextureColourTable(group);
  // Destroying the arena comes last, because the two calls before it may still read the group's
  // records, which live there.
  if (group->arena >= 0) ArenaDestroy(group->arena);
  return 1;
}

int FreeAllResourceGroups() {
  // Always takes index 0, because each successful free removes that group from the list; the first
  // failure stops the loop and leaves the rest loaded.
  while (ResourceGroup* group = GetLoadedGroup(0))
    if (!FreeResourceGroup(group)) return 0;
  return 1;
}
