#pragma once
#include <cstdint>

// How long the current game has been played: restarted by every start of a game and read
// by the career timer of the frame loop, which keeps its own state here beside it.
enum CareerTimerState : int32_t {
  kCareerTimerNewCity = 0,
  kCareerTimerRunning = 1,
  kCareerTimerEnding = 2,
};

int32_t GetCareerTimerState();
void SetCareerTimerState(int32_t state);

// The stopwatch's clock (0 performance counter, 1 milliseconds, 2 seconds); it starts in 1.
void SetPlayTimeMode(int32_t mode);
int32_t GetPlayTimeMode();
// Timer state 0 and the count started afresh at now.
void RestartPlayTime();
// The time since the last restart in the stopwatch's unit (microseconds in mode 0).
uint32_t PlayTimeElapsed();
