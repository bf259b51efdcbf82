#include "game/effects/PuffTable.h"

#include <array>

namespace {

constexpr Fixedpoint Tenths(int32_t tenths) { return tenths * kFixedOne / 10; }

// Lives run from half a second (sparks, splashes) to four (the dust of a collapse); smoke
// climbs faster the darker it is, splashes and dust barely.
constexpr std::array<PuffKind, kPuffKindCount> kPuffKinds{{
    {4, Tenths(20), Tenths(60)},    // dust
    {2, Tenths(25), Tenths(140)},   // grey smoke
    {1, Tenths(30), Tenths(180)},   // dark smoke
    {5, Tenths(5), 0},              // spark
    {6, Tenths(5), Tenths(80)},     // launch puff
    {10, Tenths(5), Tenths(40)},    // embers
    {1, Tenths(10), Tenths(40)},    // exhaust
    {6, Tenths(15), Tenths(200)},   // steam
    {0, Tenths(5), Tenths(40)},     // small splash
    {9, Tenths(10), Tenths(100)},   // big splash
    {11, Tenths(40), Tenths(30)},   // dust cloud
}};

}  // namespace

const PuffKind* FindPuffKind(int32_t kind) {
  if (kind < 0 || kind >= kPuffKindCount) return nullptr;
  return &kPuffKinds[static_cast<std::size_t>(kind)];
}
