#pragma once
#include <cstdint>

#include "pel3d/math/FixedPoint.h"

// How each kind of smoke puff and flash looks and lives. A particle is the sprite kind that
// the world's particle routine draws (its bitmaps: spray, dark smoke, grey smoke, water jet,
// dust, spark, steam, small flash, big flash, splash, glow, dust cloud).

enum PuffKindId : int32_t {
  kPuffDust = 0,
  kPuffGreySmoke = 1,
  kPuffDarkSmoke = 2,
  kPuffSpark = 3,  // also throws a spark effect
  kPuffLaunch = 4,
  kPuffEmbers = 5,
  kPuffExhaust = 6,
  kPuffSteam = 7,
  kPuffSmallSplash = 8,
  kPuffBigSplash = 9,
  kPuffDustCloud = 10,
};
constexpr int32_t kPuffKindCount = 11;

// A particle's look over its life: its side (whole units) and how thin it is drawn
// (sixteenths of its texels left out) when it starts and when its life ends. Smoke starts
// small and dense and spreads out as it thins away; a flash swells and fades.
struct ParticleSpread {
  int32_t firstSide = 16;
  int32_t lastSide = 16;
  uint32_t firstThinning = 0;
  uint32_t lastThinning = 0;
};

struct PuffKind {
  uint32_t particle = 0;
  Fixedpoint life = 0;  // seconds
  Fixedpoint rise = 0;  // units per second
  ParticleSpread spread;
};

// The row of a puff kind; null outside 0..10.
const PuffKind* FindPuffKind(int32_t kind);

// Flashes of kinds 1 and 2 are small, 3 and 4 big; each glows this long.
constexpr int32_t kFirstFlashKind = 1;
constexpr int32_t kLastFlashKind = 4;
constexpr Fixedpoint kFlashLife = kFixedOne / 5;
constexpr uint32_t kSmallFlashParticle = 7;
constexpr uint32_t kBigFlashParticle = 8;
// The spread of a flash of kind 1 to 4.
ParticleSpread FlashSpread(int32_t kind);

// The particle's side and thinning with the life left of the whole: the side grows fast at
// first and slower later, the thinning evenly.
uint32_t SpreadParticleWord(uint32_t particle, const ParticleSpread& spread, Fixedpoint lifeLeft, Fixedpoint life);
