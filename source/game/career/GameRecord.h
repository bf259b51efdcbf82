#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// The score and possessions of one game: a user game or a career each keep one.
struct GameRecord {
  std::array<char, 64> name{};  // zero-terminated
  int32_t money = 0;
  uint32_t ownedHelis = 0;  // bit (1 << model) per owned helicopter model
  uint32_t equipment = 0;   // bit (1 << item) per item of the equipment below
  uint32_t reserved = 0;    // always written 0
  int32_t points = 0;
  int32_t teargas = 0;      // tear-gas canisters
};

// Items of the equipment bits.
constexpr int32_t kEquipBucket = 0;  // bucket and water cannon
constexpr int32_t kEquipMegaphone = 1;
constexpr int32_t kEquipHarness = 2;
constexpr int32_t kEquipTeargas = 3;

// The record as 22 little-endian words, as saved games hold it. Reading always ends the
// name with a zero inside its 64 bytes.
constexpr size_t kGameRecordBytes = 88;
void WriteGameRecord(const GameRecord& record, uint8_t* bytes);
GameRecord ReadGameRecord(const uint8_t* bytes);
