#pragma once
#include <ctime>

#include "Drovane/time/WallClock.h"

// A user game starts by day or by night as the local wall clock says, and the night changes
// what the world shows and reads (the shade tables and skies, the cars' headlights, the
// helicopter's spotlight). A test that starts a game holds the clock at a local hour of one
// fixed day, so that it plays the same world whenever and in whatever time zone it runs.

// The instant that is the given hour of 5 January 1996 in the process's time zone, as the
// zone is when the clock is read (a test may change TZ after installing it).
inline std::time_t LocalHourOfTheTestDay(int hour) {
  std::tm fields{};
  fields.tm_year = 1996 - 1900;
  fields.tm_mon = 0;
  fields.tm_mday = 5;
  fields.tm_hour = hour;
  fields.tm_isdst = -1;  // whichever the zone's rules say for that day
  tzset();
  return std::mktime(&fields);
}

inline void HoldWallClockAtLocalHour(int hour) {
  SetWallClock([hour] { return LocalHourOfTheTestDay(hour); });
}

inline void HoldWallClockAtMidday() { HoldWallClockAtLocalHour(12); }

inline void ReleaseWallClock() { SetWallClock({}); }
