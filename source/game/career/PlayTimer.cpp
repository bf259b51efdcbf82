/*
 * Keeps one play-time stopwatch, made in its millisecond mode, beside the career timer state. A
 * restart puts that state back to new city and restarts the count.
 */
#include "game/career/PlayTimer.h"

#include "Drovane/time/Stopwatch.h"

namespace {

Stopwatch gPlayTime(1);
int32_t gCareerTimerState = kCareerTimerNewCity;

}  // namespace

int32_t GetCareerTimerState() { return gCareerTimerState; }

void SetCareerTimerState(int32_t state) { gCareerTimerState = state; }

void SetPlayTimeMode(int32_t mode) { gPlayTime.SetMode(mode); }

int32_t GetPlayTimeMode() { return gPlayTime.Mode(); }

void RestartPlayTime() {
  gCareerTimerState = kCareerTimerNewCity;
  gPlayTime.Restart();
}

uint32_t PlayTimeElapsed() { return gPlayTime.Elapsed(); }
