/*
 * Reads a resource file made of a header of four big-endian words, a data area and a resource map,
 * working through FlatFile. Open checks the header, then OpenMap either finds a ResMap already
 * built for the same file serial or reads and builds a new one. Files that share a stream
 * therefore share one map, and useCount counts them. Resources load lazily: the first Get call
 * reads a resource into a handle cached in the map's handles vector, and later calls return that
 * same handle until it is released or detached. Most calls leave their status in mError.
 */
#include "X/File/FlatResFile.h"

#include "X/Y/XAssert.h"
#include "platform/files/BigEndian.h"

namespace {

// At or above this size a resource read only raises an assertion; the read still goes ahead.
constexpr int32_t kHugeResource = 8000000;

}  // namespace

FlatResFile::~FlatResFile() {
  if (IsOpen()) FlatResFile::Close();
}

int16_t FlatResFile::Open(const uint8_t* name) {
  mError = FlatFile::Open(name);
  if (mError != 0) return static_cast<int16_t>(mError);
  mError = OpenMap();
  if (mError == 0) return 0;
  // A file whose map fails is closed and its name forgotten, so later opens will not find it by
  // name.
  FlatFile::Close();
  ForgetName();
  return static_cast<int16_t>(mError);
}

int16_t FlatResFile::Open(const char* name) {
  // The base converts the name and comes back through the Pascal form, unless it refuses it.
  mError = FlatFile::Open(name);
  return static_cast<int16_t>(mError);
}

int16_t FlatResFile::Close() {
  // If the base close fails, the map stays held, so a later Close can still release it.
  int16_t result = FlatFile::Close();
  if (result != 0) return result;
  ReleaseMap();
  mMap = nullptr;
  return 0;
}

int16_t FlatResFile::Fail(const char* rule, int16_t code) {
  // Each broken rule is reported with its text and then returned as the code, which lets callers
  // write return Fail(...).
  X_ASSERT(rule);
  return code;
}

// The header holds data offset, map offset, data length and map length, in that order; the stored
// data length is replaced by the gap between data and map. Example: a map at 5000 that is 300
// bytes long passes the last check only if the file has at least 5300 bytes.
int16_t FlatResFile::ReadHeader(uint32_t& mapOffset, uint32_t& mapLength) {
  uint32_t dataOffset = 0;
  uint32_t dataLength = 0;
  int16_t result = Seek(0);
  if (result == 0) result = ReadU32(dataOffset);
  if (result == 0) result = ReadU32(mapOffset);
  if (result == 0) result = ReadU32(dataLength);
  if (result == 0) result = ReadU32(mapLength);
  if (result != 0) return Fail("resource file header cut short", result);
  if (dataOffset != kResDataOffset) return Fail("unheard of resource offset", kFileIoError);
  if (mapOffset <= dataOffset || mapOffset >= kResFileLimit) return Fail("file too big", kFileIoError);
  dataLength = mapOffset - dataOffset;
  if (dataLength == 0) return Fail("location check didn't work", kFileIoError);
  if (mapLength < 1 || mapLength >= kResFileLimit) return Fail("map size too large", kFileIoError);
  // This check also keeps map.size in ReadMap from wrapping below zero.
  if (mapLength < kResMapBytesStart) return Fail("map too small for its header", kFileIoError);
  if (static_cast<int64_t>(mapOffset) + mapLength > Length()) return Fail("map past the end of the file", kFileIoError);
  return 0;
}

int16_t FlatResFile::ReadMap(ResMap& map) {
  if (!IsOpen()) return Fail("bad ref num", kFileNotOpen);
  uint32_t mapOffset = 0;
  uint32_t mapLength = 0;
  int16_t result = ReadHeader(mapOffset, mapLength);
  if (result != 0) return result;
  uint16_t typesMinusOne = 0;
  // The type count sits kResMapHeaderSize bytes into the map; the next map.size bytes after it
  // become the body that ResMap works on.
  result = Seek(static_cast<int32_t>(mapOffset + kResMapHeaderSize));
  if (result == 0) result = ReadU16(typesMinusOne);
  if (result != 0) return Fail("map cut short", result);
  // Sixteen bits: an empty map stores 0xFFFF.
  map.typeCount = static_cast<uint16_t>(typesMinusOne + 1);
  map.size = mapLength - kResMapBytesStart;
  map.bytesHandle = NewHandle(map.size, 0);
  if (!map.bytesHandle) return MemError();
  uint8_t* bytes = HLock(map.bytesHandle);
  result = Read(bytes, static_cast<int32_t>(map.size));
  HUnlock(map.bytesHandle);
  if (result != 0) {
    DisposeHandle(map.bytesHandle);
    map.bytesHandle = nullptr;
    return Fail("map cut short", result);
  }
  return 0;
}

int16_t FlatResFile::OpenMap() {
  // Maps are keyed by file serial, and a file that shares another's stream also shares its serial,
  // so it takes the same map and adds one use.
  for (ResMap* map = ResMap::First(); map; map = map->next) {
    if (map->serial != Serial()) continue;
    ++map->useCount;
    mMap = map;
    return 0;
  }
  auto* map = new ResMap;
  int16_t result = ReadMap(*map);
  if (result != 0) {
    delete map;
    return result;
  }
  // Build checks the big-endian map and rewrites it in native order in place; if a rule is broken
  // it returns that rule's text and the map is thrown away.
  map->bytes = StashHandle(map->bytesHandle);
  if (const char* rule = map->Build(Length())) {
    DisposeHandle(map->bytesHandle);
    delete map;
    return Fail(rule, kFileIoError);
  }
  // Serial and use count are set only after Build succeeds, so a broken map is never linked where
  // another file could find it.
  map->serial = Serial();
  map->useCount = 1;
  ResMap::Link(map);
  mMap = map;
  return 0;
}

void FlatResFile::ReleaseMap() {
  if (!mMap) return;
  if (mMap->useCount < 1) {
    X_ASSERT("unused map being released");
    return;
  }
  // While other files still use the map, it stays linked and intact.
  if (--mMap->useCount > 0) return;
  ResMap::Unlink(mMap);
  // Every resource still cached is disposed along with the map; detached handles had their slots
  // nulled and so survive.
  for (Handle handle : mMap->handles) {
    if (!handle) continue;
    if (HIsLocked(handle)) HUnlock(handle);
    DisposeHandle(handle);
  }
  HUnlock(mMap->bytesHandle);
  DisposeHandle(mMap->bytesHandle);
  delete mMap;
}

int32_t FlatResFile::CountTypes() {
  mError = mMap ? 0 : kFileNotOpen;
  return mMap ? mMap->typeCount : 0;
}

uint32_t FlatResFile::GetIndType(int32_t index) {
  if (!mMap) {
    mError = kFileNotOpen;
    return 0;
  }
  // Indices are 1-based: index 1 gives the type in slot 0.
  mError = index >= 1 && index <= mMap->typeCount ? 0 : kResNotFound;
  return mError == 0 ? mMap->Type(index - 1) : 0;
}

int32_t FlatResFile::CountResources(uint32_t type) {
  if (!mMap) {
    mError = kFileNotOpen;
    return 0;
  }
  // A type the file lacks is not an error: the count is 0 and mError stays 0.
  mError = 0;
  int32_t index = mMap->FindType(type);
  return index < 0 ? 0 : mMap->Count(index);
}

Handle FlatResFile::GetResource(uint32_t type, int16_t id, SwizzleProc swizzle) {
  if (!mMap) {
    mError = kFileNotOpen;
    return nullptr;
  }
  int32_t index = mMap->FindType(type);
  if (index >= 0) {
    int32_t first = mMap->FirstReference(index);
    // A type's references are contiguous from FirstReference; on duplicate ids the first match
    // wins.
    for (int32_t r = first; r < first + mMap->Count(index); ++r)
      if (mMap->Reference(r).id == id) return LoadReference(r, swizzle);
  }
  mError = kResNotFound;
  return nullptr;
}

Handle FlatResFile::GetIndResource(uint32_t type, int32_t index, SwizzleProc swizzle) {
  if (!mMap) {
    mError = kFileNotOpen;
    return nullptr;
  }
  int32_t typeIndex = mMap->FindType(type);
  // The index is 1-based within the type, so index 1 loads FirstReference itself.
  if (typeIndex < 0 || index < 1 || index > mMap->Count(typeIndex)) {
    mError = kResNotFound;
    return nullptr;
  }
  return LoadReference(mMap->FirstReference(typeIndex) + index - 1, swizzle);
}

Handle FlatResFile::LoadReference(int32_t reference, SwizzleProc swizzle) {
  mError = 0;
  // This is a reference into the cache slot, so the assignment below stores the new handle. A
  // cached handle is returned without rereading, so swizzle runs once per load; a failed load
  // leaves the slot null, and the next call tries again.
  Handle& handle = mMap->handles[reference];
  if (handle) return handle;
  handle = ReadResourceBytes(mMap->Reference(reference));
  if (handle && swizzle) {
    swizzle(HLock(handle), GetHandleSize(handle));
    HUnlock(handle);
  }
  return handle;
}

Handle FlatResFile::ReadResourceBytes(const ResReference& reference) {
  // Each resource's data begins with a 4-byte big-endian length, found at the map's data offset
  // plus the reference's offset. Example: data at 1000 with a stored length of 50 needs a file of
  // at least 1054 bytes.
  int64_t position = static_cast<int64_t>(mMap->dataOffset) + reference.dataOffset;
  uint32_t word = 0;
  int16_t result = Seek(static_cast<int32_t>(position));
  if (result == 0) result = ReadU32(word);
  if (result != 0) {
    mError = result;
    return nullptr;
  }
  auto length = static_cast<int32_t>(word);
  if (length >= kHugeResource) X_ASSERT("reading a resource of 8 megs--just letting you know");
  if (length < 0) {
    mError = Fail("bad size in res. map", kFileIoError);
    return nullptr;
  }
  if (position + 4 + length > Length()) {
    mError = Fail("resource past the end of the file", kFileShortRead);
    return nullptr;
  }
  Handle handle = NewHandle(static_cast<uint32_t>(length), 0);
  if (!handle) {
    mError = MemError();
    return nullptr;
  }
  result = Read(HLock(handle), length);
  HUnlock(handle);
  if (result != 0) {
    DisposeHandle(handle);
    mError = result;
    return nullptr;
  }
  return handle;
}

// The caller chooses the error for an unknown handle: GetResName uses kResNotFound, and the others
// use kResHandleNotFound.
int32_t FlatResFile::FindEntry(Handle handle, int32_t notFound) {
  if (!mMap) {
    mError = kFileNotOpen;
    return -1;
  }
  int32_t reference = mMap->FindHandle(handle);
  mError = reference < 0 ? notFound : 0;
  return reference;
}

void FlatResFile::GetResName(Handle handle, uint8_t* name) {
  name[0] = 0;
  int32_t reference = FindEntry(handle, kResNotFound);
  if (reference >= 0) mMap->Name(reference, name);
}

void FlatResFile::GetResID(Handle handle, int16_t& id) {
  int32_t reference = FindEntry(handle, kResHandleNotFound);
  // An unknown handle yields id -1.
  id = reference < 0 ? static_cast<int16_t>(-1) : mMap->Reference(reference).id;
}

uint32_t FlatResFile::GetResType(Handle handle) {
  int32_t reference = FindEntry(handle, kResHandleNotFound);
  if (reference < 0) return 0;
  // Finds the type whose contiguous reference range holds the entry.
  for (int32_t t = 0; t < mMap->typeCount; ++t) {
    int32_t first = mMap->FirstReference(t);
    if (reference >= first && reference < first + mMap->Count(t)) return mMap->Type(t);
  }
  X_ASSERT("entry type not found");
  return 0;
}

void FlatResFile::ReleaseResource(Handle handle) {
  int32_t reference = FindEntry(handle, kResHandleNotFound);
  if (reference < 0) return;
  // The handle is disposed and its slot cleared, so the next Get reads the resource afresh.
  DisposeHandle(handle);
  mMap->handles[reference] = nullptr;
}

void FlatResFile::DetachResource(Handle handle) {
  int32_t reference = FindEntry(handle, kResHandleNotFound);
  // Only the slot is cleared: the caller keeps the handle, and ReleaseMap will not dispose it.
  if (reference >= 0) mMap->handles[reference] = nullptr;
}
