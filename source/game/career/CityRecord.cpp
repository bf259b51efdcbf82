/*
 * Converts a city record to and from its 36-byte form: difficulty at 0, the seven weights at 4 to
 * 31, and the day flag at 32.
 */
#include "game/career/CityRecord.h"

#include "platform/files/ByteOrder.h"

void WriteCityRecord(const CityRecord& record, uint8_t* bytes) {
  platform::WriteLE32(bytes, static_cast<uint32_t>(record.difficulty));
  for (size_t i = 0; i < record.weights.size(); ++i) {
    platform::WriteLE32(bytes + 4 + 4 * i, static_cast<uint32_t>(record.weights[i]));
  }
  platform::WriteLE32(bytes + 32, static_cast<uint32_t>(record.dayFlag));
}

CityRecord ReadCityRecord(const uint8_t* bytes) {
  CityRecord record;
  // Words are read back signed, so a negative value written through the unsigned cast comes back
  // unchanged.
  record.difficulty = platform::ReadLE32Signed(bytes);
  for (size_t i = 0; i < record.weights.size(); ++i) record.weights[i] = platform::ReadLE32Signed(bytes + 4 + 4 * i);
  record.dayFlag = platform::ReadLE32Signed(bytes + 32);
  return record;
}
