// The buildings each kind of crime aims at.
#include <array>
#include <bitset>
#include <initializer_list>
#include <utility>

#include "game/traffic/autos/CriminalAuto.h"

namespace {

using IdRange = std::pair<int, int>;

// Sets every id of each inclusive range, so {126, 127} sets bits 126 and 127 and a single id is
// written as {176, 176}; overlapping ranges would only set a bit twice.
std::bitset<256> Ids(std::initializer_list<IdRange> ranges) {
  std::bitset<256> ids;
  for (const auto& [first, last] : ranges) {
    for (int id = first; id <= last; ++id) ids.set(static_cast<size_t>(id));
  }
  return ids;
}

// Built once, on the first call, as a function-local static; the array holds one id set per crime
// kind, indexed 0 to kKinds - 1.
const std::array<std::bitset<256>, CriminalAuto::kKinds>& Targets() {
  static const std::array<std::bitset<256>, CriminalAuto::kKinds> targets{
      Ids({{112, 124}, {126, 127}, {140, 143}, {176, 176}, {180, 180}, {212, 212}, {251, 255}}),
      Ids({{125, 125}, {130, 131}, {148, 149}, {151, 151}, {178, 178}, {181, 182}, {185, 185}, {209, 211}, {213, 214},
           {216, 219}, {245, 245}, {247, 247}}),
      Ids({{144, 147}, {155, 157}, {174, 175}, {177, 177}, {179, 179}, {183, 184}}),
      Ids({{128, 129}, {132, 135}, {150, 150}, {152, 154}, {158, 165}, {186, 193}, {224, 224}, {227, 227}, {233, 233},
           {236, 237}, {240, 240}, {242, 242}}),
      Ids({{198, 208}, {215, 215}, {220, 222}, {225, 226}, {228, 232}, {234, 235}, {238, 239}, {241, 241}, {243, 244},
           {246, 246}, {248, 250}}),
  };
  return targets;
}

}  // namespace

// A kind outside 0-4 matches no building; a uint8_t id always lies inside the 256 bits, so test
// never meets an out-of-range position.
bool IsCriminalTarget(int32_t kind, uint8_t buildingId) {
  if (kind < 0 || kind >= CriminalAuto::kKinds) return false;
  return Targets()[static_cast<size_t>(kind)].test(buildingId);
}
