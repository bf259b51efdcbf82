/*
 * A file's kind is decided by its content: the city probe first, then the network city test, then
 * a saved game's record header. On each failure kind is left as kGameFileOther.
 */
#include "shell/GameFileKind.h"

#include "Drovane/debug/DebugLog.h"
#include "Drovane/files/FourCharCode.h"
#include "Drovane/files/RecordFile.h"
#include "game/city/CityFile.h"
#include "shell/FileErrors.h"

int32_t ClassifyGameFile(const std::string& path, int32_t& kind) {
  kind = kGameFileOther;
  if (CityFileProbe(path)) {
    kind = kGameFileCity;
    return kFileErrorNone;
  }
  // A network city file is refused with kind still set to other, not to kGameFileNetworkCity.
  if (IsNetworkCityFile(path)) {
    DebugPrintf("\"%s\" is a network city file, which this game does not read.\n", path.c_str());
    return kFileErrorWrongType;
  }
  const int32_t saved = GetSavedGameKind(path);
  if (saved == kGameFileNone) return kFileErrorWrongType;
  kind = saved;
  return kFileErrorNone;
}

int32_t GetSavedGameKind(const std::string& path) {
  RecordFile file;
  if (!file.SetName(path.c_str()) || !file.OpenForRead()) return kGameFileNone;
  int32_t kind = kGameFileNone;
  // All three checks must pass, and a type that is neither user nor career leaves the kind at
  // none.
  if (file.IsComplete() && file.GetCreator() == kSavedGameCreator && file.FindChunk(FourCC("CFIL"))) {
    if (file.GetFileType() == kSavedUserGameType) kind = kGameFileUserGame;
    if (file.GetFileType() == kSavedCareerType) kind = kGameFileCareerGame;
  }
  file.Close();
  return kind;
}
