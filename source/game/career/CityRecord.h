#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// The tuning of one city's mission generation: how hard it is, how often each category of
// mission comes, and whether the city is flown by day.
struct CityRecord {
  int32_t difficulty = 0;  // 0 to 3
  // Fire, crime, rescue, riot, traffic, medevac, transport.
  std::array<int32_t, 7> weights{};
  int32_t dayFlag = 0;  // 1 day, 0 night
};

// The record as nine little-endian words, as the preferences and saved games hold it.
constexpr size_t kCityRecordBytes = 36;
void WriteCityRecord(const CityRecord& record, uint8_t* bytes);
CityRecord ReadCityRecord(const uint8_t* bytes);
