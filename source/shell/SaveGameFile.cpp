#include "shell/SaveGameFile.h"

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
#include "platform/ByteOrder.h"
#include "platform/FileHandle.h"
#include "platform/FilePath.h"
#include "platform/WholeFile.h"
#include "shell/FileErrors.h"
#include "shell/GameFileKind.h"
#include "shell/SavedGameChunks.h"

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

// The second name of a city's pair: "NAME~1.mv2" beside "NAME.mv2".
std::string PartnerCityPath(const std::string& cityPath) {
  std::string name;
  GetFileNamePart(cityPath, name);
  const size_t dot = name.rfind('.');
  const size_t at = cityPath.size() - (dot == std::string::npos || dot == 0 ? 0 : name.size() - dot);
  return cityPath.substr(0, at) + "~1" + cityPath.substr(at);
}

bool InPair(const std::string& path, const std::string& cityPath) {
  return platform::EqualIgnoringCase(path, cityPath) || platform::EqualIgnoringCase(path, PartnerCityPath(cityPath));
}

// A city file of that name may be replaced only when it is the game's own: the current
// city, the one the replaced saved game names, or that one's partner left over by a save
// that stopped before it could remove it.
bool MayReplaceCity(const std::string& target, const std::string& cityPath, const std::string& previous) {
  if (!platform::NameExists(target)) return true;
  if (platform::EqualIgnoringCase(target, GetCityPath())) return true;
  return !previous.empty() && InPair(previous, cityPath);
}

bool Fits(const std::string& path) { return !path.empty() && path.size() < kGamePathSize; }

// The switch: the city goes in under the name the old saved game does not use, then the
// saved game replaces the old one in one rename, and only then does the old city go. Up to
// the switch the old pair stays whole, after it the new one is.
bool PutInPlace(RecordFile& file, const std::string& cityTemporary, const std::string& target) {
  const bool targetExisted = platform::NameExists(target);
  if (!platform::ReplaceFile(cityTemporary, target)) return false;
  platform::FlushFolderOf(target);
  if (file.Close()) return true;
  if (!targetExisted) platform::RemoveFile(target);
  return false;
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

int32_t SaveGameFile(const std::string& savePath, const std::string& cityPath) {
  const std::string partner = PartnerCityPath(cityPath);
  if (!gCityArrays || !Fits(savePath) || !Fits(partner)) {
    DebugPrintf("The game cannot be saved to \"%s\": no city, or a path that does not fit.\n", savePath.c_str());
    return kFileErrorWrite;
  }
  const std::string previous = CityNamedBySavedGame(savePath);
  const std::string target = platform::EqualIgnoringCase(previous, cityPath) ? partner : cityPath;
  if (!MayReplaceCity(target, cityPath, previous)) {
    DebugPrintf("Saving would replace the city \"%s\", which is not this game's.\n", target.c_str());
    return kFileErrorWrite;
  }
  const std::string cityTemporary = platform::TemporarySibling(target);
  RecordFile file;
  file.SetName(savePath.c_str());
  if (!WriteSavedGame(file, target, cityTemporary) || !WorldReadsBack(file) ||
      !PutInPlace(file, cityTemporary, target)) {
    file.Abandon();
    platform::RemoveFile(cityTemporary);
    DebugPrintf("The game could not be saved to \"%s\".\n", savePath.c_str());
    return kFileErrorWrite;
  }
  if (!previous.empty() && InPair(previous, cityPath) && !platform::RemoveFile(previous))
    DebugPrintf("The city \"%s\" of the replaced save could not be removed.\n", previous.c_str());
  SetGameFinished(1);
  SetSavedGamePath(savePath);
  SetCityPath(target);
  return kFileErrorNone;
}
