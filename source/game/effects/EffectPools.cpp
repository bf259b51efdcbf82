/*
 * Holds the six fixed arrays of effect records and the table that says how the world start fills
 * each pool. EffectsInit first runs EffectsShutdown, then gives every record a dynamic object from
 * DyobjArena and a body, and hooks the relight callback and the debris hit handler. The body is
 * either a registered private copy of a source body or an unregistered point body.
 * FreeEffectRecord clears a record's in-use bit, switches its body off and lowers the live count
 * of the pool that the record's kind bit leads to. EffectsReset and EffectsShutdown both unlink
 * in-use records from their cells before clearing them.
 */
#include "game/effects/EffectPools.h"

#include <array>

#include "Drovane/base/Arena.h"
#include "Drovane/debug/DebugLog.h"
#include "Drovane/debug/ErrorReport.h"
#include "game/city/CellMap.h"
#include "game/effects/DebrisDouse.h"
#include "game/world/DyobjArena.h"
#include "game/effects/HitDispatch.h"
#include "game/world/WorldLighting.h"
#include "game/world/WorldResources.h"
#include "pel3d/bodies/Body.h"
#include "pel3d/bodies/BodyConstruction.h"
#include "pel3d/bodies/BodyMeshCopy.h"
#include "pel3d/bodies/BodyRegistry.h"
#include "pel3d/bodies/Lighting.h"
#include "pel3d/bodies/VertexPool.h"

// Cleared by init and reset; EffectsTick lowers it by each frame time.
Fixedpoint gLaunchLock = 0;

namespace {

constexpr uint16_t kEffectObjectFlags = 0x21;  // drawn, never hit by shots
constexpr uint16_t kDebrisObjectFlags = 0x401;  // drawn, debris
constexpr int32_t kPointFaceType = 23;
constexpr int32_t kBulletPoints = 3;
constexpr Fixedpoint kBulletPointSpacing = 10 * kFixedOne;
constexpr int32_t kFirstDebrisBody = 100;
constexpr int32_t kDebrisBodyCount = 8;

// The record storage: gPools points into these arrays, so each array's size is its pool's
// capacity.
std::array<EffectRecord, 10> gMissiles;
std::array<EffectRecord, 80> gBullets;
std::array<EffectRecord, 10> gTearGas;
std::array<EffectRecord, 30> gDebris;
std::array<EffectRecord, 10> gTrajectories;
std::array<EffectRecord, 2> gLasers;

// Indexed by EffectPoolId, so the row order must match the enum and kPoolSetups.
std::array<EffectPool, kEffectPoolCount> gPools = {{
    {gMissiles.data(), static_cast<int32_t>(gMissiles.size())},
    {gBullets.data(), static_cast<int32_t>(gBullets.size())},
    {gTearGas.data(), static_cast<int32_t>(gTearGas.size())},
    {gDebris.data(), static_cast<int32_t>(gDebris.size())},
    {gTrajectories.data(), static_cast<int32_t>(gTrajectories.size())},
    {gLasers.data(), static_cast<int32_t>(gLasers.size())},
}};

// How the world start fills each pool.
struct PoolSetup {
  uint32_t typeWord;
  int32_t bodyId;  // -1: a point body of pointCount points
  int32_t pointCount;
  Fixedpoint radius;
  const char* failure;  // shown when the point body cannot be made
};

// One row per pool, in EffectPoolId order. The missile, tear-gas and laser rows copy one fixed
// body, debris copies one of eight bodies by slot, and bullets and trajectories make point bodies
// of three points and of one point.
constexpr std::array<PoolSetup, kEffectPoolCount> kPoolSetups = {{
    {kEffectMissileBit, 174, 0, 6 * kFixedOne, nullptr},
    {kEffectBulletBit, -1, kBulletPoints, 20 * kFixedOne, "Could not create bullet\n"},
    {kEffectTearGasBit, 327, 0, 3 * kFixedOne, nullptr},
    {kEffectDebrisBit, kFirstDebrisBody, 0, 3 * kFixedOne, nullptr},
    {kEffectTrajectoryBit, -1, 1, kFixedOne, "Could not create trajectory\n"},
    {kEffectLaserBit, 124, 0, 6 * kFixedOne, nullptr},
}};

// Every body copy the pools registered, so that they leave the registry before their memory
// goes.
constexpr std::size_t kMaxPoolBodies = 10 + 10 + 30 + 2;
// Sized for one copy per record of the four pools that copy bodies: 10 missiles + 10 tear gas + 30
// debris + 2 lasers = 52.
std::array<Body*, kMaxPoolBodies> gPoolBodies{};
std::size_t gPoolBodyCount = 0;

void Remember(Body* copy) {
  // A copy past the 52nd is not kept here, so shutdown would not remove it from the registry.
  if (gPoolBodyCount < kMaxPoolBodies) gPoolBodies[gPoolBodyCount++] = copy;
}

// The copies have faces of their own, coloured when the source was lit: lit again with it.
void RelightPoolCopies() {
  for (std::size_t i = 0; i < gPoolBodyCount; ++i) LightBodyFaces(gPoolBodies[i]);
}

// Copies the registered body into DyobjArena memory of GetBodyMeshBytes bytes. Returns null when
// the id is unknown, the arena is full or the copy fails, and the record's object then has no
// body.
Body* CopyOfBody(int32_t bodyId) {
  const Body* source = FindBody(bodyId);
  if (!source) {
    DebugPrintf("EffectsInit: no body %d for the effects\n", bodyId);
    return nullptr;
  }
  void* room = ArenaAlloc(DyobjArena, static_cast<uint32_t>(GetBodyMeshBytes(source)));
  Body* copy = room ? CopyBodyMesh(source, room) : nullptr;
  if (!copy) return nullptr;
  copy->flags |= kBodyNotFindable;  // the object set's own body keeps the id
  if (copy->vertexPool) AttachVertexPool(copy, copy->vertexPool);
  Remember(copy);
  return copy;
}

// In the dynamic-object arena beside the record's object, and never registered.
Body* PointBody(const PoolSetup& setup) {
  // For bullets the three points land 10 units apart at z = 0, -10 and -20; a trajectory's single
  // point stays at 0.
  Body* body = CreateArenaPointBody(DyobjArena, setup.pointCount, kPointFaceType);
  if (!body) {
    DebugPrintf("%s", setup.failure);
    ShowProgramError();
    return nullptr;
  }
  // The streak trails its head along the body's z axis.
  for (int32_t i = 0; i < body->vertexCount; ++i) body->vertices[i].z = -kBulletPointSpacing * i;
  if (gObjectSetPool) AttachVertexPool(body, gObjectSetPool);
  return body;
}

Body* PoolBody(const PoolSetup& setup, int32_t slot) {
  if (setup.bodyId < 0) return PointBody(setup);
  // Debris slots cycle through eight bodies: slot 0 takes body 100, slot 7 takes body 107, and
  // slot 8 takes body 100 again.
  if (setup.typeWord == kEffectDebrisBit) return CopyOfBody(kFirstDebrisBody + slot % kDebrisBodyCount);
  return CopyOfBody(setup.bodyId);
}

// Resetting the record leaves typeWord holding only the kind bit, so the record starts free.
// Returns false only when the arena cannot give the object; a missing body still leaves a usable
// record with a null body.
bool FillRecord(EffectRecord& record, const PoolSetup& setup, int32_t slot) {
  record = EffectRecord{};
  record.typeWord = setup.typeWord;
  dyobj* object = ArenaNewArray<dyobj>(DyobjArena, 1);
  if (!object) return false;
  object->ownerIndex = static_cast<uint16_t>(slot);
  object->flags = setup.typeWord == kEffectDebrisBit ? kDebrisObjectFlags : kEffectObjectFlags;
  object->radius = setup.radius;
  object->height = setup.typeWord == kEffectBulletBit ? kFixedOne : 0;
  object->body = PoolBody(setup, slot);
  // A free record's body is not drawn, even by a draw that walks every registered body.
  if (object->body) object->body->flags |= kBodySwitchedOff;
  record.object = object;
  record.baseRadius = setup.radius;
  return true;
}

}  // namespace

// No range check: the id must be below kEffectPoolCount.
EffectPool& GetEffectPool(EffectPoolId pool) { return gPools[static_cast<std::size_t>(pool)]; }

EffectPoolId PoolOfKind(int32_t kind) {
  switch (kind) {
    case kEffectMissile: return kPoolMissiles;
    case kEffectGunBullet:
    case kEffectWaterCannon:
    case kEffectWaterSpray:
    case kEffectBoatWaterCannon:
    case kEffectSpark: return kPoolBullets;
    case kEffectTearGas: return kPoolTearGas;
    case kEffectDebris:
    case kEffectThrown: return kPoolDebris;
    case kEffectTrajectory: return kPoolTrajectories;
    case kEffectLaser: return kPoolLasers;
    default: return kEffectPoolCount;
  }
}

// Tests bits 1 to 11 from the lowest, so kind k matches bit 1 << k. A type word of 0x21 (in use,
// bit 5) returns 5; the in-use bit 0 is never tested.
int32_t KindOfRecord(const EffectRecord& record) {
  for (int32_t kind = kEffectMissile; kind <= kEffectLaser; ++kind) {
    if (record.typeWord & (1u << kind)) return kind;
  }
  return 0;
}

void EffectsInit() {
  // Shutting down first means a second start drops the earlier copies and hooks before refilling.
  EffectsShutdown();
  for (std::size_t pool = 0; pool < gPools.size(); ++pool) {
    EffectPool& effects = gPools[pool];
    effects.live = 0;
    for (int32_t slot = 0; slot < effects.size; ++slot) {
      if (!FillRecord(effects.records[slot], kPoolSetups[pool], slot)) {
        DebugPrintf("EffectsInit: no dynamic-object arena for the effects\n");
        // Stops the whole fill: later records keep a null object, which EffectsTick skips, and the
        // relight callback and debris handler stay unregistered.
        return;
      }
    }
  }
  gLaunchLock = 0;
  AddCopiedBodiesRelight(RelightPoolCopies);
  RegisterHitHandler(kDyobjDebris, DouseDebris);
}

// Records keep their objects and bodies for reuse; only the in-use bits and the counts are
// cleared.
void EffectsReset() {
  for (EffectPool& pool : gPools) {
    for (int32_t slot = 0; slot < pool.size; ++slot) {
      EffectRecord& record = pool.records[slot];
      if (record.typeWord & kEffectInUse) UnlinkEffect(record);
      FreeEffectRecord(record);
    }
    pool.live = 0;
  }
  gLaunchLock = 0;
}

void EffectsShutdown() {
  // The handler and the relight callback go first, so neither can reach a body once it is removed
  // from the registry.
  RegisterHitHandler(kDyobjDebris, nullptr);
  RemoveCopiedBodiesRelight(RelightPoolCopies);
  for (std::size_t i = 0; i < gPoolBodyCount; ++i) RemoveBody(gPoolBodies[i]);
  gPoolBodyCount = 0;
  for (EffectPool& pool : gPools) {
    for (int32_t slot = 0; slot < pool.size; ++slot) {
      if (pool.records[slot].typeWord & kEffectInUse) UnlinkEffect(pool.records[slot]);
      // Resetting the record drops its object pointer, so the pool must be filled again by
      // EffectsInit before use.
      pool.records[slot] = EffectRecord{};
    }
    pool.live = 0;
  }
}

bool LinkEffect(EffectRecord& record) {
  if (!record.object) return false;
  // The cell comes from cellX and cellY, which PlaceEffect keeps current.
  return LinkToCell(CellOfTile(record.cellX, record.cellY), *record.object);
}

void UnlinkEffect(EffectRecord& record) {
  if (!record.object) return;
  // A null cell skips the walk entirely.
  cell_info* cell = CellOfTile(record.cellX, record.cellY);
  // Only a listed object is taken out: trajectories never are, and a quiet walk keeps the
  // unlink's assertion for real faults.
  for (const DrawObject* object = cell ? cell->firstObjects : nullptr; object; object = object->nextFirst) {
    if (object == record.object) {
      UnlinkFromCell(cell, *record.object);
      return;
    }
  }
}

void FreeEffectRecord(EffectRecord& record) {
  // Freeing a record that is already free does nothing, so a second free cannot lower the count
  // twice.
  if (!(record.typeWord & kEffectInUse)) return;
  record.typeWord &= ~kEffectInUse;
  if (record.object) {
    record.object->flags &= static_cast<uint16_t>(~kDyobjBurning);
    if (record.object->body) record.object->body->flags |= kBodySwitchedOff;
  }
  const EffectPoolId pool = PoolOfKind(KindOfRecord(record));
  // A record with no kind bit is still freed, but no pool count changes.
  if (pool == kEffectPoolCount) return;
  uint16_t& live = gPools[static_cast<std::size_t>(pool)].live;
  if (live > 0) --live;
}
