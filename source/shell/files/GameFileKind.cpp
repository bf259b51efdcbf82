/*
 * Tells what a chosen file holds by reading it. It first tests the file as a city file, then turns
 * away network city files, then opens it as a record file whose creator, type and city-name chunk
 * mark a saved game. Both byte orders of the saved-game codes are accepted.
 */
#include "shell/files/GameFileKind.h"

#include "Drovane/debug/DebugLog.h"
#include "Drovane/files/FourCharCode.h"
#include "Drovane/files/RecordFile.h"
#include "game/city/CityFile.h"
#include "shell/files/FileErrors.h"
#include "shell/files/SavedGameChunks.h"

int32_t ClassifyGameFile(const std::string& path, int32_t& kind) {
  kind = kGameFileOther;
  // A file counts as a city only when both tests pass.
  if (BeginsLikeCityFile(path) && CityFileProbe(path)) {
    kind = kGameFileCity;
    return kFileErrorNone;
  }
  // A network city file returns WrongType and its kind stays Other.
  if (IsNetworkCityFile(path)) {
    DebugPrintf("\"%s\" is a network city file, which this game does not read.\n", path.c_str());
    return kFileErrorWrongType;
  }
  const int32_t saved = GetSavedGameKind(path);
  // A file that is none of these also leaves the kind as Other.
  if (saved == kGameFileNone) return kFileErrorWrongType;
  kind = saved;
  return kFileErrorNone;
}

int32_t GetSavedGameKind(const std::string& path) {
  RecordFile file;
  // A file that cannot be named or opened counts as no saved game rather than as an open error.
  if (!file.SetName(path.c_str()) || !file.OpenForRead()) return kGameFileNone;
  int32_t kind = kGameFileNone;
  // The city-name chunk is searched for only after completeness and creator pass. A saved game of
  // an unknown type still yields 0 through SavedGameKindOfType.
  if (file.IsComplete() && IsSavedGameCreator(file.GetCreator()) && file.FindChunk(kCityNameTag))
    kind = SavedGameKindOfType(file.GetFileType());
  file.Close();
  return kind;
}

bool IsSavedGameCreator(uint32_t creator) {
  return creator == kSavedGameCreator || creator == kEarlierSavedGameCreator;
}

int32_t SavedGameKindOfType(uint32_t fileType) {
  if (fileType == kSavedUserGameType || fileType == kEarlierSavedUserGameType) return kGameFileUserGame;
  if (fileType == kSavedCareerType || fileType == kEarlierSavedCareerType) return kGameFileCareerGame;
  return kGameFileNone;
}
