/*
 * Saves and loads the mission table as one fixed-size "MSSN" chunk of little-endian 32-bit words.
 * Writer and Reader share WalkRecord and WalkTable, so both directions cover the same fields in
 * the same order; reordering a field changes the saved layout. Loading happens in stages.
 * CheckMissions decodes and validates into a kept table, ApplyMissions installs it, and
 * DiscardMissions drops it. All of these are registered as a world chunk owner.
 */
#include "game/missions/MissionChunk.h"

#include <climits>
#include <cstring>
#include <memory>

#include "Drovane/debug/DebugLog.h"
#include "Drovane/files/FourCharCode.h"
#include "Drovane/files/RecordFile.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "game/world/WorldChunks.h"
#include "platform/files/ByteOrder.h"

namespace {

constexpr uint32_t kMissionChunkTag = FourCC("MSSN");
constexpr int32_t kGridCells = 256;

class Writer {
 public:
  explicit Writer(std::vector<uint8_t>& bytes) : mBytes(bytes) {}
  void Word(int32_t value) { Word(static_cast<uint32_t>(value)); }
  void Word(uint32_t value) {
    uint8_t word[4];
    platform::WriteLE32(word, value);
    mBytes.insert(mBytes.end(), word, word + 4);
  }
  void Bytes(const char* data, size_t size) { mBytes.insert(mBytes.end(), data, data + size); }

 private:
  std::vector<uint8_t>& mBytes;
};

// Reads fields from bytes whose size was checked beforehand.
class Reader {
 public:
  explicit Reader(const uint8_t* bytes) : mBytes(bytes) {}
  // Reader checks no bounds; it relies on its caller having passed exactly kMissionChunkBytes.
  void Word(int32_t& value) { value = platform::ReadLE32Signed(Next(4)); }
  void Word(uint32_t& value) { value = platform::ReadLE32(Next(4)); }
  void Bytes(char* data, size_t size) { std::memcpy(data, Next(size), size); }

 private:
  const uint8_t* Next(size_t size) {
    const uint8_t* at = mBytes + mOffset;
    mOffset += size;
    return at;
  }
  const uint8_t* mBytes;
  size_t mOffset = 0;
};

// Both directions walk the fields in one order.
template <typename Stream, typename Record>
void WalkRecord(Stream& s, Record& m) {
  // The name array is copied raw, including any bytes after its terminator; SlotFault later
  // requires a zero byte somewhere inside the array.
  s.Bytes(m.name, sizeof m.name);
  for (auto* word : {&m.id, &m.placeX, &m.placeY, &m.destX, &m.destY, &m.thirdX, &m.thirdY, &m.elapsed,
                     &m.savedWorthMoney, &m.savedWorthPoints})
    s.Word(*word);
  s.Word(m.flags);
  s.Word(m.typeBits);
  s.Word(m.state);
  for (auto& counter : m.counters) s.Word(counter);
}

template <typename Stream, typename Table>
void WalkTable(Stream& s, Table& t) {
  for (auto& counter : t.nameCounters) s.Word(counter);
  for (auto* word : {&t.activeCount, &t.delayedCount, &t.furtherCount, &t.currentId}) s.Word(*word);
  for (auto& mission : t.slots) WalkRecord(s, mission);
}

bool OnMap(int32_t x, int32_t y) { return x >= 0 && x < kGridCells && y >= 0 && y < kGridCells; }

// Why a slot in use cannot be loaded, or null.
const char* SlotFault(const MissionRec& m, int32_t furtherCount) {
  // The checks run in this order and the first one that fails is the reason returned.
  if (std::memchr(m.name, 0, sizeof m.name) == nullptr) return "a name without its end";
  if (m.state != kMissionRunning && m.state != kMissionDelayed && m.state != kMissionHandedOn)
    return "an unknown state";
  if ((m.typeBits & ~kMissionTypeMask) != 0 || MissionBaseTypeRow(m) < 0) return "an unknown type";
  if (!OnMap(m.placeX, m.placeY) || !OnMap(m.destX, m.destY) || !OnMap(m.thirdX, m.thirdY))
    return "a place off the map";
  // Ids must lie in 1..furtherCount, so a table whose count is 0 accepts no slot in use.
  if (m.id < 1 || m.id > furtherCount) return "an id out of range";
  return nullptr;
}

bool CheckTable(const MissionTable& table) {
  // A negative count or one at INT32_MAX rejects the whole table before any slot is looked at.
  if (table.furtherCount < 0 || table.furtherCount == INT32_MAX) {
    DebugPrintf("The saved missions' id count %d is out of range.\n", table.furtherCount);
    return false;
  }
  for (int32_t slot = 0; slot < kMissionSlots; ++slot) {
    const MissionRec& m = table.slots[slot];
    if (!m.InUse()) continue;
    const char* fault = SlotFault(m, table.furtherCount);
    // Each slot is compared only with earlier slots in use, so for a pair with the same id, the
    // later slot is the one reported.
    for (int32_t other = 0; other < slot && fault == nullptr; ++other) {
      if (table.slots[other].InUse() && table.slots[other].id == m.id) fault = "an id used twice";
    }
    if (fault == nullptr) continue;
    // Only the first faulty slot is logged; loading stops there.
    DebugPrintf("The saved mission in slot %d has %s.\n", slot, fault);
    return false;
  }
  return true;
}

void CountStates(MissionTable& table) {
  // The saved active and delayed counts are replaced: they are recounted from the slots, and each
  // slot in use goes into exactly one of the two.
  table.activeCount = 0;
  table.delayedCount = 0;
  for (const MissionRec& m : table.slots) {
    if (!m.InUse()) continue;
    if (m.CountsAsDelayed()) {
      ++table.delayedCount;
    } else {
      ++table.activeCount;
    }
  }
}

std::unique_ptr<MissionTable>& KeptTable() {
  static std::unique_ptr<MissionTable> kept;
  return kept;
}

bool SaveMissions(RecordFile& file) {
  std::vector<uint8_t> bytes = EncodeMissionTable(GetMissionTable());
  return file.WriteChunk(kMissionChunkTag, bytes.data(), bytes.size()) == 1;
}

bool CheckMissions(RecordFile& file) {
  // A table kept from an earlier check is dropped first, so a failed check leaves nothing for
  // ApplyMissions to install.
  KeptTable().reset();
  if (file.FindChunk(kMissionChunkTag) != 1) {
    DebugPrintf("The saved game holds no missions.\n");
    return false;
  }
  int32_t size = file.GetChunkDataSize();
  // The size must match exactly; a longer or shorter chunk is refused before any byte is read.
  if (size != static_cast<int32_t>(kMissionChunkBytes)) {
    DebugPrintf("The saved missions are %d bytes, not %zu.\n", size, kMissionChunkBytes);
    return false;
  }
  std::vector<uint8_t> bytes(kMissionChunkBytes);
  if (file.ReadChunkData(bytes.data(), bytes.size()) != 1) return false;
  auto table = std::make_unique<MissionTable>();
  if (!DecodeMissionTable(bytes.data(), bytes.size(), *table)) return false;
  // The decoded table is kept only after every step has succeeded.
  KeptTable() = std::move(table);
  return true;
}

void ApplyMissions() {
  if (!KeptTable()) return;
  // The kept table is copied into the live table and then released, so a second apply without a
  // new check does nothing.
  GetMissionTable() = *KeptTable();
  KeptTable().reset();
  // Missions whose people were not saved are canceled before a mission is selected, so the
  // selection only sees missions that remain.
  CancelMissionsOfUnsavedPeople();
  SelectFirstActiveMission();
}

void DiscardMissions() { KeptTable().reset(); }

}  // namespace

std::vector<uint8_t> EncodeMissionTable(const MissionTable& table) {
  std::vector<uint8_t> bytes;
  bytes.reserve(kMissionChunkBytes);
  Writer writer(bytes);
  WalkTable(writer, table);
  return bytes;
}

bool DecodeMissionTable(const uint8_t* bytes, size_t size, MissionTable& table) {
  if (bytes == nullptr || size != kMissionChunkBytes) {
    DebugPrintf("The saved missions are %zu bytes, not %zu.\n", size, kMissionChunkBytes);
    return false;
  }
  // Decoding goes into a separate table, so the caller's table is unchanged when validation fails.
  auto read = std::make_unique<MissionTable>();
  Reader reader(bytes);
  WalkTable(reader, *read);
  if (!CheckTable(*read)) return false;
  CountStates(*read);
  table = *read;
  return true;
}

void RegisterMissionChunkOwner() {
  // Hands the save, check, apply and discard steps to the world chunk system under the missions
  // order slot.
  RegisterWorldChunkOwner(
      WorldChunkOwner{WorldChunkOrder::kMissions, "missions", SaveMissions, CheckMissions, ApplyMissions, DiscardMissions});
}
