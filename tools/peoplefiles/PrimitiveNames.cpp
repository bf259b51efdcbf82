/*
 * Maps primitive opcodes 0-63 to the names tree sources use, in both directions, through one fixed
 * table indexed by opcode; an empty entry is an opcode with no primitive.
 */
#include "peoplefiles/PrimitiveNames.h"

#include <array>

namespace {

// Slots 3, 5, 8-11 and 41 hold no primitive.
constexpr std::array<const char*, 64> kNames = {
    "countdown", "animate", "expr", "", "walk", "", "body", "random",
    "", "", "", "", "walktoandgrab", "updatemission", "check", "near",
    "offmission", "getoff", "turntoobj", "tileclassis", "hastileclass", "riding", "spotlit", "setattr8",
    "riotvalues", "tileobjclassis", "gosub", "radius", "riot", "face", "throw", "turnfromobj",
    "turnfromhitter", "turntohitter", "offroad", "medevac", "findspot", "ack", "walkto", "othercalls",
    "sleep", "", "showtoted", "unneeded", "makememaster", "putstacktosleep", "puttotedon", "totedleaves",
    "ridestack", "victimupdate", "getnumspaces", "toting", "victimboarded", "heliclose", "seatstate", "helivalue",
    "walkable", "playsound", "getonheli", "ridingheli", "throwalso", "tellcar", "carobject", "ridinganything",
};

}  // namespace

int32_t PrimitiveByName(const std::string& name) {
  // Rejected first because an empty name would otherwise match the first empty slot and return
  // opcode 3.
  if (name.empty()) return -1;
  for (size_t i = 0; i < kNames.size(); ++i)
    if (name == kNames[i]) return static_cast<int32_t>(i);
  return -1;
}

std::string PrimitiveName(int32_t opcode) {
  // Out-of-range opcodes give the same empty result as unnamed slots, so one emptiness test covers
  // both.
  if (opcode < 0 || opcode >= static_cast<int32_t>(kNames.size())) return {};
  return kNames[static_cast<size_t>(opcode)];
}
