#include "shell/files/SaveGameFile.h"

#include <algorithm>
#include <array>

#include "Drovane/files/BinaryFile.h"
#include "Drovane/debug/DebugLog.h"
#include "Drovane/files/PathHelpers.h"
#include "Drovane/files/RecordFile.h"
#include "game/career/EventLog.h"
#include "game/career/GameBlocks.h"
#include "game/career/GameState.h"
#include "game/city/CityArrays.h"
#include "game/city/CityFile.h"
#include "game/city/CityStart.h"
#include "game/world/WorldChunks.h"
#include "platform/files/ByteOrder.h"
#include "platform/files/FileHandle.h"
#include "platform/files/FilePath.h"
#include "platform/files/WholeFile.h"
#include "shell/files/FileErrors.h"
#include "shell/files/GameFileKind.h"
#include "shell/files/InterruptedSaves.h"
#include "shell/files/SavedGameChunks.h"

namespace {

bool WriteBlocks(RecordFile& file) {
  if (GetGameMode() == kGameModeCareer) {
    std::array<uint8_t, kCareerBlockBytes> career{};
    WriteCareerBlock(career.data());
    platform::WriteLE32(career.data() + kCareerSavedFlagAt, 1);
    std::array<uint8_t, kCityRecordBytes> city{};
    WriteCareerCityBlock(city.data());
    return file.WriteChunk(kCareerBlockTag, career.data(), career.size()) &&
           file.WriteChunk(kCareerCityTag, city.data(), city.size());
  }
  std::array<uint8_t, kUserGameBlockBytes> user{};
  WriteUserGameBlock(user.data());
  platform::WriteLE32(user.data() + kUserSavedFlagAt, 1);
  return file.WriteChunk(kUserGameBlockTag, user.data(), user.size());
}

// Everything up to the city's byte sum, into the saved game's temporary sibling and the
// city's temporary file; "CFIL" names the city the save is about to put in place.
bool WriteSavedGame(RecordFile& file, const std::string& cityPath, const std::string& cityTemporary) {
  const uint32_t type = GetGameMode() == kGameModeCareer ? kSavedCareerType : kSavedUserGameType;
  if (!file.OpenForWrite(kSavedGameCreator, type, kSavedGameTypeVersion)) return false;
  std::string cityName;
  GetFileNamePart(cityPath, cityName);
  if (!file.WriteChunk(kCityNameTag, cityName.c_str(), cityName.size() + 1) || !WriteBlocks(file)) return false;
  if (!TheEventLog().Save(file) || WorldSave(file) != 1) return false;
  if (!CityFileWrite(cityTemporary, *gCityArrays)) return false;
  uint8_t sum[4];
  platform::WriteLE32(sum, FileByteSum(cityTemporary.c_str()));
  return file.WriteChunk(kCitySumTag, sum, sizeof sum) && file.Flush();
}

// The saved game's world, read back from its temporary sibling, passes every check a load
// makes; a game the loader would refuse is never put in place of a good one.
bool WorldReadsBack(const RecordFile& file) {
  RecordFile written;
  const std::string temporary = platform::TemporarySibling(file.GetName());
  if (!written.SetName(temporary.c_str()) || !written.OpenForRead()) return false;
  const std::string refused = RefusedWorldChunks(written);
  written.Close();
  if (refused.empty()) return true;
  DebugPrintf("The game was not saved: a load would refuse its %s.\n", refused.c_str());
  return false;
}

// The alternate city name of earlier builds, which took turns with the city's own name:
// "NAME~1.mv2" beside "NAME.mv2".
std::string EarlierPartnerCityPath(const std::string& cityPath) {
  std::string name;
  GetFileNamePart(cityPath, name);
  const size_t dot = name.rfind('.');
  const size_t at = cityPath.size() - (dot == std::string::npos || dot == 0 ? 0 : name.size() - dot);
  return cityPath.substr(0, at) + "~1" + cityPath.substr(at);
}

// The city the player opened: the current city of a game that has no saved game of its
// own (a new game's city, which may be the player's own file or the data set's).
bool IsOpenedCity(const std::string& path) {
  return GetSavedGamePath().empty() && platform::EqualIgnoringCase(path, GetCityPath());
}

// Files the game has no right to replace or remove without asking: the city the player
// opened and every city file the game could not read.
bool IsPlayersCity(const std::string& path) { return IsOpenedCity(path) || IsRefusedCity(path); }

// The saved game under the name is one a save may replace: none, or a saved game.
bool SavedGameReplaceable(const std::string& savePath) {
  return !platform::NameExists(savePath) || GetSavedGameKind(savePath) != kGameFileNone;
}

// The city under the name is one a save may replace: none, or the city of the saved game
// being replaced that the player did not open.
bool CityReplaceable(const std::string& savePath, const std::string& cityPath) {
  if (!platform::NameExists(cityPath)) return true;
  return platform::EqualIgnoringCase(CityNamedBySavedGame(savePath), cityPath) && !IsPlayersCity(cityPath);
}

bool Fits(const std::string& path) { return !path.empty() && path.size() < kGamePathSize; }

// The switch: the saved game replaces the old one in one rename, then the city takes its
// name. Up to the first rename the old pair stays whole; stopped between the two, the next
// open or save finishes the second (the saved game's sum names the waiting city). A second
// rename that fails is finished the same way, so the save stands.
bool PutInPlace(RecordFile& file, const std::string& cityTemporary, const std::string& cityPath) {
  if (!file.Close()) return false;
  if (!platform::ReplaceFile(cityTemporary, cityPath)) {
    DebugPrintf("The city \"%s\" waits in its temporary file; the next open or save puts it in place.\n",
                cityPath.c_str());
    return true;
  }
  platform::FlushFolderOf(cityPath);
  return true;
}

// A saved game of an earlier build may name its city "NAME~1.mv2": once the new city is in
// place that one goes, unless the player opened it, the game could not read it or a saved
// game "NAME~1" names it too.
void RemoveEarlierPartner(const std::string& previous, const std::string& cityPath) {
  const std::string partner = EarlierPartnerCityPath(cityPath);
  if (previous.empty() || !platform::EqualIgnoringCase(previous, partner) || IsPlayersCity(previous)) return;
  std::string partnerBase = partner;
  CutExtension(partnerBase);
  for (const char* extension : {".hvu", ".hvc"}) {
    if (platform::EqualIgnoringCase(CityNamedBySavedGame(partnerBase + extension), partner)) return;
  }
  if (!platform::RemoveFile(previous))
    DebugPrintf("The city \"%s\" of the replaced save could not be removed.\n", previous.c_str());
}

}  // namespace

std::string SavedGameCityPath(const std::string& savePath) {
  std::string base = savePath;
  CutExtension(base);
  return base + ".mv2";
}

std::string CityNamedBySavedGame(const std::string& savePath) {
  RecordFile file;
  if (!file.SetName(savePath.c_str()) || !file.OpenForRead()) return {};
  std::string name;
  const bool read = ReadCityNameChunk(file, name) == kFileErrorNone;
  file.Close();
  if (!read) return {};
  std::string folder;
  GetDirectoryPart(savePath, folder);
  return folder + name;
}

std::vector<std::string> FilesAtRisk(const std::string& savePath, const std::string& cityPath) {
  std::vector<std::string> atRisk;
  if (!SavedGameReplaceable(savePath)) atRisk.push_back(savePath);
  if (!CityReplaceable(savePath, cityPath)) atRisk.push_back(cityPath);
  return atRisk;
}

int32_t SaveGameFile(const std::string& savePath, const std::string& cityPath,
                     const std::vector<std::string>& agreedReplacements) {
  const std::string cityTemporary = platform::TemporarySibling(cityPath);
  if (!gCityArrays || !Fits(savePath) || !Fits(platform::TemporarySibling(cityTemporary))) {
    DebugPrintf("The game cannot be saved to \"%s\": no city, or a path that does not fit.\n", savePath.c_str());
    return kFileErrorWrite;
  }
  for (const std::string& atRisk : FilesAtRisk(savePath, cityPath)) {
    const auto agreed = [&](const std::string& path) { return platform::EqualIgnoringCase(path, atRisk); };
    if (std::none_of(agreedReplacements.begin(), agreedReplacements.end(), agreed)) {
      DebugPrintf("Saving would replace \"%s\", which this game did not save.\n", atRisk.c_str());
      return kFileErrorWrite;
    }
  }
  std::string folder;
  GetDirectoryPart(savePath, folder);
  ClearStoppedSaves(folder);
  const std::string previous = CityNamedBySavedGame(savePath);
  RecordFile file;
  file.SetName(savePath.c_str());
  if (!WriteSavedGame(file, cityPath, cityTemporary) || !WorldReadsBack(file) ||
      !PutInPlace(file, cityTemporary, cityPath)) {
    file.Abandon();
    platform::RemoveFile(cityTemporary);
    DebugPrintf("The game could not be saved to \"%s\".\n", savePath.c_str());
    return kFileErrorWrite;
  }
  RemoveEarlierPartner(previous, cityPath);
  SetGameFinished(1);
  SetSavedGamePath(savePath);
  SetCityPath(cityPath);
  return kFileErrorNone;
}
