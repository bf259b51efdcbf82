#include "game/career/GameBlocks.h"

#include "Drovane/DebugLog.h"
#include "game/career/CareerTable.h"
#include "game/career/GameState.h"
#include "game/career/GameStateData.h"
#include "platform/ByteOrder.h"

namespace {

constexpr size_t kUserFinishedAt = kCityRecordBytes;
constexpr size_t kUserRecordAt = kCityRecordBytes + 4;
constexpr size_t kCareerCurrentAt = 12;
constexpr size_t kCareerFinishedAt = 16;
constexpr size_t kCareerRecordAt = 20;

// An offered city may be the career's end (row 31) or none.
bool IsOfferedCity(int32_t row) { return row == kNoCareerCity || (row >= 0 && row < kCareerRows); }

}  // namespace

void WriteUserGameBlock(uint8_t* bytes) {
  const UserGameData& game = TheUserGame();
  WriteCityRecord(game.city, bytes);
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

bool RestoreUserGameBlock(const uint8_t* bytes, size_t size) {
  if (size != kUserGameBlockBytes) {
    DebugPrintf("A user game's block of %zu bytes is not %zu.\n", size, kUserGameBlockBytes);
    return false;
  }
  UserGameData& game = TheUserGame();
  game.city = ReadCityRecord(bytes);
  game.finished = platform::ReadLE32Signed(bytes + kUserFinishedAt);
  game.record = ReadGameRecord(bytes + kUserRecordAt);
  SetGameMode(kGameModeUser);
  return true;
}

bool RestoreCareerBlock(const uint8_t* bytes, size_t size) {
  if (size != kCareerBlockBytes) {
    DebugPrintf("A career's block of %zu bytes is not %zu.\n", size, kCareerBlockBytes);
    return false;
  }
  CareerData read;
  for (size_t i = 0; i < read.nextChoices.size(); ++i) read.nextChoices[i] = platform::ReadLE32Signed(bytes + 4 * i);
  read.current = platform::ReadLE32Signed(bytes + kCareerCurrentAt);
  bool onLadder = IsCareerRow(read.current);
  for (int32_t row : read.nextChoices) onLadder = onLadder && IsOfferedCity(row);
  if (!onLadder) {
    DebugPrintf("A saved career names cities that are not on the ladder (current %d).\n", read.current);
    return false;
  }
  read.finished = platform::ReadLE32Signed(bytes + kCareerFinishedAt);
  read.record = ReadGameRecord(bytes + kCareerRecordAt);
  TheCareer() = read;
  SetGameMode(kGameModeCareer);
  return true;
}
