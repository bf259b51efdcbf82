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
// city's temporary file.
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

// A city file of that name may be replaced only when it is the game's own.
bool MayReplaceCity(const std::string& savePath, const std::string& cityPath) {
  if (!platform::NameExists(cityPath)) return true;
  if (platform::EqualIgnoringCase(cityPath, GetCityPath())) return true;
  return platform::EqualIgnoringCase(cityPath, CityNamedBySavedGame(savePath));
}

bool Fits(const std::string& path) { return !path.empty() && path.size() < kGamePathSize; }

}  // namespace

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
  if (!gCityArrays || !Fits(savePath) || !Fits(cityPath)) {
    DebugPrintf("The game cannot be saved to \"%s\": no city, or a path that does not fit.\n", savePath.c_str());
    return kFileErrorWrite;
  }
  if (!MayReplaceCity(savePath, cityPath)) {
    DebugPrintf("Saving would replace the city \"%s\", which is not this game's.\n", cityPath.c_str());
    return kFileErrorWrite;
  }
  const std::string cityTemporary = platform::TemporarySibling(cityPath);
  RecordFile file;
  file.SetName(savePath.c_str());
  const bool written = WriteSavedGame(file, cityPath, cityTemporary) &&
                       platform::ReplaceFile(cityTemporary, cityPath);
  if (!written) {
    file.Abandon();
    platform::RemoveFile(cityTemporary);
    DebugPrintf("The game could not be saved to \"%s\".\n", savePath.c_str());
    return kFileErrorWrite;
  }
  if (!file.Close()) {
    DebugPrintf("The saved game \"%s\" could not take its place.\n", savePath.c_str());
    return kFileErrorWrite;
  }
  SetGameFinished(1);
  SetSavedGamePath(savePath);
  SetCityPath(cityPath);
  return kFileErrorNone;
}
