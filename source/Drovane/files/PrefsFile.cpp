/*
 * Loads and saves the preferences as a record file of tagged chunks, and tells registered
 * listeners when a record changes. Save writes a tag-0 warning chunk followed by one chunk per
 * record; Load checks the file's header fields and skips that first warning chunk when reading the
 * rest. A failed load clears the store, so a damaged file never leaves half its records behind. A
 * global pointer, set through SetPrefsFile, makes the file available to other code.
 */
#include "Drovane/files/PrefsFile.h"

#include <cstring>

#include "Drovane/debug/DebugLog.h"
#include "Drovane/files/RecordFile.h"
#include "Drovane/files/SettingsFileSize.h"
#include "platform/files/FileHandle.h"

namespace {

PrefsFile* gpPrefsFile = nullptr;

// Reads every chunk after the warning into the store; false when a chunk is damaged.
bool ReadRecords(RecordFile& file, PrefsStore& store) {
  if (!file.FirstChunk()) return false;
  bool first = true;
  // A first chunk of length zero means there are none; otherwise the loop stops at the first
  // NextChunk that fails.
  for (bool more = file.GetChunkLength() > 0; more; more = file.NextChunk()) {
    bool warning = first && file.GetChunkTag() == 0;
    first = false;
    if (warning) continue;
    // The size is checked before allocating, so a damaged length cannot ask for a huge buffer.
    if (file.GetChunkDataSize() > PrefsFile::kMaxRecordSize) return false;
    std::vector<uint8_t> data(static_cast<size_t>(file.GetChunkDataSize()));
    if (!data.empty() && !file.ReadChunkData(data.data(), data.size())) return false;
    store.SetRecord(file.GetChunkTag(), data.data(), static_cast<uint32_t>(data.size()));
  }
  return !file.HasError();
}

}  // namespace

void PrefsFile::SetData(uint32_t id, const void* data, uint32_t size) {
  // Stored before notifying, so each listener of this id is called with the new bytes already in
  // place.
  SetRecord(id, data, size);
  // A listener may add others while being told; those are told from the next change on.
  for (size_t i = 0, count = mListeners.size(); i < count; ++i)
    if (mListeners[i].first == id) mListeners[i].second->Notify(id, this);
}

int PrefsFile::AddListener(uint32_t id, PrefsListener* listener) {
  // There is no check for duplicates: a listener added twice for one id is told twice.
  mListeners.emplace_back(id, listener);
  return 1;
}

PrefsFile::LoadResult PrefsFile::Load(const std::string& path) {
  Clear();
  if (!platform::NameExists(path)) {
    DebugPrintf("No preferences file %s\n", path.c_str());
    return LoadResult::kMissing;
  }
  // A problem found here skips reading altogether, because the && keeps ReadRecordFile from
  // running.
  std::string problem = SettingsFileProblem(path);
  if (problem.empty() && ReadRecordFile(path)) return LoadResult::kRead;
  // ReadRecordFile may have stored some records before failing, so they are cleared again.
  Clear();
  DebugPrintf("Preferences file %s cannot be read (%s); starting with none\n", path.c_str(),
              problem.empty() ? "damaged, or of another type or version" : problem.c_str());
  return LoadResult::kDamaged;
}

bool PrefsFile::ReadRecordFile(const std::string& path) {
  RecordFile file(path.c_str());
  return file.OpenForRead() && file.GetCreator() == kCreator && file.GetFileType() == kFileType &&
         file.GetTypeVersion() == kTypeVersion && file.IsComplete() && ReadRecords(file, *this);
}

bool PrefsFile::Save(const std::string& path) const {
  RecordFile file(path.c_str());
  if (!file.OpenForWrite(kCreator, kFileType, kTypeVersion)) {
    DebugPrintf("Cannot write the preferences file %s\n", path.c_str());
    return false;
  }
  // The length includes the terminating zero.
  file.WriteChunk(0, kWarning, std::strlen(kWarning) + 1);
  for (const PrefsRecord& record : Records()) file.WriteChunk(record.id, record.data.data(), record.data.size());
  // Success is decided by Close, so a failure there still returns false with the debug line.
  if (file.Close()) return true;
  DebugPrintf("Cannot write the preferences file %s\n", path.c_str());
  return false;
}

void SetPrefsFile(PrefsFile* prefs) {
  gpPrefsFile = prefs;
}

PrefsFile* GetPrefsFile() {
  return gpPrefsFile;
}
