/*
 * Reads files in one piece and saves them through a temporary sibling: SaveWholeFile opens the
 * sibling truncated, writes every byte, and then hands the open handle to CommitTemporarySibling,
 * which alone decides whether to rename the sibling or remove it.
 */
#include "platform/files/WholeFile.h"

namespace platform {

std::string TemporarySibling(const std::string& gamePath) {
  // Example: "save.dat" is written as "save.dat.tmp", and a sibling left by an earlier failed save
  // is truncated when the next save opens it.
  return gamePath + ".tmp";
}

bool ReadWholeFile(const std::string& gamePath, std::string& contents, size_t maxSize) {
  // Cleared first so that a false return leaves contents empty, even when the file cannot be
  // opened.
  contents.clear();
  int handle = OpenFile(gamePath, kFileRead);
  if (handle < 0) return false;
  int64_t length = FileLength(handle);
  // A negative length means the size could not be found, and a file longer than maxSize is refused
  // before any memory is taken for it.
  bool ok = length >= 0 && static_cast<uint64_t>(length) <= maxSize;
  if (ok) {
    contents.resize(static_cast<size_t>(length));
    // A short read counts as a failure.
    ok = ReadFile(handle, contents.data(), contents.size()) == length;
  }
  CloseFile(handle);
  if (!ok) contents.clear();
  return ok;
}

bool SaveWholeFile(const std::string& gamePath, const void* data, size_t size, int permission) {
  std::string temporary = TemporarySibling(gamePath);
  int handle = OpenFile(temporary, kFileWrite | kFileCreate | kFileTruncate, permission);
  if (handle < 0) return false;
  bool written = WriteFile(handle, data, size) == static_cast<int64_t>(size);
  return CommitTemporarySibling(handle, written, temporary, gamePath);
}

bool CommitTemporarySibling(int handle, bool written, const std::string& temporary,
                            const std::string& gamePath) {
  bool flushed = written && FlushFile(handle);
  // The handle is closed even when the write or the flush failed, so it is not leaked, and a
  // failed close also blocks the rename.
  bool closed = CloseFile(handle) == 0;
  if (flushed && closed && ReplaceFile(temporary, gamePath)) {
    FlushFolderOf(gamePath);
    return true;
  }
  RemoveFile(temporary);
  return false;
}

}  // namespace platform
