/*
 * Moves the short-lived effect records one frame. MoveEffect counts life down first and ends any
 * record that has run out, whatever its state. After that, trajectories fall on their own, landed
 * grenades gas the people near them, and everything else goes to Fly. Fly steps the record, asks
 * FindEffectHit what the step met and passes any hit to EffectHitOutcome.
 */
#include "game/effects/EffectMotion.h"

#include <algorithm>
#include <array>

#include "game/city/CellMap.h"
#include "game/effects/EffectHit.h"
#include "game/effects/EffectOutcomes.h"
#include "game/effects/EffectPools.h"
#include "game/effects/EffectStep.h"
#include "game/city/GroundHeight.h"
#include "game/effects/HitDispatch.h"
#include "game/effects/Puffs.h"

namespace {

constexpr Fixedpoint kMissileSmokeInterval = 6554;  // 0.1 s
constexpr Fixedpoint kGasInterval = kFixedOne;  // a grenade gases once a second
// This is compared against the squared ground distance in int64, because 48.0 squared in fixed
// point overflows 32 bits.
constexpr int64_t kGasReach = 48 * kFixedOne;
constexpr int32_t kPuffDust = 0;
constexpr int32_t kPuffGreySmoke = 1;

bool FliesStraight(int32_t kind) {
  return kind == kEffectMissile || kind == kEffectGunBullet || kind == kEffectLaser;
}

bool NeverHits(int32_t kind) { return kind == kEffectBoatWaterCannon || kind == kEffectSpark; }

void SmokeBehindMissile(EffectRecord& record, Fixedpoint frameTime) {
  record.puffTimer -= frameTime;
  if (record.puffTimer > 0) return;
  // Adding rather than resetting keeps the cadence: a timer at -0.03 becomes 0.07, not 0.1.
  record.puffTimer += kMissileSmokeInterval;  // the cadence keeps what a frame overran
  AddPuff(record.cellX, record.cellY, record.object->position, kPuffGreySmoke);
}

bool WithinGas(const Vec3& grenade, const Vec3& person) {
  const int64_t dx = int64_t{person.x} - grenade.x;
  const int64_t dz = int64_t{person.z} - grenade.z;
  return dx * dx + dz * dz <= kGasReach * kGasReach;
}

// Every person within 48.0 of the grenade, in the cells around it (each record once).
void GasPeople(EffectRecord& record) {
  // The seen list stops a cell that is reached from two tiles from having its people gassed twice.
  std::array<const cell_info*, 9> seen{};
  std::size_t count = 0;
  for (int32_t dx = -1; dx <= 1; ++dx) {
    for (int32_t dy = -1; dy <= 1; ++dy) {
      const cell_info* cell = CellOfTile(record.cellX + dx, record.cellY + dy);
      if (!cell || std::find(seen.begin(), seen.begin() + count, cell) != seen.begin() + count) continue;
      seen[count++] = cell;
      for (DrawObject* listed = cell->firstObjects; listed; listed = listed->nextFirst) {
        dyobj& other = *static_cast<dyobj*>(listed);
        if (!(other.flags & kDyobjPerson) || !WithinGas(record.object->position, other.position)) continue;
        DispatchObjectHit(kHitTearGas, 0, other, record.object, record.missionId, 0);
      }
    }
  }
}

// Because the timer is 0 on landing, the first call puffs and gasses at once, and later calls do
// so once a second until MoveEffect's countdown ends the grenade.
void GrenadeAtRest(EffectRecord& record, Fixedpoint frameTime) {
  record.puffTimer -= frameTime;
  if (record.puffTimer > 0) return;
  record.puffTimer = kGasInterval;
  AddPuff(record.cellX, record.cellY, record.object->position, kPuffDust);
  GasPeople(record);
}

// Trajectories fall as a grenade does, so they foretell its flight; in no cell's list, they
// stop where they reach the ground.
void MoveTrajectory(EffectRecord& record, Fixedpoint frameTime) {
  // Once landed, a trajectory stays put, and MoveEffect's life countdown still ends it.
  if (record.landed) return;
  const Fixedpoint step = FallingStep(record, frameTime);
  Vec3 to = PointAhead(record.object->position, record.direction, step);
  const Fixedpoint ground = GroundHeight(to.x, to.z);
  if (to.y <= ground) {
    to.y = ground;
    record.landed = 1;
    record.speed = 0;
  }
  record.object->position = WrapPointToWorld(to);
  record.cellX = CellXOfPoint(to.x);
  record.cellY = CellYOfPoint(to.z);
}

void Fly(EffectRecord& record, int32_t kind, Fixedpoint frameTime) {
  // Missiles, bullets and lasers move speed × frame time along a fixed direction; all other kinds
  // use FallingStep.
  const Fixedpoint step = FliesStraight(kind) ? FixMul(record.speed, frameTime) : FallingStep(record, frameTime);
  if (kind == kEffectMissile) SmokeBehindMissile(record, frameTime);
  const Vec3 from = record.object->position;
  const Vec3 to = PointAhead(from, record.direction, step);
  // Boat water cannon and sparks skip the hit test and always move the full step.
  if (!NeverHits(kind)) {
    const EffectHit hit =
        FindEffectHit(record, from, record.direction, step, to, CellXOfPoint(to.x), CellYOfPoint(to.z));
    if (hit.kind != EffectHitKind::kNone) {
      EffectHitOutcome(record, hit);
      // Only a tear-gas grenade is still in use after an outcome, and it is placed where its
      // ComeToRest put it, at the hit point.
      if (record.typeWord & kEffectInUse) PlaceEffect(record, record.object->position);
      return;
    }
  }
  PlaceEffect(record, to);
}

}  // namespace

void MoveEffect(EffectRecord& record, Fixedpoint frameTime) {
  record.life -= frameTime;
  if (record.life <= 0) {
    EndEffect(record);
    return;
  }
  const int32_t kind = KindOfRecord(record);
  if (kind == kEffectTrajectory) {
    MoveTrajectory(record, frameTime);
  } else if (kind == kEffectTearGas && record.landed) {
    GrenadeAtRest(record, frameTime);
  } else {
    Fly(record, kind, frameTime);
  }
}
