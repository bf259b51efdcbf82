/*
 * Holds the game's texts in an id-ordered map and moves them to and from a record file, one chunk
 * per string. Load clears the table, checks the file's creator and type, then walks the chunks and
 * passes each tag and its text to Add. Add applies the id limit and the length cut, and keeps the
 * first text of a duplicate id. Save writes the map back in ascending id order.
 */
#include "Drovane/text/StringTable.h"

#include <algorithm>
#include <vector>

#include "Drovane/files/BinaryFile.h"
#include "Drovane/files/DataPaths.h"
#include "Drovane/files/DataSetFault.h"
#include "Drovane/debug/DebugLog.h"
#include "Drovane/files/RecordFile.h"
#include "platform/files/FileHandle.h"

StringTable gStringTable;

namespace {

// The chunk's text, cut to the table's limit.
std::string ReadChunkText(RecordFile& file) {
  // A zero-size chunk gives an empty vector and an empty string with no read; a failed read also
  // gives an empty string, which Load still adds under the chunk's tag.
  size_t size = static_cast<size_t>(file.GetChunkDataSize());
  std::vector<char> bytes(std::min(size, StringTable::kMaxTextLength));
  if (bytes.empty() || !file.ReadChunkData(bytes.data(), bytes.size())) return {};
  // Only the first kMaxTextLength bytes were read; for example, a 5000-byte chunk keeps 4095
  // bytes.
  if (size > StringTable::kMaxTextLength)
    DebugPrintf("String %u is %zu bytes long; cut to %zu.\n", file.GetChunkTag(), size,
                StringTable::kMaxTextLength);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

void StringTable::Clear() {
  mTexts.clear();
  // Only the missing set takes the lock, because FirstMissing changes it from a const method.
  const std::lock_guard<std::mutex> lock(mMissingLock);
  mMissing.clear();
}

bool StringTable::FirstMissing(uint32_t id) const {
  const std::lock_guard<std::mutex> lock(mMissingLock);
  return mMissing.insert(id).second;
}

bool StringTable::Add(uint32_t id, const std::string& text) {
  if (id > kMaxId) {
    DebugPrintf("String id %u is outside the table; dropped.\n", id);
    return false;
  }
  // emplace never replaces, so the first text for an id wins; a text over the limit is cut, not
  // refused.
  if (!mTexts.emplace(id, text.substr(0, kMaxTextLength)).second) {
    DebugPrintf("String id %u appears twice; the second is dropped.\n", id);
    return false;
  }
  return true;
}

bool StringTable::Find(uint32_t id, std::string& text) const {
  auto found = mTexts.find(id);
  if (found == mTexts.end()) return false;
  text = found->second;
  return true;
}

bool StringTable::Load(const std::string& path) {
  // Cleared first, so a file that cannot be opened or is of the wrong kind leaves the table empty.
  Clear();
  RecordFile file(path.c_str());
  if (!file.OpenForRead()) {
    if (file.Exists())
      ReportDamagedDataFile(path, "its header is not a record file's");
    else
      ReportUnreadableDataFile(path);
    return false;
  }
  if (file.GetCreator() != kCreator || file.GetFileType() != kFileType) {
    ReportDamagedDataFile(path, "it is not a string table");
    return false;
  }
  // A zero first chunk length means there are no strings; Add's refusals do not stop the walk.
  for (bool more = file.GetChunkLength() != 0; more; more = file.NextChunk())
    Add(file.GetChunkTag(), ReadChunkText(file));
  if (file.HasError()) ReportDamagedDataFile(path, "a chunk runs past its end; " + std::to_string(Count()) + " strings read");
  return true;
}

bool StringTable::Save(const std::string& path) const {
  RecordFile file(path.c_str());
  bool written = file.OpenForWrite(kCreator, kFileType, kTypeVersion, platform::kPermissionReadableByAll);
  // Once a write fails, the && skips every later write.
  for (const auto& [id, text] : mTexts) written = written && file.WriteChunk(id, text.data(), text.size());
  // Close runs even after a failed write, and both must succeed.
  return file.Close() && written;
}

bool FindString(uint32_t id, std::string& text) { return gStringTable.Find(id, text); }

std::string StringTablePath() {
  std::string inRootA = gDataPaths.RootA() + StringTable::kFileName;
  if (BinaryFile().Exists(inRootA.c_str())) return inRootA;
  return gDataPaths.RootB() + StringTable::kFileName;
}
