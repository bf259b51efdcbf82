/*
 * Finds the folder for written files from environment variables and creates it on demand.
 * WrittenFilesFolder tries HALVORINE_WRITE, then XDG_DATA_HOME, then HOME, and turns the chosen
 * system path into the game's form with ToGamePath. CreateUserDataFolderFor turns that folder back
 * with ToSystemPath, checks a failed file's folder against it, and only then calls MakeFolders.
 */
#include "platform/files/WrittenFiles.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/files/FileHandle.h"
#include "platform/system/Process.h"

namespace platform {
namespace {

std::string AbsoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  // An unset or relative value counts as absent, so a relative XDG_DATA_HOME falls back to HOME.
  if (!value || value[0] != '/') return {};
  return value;
}

// HALVORINE_WRITE as the player gave it: a relative folder ("saves", "./saves") is taken
// from the working folder, as any program takes a relative path.
std::string ChosenFolder() {
  const char* value = std::getenv("HALVORINE_WRITE");
  if (!value || value[0] == '\0') return {};
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(value, error);
  // If the working folder cannot be found, the variable is ignored and the defaults are tried.
  if (error) return {};
  // Example: "./saves" run from /home/p/game becomes /home/p/game/./saves, which normalises to
  // /home/p/game/saves.
  return absolute.lexically_normal().string();
}

std::string AsFolder(const std::string& systemPath) {
  std::string folder = ToGamePath(systemPath);
  // The backslash is added only when it is missing, so a path that already ends in one gets no
  // second one.
  if (folder.back() != '\\') folder += '\\';
  return folder;
}

}  // namespace

std::string WrittenFilesFolder() {
  std::string chosen = ChosenFolder();
  if (!chosen.empty()) return AsFolder(chosen);
  std::string base = AbsoluteVariable("XDG_DATA_HOME");
  if (base.empty()) {
    std::string home = AbsoluteVariable("HOME");
    if (home.empty()) return {};
    base = home + "/.local/share";
  }
  return AsFolder(base + "/halvorine");
}

bool CreateUserDataFolderFor(const std::string& systemFilePath) {
  std::string writtenFolder = WrittenFilesFolder();
  if (writtenFolder.empty()) return false;
  std::string folder = ToSystemPath(writtenFolder);
  size_t slash = systemFilePath.rfind('/');
  // Only a file directly inside the written folder qualifies, because everything up to and
  // including its last slash must equal the folder's system form, so a file in a subfolder gives
  // false.
  if (slash == std::string::npos || systemFilePath.substr(0, slash + 1) != folder) return false;
  return MakeFolders(writtenFolder);
}

}  // namespace platform
