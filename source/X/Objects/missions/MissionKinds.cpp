/*
 * Looks up the root behaviour tree and kind flag of each mission kind in one table indexed by
 * kind. A kind outside the table gets the ambient root tree and flag -2.
 */
#include "X/Objects/missions/MissionKinds.h"

#include <array>

namespace {

struct MissionKindRow {
  int16_t rootTree;
  int16_t kindFlag;
};

// One row per kind, in kind order; the array is sized by kMissionKindCount, so an extra row fails
// to compile and a missing row would be filled with zeros.
constexpr std::array<MissionKindRow, kMissionKindCount> kKinds{{{600, -2},
                                                                 {700, -2},
                                                                 {700, -2},
                                                                 {850, 0},
                                                                 {750, -2},
                                                                 {801, -2},
                                                                 {800, -2},
                                                                 {1400, 1},
                                                                 {1401, 1},
                                                                 {805, -2},
                                                                 {1300, 0},
                                                                 {1301, 0},
                                                                 {1302, 0},
                                                                 {600, 0}}};

// Guards both lookups, so a negative or too-large kind never indexes the table.
bool ValidKind(int32_t kind) { return kind >= 0 && kind < kMissionKindCount; }

}  // namespace

int32_t RootTreeOfKind(int32_t kind) { return ValidKind(kind) ? kKinds[kind].rootTree : kAmbientRootTree; }

int32_t KindFlagOfKind(int32_t kind) { return ValidKind(kind) ? kKinds[kind].kindFlag : -2; }
