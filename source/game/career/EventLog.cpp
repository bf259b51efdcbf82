/*
 * Keeps the game's event log, turns each entry into a "CLOG" chunk and back, and stamps new
 * entries in LogEvent. A chunk is five little-endian words (type, the time's low and high halves,
 * first, second), then the text and one zero, so it holds 21 to 148 bytes. Load builds a new list
 * from every chunk and swaps it in only at the end, so a refused chunk leaves the log untouched.
 * Entries logged with show also go, undated, to the sink set through SetEventMessageSink.
 */
#include "game/career/EventLog.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>

#include "Drovane/time/DateTime.h"
#include "Drovane/debug/DebugLog.h"
#include "Drovane/files/FourCharCode.h"
#include "Drovane/text/LocalizedTime.h"
#include "Drovane/files/RecordFile.h"
#include "platform/files/ByteOrder.h"

namespace {

constexpr uint32_t kLogChunkTag = FourCC("CLOG");
// Type, time (two words), first and second value: then the text and its zero.
constexpr size_t kFixedBytes = 20;
// 20 fixed bytes, up to 127 text bytes and the zero: 148 in all.
constexpr size_t kLargestChunk = kFixedBytes + kEventLogTextMax + 1;

EventLog gEventLog;
EventMessageSink* gMessageSink = nullptr;

bool IsLogType(int32_t type) { return type == kEventLogText || type == kEventLogCity; }

// The seconds a DateTime can hold; a time from a file may lie anywhere.
uint32_t DateTimeSeconds(int64_t time) {
  // Negative times become 0, and times past the largest 32-bit count become that count.
  return static_cast<uint32_t>(std::clamp<int64_t>(time, 0, std::numeric_limits<uint32_t>::max()));
}

}  // namespace

void EventLog::Add(const EventLogEntry& entry) {
  // At 500 entries the 100 with the earliest times go, and the rest keep their list order, so
  // after the append the log holds 401.
  if (mEntries.size() >= kCapacity) {
    // The earliest times go, wherever a sort has put them; equal times go in list order.
    std::vector<size_t> order(mEntries.size());
    // Sorting indices rather than entries finds the earliest times without moving the entries that
    // stay.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return mEntries[a].time < mEntries[b].time; });
    std::vector<bool> dropped(mEntries.size(), false);
    for (size_t i = 0; i < kDropWhenFull; ++i) dropped[order[i]] = true;
    size_t kept = 0;
    for (size_t i = 0; i < mEntries.size(); ++i) {
      // Compacts in place: kept entries slide forward over dropped ones in their old order.
      if (!dropped[i]) mEntries[kept++] = mEntries[i];
    }
    mEntries.resize(kept);
  }
  mEntries.push_back(entry);
}

void EventLog::SortByDate() {
  std::stable_sort(mEntries.begin(), mEntries.end(),
                   [](const EventLogEntry& a, const EventLogEntry& b) { return a.time < b.time; });
}

void EventLog::SortByType() {
  std::stable_sort(mEntries.begin(), mEntries.end(),
                   [](const EventLogEntry& a, const EventLogEntry& b) { return a.first < b.first; });
}

std::string EventLog::FormatEntry(const EventLogEntry& entry, bool withDate) {
  // The text stops at its zero, or after all 128 bytes if there is none.
  std::string text(entry.text.data(), strnlen(entry.text.data(), entry.text.size()));
  if (!withDate) return text;
  LocalizedTime time{DateTime(DateTimeSeconds(entry.time))};
  time.SetWithDate(1);
  char stamp[CalendarDate::kFormatSize] = {};
  time.Format(stamp, 0);
  return std::string(stamp) + " " + text;
}

bool EventLog::Save(RecordFile& file) const {
  for (const EventLogEntry& entry : mEntries) {
    std::vector<uint8_t> chunk = EventLogChunk(entry);
    // Stops at the first failed write; chunks already written stay in the file.
    if (!WriteTaggedChunk(file, kLogChunkTag, chunk.data(), chunk.size())) return false;
  }
  return true;
}

bool EventLog::Load(RecordFile& file) {
  std::vector<EventLogEntry> read;
  uint8_t data[kLargestChunk];
  // FindChunk starts the walk and FindNextChunk carries it on; a 0 from either ends the loop.
  bool found = file.FindChunk(kLogChunkTag) != 0;
  for (; found; found = file.FindNextChunk(kLogChunkTag) != 0) {
    size_t size = static_cast<size_t>(file.GetChunkDataSize());
    EventLogEntry entry;
    // The short-circuit order matters: a 501st entry, or a chunk larger than the buffer, is
    // refused before anything is read into data.
    bool sound = read.size() < kCapacity && size <= sizeof data && file.ReadChunkData(data, size) != 0 &&
                 ReadEventLogChunk(data, size, entry);
    if (!sound) {
      DebugPrintf("The saved game's event log is damaged at its entry %zu: the log stays as it was.\n", read.size());
      return false;
    }
    read.push_back(entry);
  }
  // An error the file recorded during the walk refuses the whole list, just as a damaged chunk
  // does.
  if (file.HasError()) {
    DebugPrintf("The saved game's chunks are damaged: the event log stays as it was.\n");
    return false;
  }
  mEntries = std::move(read);
  return true;
}

std::vector<uint8_t> EventLogChunk(const EventLogEntry& entry) {
  // Text past 127 characters is left out; the vector's zero fill supplies the zero after the
  // copied text.
  size_t length = strnlen(entry.text.data(), kEventLogTextMax);
  std::vector<uint8_t> chunk(kFixedBytes + length + 1, 0);
  // The time goes through uint64_t, so its high half, sign bits included, lands in the third word.
  auto time = static_cast<uint64_t>(entry.time);
  platform::WriteLE32(chunk.data(), static_cast<uint32_t>(entry.type));
  platform::WriteLE32(chunk.data() + 4, static_cast<uint32_t>(time));
  platform::WriteLE32(chunk.data() + 8, static_cast<uint32_t>(time >> 32));
  platform::WriteLE32(chunk.data() + 12, static_cast<uint32_t>(entry.first));
  platform::WriteLE32(chunk.data() + 16, static_cast<uint32_t>(entry.second));
  std::memcpy(chunk.data() + kFixedBytes, entry.text.data(), length);
  return chunk;
}

bool ReadEventLogChunk(const uint8_t* data, size_t size, EventLogEntry& entry) {
  if (size <= kFixedBytes || size > kLargestChunk) return false;
  // The size past the fixed bytes, less the zero: a text "Hi" gives size 23 and length 2.
  size_t length = size - kFixedBytes - 1;
  const char* text = reinterpret_cast<const char*>(data + kFixedBytes);
  // The text's one zero is the chunk's last byte.
  if (strnlen(text, length + 1) != length) return false;
  int32_t type = platform::ReadLE32Signed(data);
  if (!IsLogType(type)) return false;
  entry.type = type;
  uint64_t time = platform::ReadLE32(data + 4) | static_cast<uint64_t>(platform::ReadLE32(data + 8)) << 32;
  entry.time = static_cast<int64_t>(time);
  entry.first = platform::ReadLE32Signed(data + 12);
  entry.second = platform::ReadLE32Signed(data + 16);
  // Cleared first so the bytes after the copied text are zeros, whatever the entry held before.
  entry.text.fill('\0');
  std::memcpy(entry.text.data(), text, length);
  return true;
}

EventLog& TheEventLog() { return gEventLog; }

void SetEventMessageSink(EventMessageSink* sink) { gMessageSink = sink; }

void LogEvent(const EventLogEntry& entry, bool show) {
  EventLogEntry stamped = entry;
  DateTime now;
  now.SetToNow();
  // Only the copy is stamped; the caller's entry keeps its own time.
  stamped.time = now.Seconds();
  gEventLog.Add(stamped);
  if (show && gMessageSink != nullptr) gMessageSink->AddMessage(EventLog::FormatEntry(stamped, false));
}

void LogCityEntry(const char* cityName) { LogEvent(MakeEventLogEntry(kEventLogCity, cityName), false); }
