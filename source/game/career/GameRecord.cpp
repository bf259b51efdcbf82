/*
 * Converts a game record to and from its 88-byte form: the 64 name bytes as stored, then six words
 * for money, helicopters, equipment, the reserved word, points and tear gas.
 */
#include "game/career/GameRecord.h"

#include <cstring>

#include "platform/files/ByteOrder.h"

namespace {

constexpr size_t kWordsAt = 64;

}  // namespace

void WriteGameRecord(const GameRecord& record, uint8_t* bytes) {
  std::memcpy(bytes, record.name.data(), record.name.size());
  uint8_t* words = bytes + kWordsAt;
  platform::WriteLE32(words, static_cast<uint32_t>(record.money));
  platform::WriteLE32(words + 4, record.ownedHelis);
  platform::WriteLE32(words + 8, record.equipment);
  // The reserved word is written as 0 whatever the record holds; reading keeps whatever the file
  // had.
  platform::WriteLE32(words + 12, 0);
  platform::WriteLE32(words + 16, static_cast<uint32_t>(record.points));
  platform::WriteLE32(words + 20, static_cast<uint32_t>(record.teargas));
}

GameRecord ReadGameRecord(const uint8_t* bytes) {
  GameRecord record;
  std::memcpy(record.name.data(), bytes, record.name.size());
  // Forces the ending zero, so a name filling all 64 bytes loses its last character.
  record.name.back() = '\0';
  const uint8_t* words = bytes + kWordsAt;
  record.money = platform::ReadLE32Signed(words);
  record.ownedHelis = platform::ReadLE32(words + 4);
  record.equipment = platform::ReadLE32(words + 8);
  record.reserved = platform::ReadLE32(words + 12);
  record.points = platform::ReadLE32Signed(words + 16);
  record.teargas = platform::ReadLE32Signed(words + 20);
  return record;
}
