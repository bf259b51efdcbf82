/*
 * Gives the fixed row of each body type: the body name code, the voice pitch delta and the default
 * face. The rows are indexed by type number. BodyTypeOf returns null for an index outside 0..17,
 * so callers must check it.
 */
#include "X/Objects/person/BodyTypes.h"

#include <array>
#include <cstddef>

namespace {

// Rows in type order: name code, pitch delta, default face.
constexpr std::array<BodyTypeRow, kBodyTypeCount> kBodyTypes{{
    {FourCharCode("Blon"), 150, 7},  {FourCharCode("2blo"), -150, 5}, {FourCharCode("Woma"), 120, 5},
    {FourCharCode("2wom"), 120, 7},  {FourCharCode("Chil"), 210, 4},  {FourCharCode("5man"), 0, 8},
    {FourCharCode("fatm"), -210, 6}, {FourCharCode("BLUE"), -60, 6},  {FourCharCode("SUIT"), -90, 9},
    {FourCharCode("SHAD"), 90, 6},   {FourCharCode("5.5m"), -30, 4},  {FourCharCode("2DOG"), 270, 6},
    {FourCharCode("Medi"), -90, 3},  {FourCharCode("Fire"), -90, 2},  {FourCharCode("Kopp"), -90, 1},
    {FourCharCode("Badg"), -270, 4}, {FourCharCode("Agnt"), -300, 4}, {FourCharCode("Coww"), -300, 4},
}};

}  // namespace

const BodyTypeRow* BodyTypeOf(int32_t type) {
  if (type < 0 || type >= kBodyTypeCount) return nullptr;
  return &kBodyTypes[static_cast<std::size_t>(type)];
}
