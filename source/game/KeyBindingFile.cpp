/*
 * Reads and writes the key-binding file as a record file holding one 24-byte chunk per binding,
 * six little-endian words each. Loading resolves the path, reports a missing file apart from a
 * damaged one, rejects files that SettingsFileProblem flags before opening them, then checks the
 * header and decodes each chunk. Bindings are gathered in a local list, so the caller's list
 * changes only when the whole read succeeds. A damaged file in the write folder is moved aside;
 * saving writes the given list in order.
 */
#include "game/KeyBindingFile.h"

#include "Drovane/files/DamagedFile.h"
#include "Drovane/files/DataPaths.h"
#include "Drovane/debug/DebugLog.h"
#include "Drovane/files/RecordFile.h"
#include "Drovane/files/SettingsFileSize.h"
#include "platform/files/ByteOrder.h"
#include "platform/files/FileHandle.h"

using platform::ReadLE32;
using platform::WriteLE32;

namespace {

// Creator and file type must both be the key-binding code, and the file must be complete. The
// version is not compared.
bool IsKeyBindingFile(RecordFile& file) {
  return file.GetHeader().magic == RecordFile::kMagic && file.IsComplete() &&
         file.GetCreator() == kKeyBindingFileCode && file.GetFileType() == kKeyBindingFileCode;
}

// The valid bindings of every chunk; false when a chunk header is bad.
bool ReadBindings(RecordFile& file, KeyBindingList& bindings) {
  // Runs only when the first chunk has data, so a file whose first chunk is empty reads no
  // bindings and still counts as read. The loop stops whenever NextChunk returns false.
  for (bool more = file.GetChunkLength() > 0; more; more = file.NextChunk()) {
    // A chunk under 24 bytes is skipped rather than failing the file. A longer chunk has only its
    // first 24 bytes read.
    if (file.GetChunkDataSize() < static_cast<int32_t>(kKeyBindingSize)) continue;
    uint8_t bytes[kKeyBindingSize];
    // A failed chunk read marks the whole file damaged, dropping bindings already decoded.
    if (!file.ReadChunkData(bytes, sizeof bytes)) return false;
    KeyBinding binding = DecodeKeyBinding(bytes);
    // Bindings that IsValidKeyBinding refuses are skipped silently, and accepted ones have their
    // class words rewritten.
    if (IsValidKeyBinding(binding)) bindings.push_back(binding);
  }
  // Decides whether the loop's stop counts as damage.
  return !file.HasError();
}

}  // namespace

// The buffer must hold 24 bytes. Negative words keep their two's-complement bits: -1 is written as
// FF FF FF FF.
void EncodeKeyBinding(const KeyBinding& binding, uint8_t* bytes) {
  const int32_t words[] = {binding.device,    binding.command,     binding.control,
                           binding.modifiers, binding.singlePress, binding.continuous};
  for (int32_t word : words) {
    WriteLE32(bytes, static_cast<uint32_t>(word));
    bytes += 4;
  }
}

KeyBinding DecodeKeyBinding(const uint8_t* bytes) {
  // Word n starts at byte 4n; casting back to int32_t restores a negative value that
  // EncodeKeyBinding wrote.
  auto word = [bytes](int index) { return static_cast<int32_t>(ReadLE32(bytes + 4 * index)); };
  return {word(0), word(1), word(2), word(3), word(4), word(5)};
}

// The checks run in cost order: the name's existence, then SettingsFileProblem before anything is
// opened, then the header and the chunks.
KeyBindingFileResult ReadKeyBindingFile(const std::string& path, KeyBindingList& list) {
  if (!platform::NameExists(path)) return KeyBindingFileResult::kMissing;
  const std::string problem = SettingsFileProblem(path);
  if (!problem.empty()) {
    DebugPrintf("Key-binding file %s: %s\n", path.c_str(), problem.c_str());
    return KeyBindingFileResult::kDamaged;
  }
  RecordFile file(path.c_str());
  KeyBindingList bindings;
  if (!file.OpenForRead() || !IsKeyBindingFile(file) || !file.FirstChunk() || !ReadBindings(file, bindings))
    return KeyBindingFileResult::kDamaged;
  // Appended only here, after every check passed, so a damaged file leaves the list as it was.
  list.insert(list.end(), bindings.begin(), bindings.end());
  return KeyBindingFileResult::kRead;
}

bool WriteKeyBindingFile(const std::string& path, const KeyBindingList& list) {
  RecordFile file(path.c_str());
  if (!file.OpenForWrite(kKeyBindingFileCode, kKeyBindingFileCode, kKeyBindingFileVersion)) return false;
  for (const KeyBinding& binding : list) {
    uint8_t bytes[kKeyBindingSize];
    EncodeKeyBinding(binding, bytes);
    // Write results are not checked per chunk; the outcome rests on Close.
    file.WriteChunk(0, bytes, sizeof bytes);
  }
  return file.Close();
}

// The read path may lie in the program's folder. Only when it equals the write path is a damaged
// file moved aside, so a damaged file in the program's folder stays where it is.
bool LoadKeyBindings(KeyBindingList& list) {
  std::string readPath, writePath;
  if (!gDataPaths.GetPathString(kDataSettings, 0, kKeyBindingFileName, readPath)) return false;
  KeyBindingFileResult result = ReadKeyBindingFile(readPath, list);
  if (result == KeyBindingFileResult::kRead) return true;
  if (result == KeyBindingFileResult::kMissing) return false;
  DebugPrintf("Key-binding file %s cannot be read (damaged, or of another type)\n", readPath.c_str());
  if (gDataPaths.GetWritePathString(kKeyBindingFileName, writePath) && writePath == readPath)
    KeepDamagedFileAside(readPath);
  return false;
}

bool SaveKeyBindings(const KeyBindingList& list) {
  std::string path;
  if (!gDataPaths.GetWritePathString(kKeyBindingFileName, path)) return false;
  if (WriteKeyBindingFile(path, list)) return true;
  DebugPrintf("Cannot write the key-binding file %s\n", path.c_str());
  return false;
}

// -1 covers both an unresolvable path and a failed remove, including a file that does not exist.
int32_t DeleteKeyBindingsFile() {
  std::string path;
  if (!gDataPaths.GetWritePathString(kKeyBindingFileName, path)) return -1;
  return platform::RemoveFile(path) ? 0 : -1;
}
