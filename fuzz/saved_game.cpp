// Telling files apart and loading saved games on arbitrary files, with a small city "c.mv2"
// beside them so inputs reach the blocks and the city's byte sum: a load that fails leaves
// the game exactly as it was; one that succeeds leaves a game whose records are sound.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "FuzzFolder.h"
#include "game/career/CareerTable.h"
#include "game/career/GameState.h"
#include "game/career/GameStateSnapshot.h"
#include "game/city/CityArrays.h"
#include "game/city/CityFile.h"
#include "shell/files/FileErrors.h"
#include "shell/files/GameFileKind.h"
#include "shell/files/LoadSavedGame.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool WriteCity() {
  auto city = std::make_unique<CityArrays>();
  MakeBlankCity(*city, "Fuzz");
  return CityFileWrite(FuzzFolder() + "c.mv2", *city);
}

bool SameGame(const GameStateSnapshot& a, const GameStateSnapshot& b) {
  return a.mode == b.mode && a.cityPath == b.cityPath && a.savedGamePath == b.savedGamePath && a.night == b.night &&
         a.user.record.money == b.user.record.money && a.career.current == b.career.current &&
         a.log.Entries().size() == b.log.Entries().size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    InitCareerTable();
    return WriteCity();
  }();
  Check(ready);
  ResetGameState();
  const std::string path = WriteFuzzFile("g.hvu", data, size);
  int32_t kind = kGameFileNone;
  const int32_t classified = ClassifyGameFile(path, kind);
  Check(classified == kFileErrorNone || classified == kFileErrorWrongType);

  const GameStateSnapshot before = TakeGameStateSnapshot();
  SavedWorldPending pending;
  const int32_t code = LoadSavedGame(path, pending);
  if (code != kFileErrorNone) {
    Check(code >= kFileErrorIncomplete && code <= kFileErrorBadData && !pending.IsPending());
    Check(SameGame(before, TakeGameStateSnapshot()));
    return 0;
  }
  Check(GetGameMode() == kGameModeUser || GetGameMode() == kGameModeCareer);
  Check(GetCityRecord().difficulty >= 0 && GetCityRecord().difficulty <= 3);
  Check(IsCareerRow(CurrentCareerCity()));
  Check(GetSavedGamePath() == path);
  pending.Clear();
  return 0;
}
