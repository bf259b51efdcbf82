/*
 * Builds the "BOAT" chunk kind, which saves, checks and loads each boat of gBoatTable as a
 * 227-byte record with fields at fixed offsets. The check compares a record with the live boat and
 * gives the name of the first part that fails, or null. Apply first unplaces every boat, then
 * loads each slot and links a placed boat into the cell of its saved tile. The kind is built once,
 * on the first call of BoatChunkKind, and registered under WorldChunkOrder::kBoats.
 */
#include "game/traffic/offroad/BoatChunks.h"

#include "Drovane/files/FourCharCode.h"
#include "game/city/CellMap.h"
#include "game/traffic/offroad/Boat.h"
#include "game/traffic/offroad/BoatTable.h"

using namespace offroad_record;

namespace {

// Where the fields stand in a boat's record; bytes 0-3 (a pointer) stay 0.
constexpr size_t kInitialized = 4;
// Each offset is the previous one plus that field's size: the three moreFlags bytes end at 11,
// direction's three 4-byte words run from 19 to 31, and each tile takes 8 bytes.
constexpr size_t kPlaced = 5;
constexpr size_t kTurning = 6;
constexpr size_t kOnWater = 7;
constexpr size_t kMoreFlags = 8;
constexpr size_t kWakeTimer = 11;
constexpr size_t kTravelBit = 15;
constexpr size_t kDirection = 19;
constexpr size_t kRemaining = 31;
constexpr size_t kReserved = 35;
constexpr size_t kSpeed = 43;
constexpr size_t kWantedSpeed = 47;
constexpr size_t kTile = 51;
constexpr size_t kPositionTile = 59;
constexpr size_t kNextTile = 67;
constexpr size_t kPlaceDelay = 75;
constexpr size_t kTimer = 79;
constexpr size_t kMissionId = 83;
constexpr size_t kSinkTimer = 87;
constexpr size_t kNeighbours = 91;
constexpr size_t kModel = 123;
constexpr size_t kDyobj = 127;
// The object image fills the rest: 227 - 127 gives 100 bytes.
static_assert(kDyobj + kDyobjImageSize == kBoatRecordSize);

// Accepts 0, for a boat that has not set off, the four travel bits, and their forms shifted by
// four (16 to 128).
bool IsTravelBit(int32_t bit) {
  for (int32_t allowed : {0, 1, 2, 4, 8, 16, 32, 64, 128})
    if (bit == allowed) return true;
  return false;
}

// Bytes 0-3 are not written here.
void SaveBoat(const Boat& boat, Bytes record) {
  record[kInitialized] = boat.initialized;
  record[kPlaced] = boat.placed;
  record[kTurning] = boat.turning;
  record[kOnWater] = boat.onWater;
  for (size_t i = 0; i < boat.moreFlags.size(); ++i) record[kMoreFlags + i] = boat.moreFlags[i];
  Put32(record, kWakeTimer, boat.wakeTimer);
  Put32(record, kTravelBit, boat.travelBit);
  PutVec(record, kDirection, boat.direction);
  Put32(record, kRemaining, boat.remaining);
  Put32(record, kReserved, boat.reserved[0]);
  Put32(record, kReserved + 4, boat.reserved[1]);
  Put32(record, kSpeed, boat.speed);
  Put32(record, kWantedSpeed, boat.wantedSpeed);
  PutTile(record, kTile, boat.tile);
  PutTile(record, kPositionTile, boat.positionTile);
  PutTile(record, kNextTile, boat.nextTile);
  Put32(record, kPlaceDelay, boat.placeDelay);
  Put32(record, kTimer, boat.timer);
  Put32(record, kMissionId, boat.missionId);
  Put32(record, kSinkTimer, boat.sinkTimer);
  for (size_t i = 0; i < boat.neighbours.size(); ++i) PutTile(record, kNeighbours + 8 * i, boat.neighbours[i]);
  Put32(record, kModel, boat.model);
  PutDyobj(record, kDyobj, boat.dyObj, kBoatObjectType);
}

const char* CheckBoat(const Boat& boat, ConstBytes record) {
  // Bytes 0-3 must be zero and initialized exactly 1.
  if (!AllZero(record, 0, kInitialized) || record[kInitialized] != 1) return "initialized";
  // This range, bytes 5 to 10, covers placed, turning, onWater and the three moreFlags bytes.
  if (!FlagBytes(record, kPlaced, kWakeTimer)) return "flags";
  if (!IsTravelBit(Get32(record, kTravelBit))) return "travel bit";
  if (!WordsWithin(record, kDirection, kRemaining, -kUnitBound, kUnitBound)) return "direction";
  // From kSpeed up to kTile lie speed and wantedSpeed, which must each be between 0 and kTopSpeed.
  if (!WordsWithin(record, kSpeed, kTile, 0, kTopSpeed)) return "speed";
  for (size_t at : {kWakeTimer, kRemaining, kPlaceDelay, kTimer, kSinkTimer})
    if (!Within(Get32(record, at), -kWordBound, kWordBound)) return "timer";
  // tile, positionTile and nextTile are stored one after another, as are the four neighbours.
  if (!TilesWithin(record, kTile, 3) || !TilesWithin(record, kNeighbours, 4)) return "tile";
  // LoadBoat does not read the model, so a record must match the live boat's model to be accepted.
  if (Get32(record, kModel) != boat.model) return "model";
  if (!DyobjAsCreated(record, kDyobj, boat.dyObj, kBoatObjectType)) return "object";
  const TileXY tile = GetTile(record, kTile);
  // A placed record needs a cell at its tile, because LoadBoat links the object there.
  if (record[kPlaced] && !CellOfTile(tile.x, tile.y)) return "tile";
  return nullptr;
}

// initialized and model are not restored; the live boat keeps its own values.
void LoadBoat(Boat& boat, ConstBytes record) {
  boat.placed = record[kPlaced];
  boat.turning = record[kTurning];
  boat.onWater = record[kOnWater];
  for (size_t i = 0; i < boat.moreFlags.size(); ++i) boat.moreFlags[i] = record[kMoreFlags + i];
  boat.wakeTimer = Get32(record, kWakeTimer);
  boat.travelBit = Get32(record, kTravelBit);
  boat.direction = GetVec(record, kDirection);
  boat.remaining = Get32(record, kRemaining);
  boat.reserved = {Get32(record, kReserved), Get32(record, kReserved + 4)};
  boat.speed = Get32(record, kSpeed);
  boat.wantedSpeed = Get32(record, kWantedSpeed);
  boat.tile = GetTile(record, kTile);
  boat.positionTile = GetTile(record, kPositionTile);
  boat.nextTile = GetTile(record, kNextTile);
  boat.placeDelay = Get32(record, kPlaceDelay);
  boat.timer = Get32(record, kTimer);
  boat.missionId = Get32(record, kMissionId);
  boat.sinkTimer = Get32(record, kSinkTimer);
  for (size_t i = 0; i < boat.neighbours.size(); ++i) boat.neighbours[i] = GetTile(record, kNeighbours + 8 * i);
  GetDyobjPlace(record, kDyobj, boat.dyObj);
  if (boat.placed) LinkToCell(CellOfTile(boat.tile.x, boat.tile.y), boat.dyObj);
}

OffroadChunkKind MakeKind() {
  OffroadChunkKind kind;
  kind.tag = FourCC("BOAT");
  kind.count = kBoatCount;
  kind.size = kBoatRecordSize;
  kind.name = "boats";
  kind.save = [](size_t slot, Bytes record) {
    if (const Boat* boat = gBoatTable[slot]) SaveBoat(*boat, record);
  };
  kind.check = [](size_t slot, ConstBytes record) -> const char* {
    if (const Boat* boat = gBoatTable[slot]) return CheckBoat(*boat, record);
    // A slot with no boat accepts only an all-zero record, which is what save leaves for it.
    return AllZero(record, 0, record.size()) ? nullptr : "record of a boat never made";
  };
  kind.apply = [](const OffroadRecords& records) {
    // Every boat leaves its cell first, so none is linked twice when two trade places.
    for (Boat* boat : gBoatTable) {
      if (boat) boat->Unplace();
    }
    for (size_t slot = 0; slot < records.size(); ++slot) {
      if (Boat* boat = gBoatTable[slot]) LoadBoat(*boat, records[slot]);
    }
  };
  return kind;
}

}  // namespace

const OffroadChunkKind& BoatChunkKind() {
  // A function-local static, so MakeKind runs once however often this is called.
  static const OffroadChunkKind kind = MakeKind();
  return kind;
}

void RegisterBoatChunks() { RegisterOffroadChunks(WorldChunkOrder::kBoats, BoatChunkKind()); }
