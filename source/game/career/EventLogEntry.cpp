/*
 * Builds a log entry. At most 127 characters are copied; the zeroed array supplies the ending
 * zero, and a null text gives an empty one.
 */
#include "game/career/EventLogEntry.h"

#include <cstring>

EventLogEntry MakeEventLogEntry(int32_t type, const char* text, int32_t first, int32_t second) {
  EventLogEntry entry;
  entry.type = type;
  entry.first = first;
  entry.second = second;
  size_t length = text != nullptr ? strnlen(text, kEventLogTextMax) : 0;
  if (length > 0) std::memcpy(entry.text.data(), text, length);
  return entry;
}
