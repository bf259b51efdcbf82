/*
 * Opens the file only to measure its length, then closes it again. The caller gets the platform's
 * failure text, the size reason, or an empty string when the file can be used.
 */
#include "Drovane/files/SettingsFileSize.h"

#include "platform/files/FileHandle.h"

std::string SettingsFileProblem(const std::string& path) {
  int handle = platform::OpenFile(path, platform::kFileRead);
  if (handle < 0) return platform::LastFileFailure();
  int64_t length = platform::FileLength(handle);
  platform::CloseFile(handle);
  // A file of exactly 1048576 bytes still passes.
  return length > kSettingsFileMaxSize ? "larger than 1 MB" : "";
}
