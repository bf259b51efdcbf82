/*
 * Douses burning debris hit by water. The object's debris-pool record must be in use and point
 * back at it. Dousing clears the burning flag, ends the record's life and reports the event with
 * its mission. Every other hit returns 0.
 */
#include "game/world/DebrisDouse.h"

#include "game/heli/MissionServices.h"
#include "game/world/CellRecords.h"
#include "game/world/EffectPools.h"
#include "game/world/HitDispatch.h"

namespace {

constexpr uint32_t kEventDebrisDoused = 9;

}  // namespace

int32_t DouseDebris(int32_t code, int32_t, dyobj& target, dyobj*, int32_t, int32_t) {
  if (code != kHitWater || !(target.flags & kDyobjBurning)) return 0;
  EffectPool& pool = GetEffectPool(kPoolDebris);
  if (target.ownerIndex >= pool.size) return 0;
  EffectRecord& record = pool.records[target.ownerIndex];
  if (record.object != &target || !(record.typeWord & kEffectInUse)) return 0;
  target.flags &= static_cast<uint16_t>(~kDyobjBurning);
  record.life = 0;
  ReportEvent(WorldEvent{kEventDebrisDoused, record.missionId, 0, 0, 1, 0});
  return 1;
}
