#include "game/effects/PuffTable.h"

#include <algorithm>
#include <array>

#include "game/world/ParticleWord.h"

namespace {

constexpr Fixedpoint Tenths(int32_t tenths) { return tenths * kFixedOne / 10; }

// Lives run from half a second (sparks, splashes) to four (the dust of a collapse); smoke
// climbs faster the darker it is, dust and splashes barely. Smoke leaves its source no
// wider than a few units, so that what smokes stays in sight under it, and spreads to a
// cloud as it climbs and thins away.
constexpr std::array<PuffKind, kPuffKindCount> kPuffKinds{{
    {4, Tenths(20), Tenths(15), {6, 20, 4, 14}},    // dust
    {2, Tenths(25), Tenths(140), {3, 14, 2, 14}},   // grey smoke
    {1, Tenths(30), Tenths(180), {4, 16, 1, 13}},   // dark smoke
    {5, Tenths(5), 0, {3, 5, 0, 8}},                // spark
    {6, Tenths(5), Tenths(80), {4, 10, 4, 14}},     // launch puff
    {10, Tenths(5), Tenths(40), {2, 5, 0, 10}},     // embers
    {1, Tenths(10), Tenths(40), {2, 6, 6, 15}},     // exhaust
    {6, Tenths(15), Tenths(200), {6, 18, 4, 15}},   // steam
    {0, Tenths(5), Tenths(40), {4, 10, 2, 12}},     // small splash
    {9, Tenths(10), Tenths(100), {8, 20, 2, 13}},   // big splash
    {11, Tenths(40), Tenths(30), {16, 40, 4, 14}},  // dust cloud
}};

// A strike's flash is a bright spark swelling to a few units, a crash's a fireball; both
// burst out at once and fade as they swell.
constexpr ParticleSpread kSmallFlash{5, 8, 0, 9};
constexpr ParticleSpread kBigFlash{14, 22, 0, 10};

int32_t Between(int32_t first, int32_t last, Fixedpoint share) {
  return first + static_cast<int32_t>((int64_t{last} - first) * share / kFixedOne);
}

}  // namespace

const PuffKind* FindPuffKind(int32_t kind) {
  if (kind < 0 || kind >= kPuffKindCount) return nullptr;
  return &kPuffKinds[static_cast<std::size_t>(kind)];
}

ParticleSpread FlashSpread(int32_t kind) { return kind <= 2 ? kSmallFlash : kBigFlash; }

uint32_t SpreadParticleWord(uint32_t particle, const ParticleSpread& spread, Fixedpoint lifeLeft, Fixedpoint life) {
  const Fixedpoint gone = life > 0 ? FixDiv(life - std::clamp(lifeLeft, 0, life), life) : kFixedOne;
  // Eased out: the share of the growth done is gone x (2 - gone).
  const Fixedpoint grown = FixMul(gone, 2 * kFixedOne - gone);
  ParticleLook look;
  look.kind = particle;
  look.side = spread.firstSide * kFixedOne + FixMul((spread.lastSide - spread.firstSide) * kFixedOne, grown);
  look.thinning = static_cast<uint32_t>(Between(static_cast<int32_t>(spread.firstThinning),
                                                 static_cast<int32_t>(spread.lastThinning), gone));
  return ParticleWord(look);
}
