/*
 * Checks the event log that records game events for play and for saved games. EventLog keeps at
 * most 500 entries; when it is full it drops the hundred earliest, and both its sorts are stable.
 * The global log is fed through LogEvent and LogCityEntry, and these can echo an entry to an
 * installed EventMessageSink. Saving writes one tagged chunk per entry in list order. Loading is
 * all or nothing: a damaged chunk, more than 500 entries or a cut file leaves the log as it was,
 * while a save with no log chunks empties it.
 */
#include "game/career/EventLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drovane/time/DateTime.h"
#include "Drovane/text/LocalizedTime.h"
#include "Drovane/files/RecordFile.h"
#include "platform/files/ByteOrder.h"
#include "support/TempFolder.h"

namespace {

// Builds a text-type entry through MakeEventLogEntry, which leaves its second field at its
// default, and then sets the time by hand, since the maker stamps no time of its own.
EventLogEntry Entry(int64_t time, int32_t first, const char* text = "") {
  EventLogEntry entry = MakeEventLogEntry(kEventLogText, text, first);
  entry.time = time;
  return entry;
}

// Reads the entry times in list order so a test can compare whole orders at once.
std::vector<int64_t> Times(const EventLog& log) {
  std::vector<int64_t> times;
  for (const EventLogEntry& entry : log.Entries()) times.push_back(entry.time);
  return times;
}

// Records each message passed to the sink, so a test can see which logged events were shown.
class Sink : public EventMessageSink {
public:
  void AddMessage(const std::string& text) override { lines.push_back(text); }
  std::vector<std::string> lines;
};

TEST(EventLogTest, AFullLogDropsItsHundredEarliestEntries) {
  EventLog log;
  // Times out of list order, as a sort by type leaves them.
  for (int64_t i = 0; i < 500; ++i) log.Add(Entry(1000 + (i * 37) % 500, static_cast<int32_t>(i % 7)));
  log.SortByType();
  std::vector<int64_t> before = Times(log);
  // This is entry 501. Entries with times 1000 to 1099 are dropped wherever they sit in the list,
  // which leaves 400 plus the new one, even though the new time of 5 is earlier than all of them.
  log.Add(Entry(5, 9, "new"));
  ASSERT_EQ(log.Entries().size(), 401u);
  EXPECT_STREQ(log.Entries().back().text.data(), "new");
  std::vector<int64_t> kept;
  // Times below 1100 are exactly the hundred earliest, so the survivors are the others in their
  // sorted order.
  for (int64_t time : before) {
    if (time >= 1100) kept.push_back(time);
  }
  kept.push_back(5);
  EXPECT_EQ(Times(log), kept);  // the others keep their order
}

TEST(EventLogTest, EqualTimesGoInListOrder) {
  EventLog log;
  // Entries 0 to 149 get time 7 and the other 350 get time 8. All hundred dropped entries come
  // from the 150 tied at 7, and the tie is broken by list order, so first values 0 to 99 go and
  // the front becomes 100.
  for (int32_t i = 0; i < 500; ++i) log.Add(Entry(i < 150 ? 7 : 8, i));
  log.Add(Entry(1, 500));
  EXPECT_EQ(log.Entries().front().first, 100);
  EXPECT_EQ(log.Entries().size(), 401u);
}

TEST(EventLogTest, SortsAreStable) {
  EventLog log;
  log.Add(Entry(30, 2, "a"));
  log.Add(Entry(10, 1, "b"));
  log.Add(Entry(30, 1, "c"));
  log.Add(Entry(20, 2, "d"));
  log.Add(Entry(10, 0, "e"));
  auto texts = [&] {
    std::string all;
    for (const EventLogEntry& entry : log.Entries()) all += entry.text.data();
    return all;
  };
  // Entries are ordered by their first field and ties keep list order: e(0), then b and c (1),
  // then a and d (2).
  log.SortByType();
  EXPECT_EQ(texts(), "ebcad");
  // Starting from "ebcad": e and b at 10, d at 20, then c and a at 30, with each tie left in the
  // order the earlier sort made.
  log.SortByDate();
  EXPECT_EQ(texts(), "ebdca");
  // From "ebdca", the tie at 1 is now b before c and the tie at 2 is d before a, so the result is
  // not the same as the first type sort.
  log.SortByType();
  EXPECT_EQ(texts(), "ebcda");
}

TEST(EventLogTest, FormatLeadsWithTheShortDateAndTimeOnlyWhenAsked) {
  DateTime now;
  now.SetToNow();
  EventLogEntry entry = Entry(now.Seconds(), 1, "FIRE 3 Started ");
  // Without the date flag the text comes back unchanged, trailing space and all.
  EXPECT_EQ(EventLog::FormatEntry(entry, false), "FIRE 3 Started ");
  LocalizedTime stamp{now};
  stamp.SetWithDate(1);
  char expected[CalendarDate::kFormatSize];
  // The expected prefix is built with the same localized stamp, date included, that the log uses
  // for a dated entry.
  stamp.Format(expected, 0);
  std::string dated = EventLog::FormatEntry(entry, true);
  EXPECT_EQ(dated, std::string(expected) + " FIRE 3 Started ");
  EXPECT_GT(dated.size(), std::string(" FIRE 3 Started ").size() + 8);  // a date and a time
  // Times beyond what a date can hold still print.
  EXPECT_FALSE(EventLog::FormatEntry(Entry(-5, 0, "x"), true).empty());
  EXPECT_FALSE(EventLog::FormatEntry(Entry(INT64_MAX, 0, "x"), true).empty());
}

TEST(EventLogTest, LogEventStampsTheTimeAndShowsOnlyWhenAsked) {
  // The log is global, so it is cleared here and again at the end to keep other tests from seeing
  // these entries.
  TheEventLog().Clear();
  Sink sink;
  SetEventMessageSink(&sink);
  DateTime before;
  before.SetToNow();
  LogEvent(Entry(0, 4, "Medevac!"), true);
  // A city entry gets the city type and its name as text, with 0 in the first field, and it is not
  // passed to the sink.
  LogCityEntry("city7");
  DateTime after;
  after.SetToNow();
  SetEventMessageSink(nullptr);
  // With no sink installed, a shown event is still stored; it just goes nowhere.
  LogEvent(Entry(0, 0, "nobody listens"), true);
  ASSERT_EQ(TheEventLog().Entries().size(), 3u);
  const EventLogEntry& first = TheEventLog().Entries()[0];
  EXPECT_GE(first.time, before.Seconds());
  EXPECT_LE(first.time, after.Seconds());
  EXPECT_EQ(first.first, 4);
  EXPECT_EQ(TheEventLog().Entries()[1].type, kEventLogCity);
  EXPECT_STREQ(TheEventLog().Entries()[1].text.data(), "city7");
  EXPECT_EQ(TheEventLog().Entries()[1].first, 0);
  // Only the first event was both asked to show and had a sink to show it.
  EXPECT_EQ(sink.lines, std::vector<std::string>{"Medevac!"});
  TheEventLog().Clear();
}

TEST(EventLogTest, AnEntryKeepsAtMost127Characters) {
  std::string text(200, 'z');
  EventLogEntry entry = MakeEventLogEntry(kEventLogText, text.c_str(), 32, 5);
  // 200 characters are cut to 127, which leaves room for the terminating zero in the text buffer.
  EXPECT_EQ(std::string(entry.text.data()), text.substr(0, 127));
  EXPECT_EQ(entry.first, 32);
  EXPECT_EQ(entry.second, 5);
  // A null text gives an empty entry and does not fail.
  EXPECT_STREQ(MakeEventLogEntry(kEventLogText, nullptr).text.data(), "");
}

class EventLogFileTest : public testing::Test {
protected:
  std::string Path() const { return folder.Game("game.hvu"); }

  // A saved game with a chunk before and after the log's, as a saved game has them.
  void WriteFile(const std::vector<std::vector<uint8_t>>& chunks) {
    // The log chunks sit between the other chunks of a saved game, so a load has to find them by
    // tag and not by position.
    RecordFile file(Path().c_str());
    ASSERT_TRUE(file.OpenForWrite(FourCC("TRVD"), FourCC("USER"), 256));
    WriteTaggedChunk(file, FourCC("CFIL"), "a.mv2", 6);
    for (const std::vector<uint8_t>& chunk : chunks) WriteTaggedChunk(file, FourCC("CLOG"), chunk.data(), chunk.size());
    WriteTaggedChunk(file, FourCC("MSSN"), "....", 4);
    ASSERT_TRUE(file.Close());
  }

  // Reports the log's own result; the file's open and close are checked or ignored separately.
  bool Load(EventLog& log) {
    RecordFile file(Path().c_str());
    EXPECT_TRUE(file.OpenForRead());
    bool loaded = log.Load(file);
    file.Close();
    return loaded;
  }

  TempFolder folder;
};

TEST_F(EventLogFileTest, SavedEntriesComeBackInListOrder) {
  EventLog log;
  log.Add(Entry(0x123456789A, 64, "Flame douse"));
  EventLogEntry city = MakeEventLogEntry(kEventLogCity, "city12");
  city.time = -3;
  log.Add(city);
  log.Add(Entry(5, 0, std::string(127, 'q').c_str()));
  log.Add(Entry(6, 0, ""));
  {
    RecordFile file(Path().c_str());
    ASSERT_TRUE(file.OpenForWrite(FourCC("TRVD"), FourCC("USER"), 256));
    ASSERT_TRUE(log.Save(file));
    ASSERT_TRUE(file.Close());
  }
  EventLog back;
  // The entry already present must be replaced by the loaded ones and not kept.
  back.Add(Entry(1, 1, "replaced"));
  ASSERT_TRUE(Load(back));
  ASSERT_EQ(back.Entries().size(), 4u);
  // This time does not fit in 32 bits, so its high word must survive the round trip, as must the
  // negative time of the city entry.
  EXPECT_EQ(back.Entries()[0].time, 0x123456789A);
  EXPECT_EQ(back.Entries()[0].first, 64);
  // Entry leaves the second field at its default, and that comes back as -1.
  EXPECT_EQ(back.Entries()[0].second, -1);
  EXPECT_STREQ(back.Entries()[0].text.data(), "Flame douse");
  EXPECT_EQ(back.Entries()[1].type, kEventLogCity);
  EXPECT_EQ(back.Entries()[1].time, -3);
  EXPECT_EQ(std::string(back.Entries()[2].text.data()), std::string(127, 'q'));
  EXPECT_STREQ(back.Entries()[3].text.data(), "");
}

TEST_F(EventLogFileTest, AChunkHoldsTheFieldsLowWordFirstAndTheText) {
  EventLogEntry entry = Entry(0x100000002, 3, "hi");
  entry.second = 9;
  std::vector<uint8_t> chunk = EventLogChunk(entry);
  // A 32-bit type word, then the 64-bit time as low word 2 and high word 1 (from 0x100000002),
  // then first (3) and second (9), each little-endian, then the text and its terminating zero.
  const std::vector<uint8_t> expected = {1, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 9, 0, 0, 0, 'h', 'i', 0};
  EXPECT_EQ(chunk, expected);
  // Twenty bytes of fields plus text plus the zero: 21 for empty text and 148 for the longest text
  // of 127 characters.
  EXPECT_EQ(EventLogChunk(Entry(0, 0, "")).size(), 21u);
  EXPECT_EQ(EventLogChunk(Entry(0, 0, std::string(127, 'w').c_str())).size(), 148u);
}

TEST_F(EventLogFileTest, ADamagedChunkLeavesTheLogAsItWas) {
  std::vector<uint8_t> good = EventLogChunk(Entry(7, 1, "good"));
  auto with = [&](size_t at, uint8_t value) {
    std::vector<uint8_t> chunk = good;
    chunk[at] = value;
    return chunk;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> chunk;
  };
  // Each case changes one part of a good chunk: a type that is not allowed, a missing or early
  // terminator (byte 21 is inside "good"), no text, nothing at all, or a length above the 148-byte
  // maximum.
  const std::vector<Case> cases = {
      {"type 0", with(0, 0)},
      {"type 3", with(0, 3)},
      {"no zero at the end", with(good.size() - 1, 'x')},
      {"a zero inside the text", with(21, 0)},
      {"no text at all", std::vector<uint8_t>(good.begin(), good.begin() + 20)},
      {"empty", {}},
      {"longer than any entry", std::vector<uint8_t>(149, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The bad chunk sits between two good ones, so a good chunk read before it must not stay in
    // the log.
    WriteFile({good, c.chunk, good});
    EventLog log;
    log.Add(Entry(99, 2, "before"));
    EXPECT_FALSE(Load(log));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_STREQ(log.Entries()[0].text.data(), "before");
  }
}

TEST_F(EventLogFileTest, MoreThanFiveHundredEntriesAreRefused) {
  std::vector<std::vector<uint8_t>> chunks(500, EventLogChunk(Entry(1, 0, "x")));
  WriteFile(chunks);
  EventLog log;
  EXPECT_TRUE(Load(log));
  EXPECT_EQ(log.Entries().size(), 500u);
  // The 501st chunk goes past the limit, and the load refuses the whole file rather than keeping
  // the first 500.
  chunks.push_back(chunks.back());
  WriteFile(chunks);
  log.Clear();
  EXPECT_FALSE(Load(log));
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(EventLogFileTest, AGameWithoutLogChunksEmptiesTheLog) {
  WriteFile({});
  EventLog log;
  log.Add(Entry(1, 1, "old"));
  EXPECT_TRUE(Load(log));
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(EventLogFileTest, AFileCutInsideItsChunksIsRefused) {
  WriteFile({EventLogChunk(Entry(1, 0, "one")), EventLogChunk(Entry(2, 0, "two"))});
  std::string bytes = folder.Read("game.hvu");
  // Dropping the last three bytes leaves the file short, and the log must keep its earlier entry.
  folder.Write("game.hvu", bytes.substr(0, bytes.size() - 3));
  EventLog log;
  log.Add(Entry(1, 1, "old"));
  EXPECT_FALSE(Load(log));
  EXPECT_STREQ(log.Entries()[0].text.data(), "old");
}

}  // namespace
