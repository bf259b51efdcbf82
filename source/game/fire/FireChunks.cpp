/*
 * Saves and restores the city's fires as record-file chunks. On save, CollectFires keeps burning
 * cells with a positive count and the live flames of those cells, renumbering the cells by their
 * place in the saved list. Each flame is written as its own chunk of 32-bit little-endian fields,
 * then one chunk holds every cell. On load, ReadFireChunks reads the raw chunks and DecodeFires
 * checks them against the city into gKept. The world changes only when the registered apply step
 * clears the current fire and puts the kept one in, and the discard step just empties gKept.
 */
#include "game/fire/FireChunks.h"

#include <array>
#include <bit>
#include <cstdlib>

#include "Drovane/debug/DebugLog.h"
#include "Drovane/files/FourCharCode.h"
#include "Drovane/files/RecordFile.h"
#include "game/city/CellMap.h"
#include "game/city/CityArrays.h"
#include "game/fire/FireCollapse.h"
#include "game/fire/FireTable.h"
#include "game/fire/FireWalls.h"
#include "game/world/WorldChunks.h"
#include "pel3d/math/Wrap32.h"
#include "platform/files/ByteOrder.h"

namespace {

constexpr uint32_t kFireTag = FourCC("FIRE");
constexpr uint32_t kBurningCellsTag = FourCC("CFID");
// A flame stands on its building's walls: never farther from the centre than this.
constexpr int32_t kFlameReach = 32 * 4 + 64;
constexpr int32_t kFlameHeightReach = 4096;

using platform::ReadLE32;
using platform::ReadLE32Signed;
using platform::WriteLE32;

// The fields of a "FIRE" chunk in their order, each 32-bit.
enum FireField : size_t {
  // Field n sits at byte n * 4, so the 17 fields fill the first 68 bytes of a chunk and the rest
  // stays zero.
  kFlags, kBurnTimer, kSmokeTimer, kSpreadClock, kStrength, kStepHeight, kRelativeX, kRelativeY, kRelativeZ,
  kFloorsLeft, kWorldX, kWorldY, kWorldZ, kCellX, kCellY, kBurningCellIndex, kMissionId, kFieldCount
};

// The caller must pass at least 68 bytes; DecodeFlames checks the chunk length before calling
// this.
int32_t Field(const std::vector<uint8_t>& bytes, FireField field) { return ReadLE32Signed(&bytes[field * 4]); }

void PutField(std::vector<uint8_t>& bytes, FireField field, int32_t value) {
  WriteLE32(&bytes[field * 4], static_cast<uint32_t>(value));
}

bool InCity(int32_t x, int32_t y) { return x >= 0 && y >= 0 && x < kCitySize && y < kCitySize; }

Vec3 CellCentre(const cell_info& cell) {
  return {cell.originX * kFixedOne, cell.originY * kFixedOne, cell.originZ * kFixedOne};
}

Vec3 Plus(const Vec3& a, const Vec3& b) {
  // This uses the same wrapping addition as world positions, so CheckFlame can compare exactly.
  return {wrap32::Add(a.x, b.x), wrap32::Add(a.y, b.y), wrap32::Add(a.z, b.z)};
}

// A cell of the city that holds a building (a static object that is no flame).
const cell_info* BuildingCell(int32_t x, int32_t y) {
  if (!InCity(x, y)) return nullptr;
  const cell_info* cell = CellOfTile(x, y);
  // Returns null outside the city, for a tile with no cell, or for a cell without a wall body.
  return cell && WallBody(*cell) ? cell : nullptr;
}

SavedFire DecodeFire(const std::vector<uint8_t>& bytes) {
  SavedFire fire;
  // The flags were stored as signed 32-bit and are cast back bit for bit.
  fire.flags = static_cast<uint32_t>(Field(bytes, kFlags));
  fire.burnTimer = Field(bytes, kBurnTimer);
  fire.smokeTimer = Field(bytes, kSmokeTimer);
  fire.spreadClock = Field(bytes, kSpreadClock);
  fire.strength = Field(bytes, kStrength);
  fire.stepHeight = Field(bytes, kStepHeight);
  fire.relative = {Field(bytes, kRelativeX), Field(bytes, kRelativeY), Field(bytes, kRelativeZ)};
  fire.floorsLeft = Field(bytes, kFloorsLeft);
  fire.world = {Field(bytes, kWorldX), Field(bytes, kWorldY), Field(bytes, kWorldZ)};
  fire.cellX = Field(bytes, kCellX);
  fire.cellY = Field(bytes, kCellY);
  fire.burningCell = Field(bytes, kBurningCellIndex);
  fire.missionId = Field(bytes, kMissionId);
  return fire;
}

// Timers count down or up by a frame's step each tick; this bound keeps that from overflowing.
bool WithinTimerRange(int32_t timer) {
  // A timer must lie strictly between -2^30 and 2^30.
  constexpr int32_t kTimerBound = 1 << 30;
  return timer > -kTimerBound && timer < kTimerBound;
}

bool CheckFlame(const SavedFire& fire, const cell_info& cell, std::string& error) {
  const uint32_t sides = fire.flags & kFireSides;
  // The flags must be exactly kFireLive plus one side bit. Two side bits, or any other bit, fails.
  if (fire.flags != (sides | kFireLive) || std::popcount(sides) != 1) return (error = "a flame's flags are wrong"), false;
  if (fire.strength <= 0) return (error = "a flame has no strength"), false;
  // floorsLeft must be in 0 to cell.size - 1.
  if (fire.floorsLeft < 0 || fire.floorsLeft >= cell.size) return (error = "a flame has more floors than its building"), false;
  if (fire.stepHeight < 0) return (error = "a flame climbs downward"), false;
  if (fire.stepHeight > int64_t{kFlameHeightReach} * kFixedOne) return (error = "a flame climbs too far at once"), false;
  if (!WithinTimerRange(fire.burnTimer) || !WithinTimerRange(fire.smokeTimer) || !WithinTimerRange(fire.spreadClock))
    return (error = "a flame's timers are out of range"), false;
  const int32_t reach = kFlameReach * kFixedOne;
  // The values are widened before std::abs, so an offset of INT32_MIN cannot overflow.
  if (std::abs(int64_t{fire.relative.x}) > reach || std::abs(int64_t{fire.relative.z}) > reach ||
      std::abs(int64_t{fire.relative.y}) > int64_t{kFlameHeightReach} * kFixedOne)
    return (error = "a flame stands off its building"), false;
  // The saved world position must equal the cell centre plus the offset exactly, so a flame cannot
  // be placed away from where its offset puts it.
  if (!(fire.world == Plus(CellCentre(cell), fire.relative))) return (error = "a flame's world place is not its cell's"), false;
  return true;
}

bool DecodeCells(const std::vector<uint8_t>& bytes, SavedFires& fires, std::string& error) {
  // The chunk must hold whole 8-byte records and no more than kBurningCellCount of them; an empty
  // chunk passes with no cells.
  if (bytes.size() % kBurningCellRecordSize || bytes.size() / kBurningCellRecordSize > kBurningCellCount)
    return (error = "the burning cells' chunk has a wrong length"), false;
  for (size_t at = 0; at < bytes.size(); at += kBurningCellRecordSize) {
    // x and y are the two signed 16-bit halves of the first word, matching the packing in
    // EncodeBurningCells, and the count is bytes 4 to 7.
    SavedBurningCell cell{platform::ReadLE16Signed(&bytes[at]), platform::ReadLE16Signed(&bytes[at + 2]),
                          ReadLE32Signed(&bytes[at + 4])};
    const cell_info* record = BuildingCell(cell.x, cell.y);
    if (!record) return (error = "a burning cell holds no building of the city"), false;
    if (cell.count < 1 || cell.count > kFireObjectCount) return (error = "a burning cell's count is wrong"), false;
    // Cells are compared by record, not by coordinates, so two tiles of one multi-tile building
    // count as a duplicate.
    for (const SavedBurningCell& other : fires.cells) {
      if (CellOfTile(other.x, other.y) == record) return (error = "a building burns twice"), false;
    }
    fires.cells.push_back(cell);
  }
  return true;
}

bool DecodeFlames(const std::vector<std::vector<uint8_t>>& chunks, SavedFires& fires, std::string& error) {
  if (chunks.size() > static_cast<size_t>(kFireObjectCount)) return (error = "more flames than fire objects"), false;
  // counted[i] tallies the flames naming saved cell i.
  std::vector<int32_t> counted(fires.cells.size(), 0);
  for (const std::vector<uint8_t>& bytes : chunks) {
    if (bytes.size() != kFireChunkSize) return (error = "a flame's chunk has a wrong length"), false;
    SavedFire fire = DecodeFire(bytes);
    // burningCell indexes the saved cell list, so it is range-checked before use.
    if (fire.burningCell < 0 || static_cast<size_t>(fire.burningCell) >= fires.cells.size())
      return (error = "a flame names no burning cell"), false;
    const SavedBurningCell& owner = fires.cells[static_cast<size_t>(fire.burningCell)];
    const cell_info* cell = BuildingCell(fire.cellX, fire.cellY);
    // The flame's tile must resolve to the same cell record as its owner's first tile.
    if (!cell || cell != CellOfTile(owner.x, owner.y)) return (error = "a flame is not on its burning cell"), false;
    if (!CheckFlame(fire, *cell, error)) return false;
    ++counted[static_cast<size_t>(fire.burningCell)];
    fires.fires.push_back(fire);
  }
  for (size_t i = 0; i < counted.size(); ++i) {
    // Every cell's count must equal its flames; a cell with count 1 and no flame fails.
    if (counted[i] != fires.cells[i].count) return (error = "a burning cell's count does not match its flames"), false;
  }
  return true;
}

// The burning fires go out without a word: the saved ones take their place.
void ClearBurningFires() {
  // Each live flame's node is unlinked by walking pointer-to-pointer links, which removes a list
  // head without a special case.
  for (FireObject& fire : FireTable) {
    if (!(fire.flags & kFireLive)) continue;
    cell_info* cell = CellOfTile(fire.cellX, fire.cellY);
    for (StaticEntry** link = cell ? &cell->staticObjects : nullptr; link && *link; link = &(*link)->next) {
      if (*link != fire.node) continue;
      *link = fire.node->next;
      break;
    }
    // The burning flag is cleared even when the node was not found in the list.
    if (cell) cell->flags &= ~kCellBurning;
  }
  FireReset();
}

void PutFlame(FireObject& fire, const SavedFire& saved) {
  // There is no null check here; this relies on DecodeFires having found a building cell at these
  // coordinates.
  cell_info* cell = CellOfTile(saved.cellX, saved.cellY);
  fire.flags = saved.flags;
  fire.burnTimer = saved.burnTimer;
  fire.smokeTimer = saved.smokeTimer;
  fire.spreadClock = saved.spreadClock;
  fire.strength = saved.strength;
  fire.stepHeight = saved.stepHeight;
  fire.floorsLeft = saved.floorsLeft;
  fire.cellX = saved.cellX;
  fire.cellY = saved.cellY;
  fire.missionId = saved.missionId;
  fire.building = BuildingBodyOf(*cell);
  // The saved index matches the BurningCells slot that ApplyFires filled in the same order.
  fire.burningCell = &BurningCells[saved.burningCell];
  PlaceFlame(fire, saved.relative);
  // The node is pushed at the head of the cell's static list.
  fire.node->next = cell->staticObjects;
  cell->staticObjects = fire.node;
  cell->flags |= kCellBurning;
  CountFire(1);
}

// Holds decoded fires between the load's read and its apply, and is emptied after the apply or the
// discard.
SavedFires gKept;

}  // namespace

SavedFires CollectFires() {
  SavedFires saved;
  // Maps a BurningCells index to its place in saved.cells, or -1 for a skipped cell.
  std::array<int32_t, kBurningCellCount> place;
  place.fill(-1);
  for (int32_t i = 0; i < kBurningCellCount; ++i) {
    const BurningCell& entry = BurningCells[i];
    if (!entry.cell || entry.count <= 0) continue;
    place[static_cast<size_t>(i)] = static_cast<int32_t>(saved.cells.size());
    // Cells are stored by first tile, and loading gets the record back through CellOfTile.
    saved.cells.push_back({CellFirstTileX(*entry.cell), CellFirstTileY(*entry.cell), entry.count});
  }
  for (const FireObject& fire : FireTable) {
    const int32_t index = BurningCellIndex(fire.burningCell);
    // index < 0 is tested before place is indexed. For example, if slots 0 and 2 are used and slot
    // 1 is empty, place is {0, -1, 1} and a flame of slot 2 saves burningCell 1.
    if (!(fire.flags & kFireLive) || index < 0 || place[static_cast<size_t>(index)] < 0) continue;
    saved.fires.push_back({fire.flags, fire.burnTimer, fire.smokeTimer, fire.spreadClock, fire.strength,
                           fire.stepHeight, fire.relative, fire.floorsLeft, fire.world, fire.cellX, fire.cellY,
                           place[static_cast<size_t>(index)], fire.missionId});
  }
  return saved;
}

std::vector<uint8_t> EncodeFire(const SavedFire& fire) {
  std::vector<uint8_t> bytes(kFireChunkSize, 0);
  // The order must match FireField.
  const int32_t values[kFieldCount] = {
      static_cast<int32_t>(fire.flags), fire.burnTimer, fire.smokeTimer, fire.spreadClock, fire.strength,
      fire.stepHeight, fire.relative.x, fire.relative.y, fire.relative.z, fire.floorsLeft, fire.world.x,
      fire.world.y, fire.world.z, fire.cellX, fire.cellY, fire.burningCell, fire.missionId};
  for (size_t field = 0; field < kFieldCount; ++field) PutField(bytes, static_cast<FireField>(field), values[field]);
  return bytes;
}

std::vector<uint8_t> EncodeBurningCells(const std::vector<SavedBurningCell>& cells) {
  std::vector<uint8_t> bytes(cells.size() * kBurningCellRecordSize, 0);
  for (size_t i = 0; i < cells.size(); ++i) {
    uint8_t* record = &bytes[i * kBurningCellRecordSize];
    // x goes in the low 16 bits and y in the high; x = 3, y = 5 gives 0x00050003, written as bytes
    // 03 00 05 00.
    const uint32_t xy = static_cast<uint16_t>(cells[i].x) | static_cast<uint32_t>(static_cast<uint16_t>(cells[i].y)) << 16;
    WriteLE32(record, xy);
    WriteLE32(record + 4, static_cast<uint32_t>(cells[i].count));
  }
  return bytes;
}

bool DecodeFires(const std::vector<std::vector<uint8_t>>& fireChunks, const std::vector<uint8_t>& cellChunk,
                 SavedFires& fires, std::string& error) {
  fires = {};
  // Fire objects are needed only when there are flames.
  if (!fireChunks.empty() && !FireReady()) return (error = "the world has no fire objects"), false;
  if (!DecodeCells(cellChunk, fires, error) || !DecodeFlames(fireChunks, fires, error)) {
    // The result is cleared again so that cells decoded before a failure do not reach the caller.
    fires = {};
    return false;
  }
  return true;
}

void ApplyFires(const SavedFires& fires) {
  // Clearing first unlinks the old nodes before their FireTable slots are overwritten.
  ClearBurningFires();
  for (size_t i = 0; i < fires.cells.size(); ++i) {
    BurningCells[i] = {CellOfTile(fires.cells[i].x, fires.cells[i].y), fires.cells[i].count};
  }
  // Flames fill FireTable slots 0 to n-1, and decoding holds n to kFireObjectCount.
  for (size_t i = 0; i < fires.fires.size(); ++i) PutFlame(FireTable[i], fires.fires[i]);
}

bool SaveFireChunks(RecordFile& file) {
  const SavedFires saved = CollectFires();
  for (const SavedFire& fire : saved.fires) {
    const std::vector<uint8_t> bytes = EncodeFire(fire);
    // Any result but 1 counts as a failed write.
    if (file.WriteChunk(kFireTag, bytes.data(), bytes.size()) != 1) return false;
  }
  const std::vector<uint8_t> cells = EncodeBurningCells(saved.cells);
  // The cells chunk is written even when empty, because reading requires it.
  return file.WriteChunk(kBurningCellsTag, cells.data(), cells.size()) == 1;
}

bool ReadFireChunks(RecordFile& file, SavedFires& fires, std::string& error) {
  fires = {};
  std::vector<std::vector<uint8_t>> fireChunks;
  for (int found = file.FindChunk(kFireTag); found == 1; found = file.FindNextChunk(kFireTag)) {
    // The count and size are checked before anything is read.
    if (fireChunks.size() >= static_cast<size_t>(kFireObjectCount) || file.GetChunkDataSize() != kFireChunkSize)
      return (error = "the flames' chunks are damaged"), false;
    std::vector<uint8_t>& bytes = fireChunks.emplace_back(kFireChunkSize);
    if (file.ReadChunkData(bytes.data(), bytes.size()) != 1) return (error = "a flame's chunk could not be read"), false;
  }
  if (file.FindChunk(kBurningCellsTag) != 1) return (error = "the burning cells' chunk is missing"), false;
  const int32_t size = file.GetChunkDataSize();
  // A negative or oversized length is refused before allocating.
  if (size < 0 || static_cast<size_t>(size) > kBurningCellCount * kBurningCellRecordSize)
    return (error = "the burning cells' chunk has a wrong length"), false;
  std::vector<uint8_t> cells(static_cast<size_t>(size));
  // A zero-length chunk skips the read.
  if (size > 0 && file.ReadChunkData(cells.data(), cells.size()) != 1)
    return (error = "the burning cells' chunk could not be read"), false;
  return DecodeFires(fireChunks, cells, fires, error);
}

void RegisterFireChunks() {
  // The registration supplies save, then read into gKept (logging the reason on refusal), then
  // apply and empty, then discard.
  RegisterWorldChunkOwner({WorldChunkOrder::kFire, "fires", SaveFireChunks,
                           [](RecordFile& file) {
                             std::string error;
                             if (ReadFireChunks(file, gKept, error)) return true;
                             DebugPrintf("The saved fire is refused: %s\n", error.c_str());
                             return false;
                           },
                           [] { ApplyFires(gKept); gKept = {}; },
                           [] { gKept = {}; }});
}
