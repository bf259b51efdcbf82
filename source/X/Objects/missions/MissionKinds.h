#pragma once
#include <cstdint>

// The mission kinds a person can have (attribute 4): the root tree each starts on and its
// kind flag (attribute 5). Kind 0 is the ambient passer-by.
constexpr int32_t kMissionKindCount = 14;
constexpr int32_t kAmbientKind = 0;
constexpr int32_t kParamedicKind = 5;
constexpr int32_t kTransportKind = 6;
constexpr int32_t kStationPoliceKind = 7;

constexpr int32_t kAmbientRootTree = 600;
// The tree a toted person runs while the player on foot carries it.
constexpr int32_t kTotedTree = 802;

// The root tree of a kind; the ambient root for a kind outside 0..13.
int32_t RootTreeOfKind(int32_t kind);
// The kind flag of a kind: -2, 0 or 1; -2 outside 0..13.
int32_t KindFlagOfKind(int32_t kind);
