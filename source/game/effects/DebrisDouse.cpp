/*
 * Puts out burning debris hit by water. It finds the debris record in the effect pool, clears the
 * burning flag, ends the record's life and reports the dousing. Returns 1 when it did so and 0
 * otherwise.
 */
#include "game/effects/DebrisDouse.h"

#include "game/missions/MissionServices.h"
#include "game/city/CellRecords.h"
#include "game/effects/EffectPools.h"
#include "game/effects/HitDispatch.h"

namespace {


}  // namespace

int32_t DouseDebris(int32_t code, int32_t, dyobj& target, dyobj*, int32_t, int32_t) {
  if (code != kHitWater || !(target.flags & kDyobjBurning)) return 0;
  EffectPool& pool = GetEffectPool(kPoolDebris);
  if (target.ownerIndex >= pool.size) return 0;
  EffectRecord& record = pool.records[target.ownerIndex];
  // The record must still point at this object and be in use, so a free slot or one holding
  // another object is left alone.
  if (record.object != &target || !(record.typeWord & kEffectInUse)) return 0;
  target.flags &= static_cast<uint16_t>(~kDyobjBurning);
  record.life = 0;
  ReportEvent(WorldEvent{WorldEventKind::kDebrisDoused, record.missionId, 0, 0, 1, 0});
  return 1;
}
