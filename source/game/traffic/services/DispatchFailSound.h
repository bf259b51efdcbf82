#pragma once
#include <cstdint>

class DigitalSound;

// "menu.wav" of the sound folder, played once (restarted when it still plays) when a
// dispatch cannot be served. One sound, made at the first failure and released by the
// application before the sound system goes.
void PlayDispatchFailSound();
void ReleaseDispatchFailSound();
// The sound, or null before the first failure.
DigitalSound* DispatchFailSound();
// How many times a failed dispatch asked for the sound in this run.
int32_t DispatchFailures();
