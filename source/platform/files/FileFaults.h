#pragma once
#include <functional>
#include <string>

// A seam for tests of what a save leaves behind when the disk fails it part of the way: the
// hook is asked before every file operation that changes the disk, and a true answer makes
// that operation fail as a full or broken disk would. Without a hook nothing is asked.
namespace platform {

enum class FileOperation { kOpenForWriting, kWrite, kFlush, kRename, kRemove };

// The path is the file opened, renamed to or removed; empty for writes and flushes, which
// go by handle.
using FileFaultHook = std::function<bool(FileOperation operation, const std::string& path)>;
void SetFileFaultHook(FileFaultHook hook);

// Whether the hook fails the operation.
bool FileOperationFails(FileOperation operation, const std::string& path);

// A seam for tests of what the game reads: the watcher hears of every file opened for
// reading, by the path on the disk it was found at, from whichever thread opened it.
using FileReadWatcher = std::function<void(const std::string& path)>;
void SetFileReadWatcher(FileReadWatcher watcher);
void TellFileRead(const std::string& path);

}  // namespace platform
