#include "game/world/ParticleWord.h"

#include <gtest/gtest.h>

namespace {

TEST(ParticleWord, ALookIsReadBackAsItWasWritten) {
  struct Case {
    ParticleLook look;
    Fixedpoint side;  // as read back: half units, held to 0.5 .. 127.5
    uint32_t thinning;
  } cases[] = {
      {{0, 16 * kFixedOne, 0}, 16 * kFixedOne, 0},
      {{11, 3 * kFixedOne / 2, 15}, 3 * kFixedOne / 2, 15},
      {{5, 7 * kFixedOne + kFixedOne / 3, 6}, 7 * kFixedOne + kFixedOne / 2, 6},  // nearest half
      {{2, 500 * kFixedOne, 40}, kLargestParticleSide, kMostThinning},
      {{2, 0, 0}, kFixedOne / 2, 0},
      {{2, -9 * kFixedOne, 0}, kFixedOne / 2, 0},
  };
  for (const Case& c : cases) {
    ParticleLook read;
    ASSERT_TRUE(ReadParticleWord(ParticleWord(c.look), read)) << c.look.side;
    EXPECT_EQ(read.kind, c.look.kind);
    EXPECT_EQ(read.side, c.side) << c.look.side;
    EXPECT_EQ(read.thinning, c.thinning) << c.look.thinning;
  }
}

// The sprays and sparks of the effects give their faces the particle's kind alone: the plain
// solid particle of side 16.0.
TEST(ParticleWord, AKindAloneIsThePlainSolidParticle) {
  for (uint32_t kind : {0u, 3u, 11u, 200u}) {
    ParticleLook read;
    ASSERT_TRUE(ReadParticleWord(kind, read));
    EXPECT_EQ(read.kind, kind);
    EXPECT_EQ(read.side, kPlainParticleSide);
    EXPECT_EQ(read.thinning, 0u);
  }
}

TEST(ParticleWord, WordsBeyondTheThinningAreNoParticles) {
  ParticleLook read;
  for (uint32_t word : {0x00100000u, 0x00FF0000u, 0x01000000u, 0xFFFFFFFFu}) EXPECT_FALSE(ReadParticleWord(word, read)) << word;
}

}  // namespace
