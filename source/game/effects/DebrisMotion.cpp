/*
 * Runs debris and thrown pieces frame by frame, first through flight and then through rest. While
 * flying, a piece tumbles when it is fast, smokes and steps ahead. It then strikes a dynamic
 * object, which ends it, or bounces off a face or the ground, or moves on freely. Once it is slow
 * and supported it comes to rest, and from then on it only smokes and counts down its life. The
 * record's landed flag, life and puff timer carry this state from one frame to the next.
 */
#include "game/effects/DebrisMotion.h"

#include "Drovane/base/GameRandom.h"
#include "game/missions/MissionServices.h"
#include "game/city/CellMap.h"
#include "game/effects/EffectHit.h"
#include "game/effects/EffectOutcomes.h"
#include "game/effects/EffectStep.h"
#include "game/city/GroundHeight.h"
#include "game/effects/HitDispatch.h"
#include "game/effects/Puffs.h"
#include "pel3d/bodies/Body.h"
#include "pel3d/math/VectorMath.h"
#include "sound/SoundEffects.h"

namespace {

constexpr Fixedpoint kRestSpeed = 4 * kFixedOne;
constexpr Fixedpoint kBurnTime = 60 * kFixedOne;
constexpr Fixedpoint kFlightPuffInterval = kFixedOne / 2;
constexpr Fixedpoint kRestPuffInterval = 13107;  // 0.2 s
// FixMul by this keeps about 76% of the speed on each bounce: a piece at 40.0 leaves at about
// 30.3.
constexpr Fixedpoint kBounceKeeps = 49676;  // of 65536
constexpr Fixedpoint kLoudBounce = 20 * kFixedOne;
// How close above what it lies on a piece must be to rest; higher up it is only slow.
constexpr Fixedpoint kRestReach = 2 * kFixedOne;
constexpr int32_t kTumbleTenths = 450;  // below 45 degrees about each axis
constexpr int32_t kSmokyLevel = 3;
constexpr int kBounceSound = 22;

void Tumble(Matrix& orientation) {
  MatrixRotateX((GameRand() % kTumbleTenths) * kFixedOne, orientation);
  MatrixRotateY((GameRand() % kTumbleTenths) * kFixedOne, orientation);
  MatrixRotateZ((GameRand() % kTumbleTenths) * kFixedOne, orientation);
}

// Measured from GroundHeightWithObjects at the piece's x and z. A piece at y 11.0 over a height of
// 9.0 still counts as supported.
bool Supported(const EffectRecord& record) {
  const Vec3& at = record.object->position;
  return at.y <= GroundHeightWithObjects(at.x, at.z) + kRestReach;
}

// Only pieces with the debris bit get the burn time. A thrown piece gets life 0, so the next
// LieSmoking call ends it. The first resting puff waits kFlightPuffInterval, and later ones come
// every kRestPuffInterval.
void ComeToRest(EffectRecord& record) {
  MatrixIdentity(record.object->orientation);
  record.speed = 0;
  record.landed = 1;
  record.life = (record.typeWord & kEffectDebrisBit) ? kBurnTime : 0;
  record.puffTimer = kFlightPuffInterval;
  record.object->flags |= kDyobjBurning;
}

void LieSmoking(EffectRecord& record, Fixedpoint frameTime) {
  record.life -= frameTime;
  record.puffTimer -= frameTime;
  if (record.puffTimer <= 0) {
    record.puffTimer = kRestPuffInterval;
    SmokeTrailStep(record.cellX, record.cellY, record.object->position, record.trailPhase);
  }
  if (record.life <= 0) DebrisLifeEnded(record);
}

// Each time the timer runs out, two puffs rise: type 4 below kSmokyLevel or type 1 otherwise, and
// always type 5. The timer is reset rather than carried, so a long frame's overrun is lost.
void SmokeInFlight(EffectRecord& record, Fixedpoint frameTime) {
  record.puffTimer -= frameTime;
  if (record.puffTimer > 0) return;
  record.puffTimer = kFlightPuffInterval;
  const Vec3& at = record.object->position;
  AddPuff(record.cellX, record.cellY, at, record.level < kSmokyLevel ? 4 : 1);
  AddPuff(record.cellX, record.cellY, at, 5);
}

// A piece that strikes a dynamic object tells it and is gone.
void StrikeObject(EffectRecord& record, const EffectHit& hit) {
  DispatchObjectHit(HitCodeOfRecord(record), 0, *hit.object, record.object, record.missionId, 0);
  if (IsBurningDebris(record)) ReportEvent(WorldEvent{WorldEventKind::kBurningDebrisHit, record.missionId, 0, 0, 1, 0});
  EndEffect(record);
}

// Mirrored in the face or the ground, the piece leaves slower; the point is where it struck.
Vec3 Bounce(EffectRecord& record, const EffectHit& hit) {
  // Only a static hit with a plane mirrors the whole direction. A ground hit, or a static hit
  // without a plane, just turns a falling direction upward and leaves a rising one unchanged.
  if (hit.kind == EffectHitKind::kStatic && hit.plane) {
    Matrix reflect{};
    MatrixReflect(reflect, hit.plane->normal);
    Vec3 away;
    TransformVertex(record.direction, away, reflect);
    VecNormalize(away);
    record.direction = away;
  } else if (record.direction.y < 0) {
    record.direction.y = -record.direction.y;
  }
  // The sound is judged on the speed before the loss.
  if (record.speed > kLoudBounce) PlaySoundEffectAt(kBounceSound, hit.point, 0);
  record.speed = FixMul(record.speed, kBounceKeeps);
  return hit.point;
}

void Fly(EffectRecord& record, Fixedpoint frameTime) {
  const Fixedpoint step = FallingStep(record, frameTime);
  SmokeInFlight(record, frameTime);
  const Vec3 from = record.object->position;
  Vec3 to = PointAhead(from, record.direction, step);
  const EffectHit hit = FindEffectHit(record, from, record.direction, step, to, CellXOfPoint(to.x), CellYOfPoint(to.z));
  if (hit.kind == EffectHitKind::kObject) {
    StrikeObject(record, hit);
    return;
  }
  // After a bounce the piece stops at the struck point for this frame and leaves along its new
  // direction on the next one.
  if (hit.kind != EffectHitKind::kNone) to = Bounce(record, hit);
  PlaceEffect(record, to);
}

}  // namespace

void MoveDebris(EffectRecord& record, Fixedpoint frameTime) {
  if (record.landed) {
    LieSmoking(record, frameTime);
    return;
  }
  // A piece wedged where it can neither rest nor fall still ends with its life.
  record.life -= frameTime;
  if (record.life <= 0) {
    DebrisLifeEnded(record);
    return;
  }
  // Slow pieces rest only when supported. Unsupported ones keep flying, without tumbling, until
  // they reach something.
  if (record.speed > kRestSpeed) {
    Tumble(record.object->orientation);
  } else if (Supported(record)) {
    ComeToRest(record);
    return;
  }
  Fly(record, frameTime);
}
