/*
 * Round-trips the career records through their byte images: a game record written then read back
 * keeps its name and numbers, a name with no end inside its field is cut short on reading, and a
 * city record keeps every field in a fixed slot.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "game/career/CityRecord.h"
#include "game/career/GameRecord.h"

namespace {

TEST(RecordBytesTest, GameRecordWordsInOrder) {
  GameRecord record;
  std::strcpy(record.name.data(), "Pilot");
  record.money = -2;
  record.ownedHelis = 0x14;
  record.equipment = 0xF;
  record.reserved = 99;
  record.points = 300;
  record.teargas = 10;
  std::array<uint8_t, kGameRecordBytes> bytes{};
  WriteGameRecord(record, bytes.data());
  EXPECT_EQ(bytes[0], 'P');
  EXPECT_EQ(bytes[5], 0);
  // The 24 bytes from offset 64 hold the six numeric fields as four-byte words, in the order they
  // are set above.
  const uint8_t words[] = {0xFE, 0xFF, 0xFF, 0xFF, 0x14, 0, 0, 0, 0xF, 0, 0, 0, 0, 0, 0, 0, 0x2C, 1, 0, 0, 10, 0, 0, 0};
  EXPECT_EQ(std::memcmp(bytes.data() + 64, words, sizeof words), 0);  // the reserved word is written 0
  GameRecord back = ReadGameRecord(bytes.data());
  EXPECT_STREQ(back.name.data(), "Pilot");
  EXPECT_EQ(back.money, -2);
  EXPECT_EQ(back.ownedHelis, 0x14u);
  EXPECT_EQ(back.points, 300);
  EXPECT_EQ(back.teargas, 10);
}

TEST(RecordBytesTest, AReadNameAlwaysEndsInsideItsField) {
  std::array<uint8_t, kGameRecordBytes> bytes{};
  bytes.fill('x');
  GameRecord record = ReadGameRecord(bytes.data());
  // With no terminator in the bytes, reading forces the field's last byte to end the name, so 63
  // characters remain.
  EXPECT_EQ(std::strlen(record.name.data()), 63u);
}

TEST(RecordBytesTest, CityRecordRoundTrip) {
  // Each field takes a four-byte slot: difficulty at 0, the seven weights from 4 to 31, so the
  // last weight's −1 shows its low byte 0xFF at 28, and the day flag at 32.
  CityRecord record{2, {26, 20, 8, 12, 20, 14, -1}, 1};
  std::array<uint8_t, kCityRecordBytes> bytes{};
  WriteCityRecord(record, bytes.data());
  EXPECT_EQ(bytes[0], 2);
  EXPECT_EQ(bytes[4], 26);
  EXPECT_EQ(bytes[28], 0xFF);
  EXPECT_EQ(bytes[32], 1);
  CityRecord back = ReadCityRecord(bytes.data());
  EXPECT_EQ(back.difficulty, 2);
  EXPECT_EQ(back.weights, record.weights);
  EXPECT_EQ(back.dayFlag, 1);
}

}  // namespace
