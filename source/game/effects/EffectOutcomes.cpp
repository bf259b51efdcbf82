/*
 * Turns what an effect's step met into its consequences: it tells a struck object, and makes
 * flashes, smoke, blast debris, sparks, splashes, building hits and resting grenades. It ends the
 * record wherever the effect is spent. EffectHitOutcome is the entry point from flight, while
 * DebrisLifeEnded and WaterEffectEnded finish records from other paths. Every path that frees a
 * record goes through EndEffect.
 */
#include "game/effects/EffectOutcomes.h"

#include <algorithm>

#include "game/missions/MissionServices.h"
#include "game/city/CellMap.h"
#include "game/effects/EffectPools.h"
#include "game/fire/FireWater.h"
#include "game/effects/HitDispatch.h"
#include "game/effects/Puffs.h"
#include "pel3d/bodies/Body.h"
#include "pel3d/math/VectorMath.h"

namespace {

constexpr int32_t kFlashExplosion = 3;
constexpr int32_t kPuffGreySmoke = 1;
constexpr int32_t kPuffSpark = 3;
constexpr int32_t kPuffSplash = 8;
constexpr Fixedpoint kBlastDebrisSpeed = 100 * kFixedOne;
constexpr Fixedpoint kMinimumRise = kFixedOne / 2;
// How long a grenade gases once it lies, however long it flew: one fired from high over the
// crowd gases as long as one dropped from a roof.
constexpr Fixedpoint kGasLingers = 10 * kFixedOne;

void TellObject(const EffectRecord& record, const EffectHit& hit) {
  if (hit.kind != EffectHitKind::kObject || !hit.object) return;
  DispatchObjectHit(HitCodeOfRecord(record), 0, *hit.object, record.object, record.missionId, 0);
}

// The direction the effect leaves a surface in: mirrored in the face or the ground, back
// from an object, and always somewhat upward.
Vec3 Rebound(const EffectRecord& record, const EffectHit& hit) {
  Vec3 away = record.direction;
  if (hit.kind == EffectHitKind::kStatic && hit.plane) {
    Matrix reflect{};
    MatrixReflect(reflect, hit.plane->normal);
    TransformVertex(record.direction, away, reflect);
  } else if (hit.kind == EffectHitKind::kGround) {
    away.y = -away.y;
  } else {
    away = {-away.x, away.y, -away.z};
  }
  // y is raised to at least 0.5 before normalizing: (1,0,0) off an object becomes (-1,0.5,0),
  // about (-0.89,0.45,0).
  away.y = std::max(away.y, kMinimumRise);
  VecNormalize(away);
  return away;
}

void Explode(EffectRecord& record, const EffectHit& hit) {
  const int32_t cellX = CellXOfPoint(hit.point.x);
  const int32_t cellY = CellYOfPoint(hit.point.z);
  const Vec3 centre = CellCentre(cellX, cellY);
  // The flash is placed relative to the centre of the cell holding the hit point, not the record's
  // own cell.
  const Vec3 offset{hit.point.x - centre.x, hit.point.y - centre.y, hit.point.z - centre.z};
  AddFlash(cellX, cellY, offset, kFlashExplosion, record.missionId);
  // Lasers stop at the flash; only missiles add smoke and throw debris along the rebound.
  if (KindOfRecord(record) != kEffectMissile) return;
  AddPuff(cellX, cellY, hit.point, kPuffGreySmoke);
  StartEffect(kEffectDebris, cellX, cellY, hit.point, Rebound(record, hit), 1, record.owner, kBlastDebrisSpeed,
              record.missionId);
}

// A bullet strikes a spark puff, which throws its spark.
void Spark(const EffectHit& hit) {
  AddPuff(CellXOfPoint(hit.point.x), CellYOfPoint(hit.point.z), hit.point, kPuffSpark);
}

void ComeToRest(EffectRecord& record, const EffectHit& hit) {
  record.landed = 1;
  record.speed = 0;
  record.puffTimer = 0;  // the gas starts at once
  record.life = kGasLingers;
  record.object->position = hit.point;
}

}  // namespace

void EndEffect(EffectRecord& record) {
  UnlinkEffect(record);
  FreeEffectRecord(record);
}

// Flying debris always counts as burning, but landed debris counts only while its object keeps the
// burning flag, which dousing clears.
bool IsBurningDebris(const EffectRecord& record) {
  if (!(record.typeWord & kEffectDebrisBit)) return false;
  return !record.landed || (record.object && (record.object->flags & kDyobjBurning));
}

int32_t HitCodeOfRecord(const EffectRecord& record) {
  switch (KindOfRecord(record)) {
    case kEffectMissile: return kHitMissile;
    case kEffectGunBullet: return kHitBullet;
    case kEffectTearGas: return kHitTearGas;
    case kEffectDebris: return IsBurningDebris(record) ? kHitBurningDebris : kHitDebris;
    case kEffectWaterCannon:
    case kEffectWaterSpray: return kHitWater;
    case kEffectThrown: return kHitThrown;
    case kEffectLaser: return kHitLaser;
    // Any other kind strikes as plain debris.
    default: return kHitDebris;
  }
}

void DebrisLifeEnded(EffectRecord& record) {
  if (IsBurningDebris(record)) {
    // Only burning debris tells BurningDebrisLanded its cell and reports kDebrisEnded, and it
    // reads the position before EndEffect frees the record.
    const Vec3& place = record.object->position;
    BurningDebrisLanded(CellXOfPoint(place.x), CellYOfPoint(place.z), record.missionId);
    ReportEvent(WorldEvent{WorldEventKind::kDebrisEnded, record.missionId, 0, 0, 1, 0});
  }
  EndEffect(record);
}

void WaterEffectEnded(EffectRecord& record, const EffectHit& hit) {
  FireWaterHit(hit.point);
  AddPuff(CellXOfPoint(hit.point.x), CellYOfPoint(hit.point.z), hit.point, kPuffSplash);
  EndEffect(record);
}

void ExplosiveHitBuilding(EffectRecord& record, const EffectHit& hit) {
  WeaponHitBuilding(CellXOfPoint(hit.point.x), CellYOfPoint(hit.point.z), record.missionId);
  // Explode runs before EndEffect because it reads the record's kind, owner, direction and
  // mission.
  Explode(record, hit);
  EndEffect(record);
}

void EffectHitOutcome(EffectRecord& record, const EffectHit& hit) {
  // Every kind tells a struck object first, whatever then happens to the effect.
  TellObject(record, hit);
  switch (KindOfRecord(record)) {
    case kEffectMissile:
    case kEffectLaser:
      if (hit.kind == EffectHitKind::kStatic) {
        ExplosiveHitBuilding(record, hit);
        return;
      }
      Explode(record, hit);
      break;
    case kEffectGunBullet: Spark(hit); break;
    case kEffectWaterCannon:
    case kEffectWaterSpray: WaterEffectEnded(record, hit); return;
    // This is the only case that leaves the record in use; every other path ends it, either
    // directly or through a helper.
    case kEffectTearGas: ComeToRest(record, hit); return;
    default: break;
  }
  EndEffect(record);
}
