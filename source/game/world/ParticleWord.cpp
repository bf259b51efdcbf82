/*
 * Packs a particle's kind, side and thinning into one word and unpacks them again. The side is
 * stored in whole half-units in bits 8-15, and the top byte must stay zero.
 */
#include "game/world/ParticleWord.h"

#include <algorithm>

namespace {

constexpr uint32_t kByte = 0xFF;
constexpr int kSideShift = 8;
constexpr int kThinningShift = 16;
constexpr Fixedpoint kHalfUnit = kFixedOne / 2;

}  // namespace

uint32_t ParticleWord(const ParticleLook& look) {
  const Fixedpoint side = std::clamp(look.side, kHalfUnit, kLargestParticleSide);
  // Rounded to the nearest half unit, e.g. 1.3 units: (1.3 + 0.25) / 0.5 truncates to 3, which
  // reads back as 1.5. The clamp keeps this at 1 or more, so a stored 0 means kPlainParticleSide.
  const auto halves = static_cast<uint32_t>((side + kHalfUnit / 2) / kHalfUnit);
  const uint32_t thinning = std::min(look.thinning, kMostThinning);
  return (look.kind & kByte) | (halves << kSideShift) | (thinning << kThinningShift);
}

bool ReadParticleWord(uint32_t word, ParticleLook& look) {
  const uint32_t thinning = (word >> kThinningShift) & kByte;
  if ((word >> 24) != 0 || thinning > kMostThinning) return false;
  const uint32_t halves = (word >> kSideShift) & kByte;
  look.kind = word & kByte;
  look.side = halves == 0 ? kPlainParticleSide : static_cast<Fixedpoint>(halves) * kHalfUnit;
  look.thinning = thinning;
  return true;
}
