/*
 * Holds the two test hooks in function-local statics that are built on first use. Each setter
 * replaces the previous hook, and an empty function switches it off.
 */
#include "platform/files/FileFaults.h"

#include <cerrno>

namespace platform {
namespace {

FileFaultHook& Hook() {
  static FileFaultHook hook;
  return hook;
}

FileReadWatcher& Watcher() {
  static FileReadWatcher watcher;
  return watcher;
}

}  // namespace

void SetFileReadWatcher(FileReadWatcher watcher) { Watcher() = std::move(watcher); }

void TellFileRead(const std::string& path) {
  if (Watcher()) Watcher()(path);
}

void SetFileFaultHook(FileFaultHook hook) { Hook() = std::move(hook); }

bool FileOperationFails(FileOperation operation, const std::string& path) {
  if (!Hook() || !Hook()(operation, path)) return false;
  // EIO lets callers report the made-up failure as they would a real disk error.
  errno = EIO;
  return true;
}

}  // namespace platform
