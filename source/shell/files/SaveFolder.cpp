/*
 * Finds the folders the game's file dialogs start in and remembers new ones. SaveFolder builds the
 * save folder under the data set's write path and makes it, with any missing parents, when it is
 * not there. FolderPreference reads a folder back from a preferences record, and
 * StoreFolderPreference writes the record it reads. OpenDialogStartFolder tries the remembered
 * open folder first, then falls back to the save folder, or to the cities folder for a city.
 */
#include "shell/files/SaveFolder.h"

#include <cstring>

#include "Drovane/files/DataPaths.h"
#include "Drovane/debug/DebugLog.h"
#include "Drovane/text/LanguageStrings.h"
#include "Drovane/files/PathHelpers.h"
#include "Drovane/files/PrefsFile.h"
#include "StringIds.h"
#include "platform/files/FileHandle.h"

namespace {

// A folder the preferences may send the dialogs to: absolute, not the top of the disk (a
// hand-edited "\\" or "/"), and there.
bool IsRememberableFolder(const std::string& folder) {
  const bool absolute = !folder.empty() && (folder[0] == '\\' || folder[0] == '/');
  // A folder made only of slashes, such as "\\" or "/", is the top of the disk; find_first_not_of
  // finds nothing and returns npos.
  const bool top = folder.find_first_not_of("\\/") == std::string::npos;
  return absolute && !top && platform::FolderExists(folder);
}

}  // namespace

std::string SaveFolder() {
  std::string folder;
  if (!gDataPaths.GetWritePathString(LocalizedString(kStringSaveFolder), folder)) return {};
  AppendBackslash(folder);
  // The folder is made only when it is missing; if that fails, the caller gets an empty string.
  if (!platform::FolderExists(folder) && !platform::MakeFolders(folder)) {
    DebugPrintf("The save folder \"%s\" could not be made.\n", folder.c_str());
    return {};
  }
  return folder;
}

std::string OpenDialogStartFolder(bool forCity) {
  std::string folder = FolderPreference(kLastOpenFolderPrefsId);
  if (!folder.empty()) return folder;
  if (!forCity) return SaveFolder();
  std::string city;
  // Only the directory part of this path is used, to find the cities folder.
  gDataPaths.GetPathString(kDataCities, 0, "city.mv2", city);
  GetDirectoryPart(city, folder);
  return folder;
}

std::string FolderPreference(uint32_t id) {
  const PrefsFile* prefs = GetPrefsFile();
  if (!prefs) return {};
  const auto* data = static_cast<const char*>(prefs->GetData(id));
  const size_t size = prefs->GetSize(id);
  // The record must hold a zero within its own size; otherwise the string built from it would read
  // past the record.
  if (!data || size == 0 || std::memchr(data, 0, size) == nullptr) return {};
  std::string folder(data);
  if (!IsRememberableFolder(folder)) {
    DebugPrintf("The remembered folder \"%s\" is no absolute folder that exists: the default one is used.\n",
                folder.c_str());
    return {};
  }
  AppendBackslash(folder);
  return folder;
}

void StoreFolderPreference(uint32_t id, const std::string& path) {
  PrefsFile* prefs = GetPrefsFile();
  std::string folder;
  GetDirectoryPart(path, folder);
  // The size includes the zero, which FolderPreference requires. A path with no directory part
  // stores nothing, so the earlier record stays.
  if (prefs && !folder.empty()) prefs->SetData(id, folder.c_str(), static_cast<uint32_t>(folder.size() + 1));
}
