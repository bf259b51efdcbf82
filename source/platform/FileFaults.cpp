/*
 * Lets an installed hook make file operations fail. When the hook returns true for an operation
 * and path, the caller sees failure with errno set to EIO.
 */
#include "platform/FileFaults.h"

#include <cerrno>

namespace platform {
namespace {

FileFaultHook& Hook() {
  static FileFaultHook hook;
  return hook;
}

}  // namespace

void SetFileFaultHook(FileFaultHook hook) { Hook() = std::move(hook); }

bool FileOperationFails(FileOperation operation, const std::string& path) {
  if (!Hook() || !Hook()(operation, path)) return false;
  errno = EIO;
  return true;
}

}  // namespace platform
