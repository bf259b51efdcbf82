/*
 * Routes GameRand and GameSeedRand to whichever source is installed. The pointer falls back to a
 * built-in default, so it is never null.
 */
#include "Drovane/base/GameRandom.h"

namespace {

GameRandomSource gDefaultSource;
GameRandomSource* gpSource = &gDefaultSource;

}  // namespace

int32_t GameRandomSource::Next() {
  mState = mState * 214013u + 2531011u;
  // Bits 16 to 30 of the state give the value 0..32767.
  return static_cast<int32_t>((mState >> 16) & kGameRandMax);
}

void GameRandomSource::Seed(uint32_t seed) {
  mState = seed;
}

void SetGameRandomSource(GameRandomSource* source) {
  gpSource = source ? source : &gDefaultSource;
}

GameRandomSource& GetGameRandomSource() {
  return *gpSource;
}

int32_t GameRand() {
  return gpSource->Next();
}

void GameSeedRand(uint32_t seed) {
  gpSource->Seed(seed);
}
