#pragma once
#include <cstdint>

#include "pel3d/math/FixedPoint.h"

// The colour word of a particle face, as the world's particle routine reads it: the kind (its
// bitmap) in the low byte; the side in the second byte, in half units, 0 for the plain side
// of 16.0; and in the third byte how thin it is drawn, in sixteenths of its texels left out
// (0 solid, 15 a wisp). Smoke grows and thins as it ages by it; a word of a kind alone (the
// sprays and sparks of the effects) is the plain solid particle.
struct ParticleLook {
  uint32_t kind = 0;
  Fixedpoint side = 16 * kFixedOne;
  uint32_t thinning = 0;
};

constexpr Fixedpoint kPlainParticleSide = 16 * kFixedOne;
constexpr uint32_t kMostThinning = 15;
// The largest side the word holds: 255 half units.
constexpr Fixedpoint kLargestParticleSide = 255 * kFixedOne / 2;

// The word of the look: the side rounded to half units and held to 0.5 .. 127.5, the
// thinning to 0 .. 15; the kind's low byte.
uint32_t ParticleWord(const ParticleLook& look);

// The look a word gives; false for a word with bits above the thinning's byte or a thinning
// above 15.
bool ReadParticleWord(uint32_t word, ParticleLook& look);
