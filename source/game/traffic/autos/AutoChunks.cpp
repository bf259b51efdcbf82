/*
 * Saves every slot of the auto table as one AUTO chunk and loads them back in two stages.
 * ReadAutoChunks reads all 70 records and checks them against the autos before ApplyAutoRecords
 * changes any, so a refused load leaves the autos as they were. P3AutoLoad does both stages at
 * once. The registered owner instead keeps the checked records in gKept between the world's check
 * and its apply, and drops them in its last callback.
 */
#include "game/traffic/autos/AutoChunks.h"

#include <memory>

#include "Drovane/debug/DebugLog.h"
#include "Drovane/files/FourCharCode.h"
#include "Drovane/files/RecordFile.h"
#include "game/traffic/autos/AutoRecordLayout.h"
#include "game/world/WorldChunks.h"

namespace {

constexpr uint32_t kAutoTag = FourCC("AUTO");

// What the saved world's check kept for its apply.
std::unique_ptr<AutoRecords> gKept;

// An empty slot takes only an all-zero record; a filled slot leaves the decision to its auto.
const char* CheckSlot(int32_t slot, const AutoRecord& record) {
  const Auto* vehicle = gAutoTable[static_cast<size_t>(slot)];
  if (vehicle) return vehicle->CheckRecord(record);
  return auto_record::ZeroFrom(record, 0) ? nullptr : "record of an empty slot";
}

}  // namespace

AutoRecords CollectAutoRecords() {
  AutoRecords records{};
  for (int32_t slot = 0; slot < kAutoSlots; ++slot) {
    if (const Auto* vehicle = gAutoTable[static_cast<size_t>(slot)]) vehicle->SaveRecord(records[static_cast<size_t>(slot)]);
  }
  return records;
}

int32_t P3AutoSave(RecordFile& file) {
  // The 70 records, 58,520 bytes in all, are built on the heap.
  const auto records = std::make_unique<AutoRecords>(CollectAutoRecords());
  for (const AutoRecord& record : *records) {
    // Chunks already written stay written when a later write fails.
    if (file.WriteChunk(kAutoTag, record.data(), record.size()) != 1) return 0;
  }
  return 1;
}

bool ReadAutoChunks(RecordFile& file, AutoRecords& records, std::string& error) {
  size_t count = 0;
  for (int found = file.FindChunk(kAutoTag); found == 1; found = file.FindNextChunk(kAutoTag), ++count) {
    // A 71st chunk is refused before anything is read into it, since records holds only 70.
    if (count == records.size()) return (error = "more than 70 chunks"), false;
    if (file.GetChunkDataSize() != static_cast<int32_t>(kAutoRecordSize))
      return (error = "slot " + std::to_string(count) + ": a chunk of a wrong length"), false;
    if (file.ReadChunkData(records[count].data(), kAutoRecordSize) != 1)
      return (error = "slot " + std::to_string(count) + ": the chunk could not be read"), false;
  }
  if (count != records.size()) return (error = "only " + std::to_string(count) + " of 70 chunks"), false;
  // Checking runs only after all 70 records are read, so the error names the lowest-numbered bad
  // slot.
  for (int32_t slot = 0; slot < kAutoSlots; ++slot) {
    if (const char* field = CheckSlot(slot, records[static_cast<size_t>(slot)]))
      return (error = "slot " + std::to_string(slot) + ": " + field), false;
  }
  return true;
}

void ApplyAutoRecords(const AutoRecords& records) {
  // Every auto leaves its cell first, so none is linked twice when two trade places.
  for (Auto* vehicle : gAutoTable) {
    if (vehicle) vehicle->ClearForLoad();
  }
  for (int32_t slot = 0; slot < kAutoSlots; ++slot) {
    if (Auto* vehicle = gAutoTable[static_cast<size_t>(slot)]) vehicle->LoadRecord(records[static_cast<size_t>(slot)]);
  }
}

int32_t P3AutoLoad(RecordFile& file) {
  const auto records = std::make_unique<AutoRecords>();
  std::string error;
  if (!ReadAutoChunks(file, *records, error)) {
    DebugPrintf("The saved autos are refused: %s\n", error.c_str());
    return 0;
  }
  ApplyAutoRecords(*records);
  return 1;
}

void RegisterAutoChunks() {
  RegisterWorldChunkOwner({WorldChunkOrder::kAutos, "autos", [](RecordFile& file) { return P3AutoSave(file) == 1; },
                           [](RecordFile& file) {
                             auto records = std::make_unique<AutoRecords>();
                             std::string error;
                             if (!ReadAutoChunks(file, *records, error)) {
                               DebugPrintf("The saved autos are refused: %s\n", error.c_str());
                               return false;
                             }
                             // The records are held until the apply callback below; nothing of the
                             // world changes yet.
                             gKept = std::move(records);
                             return true;
                           },
                           [] {
                             // Applied once at most, since the records are dropped right after.
                             if (gKept) ApplyAutoRecords(*gKept);
                             gKept.reset();
                           },
                           [] { gKept.reset(); }});
}
