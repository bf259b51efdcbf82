/*
 * Builds the career ladder in gCareerTable from the constant link and name tables. Played rows 0
 * to 30 get a default city record and row 31 an empty one. RegisterCareerTweaks then hands each
 * played row's record, as it stands in the table, to the tuning file as a section named after the
 * row. The remaining calls map rows and levels to string ids and city names to file names.
 */
#include "game/career/CareerTable.h"

#include "StringIds.h"
#include "game/P3Tweak.h"

namespace {

constexpr int32_t kNone = kNoCareerCity;
// The career cities' names sit at 240 + row: the data-set generator writes them from the
// city generator's recipes, so the string table's text source has no line, and no name, for
// them.
constexpr int32_t kCityTextBase = 240;
// Mission weights in the record's category order; the seven add up to 100, and the last one,
// transport, is 0.
constexpr std::array<int32_t, 7> kDefaultWeights{26, 20, 8, 12, 20, 14, 0};

// One row's fixed links: kNone fills the slots of a row with fewer than three cities after it or
// before it.
struct CareerLinks {
  int32_t level;
  std::array<int32_t, 3> next;
  std::array<int32_t, 3> previous;
};

// The ladder: the level of each row, where it leads and where it is reached from.
constexpr std::array<CareerLinks, kCareerRows> kLinks{{
    {0, {3, 4, 1}, {kNone, kNone, kNone}},
    {0, {3, 4, 5}, {kNone, kNone, kNone}},
    {0, {1, 4, 5}, {kNone, kNone, kNone}},
    {1, {4, 6, 7}, {1, 2, 4}},
    {1, {6, 7, 8}, {1, 3, 5}},
    {1, {4, 7, 8}, {0, 1, 4}},
    {2, {7, 9, 10}, {3, 4, 7}},
    {2, {9, 10, 11}, {4, 6, 8}},
    {2, {7, 10, 11}, {3, 4, 7}},
    {3, {10, 12, 13}, {7, 8, 10}},
    {3, {12, 13, 14}, {9, 7, 11}},
    {3, {10, 13, 14}, {6, 7, 10}},
    {4, {13, 15, 16}, {10, 11, 13}},
    {4, {15, 16, 17}, {12, 10, 14}},
    {4, {13, 16, 17}, {9, 10, 13}},
    {5, {16, 18, 19}, {13, 14, 16}},
    {5, {18, 19, 20}, {15, 13, 17}},
    {5, {16, 19, 20}, {12, 13, 16}},
    {6, {19, 21, kNone}, {16, 17, 19}},
    {6, {21, 22, kNone}, {18, 16, 20}},
    {6, {19, 22, kNone}, {15, 16, 19}},
    {7, {23, 24, kNone}, {19, 20, 22}},
    {7, {23, 24, kNone}, {18, 19, 21}},
    {8, {25, 26, kNone}, {21, 22, kNone}},
    {8, {25, 26, kNone}, {21, 22, kNone}},
    {9, {27, 28, kNone}, {23, 24, kNone}},
    {9, {27, 28, kNone}, {23, 24, kNone}},
    {10, {29, kNone, kNone}, {25, 26, kNone}},
    {10, {29, kNone, kNone}, {25, 26, kNone}},
    {11, {30, kNone, kNone}, {28, kNone, kNone}},
    {12, {31, kNone, kNone}, {29, kNone, kNone}},
    {13, {kNone, kNone, kNone}, {30, kNone, kNone}},
}};

constexpr std::array<const char*, kCareerRows> kNames{
    "city0",  "city1",  "city2",  "city3",  "city4",  "city5",  "city6",  "city7",
    "city8",  "city9",  "city10", "city11", "city12", "city13", "city14", "city15",
    "city16", "city17", "city18", "city19", "city20", "city21", "city22", "city23",
    "city24", "city25", "city26", "city27", "city28", "city29", "city30", "city31"};

std::array<CareerCity, kCareerRows> gCareerTable;

// Difficulty grows with the row: 0 for rows 0-7, 1 for 8-15, 2 for 16-23, 3 for 24-30.
CityRecord DefaultCityRecord(int32_t row) {
  CityRecord record;
  record.difficulty = row * 4 / kCareerPlayableRows;
  record.weights = kDefaultWeights;
  record.dayFlag = 1;
  return record;
}

}  // namespace

void InitCareerTable() {
  for (int32_t row = 0; row < kCareerRows; ++row) {
    CareerCity& city = gCareerTable[row];
    city.level = kLinks[row].level;
    // Row 31, the career's end, is not played: it keeps an all-default record of difficulty 0,
    // zero weights and a day flag of 0.
    city.city = IsCareerRow(row) ? DefaultCityRecord(row) : CityRecord{};
    city.next = kLinks[row].next;
    city.previous = kLinks[row].previous;
    // Each row's index equals its position in the table.
    city.index = row;
    city.name = kNames[row];
  }
}

void RegisterCareerTweaks() {
  // Row 31 is left out, so only played rows reach the tuning file.
  for (int32_t row = 0; row < kCareerPlayableRows; ++row) {
    CityRecord& city = gCareerTable[row].city;
    // The nine variables follow the record's own order: difficulty first, the seven weights at 1
    // to 7 from the loop below, then the day flag at 8.
    std::array<TweakVariable, 9> values{TweakVar(city.difficulty)};
    for (size_t i = 0; i < city.weights.size(); ++i) values[1 + i] = TweakVar(city.weights[i]);
    values[8] = TweakVar(city.dayFlag);
    TweakRegisterSectionOnce(values.data(), static_cast<int32_t>(values.size()), kNames[row]);
  }
}

bool IsCareerRow(int32_t row) { return row >= 0 && row < kCareerPlayableRows; }

CareerCity& CareerCityAt(int32_t row) { return gCareerTable[row]; }

// The played rows' names follow each other in the string table: row 5 gives string 245.
int32_t CareerCityTextId(int32_t row) { return kCityTextBase + row; }

// Levels are zero-based: level 0 gives kStringCareerLevel1 itself, and level 13 the string 13 past
// it.
int32_t CareerLevelTextId(int32_t level) { return static_cast<int32_t>(kStringCareerLevel1) + level; }

// For the name "city3", kind 1 gives "city3.mv2", kind 2 "city3_s.smk" and kind 3 "city3_b.smk".
std::string MakeCareerFileName(int32_t kind, const char* name) {
  std::string fileName = name;
  switch (kind) {
    case kCareerCityFile: return fileName + ".mv2";
    case kCareerShortVideo: return fileName + "_s.smk";
    case kCareerLongVideo: return fileName + "_b.smk";
    default: return fileName;
  }
}
