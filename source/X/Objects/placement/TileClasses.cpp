/*
 * Maps tile object ids to place classes through a 256-entry table built at static initialisation
 * from id ranges. It also answers which classes need no road, how many people a class holds and
 * which classes each body type may enter. Ids in no range keep class 0, which ClassAllowedForBody
 * opens to every body type.
 */
#include "X/Objects/placement/TileClasses.h"

#include <array>
#include <cstddef>
#include <initializer_list>

#include "X/Objects/person/BodyTypes.h"

namespace {

struct IdRange {
  int16_t first;
  int16_t last;
  int8_t tileClass;
};

// No two ranges overlap, so their order does not change the table; ids 112 to 123 fall in none and
// stay 0.
constexpr IdRange kClassRanges[] = {
    {0, 0, 2},       {1, 4, 4},       {5, 5, 1},       {108, 111, 1},   {6, 12, 3},      {13, 13, 5},
    {213, 213, 5},   {218, 218, 5},   {14, 28, 6},     {29, 43, 7},     {67, 68, 7},     {73, 80, 7},
    {97, 105, 7},    {81, 90, 8},     {106, 107, 8},   {124, 129, 11},  {131, 131, 11},  {130, 130, 13},
    {132, 139, 13},  {140, 147, 10},  {170, 177, 10},  {251, 255, 10},  {148, 157, 11},  {210, 212, 11},
    {214, 216, 11},  {219, 224, 11},  {240, 240, 11},  {245, 245, 11},  {248, 248, 11},  {158, 169, 13},
    {188, 207, 13},  {226, 239, 13},  {242, 242, 13},  {244, 244, 13},  {246, 246, 13},  {249, 250, 13},
    {178, 187, 12},  {208, 209, 12},  {217, 217, 12},  {225, 225, 12},  {241, 241, 12},  {243, 243, 12},
    {247, 247, 12},  {44, 66, 9},     {69, 72, 9},     {91, 96, 9},
};

std::array<int8_t, 256> BuildClassTable() {
  std::array<int8_t, 256> table{};
  for (const IdRange& range : kClassRanges)
    for (int id = range.first; id <= range.last; ++id) table[static_cast<std::size_t>(id)] = range.tileClass;
  return table;
}

const std::array<int8_t, 256> kClassOfObject = BuildClassTable();

constexpr int32_t kBluesType = 7;
constexpr int32_t kCowgirlType = 17;

bool InList(int32_t tileClass, std::initializer_list<int32_t> classes) {
  for (int32_t c : classes)
    if (c == tileClass) return true;
  return false;
}

}  // namespace

int32_t TileClassOfObject(int32_t tileObjectId) {
  // Ids outside 0..255, negative ones included, give 0 instead of reading past the table.
  if (tileObjectId < 0 || tileObjectId > 255) return 0;
  return kClassOfObject[static_cast<std::size_t>(tileObjectId)];
}

bool ClassNeedsNoRoad(int32_t tileClass) { return InList(tileClass, {2, 3, 4, 5, 7}); }

int32_t ClassCapacity(int32_t tileClass) { return tileClass == 4 ? 2 : 4; }

bool ClassAllowedForBody(int32_t bodyType, int32_t tileClass) {
  // Class 0 is checked before the body type, so even an out-of-range type may enter it.
  if (tileClass == 0) return true;
  if (bodyType < 0 || bodyType >= kBodyTypeCount) return false;
  // Type 7 may enter only class 13, type 17 only classes 3, 4 and 5, and every other valid type
  // classes 10 to 13.
  if (bodyType == kBluesType) return tileClass == 13;
  if (bodyType == kCowgirlType) return InList(tileClass, {5, 4, 3});
  return InList(tileClass, {12, 13, 11, 10});
}
