/*
 * Runs once per world step. It lowers the launch lock by the frame time, then moves every in-use
 * record that has an object: debris through MoveDebris, every other pool through MoveEffect.
 */
#include "game/effects/EffectsTick.h"

#include "game/effects/DebrisMotion.h"
#include "game/effects/EffectMotion.h"
#include "game/effects/EffectPools.h"
#include "game/world/WorldFrameTime.h"

void EffectsTick() {
  const Fixedpoint frameTime = FrameStep;
  // The lock can end below zero.
  if (gLaunchLock > 0) gLaunchLock -= frameTime;
  for (int32_t pool = 0; pool < kEffectPoolCount; ++pool) {
    EffectPool& effects = GetEffectPool(static_cast<EffectPoolId>(pool));
    for (int32_t slot = 0; slot < effects.size; ++slot) {
      EffectRecord& record = effects.records[slot];
      if (!(record.typeWord & kEffectInUse) || !record.object) continue;
      if (pool == kPoolDebris) {
        MoveDebris(record, frameTime);
      } else {
        MoveEffect(record, frameTime);
      }
    }
  }
}
