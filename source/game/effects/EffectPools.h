#pragma once
#include <cstdint>

#include "game/effects/Effects.h"

// The six fixed pools of effect records, their live counts and the launch lock. The world
// start fills the pools (each record with its dynamic object and its body), a restart frees
// every record, the world step moves them.

enum EffectPoolId : int32_t {
  kPoolMissiles,
  kPoolBullets,  // gun bullets, water, wake and sparks
  kPoolTearGas,
  kPoolDebris,  // debris and thrown objects
  kPoolTrajectories,
  kPoolLasers,
  kEffectPoolCount,
};

struct EffectPool {
  EffectRecord* records = nullptr;
  int32_t size = 0;
  uint16_t live = 0;  // records in use
};

// Missiles and tear gas wait while the lock is above 0; each of their starts sets it.
constexpr Fixedpoint kLaunchLockTime = 13107;  // 0.2 s
extern Fixedpoint gLaunchLock;

EffectPool& GetEffectPool(EffectPoolId pool);
// The pool a kind's records come from; kEffectPoolCount for a kind outside 1 to 11.
EffectPoolId PoolOfKind(int32_t kind);
// The kind (1 to 11) whose bit the record's type word carries; 0 for none.
int32_t KindOfRecord(const EffectRecord& record);

// World start: every record its dynamic object from DyobjArena and its body (a private copy
// of the object sets' body, or a point body), and the debris hit handler registered.
void EffectsInit();
// World restart: every record freed and unlinked, the counts and the lock cleared.
void EffectsReset();
// Forgets the bodies the pools registered; before their arena or the object sets go.
void EffectsShutdown();

// Links the record's object at the head of its cell's dynamic list; false when refused.
bool LinkEffect(EffectRecord& record);
void UnlinkEffect(EffectRecord& record);
// Marks the record free and lowers its pool's live count (never below 0).
void FreeEffectRecord(EffectRecord& record);
