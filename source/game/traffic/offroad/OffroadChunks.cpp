/*
 * Moves one kind of off-road vehicle record between the live vehicles and a record file. Saving
 * collects one zero-filled record per slot through the kind's save callback and writes them as
 * chunks in slot order. Loading reads every chunk of the kind's tag into fresh records. It
 * requires exactly count chunks of exactly size bytes, then runs the kind's check on each record,
 * and changes nothing in the world. Registration joins the two through a shared holder: the read
 * callback keeps records that passed, the apply callback hands them to the kind once, and the
 * discard callback drops them unused.
 */
#include "game/traffic/offroad/OffroadChunks.h"

#include <memory>

#include "Drovane/debug/DebugLog.h"
#include "Drovane/files/RecordFile.h"

namespace {

std::string SlotError(size_t slot, const std::string& what) { return "slot " + std::to_string(slot) + ": " + what; }

}  // namespace

OffroadRecords CollectOffroadRecords(const OffroadChunkKind& kind) {
  // Each record starts as size zero bytes, so a save callback that writes nothing, as for an empty
  // slot, still leaves a record of the right length.
  OffroadRecords records(kind.count, std::vector<uint8_t>(kind.size, 0));
  for (size_t slot = 0; slot < kind.count; ++slot) kind.save(slot, records[slot]);
  return records;
}

bool SaveOffroadChunks(RecordFile& file, const OffroadChunkKind& kind) {
  for (const std::vector<uint8_t>& record : CollectOffroadRecords(kind)) {
    if (file.WriteChunk(kind.tag, record.data(), record.size()) != 1) return false;
  }
  return true;
}

bool ReadOffroadChunks(RecordFile& file, const OffroadChunkKind& kind, OffroadRecords& records, std::string& error) {
  // Resetting first means records from an earlier call never survive, and any slot the loop never
  // reaches stays zeros.
  records.assign(kind.count, std::vector<uint8_t>(kind.size, 0));
  size_t count = 0;
  // count grows only after a chunk has been read in full. With a count of 2, a third chunk trips
  // the limit check before anything is written past records[1].
  for (int found = file.FindChunk(kind.tag); found == 1; found = file.FindNextChunk(kind.tag), ++count) {
    if (count == kind.count) return (error = "more than " + std::to_string(kind.count) + " chunks"), false;
    // The length must equal size exactly, so the fixed offsets the check and load callbacks use
    // never run past a record's end.
    if (file.GetChunkDataSize() != static_cast<int32_t>(kind.size)) return (error = SlotError(count, "a chunk of a wrong length")), false;
    if (file.ReadChunkData(records[count].data(), kind.size) != 1)
      return (error = SlotError(count, "the chunk could not be read")), false;
  }
  // Too few chunks is refused as well: with a count of 2 and one chunk found, the error reads
  // "only 1 of 2 chunks".
  if (count != kind.count) return (error = "only " + std::to_string(count) + " of " + std::to_string(kind.count) + " chunks"), false;
  // The checks run only after every chunk has been read, so the slot named in an error is the
  // first failing one in slot order.
  for (size_t slot = 0; slot < kind.count; ++slot) {
    if (const char* field = kind.check(slot, records[slot])) return (error = SlotError(slot, field)), false;
  }
  return true;
}

void RegisterOffroadChunks(WorldChunkOrder order, const OffroadChunkKind& kind) {
  // What the check kept for its apply.
  auto kept = std::make_shared<std::unique_ptr<OffroadRecords>>();
  // Each callback captures the kind by value. kept is shared by read, apply and discard, and the
  // read callback fills it only after every record has passed its check.
  RegisterWorldChunkOwner({order, kind.name, [kind](RecordFile& file) { return SaveOffroadChunks(file, kind); },
                           [kind, kept](RecordFile& file) {
                             auto records = std::make_unique<OffroadRecords>();
                             std::string error;
                             if (!ReadOffroadChunks(file, kind, *records, error)) {
                               DebugPrintf("The saved %s are refused: %s\n", kind.name, error.c_str());
                               return false;
                             }
                             *kept = std::move(records);
                             return true;
                           },
                           [kind, kept] {
                             // Records reach the vehicles only when a read succeeded since the
                             // last apply or discard. The holder is emptied either way, so one
                             // read is applied at most once.
                             if (*kept) kind.apply(**kept);
                             kept->reset();
                           },
                           [kept] { kept->reset(); }});
}
