#pragma once
#include <ctime>

#include "Drovane/time/WallClock.h"

// A user game starts by day or by night as the wall clock says, and the night changes what
// the world shows and reads (the shade tables and skies, the cars' headlights, the
// helicopter's spotlight). A test that starts a game holds the clock at midday, so that it
// plays the same world whenever it runs.
inline void HoldWallClockAtMidday() {
  // 5 January 1996, 12:00 UTC: by day from UTC-6 to UTC+6.
  SetWallClock([] { return std::time_t{820843200}; });
}

inline void ReleaseWallClock() { SetWallClock({}); }
