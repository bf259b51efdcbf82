/*
 * Loads a saved game in two phases. Everything is first read and checked into a SavedGameContents,
 * and no game state changes unless every check passes. Reading runs in a fixed order: header, city
 * name and block, career city, the city's byte sum, then the city beside the save, which may first
 * be finished from a stopped save. After applying, the open record file, the path and a snapshot
 * of the state from before the apply go to the SavedWorldPending only when the city's byte sum
 * still equals the recorded one. Otherwise the file is closed and the game starts without the
 * saved world.
 */
#include "shell/files/LoadSavedGame.h"

#include <array>
#include <optional>

#include "Drovane/files/BinaryFile.h"
#include "Drovane/debug/DebugLog.h"
#include "Drovane/files/PathHelpers.h"
#include "game/camera/ViewState.h"
#include "game/career/GameBlocks.h"
#include "game/career/GameState.h"
#include "game/city/CityFile.h"
#include "shell/files/FileErrors.h"
#include "shell/files/GameFileKind.h"
#include "shell/files/InterruptedSaves.h"
#include "shell/files/SavedGameChunks.h"

namespace {

// A saved game as read and checked, before any of it is applied.
struct SavedGameContents {
  // Set from the file type; it chooses which block tag is read and how the block is decoded.
  bool career = false;
  std::string cityName;
  std::string cityPath;
  UserGameData user;
  CareerData careerBlock;
  // This is filled only for a career save that has a career city chunk.
  std::optional<CityRecord> careerCity;
  // Stays 0 until the sum chunk is read; 0 also means the save recorded no sum.
  uint32_t citySum = 0;
};

int32_t CheckHeader(RecordFile& file, SavedGameContents& contents) {
  // An incomplete file or a foreign creator is Corrupt, while the right creator with a foreign
  // type is WrongType.
  if (!file.IsComplete() || !IsSavedGameCreator(file.GetCreator())) return kFileErrorCorrupt;
  const int32_t kind = SavedGameKindOfType(file.GetFileType());
  if (kind == kGameFileNone) return kFileErrorWrongType;
  contents.career = kind == kGameFileCareerGame;
  return kFileErrorNone;
}

int32_t ReadBlock(RecordFile& file, SavedGameContents& contents) {
  const auto size = static_cast<size_t>(file.GetChunkDataSize());
  std::array<uint8_t, kUserGameBlockBytes> bytes{};
  // A chunk larger than the buffer is BadData without any read. A shorter chunk is read and left
  // to the block reader to judge. The buffer is sized by the user game block for both kinds.
  const bool read = size <= bytes.size() && file.ReadChunkData(bytes.data(), size);
  const bool sound = read && (contents.career ? ReadCareerBlock(bytes.data(), size, contents.careerBlock)
                                              : ReadUserGameBlock(bytes.data(), size, contents.user));
  return sound ? kFileErrorNone : kFileErrorBadData;
}

// The chunks in order until both the city's name and the block are found.
int32_t ReadNameAndBlock(RecordFile& file, SavedGameContents& contents) {
  const uint32_t blockTag = contents.career ? kCareerBlockTag : kUserGameBlockTag;
  bool haveName = false;
  bool haveBlock = false;
  // Iteration starts only when the first chunk has data, and stops once both chunks are found or
  // the chunks run out. Only the first chunk of each tag is read; later duplicates are skipped.
  for (bool more = file.FirstChunk() && file.GetChunkLength() > 0; more && !(haveName && haveBlock);
       more = file.NextChunk()) {
    int32_t code = kFileErrorNone;
    if (file.GetChunkTag() == kCityNameTag && !haveName) {
      code = ReadCityNameData(file, contents.cityName);
      haveName = true;
    } else if (file.GetChunkTag() == blockTag && !haveBlock) {
      code = ReadBlock(file, contents);
      haveBlock = true;
    }
    // A failure reading either chunk ends the scan at once.
    if (code != kFileErrorNone) return code;
  }
  // A file missing either chunk gives Incomplete.
  return haveName && haveBlock ? kFileErrorNone : kFileErrorIncomplete;
}

int32_t ReadCareerCity(RecordFile& file, SavedGameContents& contents) {
  // A missing career city chunk is no error: careerCity stays empty and Apply leaves day or night
  // alone.
  if (!contents.career || !file.FindChunk(kCareerCityTag)) return kFileErrorNone;
  std::array<uint8_t, kCityRecordBytes> bytes{};
  const auto size = static_cast<size_t>(file.GetChunkDataSize());
  CityRecord city;
  // Unlike the block, this chunk must be exactly the record's size.
  if (size != bytes.size() || !file.ReadChunkData(bytes.data(), size) ||
      !ReadCareerCityBlock(bytes.data(), size, city)) {
    return kFileErrorBadData;
  }
  contents.careerCity = city;
  return kFileErrorNone;
}

// The city beside the saved game, in its own folder; a save stopped before its city took
// its name is finished first.
int32_t FindCity(const std::string& path, SavedGameContents& contents) {
  std::string folder;
  GetDirectoryPart(path, folder);
  contents.cityPath = folder + contents.cityName;
  // The path must fit kGamePathSize with its terminator, hence the message shows one less.
  if (contents.cityPath.size() >= kGamePathSize) {
    DebugPrintf("A saved game's city path does not fit %zu characters.\n", kGamePathSize - 1);
    return kFileErrorBadData;
  }
  // This runs before the probe, so a city that a stopped save left in its temporary file takes its
  // name first and is then found. It needs the sum, which is why ReadContents reads the sum before
  // calling FindCity.
  FinishInterruptedSave(contents.cityPath, contents.citySum);
  return CityFileProbe(contents.cityPath) ? kFileErrorNone : kFileErrorCityMissing;
}

int32_t ReadContents(RecordFile& file, const std::string& path, SavedGameContents& contents) {
  if (!file.SetName(path.c_str()) || !file.OpenForRead()) return kFileErrorCannotOpen;
  int32_t code = CheckHeader(file, contents);
  if (code == kFileErrorNone) code = ReadNameAndBlock(file, contents);
  if (code == kFileErrorNone) code = ReadCareerCity(file, contents);
  if (code == kFileErrorNone) code = ReadCitySumChunk(file, contents.citySum);
  if (code == kFileErrorNone) code = FindCity(path, contents);
  return code;
}

void Apply(const SavedGameContents& contents, const std::string& path) {
  if (contents.career) {
    ApplyCareerBlock(contents.careerBlock);
    // For a career game, day or night comes only from the career city record, when one was read.
    if (contents.careerCity) SetDayNight(NightStateOfDayFlag(contents.careerCity->dayFlag));
  } else {
    ApplyUserGameBlock(contents.user);
    SetDayNight(NightStateOfDayFlag(contents.user.city.dayFlag));
  }
  SetCityPath(contents.cityPath);
  SetSavedGamePath(path);
}

}  // namespace

void SavedWorldPending::Clear() {
  // An open file is closed before it is released.
  if (file) file->Close();
  file.reset();
  path.clear();
}

int32_t LoadSavedGame(const std::string& path, SavedWorldPending& pending) {
  // Clearing first means a failed load leaves no earlier pending world behind.
  pending.Clear();
  auto file = std::make_unique<RecordFile>();
  SavedGameContents contents;
  const int32_t code = ReadContents(*file, path, contents);
  if (code != kFileErrorNone) {
    file->Close();
    DebugPrintf("The saved game \"%s\" could not be opened (file error %d).\n", path.c_str(), code);
    return code;
  }
  // The snapshot is taken just before the apply, so it holds the state this load replaces.
  GameStateSnapshot before = TakeGameStateSnapshot();
  Apply(contents, path);
  // The load still succeeds and the contents stay applied, but nothing is left pending.
  if (contents.citySum == 0) {
    DebugPrintf("The saved game \"%s\" has no city checksum: the game starts without its world.\n", path.c_str());
    file->Close();
    return kFileErrorNone;
  }
  // The city file's current byte sum must equal the recorded one, or the world is not loaded.
  if (contents.citySum != FileByteSum(contents.cityPath.c_str())) {
    DebugPrintf("The city beside \"%s\" changed since the save: the game starts without its world.\n", path.c_str());
    file->Close();
    return kFileErrorNone;
  }
  // The file stays open and moves into pending, whose Clear later closes it.
  pending.file = std::move(file);
  pending.path = path;
  pending.before = std::move(before);
  return kFileErrorNone;
}
