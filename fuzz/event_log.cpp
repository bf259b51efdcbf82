// The event log's "CLOG" reader on arbitrary saved-game files: a load replaces the log whole
// or leaves it exactly as it was, and whatever it took in saves and reads back the same.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "Drovane/files/RecordFile.h"
#include "FuzzFolder.h"
#include "game/career/EventLog.h"

namespace {

bool SameEntries(const EventLog& a, const EventLog& b) {
  if (a.Entries().size() != b.Entries().size()) return false;
  for (size_t i = 0; i < a.Entries().size(); ++i) {
    const EventLogEntry& x = a.Entries()[i];
    const EventLogEntry& y = b.Entries()[i];
    if (x.type != y.type || x.time != y.time || x.first != y.first || x.second != y.second ||
        std::memcmp(x.text.data(), y.text.data(), x.text.size()) != 0)
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path = WriteFuzzFile("input.hvu", data, size);
  EventLog before;
  before.Add(MakeEventLogEntry(kEventLogText, "kept unless the load succeeds", 1, 7));
  EventLog log = before;

  RecordFile file(path.c_str());
  if (!file.OpenForRead()) return 0;
  bool loaded = log.Load(file);
  file.Close();
  if (!loaded) {
    if (!SameEntries(log, before)) std::abort();
    return 0;
  }
  if (log.Entries().size() > EventLog::kCapacity) std::abort();
  for (const EventLogEntry& entry : log.Entries()) {
    if (entry.text.back() != '\0') std::abort();
    EventLog::FormatEntry(entry, true);
  }

  std::string copyPath = FuzzFolder() + "copy.hvu";
  RecordFile copy(copyPath.c_str());
  if (!copy.OpenForWrite(FourCC("TRVD"), FourCC("USER"), 256) || !log.Save(copy) || !copy.Close()) std::abort();
  EventLog again;
  RecordFile reread(copyPath.c_str());
  if (!reread.OpenForRead() || !again.Load(reread) || !SameEntries(log, again)) std::abort();
  reread.Close();
  return 0;
}
