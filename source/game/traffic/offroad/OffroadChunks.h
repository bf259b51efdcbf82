#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/traffic/offroad/OffroadRecord.h"
#include "game/world/WorldChunks.h"

class RecordFile;

// One kind of the vehicles' saved-game chunks: a fixed number of chunks of one tag and one
// length, one per slot of the kind's table in slot order. A slot whose vehicle could not be
// made saves a record of zeros.
struct OffroadChunkKind {
  uint32_t tag = 0;
  size_t count = 0;
  size_t size = 0;
  const char* name = "";  // the vehicles' name in debug lines ("boats")
  // Fills the slot's record, which starts all zeros.
  std::function<void(size_t slot, offroad_record::Bytes record)> save;
  // The first field of the record the slot's vehicle cannot take, or null.
  std::function<const char*(size_t slot, offroad_record::ConstBytes record)> check;
  // Puts checked records into the vehicles.
  std::function<void(const std::vector<std::vector<uint8_t>>& records)> apply;
};

using OffroadRecords = std::vector<std::vector<uint8_t>>;

// The records the vehicles would save now.
OffroadRecords CollectOffroadRecords(const OffroadChunkKind& kind);
// Writes the kind's chunks; false at the first failed write.
bool SaveOffroadChunks(RecordFile& file, const OffroadChunkKind& kind);
// Reads exactly the kind's chunks and checks every record; false with the slot and the field
// named when one cannot be loaded. Nothing of the world changes.
bool ReadOffroadChunks(RecordFile& file, const OffroadChunkKind& kind, OffroadRecords& records, std::string& error);
// Registers the kind as an owner of the saved world's load and save.
void RegisterOffroadChunks(WorldChunkOrder order, const OffroadChunkKind& kind);
