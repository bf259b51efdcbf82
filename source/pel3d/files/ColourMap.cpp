/*
 * Loads a colour map in two steps. LookUpColourMap finds the named record and leaves the resource
 * file positioned at its bytes. ReadColourMap, run while a group arena is current, then reads
 * kColourMapSize bytes from that position into a new group. The calls must come in that order,
 * with no other read or seek of the file in between.
 */
#include "pel3d/files/ColourMap.h"

#include "Drovane/base/Arena.h"
#include "pel3d/files/CmapDirectory.h"
#include "pel3d/files/EngineError.h"
#include "pel3d/files/ResourceFileFormat.h"
#include "pel3d/files/ResourceGroup.h"
#include "pel3d/files/ResourceReader.h"

int LookUpColourMap(const std::string& path, const std::string& name) {
  if (!ReadCmapDirectory(path)) return 0;
  const ColourMapRecord* record = FindColourMapRecord(name);
  if (!record) return EngineFail(kErrorNoGroup, "no colour map of that name");
  // Checks that the whole map fits before seeking, so a record pointing near the file's end fails
  // here rather than as a short read later.
  if (!ResourceBytesExist(record->offset, kColourMapSize))
    return EngineFail(kErrorBadContent, "the colour map passes the file's end", record->offset);
  return SeekResourceFile(record->offset);
}

ResourceGroup* ReadColourMap() {
  ResourceGroup* group = AllocateGroupHeader();
  if (!group) return nullptr;
  group->palette = static_cast<uint8_t*>(ArenaAlloc(GetCurrentGroupArena(), kColourMapSize));
  if (!group->palette) return EngineFail(kErrorOutOfMemory, "no memory for the colour map");
  // On failure, the header and palette stay in the group arena, which the group builder that runs
  // this reader destroys.
  if (!ReadResourceBytes(group->palette, kColourMapSize)) return nullptr;
  group->kind = kGroupColourMap;
  return group;
}

// The group must not be null; nothing here checks it.
uint8_t* GetColourMapPalette(const ResourceGroup* group) { return group->palette; }
