/*
 * Compares group names stored as fixed-size fields that need not end with a nul. The stored name
 * is cut at its first nul or at kGroupNameSize bytes, whichever comes first, then matched against
 * the wanted name ignoring case.
 */
#include "pel3d/files/ResourceFileFormat.h"

#include <cstring>

#include "platform/files/FilePath.h"

std::string StoredGroupName(const char* stored) {
  return std::string(stored, strnlen(stored, kGroupNameSize));
}

bool GroupNameEquals(const char* stored, const std::string& name) {
  return platform::EqualIgnoringCase(StoredGroupName(stored), name);
}
