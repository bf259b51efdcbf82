#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// One line of the game's event log: a text (awards, mission notices, people's cries) or the
// name of a city entered or left.
enum EventLogType : int32_t {
  kEventLogText = 1,
  kEventLogCity = 2,
};

constexpr size_t kEventLogTextMax = 127;

struct EventLogEntry {
  int32_t type = kEventLogText;
  // When it was logged: the seconds of a DateTime (UTC since 1 January 1901).
  int64_t time = 0;
  // The type bits of its mission (0 for none), by which the log groups its entries.
  int32_t first = 0;
  int32_t second = -1;  // the mission's id, or -1
  std::array<char, kEventLogTextMax + 1> text{};  // zero-terminated
};

// An entry of the type with the text (cut to 127 characters); mission values of none.
EventLogEntry MakeEventLogEntry(int32_t type, const char* text, int32_t first = 0, int32_t second = -1);
