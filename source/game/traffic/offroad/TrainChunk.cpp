/*
 * Saves, checks and loads the train's 473-byte record in the saved game's "TRAN" chunk. SaveTrain
 * writes each field at a fixed offset. CheckTrain rejects a record whose leading bytes, flags,
 * direction words, ranges, body ids, car objects or trailing pointer bytes don't fit the train
 * being loaded. LoadTrain copies the fields back and links a placed train's cars into their tiles'
 * cells. MakeKind binds the three to the slots of gTrainTable, and its apply step takes each train
 * off the map before loading, so the cars leave their old cells before the record's tiles are
 * linked.
 */
#include "game/traffic/offroad/TrainChunk.h"

#include "Drovane/files/FourCharCode.h"
#include "game/city/CellMap.h"
#include "game/traffic/offroad/Train.h"
#include "game/traffic/offroad/TrainRails.h"
#include "game/traffic/offroad/TrainTable.h"

using namespace offroad_record;

namespace {

// Where the fields stand in the train's record; bytes 0-3 and the three pointers at the
// end stay 0.
// Bytes 4-12 hold the nine flags, one byte each, from `initialized` to `rescueActive` in the
// order SaveTrain lists them.
constexpr size_t kInitialized = 4;
constexpr size_t kPlaced = 5;
// The fifth flag byte: initialized 4, placed 5, pieceFlag 6, onJunction 7, reversing 8.
constexpr size_t kReversing = 8;
// The words start after the nine flag bytes 4-12, each taking four bytes: 13, 17, then the 12-byte
// direction vector at 21-32.
constexpr size_t kClearedWord = 13;
constexpr size_t kDirectionWord = 17;
constexpr size_t kDirection = 21;
constexpr size_t kDistanceLeft = 33;
constexpr size_t kKeptWord = 37;
constexpr size_t kAfterReversing = 41;
constexpr size_t kSpeed = 45;
constexpr size_t kWantedSpeed = 49;
// Five tiles of 8 bytes each fill 53-92.
constexpr size_t kTiles = 53;
constexpr size_t kPlaceDelay = 93;
constexpr size_t kTimer = 97;
constexpr size_t kTurnCounter = 101;
constexpr size_t kMissionId = 105;
constexpr size_t kCrashTimer = 109;
constexpr size_t kRescueTimer = 113;
// Four neighbour tiles of 8 bytes each fill 117-148, and the three body ids of 4 bytes each fill
// 149-160.
constexpr size_t kNeighbours = 117;
constexpr size_t kBodyIds = 149;
// The three car images run from here up to the pointers at 461.
constexpr size_t kCars = 161;
constexpr size_t kPointers = 461;
// Ties the offsets to the record size: 461 plus the three 4-byte pointers is 473.
static_assert(kPointers + 12 == kTrainRecordSize);

void SaveTrain(const Train& train, Bytes record) {
  const uint8_t flags[] = {train.initialized, train.placed,       train.pieceFlag, train.onJunction, train.reversing,
                           train.spareFlag,   train.crashPending, train.crashed,   train.rescueActive};
  // The flags are written from byte 4 onward, in the order of the array above, which LoadTrain's
  // list must follow from byte 5.
  for (size_t i = 0; i < std::size(flags); ++i) record[kInitialized + i] = flags[i];
  Put32(record, kClearedWord, train.clearedWord);
  Put32(record, kDirectionWord, train.directionWord);
  PutVec(record, kDirection, train.direction);
  Put32(record, kDistanceLeft, train.distanceLeft);
  Put32(record, kKeptWord, train.keptWord);
  Put32(record, kAfterReversing, train.afterReversing);
  Put32(record, kSpeed, train.speed);
  Put32(record, kWantedSpeed, train.wantedSpeed);
  for (size_t i = 0; i < train.tiles.size(); ++i) PutTile(record, kTiles + 8 * i, train.tiles[i]);
  Put32(record, kPlaceDelay, train.placeDelay);
  Put32(record, kTimer, train.timer);
  Put32(record, kTurnCounter, train.turnCounter);
  Put32(record, kMissionId, train.missionId);
  Put32(record, kCrashTimer, train.crashTimer);
  Put32(record, kRescueTimer, train.rescueTimer);
  for (size_t i = 0; i < train.neighbours.size(); ++i) PutTile(record, kNeighbours + 8 * i, train.neighbours[i]);
  for (size_t i = 0; i < train.bodyIds.size(); ++i) Put32(record, kBodyIds + 4 * i, train.bodyIds[i]);
  for (size_t i = 0; i < train.cars.size(); ++i) PutDyobj(record, kCars + kDyobjImageSize * i, train.cars[i], kTrainObjectType);
}

// A placed train stands in cells of the map, with a way to go.
const char* CheckPlacedTrain(ConstBytes record) {
  // Tile 3 is left out; the engine, both cars and the next tile must each have a cell.
  for (size_t i : {0, 1, 2, 4}) {
    const TileXY tile = GetTile(record, kTiles + 8 * i);
    if (!CellOfTile(tile.x, tile.y)) return "tile";
  }
  if (Get32(record, kDirectionWord) == 0) return "direction word";
  // A reversing train must also hold the way it takes afterwards.
  if (record[kReversing] && Get32(record, kAfterReversing) == 0) return "word after reversing";
  return nullptr;
}

const char* CheckTrain(const Train& train, ConstBytes record) {
  // Bytes 0-3 must be zero and initialized exactly 1, since LoadTrain does not restore that flag.
  if (!AllZero(record, 0, kInitialized) || record[kInitialized] != 1) return "initialized";
  if (!FlagBytes(record, kPlaced, kClearedWord)) return "flags";
  // IsDirectionWord accepts 0, the four plain directions and the curve words 3, 6, 9 and 12.
  if (!IsDirectionWord(Get32(record, kDirectionWord))) return "direction word";
  if (!IsDirectionWord(Get32(record, kAfterReversing))) return "word after reversing";
  if (!WordsWithin(record, kDirection, kDistanceLeft, -kUnitBound, kUnitBound)) return "direction";
  // The range from kSpeed up to kTiles covers two words, speed and wanted speed.
  if (!WordsWithin(record, kSpeed, kTiles, 0, kTopSpeed)) return "speed";
  for (size_t at : {kDistanceLeft, kPlaceDelay, kTimer, kTurnCounter, kCrashTimer, kRescueTimer})
    if (!Within(Get32(record, at), -kWordBound, kWordBound)) return "timer";
  if (!TilesWithin(record, kTiles, train.tiles.size()) || !TilesWithin(record, kNeighbours, 4)) return "tile";
  // Body ids are compared with the train's and never loaded, so a record made with other bodies is
  // refused.
  for (size_t i = 0; i < train.bodyIds.size(); ++i)
    if (Get32(record, kBodyIds + 4 * i) != train.bodyIds[i]) return "body ids";
  for (size_t i = 0; i < train.cars.size(); ++i)
    if (!DyobjAsCreated(record, kCars + kDyobjImageSize * i, train.cars[i], kTrainObjectType)) return "object";
  if (!AllZero(record, kPointers, kTrainRecordSize)) return "pointers";
  // The placed-only checks run last, after every field is known to be in range.
  return record[kPlaced] ? CheckPlacedTrain(record) : nullptr;
}

void LoadTrain(Train& train, ConstBytes record) {
  // The list starts at placed: initialized stays as the train has it.
  uint8_t* flags[] = {&train.placed, &train.pieceFlag, &train.onJunction, &train.reversing,
                      &train.spareFlag, &train.crashPending, &train.crashed, &train.rescueActive};
  for (size_t i = 0; i < std::size(flags); ++i) *flags[i] = record[kPlaced + i];
  train.clearedWord = Get32(record, kClearedWord);
  train.directionWord = Get32(record, kDirectionWord);
  train.direction = GetVec(record, kDirection);
  train.distanceLeft = Get32(record, kDistanceLeft);
  train.keptWord = Get32(record, kKeptWord);
  train.afterReversing = Get32(record, kAfterReversing);
  train.speed = Get32(record, kSpeed);
  train.wantedSpeed = Get32(record, kWantedSpeed);
  for (size_t i = 0; i < train.tiles.size(); ++i) train.tiles[i] = GetTile(record, kTiles + 8 * i);
  train.placeDelay = Get32(record, kPlaceDelay);
  train.timer = Get32(record, kTimer);
  train.turnCounter = Get32(record, kTurnCounter);
  train.missionId = Get32(record, kMissionId);
  train.crashTimer = Get32(record, kCrashTimer);
  train.rescueTimer = Get32(record, kRescueTimer);
  for (size_t i = 0; i < train.neighbours.size(); ++i) train.neighbours[i] = GetTile(record, kNeighbours + 8 * i);
  for (size_t i = 0; i < train.cars.size(); ++i) GetDyobjPlace(record, kCars + kDyobjImageSize * i, train.cars[i]);
  // An unplaced train's cars get their places but no cell.
  if (!train.placed) return;
  // Car i goes into the cell of tiles[i], so the engine, second car and third car use tiles 0-2.
  for (size_t i = 0; i < train.cars.size(); ++i) LinkToCell(CellOfTile(train.tiles[i].x, train.tiles[i].y), train.cars[i]);
}

OffroadChunkKind MakeKind() {
  OffroadChunkKind kind;
  kind.tag = FourCC("TRAN");
  kind.count = kTrainCount;
  kind.size = kTrainRecordSize;
  kind.name = "train";
  kind.save = [](size_t slot, Bytes record) {
    // A slot without a train is skipped.
    if (const Train* train = gTrainTable[slot]) SaveTrain(*train, record);
  };
  kind.check = [](size_t slot, ConstBytes record) -> const char* {
    if (const Train* train = gTrainTable[slot]) return CheckTrain(*train, record);
    // An empty slot accepts only an all-zero record.
    return AllZero(record, 0, record.size()) ? nullptr : "record of a train never made";
  };
  kind.apply = [](const OffroadRecords& records) {
    for (size_t slot = 0; slot < records.size(); ++slot) {
      if (Train* train = gTrainTable[slot]) {
        // Off the map first, so the cars leave the cells of the train's current place before the
        // loaded tiles link them again.
        train->TakeOff();
        LoadTrain(*train, records[slot]);
      }
    }
  };
  return kind;
}

}  // namespace

const OffroadChunkKind& TrainChunkKind() {
  // Built once, on the first call.
  static const OffroadChunkKind kind = MakeKind();
  return kind;
}

void RegisterTrainChunk() { RegisterOffroadChunks(WorldChunkOrder::kTrain, TrainChunkKind()); }
