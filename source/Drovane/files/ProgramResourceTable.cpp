/*
 * Reads the program's resource file on first use into one process-wide table guarded by a mutex.
 * FindProgramResource triggers that read, and SetResourceFile empties the table so the next lookup
 * reads again, from the new path. ReadResourceFile checks the record-file header, the total length
 * and every chunk header. On any fault it empties the table, so a partly read file never becomes
 * visible.
 */
#include "Drovane/files/ProgramResourceTable.h"

#include <cstdio>
#include <mutex>

#include "Drovane/files/RecordFile.h"
#include "platform/files/ProgramResources.h"
#include "platform/system/Process.h"

namespace {

std::mutex gResourceMutex;
std::string gResourcePath;
bool gLoaded = false;
ResourceTable gResources;

// Clears the table and stores the reason, then returns false, so each check can end with a single
// return statement.
bool Refuse(const char* reason, ResourceTable& table, std::string& error) {
  table.clear();
  error = reason;
  return false;
}

bool IsResourceFile(RecordFile& file) {
  const RecordFileHeader& header = file.GetHeader();
  return header.magic == RecordFile::kMagic && header.formatVersion == RecordFile::kFormatVersion &&
         header.creator == platform::kResourceCreator && header.fileType == platform::kResourceFileType &&
         header.typeVersion == platform::kResourceTypeVersion;
}

void LoadResources() {
  // The flag is set before the read, so a failed read is not retried until SetResourceFile clears
  // it; lookups meanwhile find nothing.
  gLoaded = true;
  // An empty configured path means the resource file in the program's own folder.
  std::string path = gResourcePath.empty() ? platform::ProgramResourceFilePath() : gResourcePath;
  std::string error;
  if (!ReadResourceFile(path, gResources, error)) std::fprintf(stderr, "%s: %s\n", platform::ShownPath(path).c_str(), error.c_str());
}

}  // namespace

bool ReadResourceFile(const std::string& path, ResourceTable& table, std::string& error) {
  table.clear();
  RecordFile file(path.c_str());
  if (!file.OpenForRead()) return Refuse("cannot be read, or shorter than its header", table, error);
  if (!IsResourceFile(file)) return Refuse("not a resource file", table, error);
  if (!file.IsComplete()) return Refuse("length field differs from the file's size", table, error);
  // The loop runs only when FirstChunk found a chunk. It ends when NextChunk fails, either at the
  // normal end or on a bad header; the bad header is caught after the loop through HasError.
  for (bool more = file.GetChunkLength() > 0; more; more = file.NextChunk()) {
    std::vector<uint8_t> data(static_cast<size_t>(file.GetChunkDataSize()));
    // Empty chunks skip the read, because ReadChunkData returns 0 when there are no bytes to read.
    if (!data.empty() && !file.ReadChunkData(data.data(), data.size())) return Refuse("cannot be read", table, error);
    // emplace leaves an existing entry untouched, so for a duplicate id the first chunk wins.
    table.emplace(file.GetChunkTag(), std::move(data));
  }
  if (file.HasError()) return Refuse("a chunk header is cut short or its length is wrong", table, error);
  return true;
}

const std::vector<uint8_t>* FindProgramResource(uint32_t id) {
  std::lock_guard lock(gResourceMutex);
  if (!gLoaded) LoadResources();
  auto found = gResources.find(id);
  // The pointer leads into the shared table and is used after the lock is released; it stays valid
  // only until SetResourceFile clears the table.
  return found == gResources.end() ? nullptr : &found->second;
}

void SetResourceFile(const std::string& path) {
  std::lock_guard lock(gResourceMutex);
  gResourcePath = path;
  gResources.clear();
  gLoaded = false;
}
