/*
 * Saves and loads the tear-gas and debris pools as chunks of a record file. Encoding writes a
 * count and then seventeen four-byte fields for each live record. Decoding reads them back, checks
 * each record against the pool's bounds and holds the result in a KeptEffects without touching the
 * world. Applying frees the pool and rebuilds records in its leading slots that own an object.
 * Each pool's PoolChunk keeps what its check read until the apply or drop callback takes or clears
 * it, so the check must run before the apply.
 */
#include "game/effects/EffectChunks.h"

#include <algorithm>
#include <bit>

#include "Drovane/files/FourCharCode.h"
#include "Drovane/files/RecordFile.h"
#include "game/city/CellMap.h"
#include "game/world/WorldChunks.h"
#include "pel3d/bodies/Body.h"
#include "pel3d/math/VectorMath.h"
#include "platform/files/ByteOrder.h"

namespace {

// These are the upper bounds for ValidRecord; a single saved value outside them refuses the whole
// chunk.
constexpr std::size_t kCountBytes = 4;
constexpr Fixedpoint kLongestLife = 60 * kFixedOne;  // burning debris at rest
constexpr Fixedpoint kLongestPuffTimer = kFixedOne;  // a grenade gases once a second
constexpr int32_t kTrailPhases = 8;
constexpr int32_t kHighestLevel = 15;
constexpr Fixedpoint kLargestBaseRadius = 64 * kFixedOne;  // a cell

// The kind bits a pool's saved records may carry.
uint32_t KindBitsOf(EffectPoolId pool) {
  // Tear gas may carry only its own bit, and the debris pool may carry the debris bit or the
  // thrown bit.
  return pool == kPoolTearGas ? kEffectTearGasBit : kEffectDebrisBit | kEffectThrownBit;
}

// Writes and reads the fields in their order, four bytes each.
class FieldWriter {
public:
  explicit FieldWriter(std::vector<uint8_t>& bytes) : mBytes(bytes) {}
  // Only the low 32 bits are written; the int64 lets every field type share one initializer list.
  void Put(int64_t value) {
    const std::size_t at = mBytes.size();
    mBytes.resize(at + 4);
    platform::WriteLE32(mBytes.data() + at, static_cast<uint32_t>(value));
  }

private:
  std::vector<uint8_t>& mBytes;
};

class FieldReader {
public:
  explicit FieldReader(const uint8_t* bytes) : mBytes(bytes) {}
  int32_t Next() {
    const int32_t value = platform::ReadLE32Signed(mBytes);
    mBytes += 4;
    return value;
  }

private:
  const uint8_t* mBytes;
};

// The order must match TakeRecord field for field, seventeen fields in all, as
// kEffectChunkRecordBytes counts. x and z are wrapped to the world, y is written as it stands, and
// the owner pointer is left out.
void PutRecord(FieldWriter& out, const EffectRecord& record) {
  const Vec3& at = record.object->position;
  for (int64_t value : {int64_t{record.typeWord}, int64_t{record.life}, int64_t{record.puffTimer},
                        int64_t{record.trailPhase}, int64_t{record.speed}, int64_t{record.direction.x},
                        int64_t{record.direction.y}, int64_t{record.direction.z}, int64_t{WrapToWorld(at.x)}, int64_t{at.y},
                        int64_t{WrapToWorld(at.z)}, int64_t{record.cellX}, int64_t{record.cellY}, int64_t{record.landed},
                        int64_t{record.level}, int64_t{record.baseRadius}, int64_t{record.missionId}}) {
    out.Put(value);
  }
}

void TakeRecord(FieldReader& in, EffectRecord& record, Vec3& at) {
  record.typeWord = static_cast<uint32_t>(in.Next());
  record.life = in.Next();
  record.puffTimer = in.Next();
  record.trailPhase = in.Next();
  record.speed = in.Next();
  record.direction = {in.Next(), in.Next(), in.Next()};
  at = {in.Next(), in.Next(), in.Next()};
  record.cellX = in.Next();
  record.cellY = in.Next();
  record.landed = in.Next();
  record.level = in.Next();
  record.baseRadius = in.Next();
  record.missionId = in.Next();
}

bool InRange(int64_t value, int64_t low, int64_t high) { return value >= low && value <= high; }

// typeWord needs the in-use bit plus exactly one other bit, and that bit must be a kind the pool
// allows: a debris-pool record with both the debris and thrown bits fails. The position must also
// fall in the stored cell, so a record whose x lies in cell 5 but whose cellX says 6 is refused.
bool ValidRecord(EffectPoolId pool, const EffectRecord& record, const Vec3& at) {
  const uint32_t kindBit = record.typeWord & ~kEffectInUse;
  if (!(record.typeWord & kEffectInUse) || (kindBit & ~KindBitsOf(pool)) || std::popcount(kindBit) != 1) return false;
  for (int axis = 0; axis < 3; ++axis) {
    if (!InRange(record.direction[axis], -kFixedOne, kFixedOne)) return false;
  }
  return InRange(record.life, 1, kLongestLife) && InRange(record.puffTimer, 0, kLongestPuffTimer) &&
         InRange(record.trailPhase, 0, kTrailPhases - 1) && record.speed >= 0 &&
         InRange(record.cellX, 0, kMapSize - 1) && InRange(record.cellY, 0, kMapSize - 1) &&
         CellXOfPoint(at.x) == record.cellX && CellYOfPoint(at.z) == record.cellY && InRange(record.landed, 0, 1) &&
         InRange(record.level, 0, kHighestLevel) && InRange(record.baseRadius, 1, kLargestBaseRadius) &&
         record.missionId >= -1;
}

int32_t LiveCount(const EffectPool& effects) {
  int32_t live = 0;
  for (int32_t slot = 0; slot < effects.size; ++slot) live += (effects.records[slot].typeWord & kEffectInUse) ? 1 : 0;
  return live;
}

// The slots that have their object, from the first: where loaded records can go.
int32_t UsableSlots(const EffectPool& effects) {
  int32_t slots = 0;
  while (slots < effects.size && effects.records[slots].object) ++slots;
  return slots;
}

// Only in-use records are unlinked and freed; live is then set to zero outright.
void FreePool(EffectPool& effects) {
  for (int32_t slot = 0; slot < effects.size; ++slot) {
    EffectRecord& record = effects.records[slot];
    if (!(record.typeWord & kEffectInUse)) continue;
    UnlinkEffect(record);
    FreeEffectRecord(record);
  }
  effects.live = 0;
}

// The slot keeps its own dyobj under the copied fields. owner is cleared because it isn't saved,
// and nextFirst is cleared before LinkEffect lists the object again.
void PlaceLoaded(EffectPoolId pool, EffectRecord& record, const EffectRecord& loaded, const Vec3& at) {
  dyobj* object = record.object;
  record = loaded;
  record.object = object;
  record.owner = nullptr;
  object->nextFirst = nullptr;
  object->position = at;
  const bool resting = record.landed || (record.typeWord & kEffectTearGasBit);
  // Landed pieces and tear gas lie unrotated, and so does a direction with no horizontal part; all
  // others face along their direction.
  if (resting || (record.direction.x == 0 && record.direction.z == 0)) {
    MatrixIdentity(object->orientation);
  } else {
    MatrixLookAlong(object->orientation, record.direction);
  }
  // Debris radius grows with level: a base of 2.0 at level 3 gives 6.0, and level 0 counts as
  // level 1.
  object->radius = pool == kPoolDebris ? record.baseRadius * std::max(record.level, 1) : record.baseRadius;
  // Objects start unlisted and unburning; a landed debris-pool record then gets burning back, just
  // as ComeToRest gives it.
  object->flags &= static_cast<uint16_t>(~(kDyobjBurning | kDyobjListed));
  if (pool == kPoolDebris && record.landed) object->flags |= kDyobjBurning;
  if (object->body) object->body->flags &= ~kBodySwitchedOff;
}

// The saved game's side of one pool: what its check read, until applied or dropped.
struct PoolChunk {
  EffectPoolId pool;
  uint32_t tag;
  const char* name;
  KeptEffects kept;
};

bool SavePool(const PoolChunk& chunk, RecordFile& file) {
  const std::vector<uint8_t> bytes = EncodeEffectChunk(chunk.pool);
  return file.WriteChunk(chunk.tag, bytes.data(), bytes.size()) == 1;
}

bool CheckPool(PoolChunk& chunk, RecordFile& file) {
  chunk.kept = {};
  if (file.FindChunk(chunk.tag) != 1) return false;
  const int32_t size = file.GetChunkDataSize();
  const auto largest = kCountBytes + static_cast<std::size_t>(GetEffectPool(chunk.pool).size) * kEffectChunkRecordBytes;
  // The size must lie between 4 bytes (no records) and 4 plus 68 per pool slot, e.g. 684 for ten
  // slots, and this is checked before any buffer is made.
  if (size < static_cast<int32_t>(kCountBytes) || static_cast<std::size_t>(size) > largest) return false;
  std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
  if (file.ReadChunkData(bytes.data(), bytes.size()) != 1) return false;
  return DecodeEffectChunk(chunk.pool, bytes.data(), bytes.size(), chunk.kept);
}

PoolChunk gTearGasChunk{kPoolTearGas, FourCC("TGAS"), "tear gas", {}};
PoolChunk gDebrisChunk{kPoolDebris, FourCC("DBRS"), "debris", {}};

// The lambdas refer to the global PoolChunk, which outlives them. In order, they save the pool,
// check the chunk into kept, apply kept and then clear it, and drop it.
WorldChunkOwner OwnerOf(PoolChunk& chunk, WorldChunkOrder order) {
  return WorldChunkOwner{order, chunk.name, [&chunk](RecordFile& file) { return SavePool(chunk, file); },
                         [&chunk](RecordFile& file) { return CheckPool(chunk, file); },
                         [&chunk] {
                           ApplyEffectChunk(chunk.pool, chunk.kept);
                           chunk.kept = {};
                         },
                         [&chunk] { chunk.kept = {}; }};
}

}  // namespace

std::vector<uint8_t> EncodeEffectChunk(EffectPoolId pool) {
  const EffectPool& effects = GetEffectPool(pool);
  std::vector<uint8_t> bytes;
  FieldWriter out(bytes);
  out.Put(LiveCount(effects));
  for (int32_t slot = 0; slot < effects.size; ++slot) {
    const EffectRecord& record = effects.records[slot];
    if ((record.typeWord & kEffectInUse) && record.object) PutRecord(out, record);
  }
  return bytes;
}

bool DecodeEffectChunk(EffectPoolId pool, const uint8_t* data, std::size_t size, KeptEffects& kept) {
  kept = {};
  if (!data || size < kCountBytes) return false;
  const uint32_t count = platform::ReadLE32(data);
  // The count may not exceed the usable slots, and the size must then be exactly 4 plus 68 per
  // record: three records take 208 bytes.
  if (count > static_cast<uint32_t>(UsableSlots(GetEffectPool(pool)))) return false;
  if (size != kCountBytes + count * kEffectChunkRecordBytes) return false;
  // Records gather in a local and move into kept only when every one passes, so a single bad
  // record leaves kept empty.
  KeptEffects read;
  FieldReader in(data + kCountBytes);
  for (uint32_t i = 0; i < count; ++i) {
    EffectRecord record;
    Vec3 at;
    TakeRecord(in, record, at);
    if (!ValidRecord(pool, record, at)) return false;
    read.records.push_back(record);
    read.positions.push_back(at);
  }
  kept = std::move(read);
  return true;
}

void ApplyEffectChunk(EffectPoolId pool, const KeptEffects& kept) {
  EffectPool& effects = GetEffectPool(pool);
  FreePool(effects);
  // Slots fill from 0 upward; kept records beyond the usable slots are dropped.
  const std::size_t count = std::min(kept.records.size(), static_cast<std::size_t>(UsableSlots(effects)));
  for (std::size_t i = 0; i < count; ++i) {
    EffectRecord& record = effects.records[i];
    PlaceLoaded(pool, record, kept.records[i], kept.positions[i]);
    ++effects.live;
    if (!LinkEffect(record)) FreeEffectRecord(record);
  }
}

void RegisterEffectChunkOwners() {
  RegisterWorldChunkOwner(OwnerOf(gTearGasChunk, WorldChunkOrder::kTearGas));
  RegisterWorldChunkOwner(OwnerOf(gDebrisChunk, WorldChunkOrder::kDebris));
}
