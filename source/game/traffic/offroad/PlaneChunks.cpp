/*
 * Turns each plane into a fixed-layout saved record and back. SavePlane writes the flags as single
 * bytes and the other fields as little-endian words, ending with the plane's object image.
 * CheckPlane goes through the record field by field and names the first bad field. It compares the
 * model and the object image with the live plane, so a record loads only into a plane of the same
 * model and object. MakeKind ties these to the plane table: an empty slot saves zeros and must
 * read back as zeros. Applying unplaces every plane first, then loads each slot and links each
 * placed plane into its cell.
 */
#include "game/traffic/offroad/PlaneChunks.h"

#include "Drovane/files/FourCharCode.h"
#include "game/city/CellMap.h"
#include "game/traffic/offroad/Aircraft.h"
#include "game/traffic/offroad/PlaneTable.h"

using namespace offroad_record;

namespace {

// Where the fields stand in a plane's record; bytes 0-3 (a pointer) stay 0.
constexpr size_t kInitialized = 4;
// Bytes 5 to 7 hold the three flags, so FlagBytes over kPlaced..kDirection covers exactly them.
constexpr size_t kPlaced = 5;
constexpr size_t kCrashRequested = 6;
constexpr size_t kCrashing = 7;
// The direction takes three words, from 8 up to 20.
constexpr size_t kDirection = 8;
constexpr size_t kRemaining = 20;
constexpr size_t kSpeed = 24;
constexpr size_t kWantedSpeed = 28;
constexpr size_t kTile = 32;
constexpr size_t kPositionTile = 40;
constexpr size_t kPlaceDelay = 48;
constexpr size_t kTimer = 52;
constexpr size_t kVerticalRate = 56;
constexpr size_t kMissionId = 60;
// Each tile field takes two words, x then y: 32 and 40 are next to each other, and the crash cell
// stands apart at 64.
constexpr size_t kCrashCell = 64;
constexpr size_t kEffectTimer = 72;
constexpr size_t kHitFlashFrames = 76;
constexpr size_t kHitCount = 80;
constexpr size_t kModel = 84;
constexpr size_t kDyobj = 88;
// 88 + 100 = 188, so the image ends exactly at the record's end.
static_assert(kDyobj + kDyobjImageSize == kPlaneRecordSize);
constexpr int32_t kLongestHitFlash = 3;
// A climb or descent per frame far beyond any course's.
constexpr Fixedpoint kSteepestRate = 1024 * kFixedOne;

void SavePlane(const Aircraft& plane, Bytes record) {
  record[kInitialized] = plane.initialized;
  record[kPlaced] = plane.placed;
  record[kCrashRequested] = plane.crashRequested;
  record[kCrashing] = plane.crashing;
  PutVec(record, kDirection, plane.direction);
  Put32(record, kRemaining, plane.remaining);
  Put32(record, kSpeed, plane.speed);
  Put32(record, kWantedSpeed, plane.wantedSpeed);
  PutTile(record, kTile, plane.tile);
  PutTile(record, kPositionTile, plane.positionTile);
  Put32(record, kPlaceDelay, plane.placeDelay);
  Put32(record, kTimer, plane.timer);
  Put32(record, kVerticalRate, plane.verticalRate);
  Put32(record, kMissionId, plane.missionId);
  PutTile(record, kCrashCell, plane.crashCell);
  Put32(record, kEffectTimer, plane.effectTimer);
  Put32(record, kHitFlashFrames, plane.hitFlashFrames);
  Put32(record, kHitCount, plane.hitCount);
  Put32(record, kModel, plane.model);
  PutDyobj(record, kDyobj, plane.dyObj, kPlaneObjectType);
}

const char* CheckPlane(const Aircraft& plane, ConstBytes record) {
  // Only a record from an initialized plane is accepted: the pointer bytes must be zero and the
  // initialized byte exactly 1.
  if (!AllZero(record, 0, kInitialized) || record[kInitialized] != 1) return "initialized";
  if (!FlagBytes(record, kPlaced, kDirection)) return "flags";
  if (!WordsWithin(record, kDirection, kRemaining, -kUnitBound, kUnitBound)) return "direction";
  // One range covers the speed and the wanted speed, the two words from 24 to 32.
  if (!WordsWithin(record, kSpeed, kTile, 0, kTopSpeed)) return "speed";
  if (!Within(Get32(record, kVerticalRate), -kSteepestRate, kSteepestRate)) return "vertical rate";
  // remaining sits between direction and speed, so it is checked here with the timers.
  for (size_t at : {kRemaining, kPlaceDelay, kTimer, kEffectTimer})
    if (!Within(Get32(record, at), -kWordBound, kWordBound)) return "timer";
  if (!TilesWithin(record, kTile, 2) || !TilesWithin(record, kCrashCell, 1)) return "tile";
  if (!Within(Get32(record, kHitFlashFrames), 0, kLongestHitFlash)) return "hit-flash frames";
  if (!Within(Get32(record, kHitCount), 0, kSecondPlaneHits)) return "hit count";
  // A record whose model differs from this slot's plane is refused, even if every field is in
  // range.
  if (Get32(record, kModel) != plane.model) return "model";
  if (!DyobjAsCreated(record, kDyobj, plane.dyObj, kPlaneObjectType)) return "object";
  const TileXY tile = GetTile(record, kTile);
  // The range check allows tiles beyond the map. A placed plane also needs a real cell, because
  // LoadPlane links it there.
  if (record[kPlaced] && !CellOfTile(tile.x, tile.y)) return "tile";
  return nullptr;
}

void LoadPlane(Aircraft& plane, ConstBytes record) {
  // initialized and model are not read, because the check already required them to be 1 and the
  // plane's own.
  plane.placed = record[kPlaced];
  plane.crashRequested = record[kCrashRequested];
  plane.crashing = record[kCrashing];
  plane.direction = GetVec(record, kDirection);
  plane.remaining = Get32(record, kRemaining);
  plane.speed = Get32(record, kSpeed);
  plane.wantedSpeed = Get32(record, kWantedSpeed);
  plane.tile = GetTile(record, kTile);
  plane.positionTile = GetTile(record, kPositionTile);
  plane.placeDelay = Get32(record, kPlaceDelay);
  plane.timer = Get32(record, kTimer);
  plane.verticalRate = Get32(record, kVerticalRate);
  plane.missionId = Get32(record, kMissionId);
  plane.crashCell = GetTile(record, kCrashCell);
  plane.effectTimer = Get32(record, kEffectTimer);
  plane.hitCount = Get32(record, kHitCount);
  plane.SetHitFlash(Get32(record, kHitFlashFrames));
  GetDyobjPlace(record, kDyobj, plane.dyObj);
  // The link comes after the place is restored. A placed plane's tile was checked to have a cell.
  if (plane.placed) LinkToCell(CellOfTile(plane.tile.x, plane.tile.y), plane.dyObj);
}

OffroadChunkKind MakeKind() {
  OffroadChunkKind kind;
  kind.tag = FourCC("PLAN");
  kind.count = kPlaneCount;
  kind.size = kPlaneRecordSize;
  kind.name = "planes";
  kind.save = [](size_t slot, Bytes record) {
    // An empty slot writes nothing, so its record stays all zeros.
    if (const Aircraft* plane = gPlaneTable[slot]) SavePlane(*plane, record);
  };
  kind.check = [](size_t slot, ConstBytes record) -> const char* {
    if (const Aircraft* plane = gPlaneTable[slot]) return CheckPlane(*plane, record);
    // A slot without a plane accepts only an all-zero record.
    return AllZero(record, 0, record.size()) ? nullptr : "record of a plane never made";
  };
  kind.apply = [](const OffroadRecords& records) {
    // Unplacing every plane first means no plane stays linked to its old cell when LoadPlane links
    // a placed one again.
    for (Aircraft* plane : gPlaneTable) {
      if (plane) plane->Unplace();
    }
    for (size_t slot = 0; slot < records.size(); ++slot) {
      if (Aircraft* plane = gPlaneTable[slot]) LoadPlane(*plane, records[slot]);
    }
  };
  return kind;
}

}  // namespace

const OffroadChunkKind& PlaneChunkKind() {
  // Built on the first call. RegisterOffroadChunks then captures copies of it.
  static const OffroadChunkKind kind = MakeKind();
  return kind;
}

void RegisterPlaneChunks() { RegisterOffroadChunks(WorldChunkOrder::kPlanes, PlaneChunkKind()); }
