#include "shell/files/SaveGameFile.h"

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

// Where a save puts its city: "previous" is the city the saved game being replaced names,
// "target" the name of the pair that one does not use.
struct CityPlan {
  std::string previous;
  std::string target;
  // The replaced save's city is of the same pair: the game's own, which the save replaces.
  bool ownPair = false;
};

CityPlan PlanCity(const std::string& savePath, const std::string& cityPath) {
  CityPlan plan;
  plan.previous = CityNamedBySavedGame(savePath);
  plan.target = platform::EqualIgnoringCase(plan.previous, cityPath) ? PartnerCityPath(cityPath) : cityPath;
  plan.ownPair = !plan.previous.empty() && InPair(plan.previous, cityPath);
  return plan;
}

// The city the player opened: the current city of a game that has no saved game of its
// own (a new game's city, which may be the player's own file or the data set's).
bool IsOpenedCity(const std::string& path) {
  return GetSavedGamePath().empty() && platform::EqualIgnoringCase(path, GetCityPath());
}

// Files the game has no right to replace or remove without asking: the city the player
// opened and every city file the game could not read.
bool IsPlayersCity(const std::string& path) { return IsOpenedCity(path) || IsRefusedCity(path); }

std::string AtRisk(const CityPlan& plan) {
  if (!platform::NameExists(plan.target)) return {};
  if (!plan.ownPair || IsPlayersCity(plan.target)) return plan.target;
  return {};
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

// The city of the replaced save goes with it, unless the player opened it or the game could
// not read it: those stay where they are.
void RemoveReplacedCity(const CityPlan& plan) {
  if (!plan.ownPair || IsPlayersCity(plan.previous)) return;
  if (!platform::RemoveFile(plan.previous))
    DebugPrintf("The city \"%s\" of the replaced save could not be removed.\n", plan.previous.c_str());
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

std::string CityFileAtRisk(const std::string& savePath, const std::string& cityPath) {
  return AtRisk(PlanCity(savePath, cityPath));
}

int32_t SaveGameFile(const std::string& savePath, const std::string& cityPath, const std::string& agreedReplacement) {
  const std::string partner = PartnerCityPath(cityPath);
  if (!gCityArrays || !Fits(savePath) || !Fits(partner)) {
    DebugPrintf("The game cannot be saved to \"%s\": no city, or a path that does not fit.\n", savePath.c_str());
    return kFileErrorWrite;
  }
  const CityPlan plan = PlanCity(savePath, cityPath);
  const std::string atRisk = AtRisk(plan);
  if (!atRisk.empty() && !platform::EqualIgnoringCase(atRisk, agreedReplacement)) {
    DebugPrintf("Saving would replace the city \"%s\", which is not this game's.\n", atRisk.c_str());
    return kFileErrorWrite;
  }
  const std::string cityTemporary = platform::TemporarySibling(plan.target);
  RecordFile file;
  file.SetName(savePath.c_str());
  if (!WriteSavedGame(file, plan.target, cityTemporary) || !WorldReadsBack(file) ||
      !PutInPlace(file, cityTemporary, plan.target)) {
    file.Abandon();
    platform::RemoveFile(cityTemporary);
    DebugPrintf("The game could not be saved to \"%s\".\n", savePath.c_str());
    return kFileErrorWrite;
  }
  RemoveReplacedCity(plan);
  SetGameFinished(1);
  SetSavedGamePath(savePath);
  SetCityPath(plan.target);
  return kFileErrorNone;
}
