/*
 * Walks every body type, skipping types that have no row, and reports the first one whose body
 * code FindBody cannot find. The report names that code by its four bytes.
 */
#include "X/Objects/pool/PeopleBodyCheck.h"

#include "X/Body/BodyLists.h"
#include "X/Objects/person/BodyTypes.h"

namespace {

// The top byte comes first; bytes outside printable ASCII become '?'.
std::string NameOfCode(uint32_t code) {
  std::string name;
  for (int shift = 24; shift >= 0; shift -= 8) {
    const char c = static_cast<char>(code >> shift & 0xFF);
    name += c >= 0x20 && c < 0x7F ? c : '?';
  }
  return name;
}

}  // namespace

bool PeopleBodiesComplete(std::string* fault) {
  for (int32_t type = 0; type < kBodyTypeCount; ++type) {
    const BodyTypeRow* row = BodyTypeOf(type);
    if (!row || FindBody(row->nameCode)) continue;
    if (fault) *fault = "it has no body \"" + NameOfCode(row->nameCode) + "\" for body type " + std::to_string(type);
    return false;
  }
  return true;
}
