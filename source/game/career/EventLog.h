#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/career/EventLogEntry.h"

class RecordFile;

// Where entries logged to be shown go as one undated line each: the flight view's message
// lines, handed over at start-up.
class EventMessageSink {
public:
  virtual ~EventMessageSink() = default;
  virtual void AddMessage(const std::string& text) = 0;
};

// The game's log of what happened, kept in list order and saved with the game as one
// "CLOG" chunk per entry.
class EventLog {
public:
  static constexpr size_t kCapacity = 500;
  // How many of the earliest entries a full log lets go to make room.
  static constexpr size_t kDropWhenFull = 100;

  // Appends the entry as it is; a full log first drops its 100 earliest entries.
  void Add(const EventLogEntry& entry);
  void Clear() { mEntries.clear(); }
  const std::vector<EventLogEntry>& Entries() const { return mEntries; }

  // Stable re-orderings: by time, or by the first value (the mission's type bits).
  void SortByDate();
  void SortByType();

  // The entry's text, led by its short local date and time and a blank when withDate is set.
  static std::string FormatEntry(const EventLogEntry& entry, bool withDate);

  // One "CLOG" chunk per entry in list order; false when a write failed.
  bool Save(RecordFile& file) const;
  // Reads every "CLOG" chunk of the file. The log is replaced only when all of them are
  // sound (at most 500, each of type 1 or 2 with its text's zero as its last byte); else it
  // stays as it was and the result is false.
  bool Load(RecordFile& file);

private:
  std::vector<EventLogEntry> mEntries;
};

// The "CLOG" chunk of one entry, and its reading back; false for a damaged chunk.
std::vector<uint8_t> EventLogChunk(const EventLogEntry& entry);
bool ReadEventLogChunk(const uint8_t* data, size_t size, EventLogEntry& entry);

// The game's one log.
EventLog& TheEventLog();
// Hands over the sink of shown entries (null: none).
void SetEventMessageSink(EventMessageSink* sink);
// Stamps the entry with the time now and adds it to the game's log; with show set its
// undated text goes to the message sink as well.
void LogEvent(const EventLogEntry& entry, bool show);
// The city entry of entering or leaving flight over the named city: logged, not shown.
void LogCityEntry(const char* cityName);
