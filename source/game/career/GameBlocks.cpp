/*
 * Lays the user game, the career and the career's current city into fixed-size blocks of
 * little-endian words, and checks such blocks when they are read back. Each Read function decodes
 * into a local copy and writes its out parameter only after every check has passed. Apply makes a
 * decoded game current and sets the matching game mode, and Restore chains the two steps. The city
 * records written carry the day word of the world's present lighting in place of the tuned flag.
 */
#include "game/career/GameBlocks.h"

#include <cstring>

#include "Drovane/debug/DebugLog.h"
#include "game/camera/ViewState.h"
#include "game/career/CareerTable.h"
#include "game/career/GameState.h"
#include "platform/files/ByteOrder.h"

namespace {

// User block layout: the city record in bytes 0 to 35, the saved flag at 36, and the 88-byte game
// record from 40 to 127.
constexpr size_t kUserFinishedAt = kUserSavedFlagAt;
constexpr size_t kUserRecordAt = kCityRecordBytes + 4;
// Career block layout: the three offered cities at 0, 4 and 8, the current city at 12, the saved
// flag at 16, and the game record from 20 to 107.
constexpr size_t kCareerCurrentAt = 12;
constexpr size_t kCareerFinishedAt = kCareerSavedFlagAt;
constexpr size_t kCareerRecordAt = 20;
// The day word is the city record's last word.
constexpr size_t kDayWordAt = 32;
constexpr int32_t kHardestDifficulty = 3;

// An offered city may be the career's end (row 31) or none.
bool IsOfferedCity(int32_t row) { return row == kNoCareerCity || (row >= 0 && row < kCareerRows); }

bool HasSize(size_t size, size_t expected, const char* what) {
  if (size == expected) return true;
  DebugPrintf("A saved %s of %zu bytes is not %zu.\n", what, size, expected);
  return false;
}

bool IsSoundCityRecord(const CityRecord& city, const char* what) {
  const bool sound = city.difficulty >= 0 && city.difficulty <= kHardestDifficulty &&
                     (city.dayFlag == 0 || city.dayFlag == 1);
  if (!sound) DebugPrintf("A saved %s has difficulty %d and day word %d.\n", what, city.difficulty, city.dayFlag);
  return sound;
}

// The record's name must end inside its 64 bytes.
bool HasNameZero(const uint8_t* record, const char* what) {
  // Checked on the raw bytes because ReadGameRecord forces a zero into the last byte, which would
  // hide a name that never ended.
  if (std::memchr(record, 0, sizeof(GameRecord::name)) != nullptr) return true;
  DebugPrintf("A saved %s has a name without its zero.\n", what);
  return false;
}

void WriteDayInForce(uint8_t* cityBytes) {
  // A world at night (flag nonzero) gives day word 0; by day it gives 1.
  platform::WriteLE32(cityBytes + kDayWordAt, GetDayNight() != 0 ? 0u : 1u);
}

}  // namespace

void WriteUserGameBlock(uint8_t* bytes) {
  const UserGameData& game = TheUserGame();
  WriteCityRecord(game.city, bytes);
  // Comes after WriteCityRecord so that it overwrites the tuned day word at byte 32.
  WriteDayInForce(bytes);
  platform::WriteLE32(bytes + kUserFinishedAt, static_cast<uint32_t>(game.finished));
  WriteGameRecord(game.record, bytes + kUserRecordAt);
}

void WriteCareerBlock(uint8_t* bytes) {
  const CareerData& career = TheCareer();
  for (size_t i = 0; i < career.nextChoices.size(); ++i) {
    platform::WriteLE32(bytes + 4 * i, static_cast<uint32_t>(career.nextChoices[i]));
  }
  platform::WriteLE32(bytes + kCareerCurrentAt, static_cast<uint32_t>(career.current));
  platform::WriteLE32(bytes + kCareerFinishedAt, static_cast<uint32_t>(career.finished));
  WriteGameRecord(career.record, bytes + kCareerRecordAt);
}

void WriteCareerCityBlock(uint8_t* bytes) {
  // Writes the tuned record of the career's current row from the career table, so current must
  // name a row of that table.
  WriteCityRecord(CareerCityAt(TheCareer().current).city, bytes);
  WriteDayInForce(bytes);
}

bool ReadUserGameBlock(const uint8_t* bytes, size_t size, UserGameData& out) {
  if (!HasSize(size, kUserGameBlockBytes, "user game")) return false;
  UserGameData read;
  read.city = ReadCityRecord(bytes);
  // The record's ranges and the name's zero are checked before anything else is decoded; the saved
  // flag and the game record's numbers are taken as they are.
  if (!IsSoundCityRecord(read.city, "user game") || !HasNameZero(bytes + kUserRecordAt, "user game")) return false;
  read.finished = platform::ReadLE32Signed(bytes + kUserFinishedAt);
  read.record = ReadGameRecord(bytes + kUserRecordAt);
  out = read;
  return true;
}

bool ReadCareerBlock(const uint8_t* bytes, size_t size, CareerData& out) {
  if (!HasSize(size, kCareerBlockBytes, "career")) return false;
  CareerData read;
  for (size_t i = 0; i < read.nextChoices.size(); ++i) read.nextChoices[i] = platform::ReadLE32Signed(bytes + 4 * i);
  read.current = platform::ReadLE32Signed(bytes + kCareerCurrentAt);
  // The current city must be played (0 to 30), while offered cities may also be -1 or the end row
  // 31; one bad slot refuses the whole block.
  bool onLadder = IsCareerRow(read.current);
  for (int32_t row : read.nextChoices) onLadder = onLadder && IsOfferedCity(row);
  if (!onLadder) {
    DebugPrintf("A saved career names cities that are not on the ladder (current %d).\n", read.current);
    return false;
  }
  if (!HasNameZero(bytes + kCareerRecordAt, "career")) return false;
  read.finished = platform::ReadLE32Signed(bytes + kCareerFinishedAt);
  read.record = ReadGameRecord(bytes + kCareerRecordAt);
  out = read;
  return true;
}

bool ReadCareerCityBlock(const uint8_t* bytes, size_t size, CityRecord& out) {
  if (!HasSize(size, kCityRecordBytes, "career city")) return false;
  const CityRecord read = ReadCityRecord(bytes);
  if (!IsSoundCityRecord(read, "career city")) return false;
  out = read;
  return true;
}

void ApplyUserGameBlock(const UserGameData& game) {
  // Replaces the whole user game, its record and city included, and switches the mode so the score
  // calls reach this record.
  TheUserGame() = game;
  SetGameMode(kGameModeUser);
}

void ApplyCareerBlock(const CareerData& career) {
  // Replaces the whole career, its offers and record included, and switches the mode to the
  // career.
  TheCareer() = career;
  SetGameMode(kGameModeCareer);
}

bool RestoreUserGameBlock(const uint8_t* bytes, size_t size) {
  UserGameData game;
  if (!ReadUserGameBlock(bytes, size, game)) return false;
  ApplyUserGameBlock(game);
  return true;
}

bool RestoreCareerBlock(const uint8_t* bytes, size_t size) {
  CareerData career;
  if (!ReadCareerBlock(bytes, size, career)) return false;
  ApplyCareerBlock(career);
  return true;
}
