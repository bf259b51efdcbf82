#include "shell/files/SaveFolder.h"

#include <cstring>

#include "Drovane/files/DataPaths.h"
#include "Drovane/debug/DebugLog.h"
#include "Drovane/text/LanguageStrings.h"
#include "Drovane/files/PathHelpers.h"
#include "Drovane/files/PrefsFile.h"
#include "StringIds.h"
#include "platform/files/FileHandle.h"

std::string SaveFolder() {
  std::string folder;
  if (!gDataPaths.GetWritePathString(LocalizedString(kStringSaveFolder), folder)) return {};
  AppendBackslash(folder);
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
  gDataPaths.GetPathString(kDataCities, 0, "city.mv2", city);
  GetDirectoryPart(city, folder);
  return folder;
}

std::string FolderPreference(uint32_t id) {
  const PrefsFile* prefs = GetPrefsFile();
  if (!prefs) return {};
  const auto* data = static_cast<const char*>(prefs->GetData(id));
  const size_t size = prefs->GetSize(id);
  if (!data || size == 0 || std::memchr(data, 0, size) == nullptr) return {};
  return std::string(data);
}

void StoreFolderPreference(uint32_t id, const std::string& path) {
  PrefsFile* prefs = GetPrefsFile();
  std::string folder;
  GetDirectoryPart(path, folder);
  if (prefs && !folder.empty()) prefs->SetData(id, folder.c_str(), static_cast<uint32_t>(folder.size() + 1));
}
