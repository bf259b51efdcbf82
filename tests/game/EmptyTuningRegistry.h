#pragma once
#include "game/P3Tweak.h"

// The tuning registry empty for the life of the object and emptied again after: a section
// left registered would point at a test's variables once they are gone, and the next world
// start would find the section's name taken, keep the old pointers and write through them.
class EmptyTuningRegistry {
public:
  EmptyTuningRegistry() { TweakRegisterMessage(); }
  ~EmptyTuningRegistry() { TweakRegisterMessage(); }
  EmptyTuningRegistry(const EmptyTuningRegistry&) = delete;
  EmptyTuningRegistry& operator=(const EmptyTuningRegistry&) = delete;
};
