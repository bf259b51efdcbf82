#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "game/career/CityRecord.h"

// The career's ladder of cities: 32 rows linked to the cities a player may go on to and
// the ones that lead there. Rows 0 to 30 are played; row 31 stands for the career's end.
constexpr int32_t kCareerRows = 32;
constexpr int32_t kCareerPlayableRows = 31;
constexpr int32_t kNoCareerCity = -1;

struct CareerCity {
  int32_t level = 0;
  CityRecord city;
  std::array<int32_t, 3> next{kNoCareerCity, kNoCareerCity, kNoCareerCity};
  std::array<int32_t, 3> previous{kNoCareerCity, kNoCareerCity, kNoCareerCity};
  int32_t index = 0;
  const char* name = "";  // "city0" .. "city31": file names and tuning section names
};

// Fills the table with its links and the default city records of rows 0 to 30.
void InitCareerTable();
// Registers each played row's city record as the tuning section named after the row, so
// the tuning file can change the career's cities.
void RegisterCareerTweaks();

// Whether a row is played (0 to 30).
bool IsCareerRow(int32_t row);
// The row; the caller passes 0 to 31.
CareerCity& CareerCityAt(int32_t row);

// The string ids of a played row's name ("City N") and of a level ("Level L+1").
int32_t CareerCityTextId(int32_t row);
int32_t CareerLevelTextId(int32_t level);

// The file names derived from a career city's name.
enum CareerFileKind : int32_t {
  kCareerCityFile = 1,   // the city, ".mv2"
  kCareerShortVideo = 2, // "_s.smk"
  kCareerLongVideo = 3,  // "_b.smk"
};
// The name followed by the kind's ending; any other kind leaves the bare name.
std::string MakeCareerFileName(int32_t kind, const char* name);
