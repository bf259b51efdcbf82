/*
 * Repairs and clears what stopped saves leave in a folder. ClearStoppedSaves lists the folder's
 * .tmp files and first finishes each save whose city waits in a "NAME.mv2.tmp" file; only then
 * does it delete the leftover temporaries. That order matters, because the deletion pass would
 * otherwise remove the very city the finishing needs. FinishInterruptedSave renames the temporary
 * city over the named one only when the saved game's recorded byte sum matches the temporary and
 * not the named city.
 */
#include "shell/files/InterruptedSaves.h"

#include <array>
#include <vector>

#include "Drovane/debug/DebugLog.h"
#include "Drovane/files/BinaryFile.h"
#include "Drovane/files/RecordFile.h"
#include "platform/files/DirectoryListing.h"
#include "platform/files/FileHandle.h"
#include "platform/files/FilePath.h"
#include "platform/files/WholeFile.h"
#include "shell/files/FileErrors.h"
#include "shell/files/SavedGameChunks.h"

namespace {

constexpr std::array<const char*, 4> kTemporaryEndings = {".hvu.tmp", ".hvc.tmp", ".mv2.tmp", ".mv2.tmp.tmp"};
constexpr const char* kCityTemporaryEnding = ".mv2.tmp";

bool EndsWithIgnoringCase(const std::string& name, const std::string& ending) {
  // The name must be strictly longer than the ending, so a file named just ".hvu.tmp" does not
  // match.
  return name.size() > ending.size() && platform::EqualIgnoringCase(name.substr(name.size() - ending.size()), ending);
}

bool IsStoppedSaveTemporary(const std::string& name) {
  for (const char* ending : kTemporaryEndings) {
    if (EndsWithIgnoringCase(name, ending)) return true;
  }
  return false;
}

// The city a saved game names, in its own folder, and that city's byte sum; false when the
// file is no readable saved game.
bool ReadSavedGameCity(const std::string& savePath, const std::string& folder, std::string& cityPath,
                       uint32_t& sum) {
  RecordFile file;
  if (!platform::RegularFileExists(savePath) || !file.SetName(savePath.c_str()) || !file.OpenForRead()) return false;
  std::string name;
  // The sum is read only when the name was; on false the caller ignores both outputs.
  const bool read = ReadCityNameChunk(file, name) == kFileErrorNone && ReadCitySumChunk(file, sum) == kFileErrorNone;
  file.Close();
  // The saved game's city name is joined to the save's own folder.
  cityPath = folder + name;
  return read;
}

// The saves that may wait on the city's temporary file "NAME.mv2.tmp": "NAME.hvu" and
// "NAME.hvc", when they name "NAME.mv2".
void FinishSavesOf(const std::string& folder, const std::string& temporaryName) {
  // Stripping ".mv2.tmp" turns "Town.mv2.tmp" into "Town". The caller checked that ending, so the
  // length cannot underflow.
  const std::string base = temporaryName.substr(0, temporaryName.size() - std::string(kCityTemporaryEnding).size());
  const std::string city = folder + base + ".mv2";
  for (const char* extension : {".hvu", ".hvc"}) {
    std::string named;
    uint32_t sum = 0;
    // Only a save whose named city equals this one (ignoring case) is finished, whether it is the
    // .hvu or the .hvc.
    if (ReadSavedGameCity(folder + base + extension, folder, named, sum) && platform::EqualIgnoringCase(named, city))
      FinishInterruptedSave(city, sum);
  }
}

}  // namespace

void FinishInterruptedSave(const std::string& cityPath, uint32_t citySum) {
  // A sum of 0 means none was recorded. A named city already carrying the sum needs nothing.
  if (citySum == 0 || FileByteSum(cityPath.c_str()) == citySum) return;
  const std::string temporary = platform::TemporarySibling(cityPath);
  // The temporary file must exist and carry exactly the recorded sum; otherwise the named city
  // stays as it is.
  if (!platform::RegularFileExists(temporary) || FileByteSum(temporary.c_str()) != citySum) return;
  if (!platform::ReplaceFile(temporary, cityPath)) {
    DebugPrintf("The city \"%s\" of a stopped save could not take its name.\n", cityPath.c_str());
    return;
  }
  platform::FlushFolderOf(cityPath);
  DebugPrintf("A stopped save was finished: its city \"%s\" took its name.\n", cityPath.c_str());
}

void ClearStoppedSaves(const std::string& folder) {
  std::vector<platform::FoundFile> found;
  // Without a listing, nothing is finished or removed.
  if (!platform::FindFiles(folder + "*.tmp", found)) return;
  for (const platform::FoundFile& entry : found) {
    // All finishing runs over the whole list before any removal.
    if (!entry.isFolder && EndsWithIgnoringCase(entry.name, kCityTemporaryEnding)) FinishSavesOf(folder, entry.name);
  }
  for (const platform::FoundFile& entry : found) {
    if (entry.isFolder || !IsStoppedSaveTemporary(entry.name)) continue;
    const std::string path = folder + entry.name;
    // The existence check skips a city temporary that the first pass renamed away, so it is not
    // reported as a failed removal.
    if (platform::RegularFileExists(path) && !platform::RemoveFile(path))
      DebugPrintf("The file \"%s\" a stopped save left could not be removed.\n", path.c_str());
  }
}
