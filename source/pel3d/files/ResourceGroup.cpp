/*
 * Tracks the arena a group is being built into. CreateGroupArena sets it, AllocateGroupHeader and
 * the readers allocate from it, and EndGroupBuild clears it without destroying it, because the
 * finished group takes the arena over. A missing arena is reported as out of memory.
 */
#include "pel3d/files/ResourceGroup.h"

#include "Drovane/base/Arena.h"
#include "pel3d/files/EngineError.h"

namespace {

// -1 means no group is being built.
int gCurrentGroupArena = -1;

}  // namespace

int GetCurrentGroupArena() { return gCurrentGroupArena; }

int CreateGroupArena(uint32_t firstBlockSize) {
  gCurrentGroupArena = ArenaCreate(firstBlockSize);
  if (gCurrentGroupArena < 0) SetLastResourceError(kErrorOutOfMemory);
  return gCurrentGroupArena;
}

// Only forgets the arena; whoever created it keeps the number and decides whether to destroy it.
void EndGroupBuild() { gCurrentGroupArena = -1; }

bool RequireGroupArena() {
  if (gCurrentGroupArena >= 0) return true;
  SetLastResourceError(kErrorOutOfMemory);
  return false;
}

ResourceGroup* AllocateGroupHeader() {
  if (!RequireGroupArena()) return nullptr;
  ResourceGroup* group = ArenaNewArray<ResourceGroup>(gCurrentGroupArena, 1);
  if (!group) SetLastResourceError(kErrorOutOfMemory);
  return group;
}
