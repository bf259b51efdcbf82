#include <algorithm>
#include <array>
#include <climits>

#include "Drovane/base/GameRandom.h"
#include "game/missions/MissionServices.h"
#include "game/city/CellMap.h"
#include "game/city/CellRecords.h"
#include "game/effects/EffectPools.h"
#include "game/effects/Effects.h"
#include "game/effects/Puffs.h"
#include "game/world/DrawnMotion.h"
#include "game/world/WorldGlobals.h"
#include "pel3d/bodies/Body.h"
#include "pel3d/bodies/Lighting.h"
#include "pel3d/math/VectorMath.h"
#include "sound/SoundEffects.h"

namespace {

constexpr Fixedpoint Seconds(double seconds) { return static_cast<Fixedpoint>(seconds * kFixedOne); }

constexpr int kNoSound = -1;
constexpr int32_t kNoPuff = -1;
constexpr int32_t kNoFaces = -1;

// What each kind does as it starts (index = kind).
struct KindStart {
  int sound;
  bool loopUnlessPlaying;
  Fixedpoint life;
  int32_t puff;  // the start puff; debris and thrown objects choose by level
  int32_t faceType;  // point bodies: the type and colour their faces take
  uint32_t faceColour;
};

constexpr std::array<KindStart, 12> kKindStarts = {{
    {kNoSound, false, 0, kNoPuff, kNoFaces, 0},
    {6, false, Seconds(5.0), 1, kNoFaces, 0},  // missile
    {5, true, Seconds(5.0), 4, 23, 16},  // gun bullet
    {23, false, Seconds(5.0), 4, kNoFaces, 0},  // tear gas
    {kNoSound, false, Seconds(30.0), 4, kNoFaces, 0},  // debris
    {37, true, Seconds(5.0), 8, 26, 3},  // water cannon
    {kNoSound, false, Seconds(5.0), 8, 26, 0},  // water spray
    {kNoSound, false, Seconds(1.8), kNoPuff, 26, 3},  // boat water cannon
    {kNoSound, false, Seconds(6.0), kNoPuff, kNoFaces, 0},  // trajectory
    {kNoSound, false, Seconds(0.9), 4, 26, 5},  // spark
    {kNoSound, false, Seconds(4.0), 4, kNoFaces, 0},  // thrown object
    {42, false, Seconds(5.0), 1, kNoFaces, 0},  // laser
}};

constexpr Fixedpoint kStartPuffTimer = Seconds(0.5);
constexpr int32_t kStartPuffAhead = 10;  // direction lengths
constexpr int32_t kSmokyDebrisLevel = 3;
constexpr int32_t kMaxSparkLevel = 15;
constexpr int32_t kMaxRadiusFactor = 16;
constexpr uint32_t kBulletColourCount = 16;

uint32_t gBulletColourPhase = 0;

EffectRecord* FirstFree(EffectPool& pool) {
  for (int32_t slot = 0; slot < pool.size; ++slot) {
    if (!(pool.records[slot].typeWord & kEffectInUse)) return &pool.records[slot];
  }
  return nullptr;
}

bool HeldByLaunchLock(int32_t kind) {
  return (kind == kEffectMissile || kind == kEffectTearGas) && gLaunchLock > 0;
}

// A spark's speed is the value doubled level times; the level is held to 0..15 and the
// speed to the 32-bit range, whatever the caller passes.
Fixedpoint SparkSpeed(Fixedpoint value, int32_t& level) {
  level = std::clamp(level, 0, kMaxSparkLevel);
  const int64_t speed = static_cast<int64_t>(value) * (int64_t{1} << level);
  return static_cast<Fixedpoint>(std::clamp<int64_t>(speed, INT32_MIN, INT32_MAX));
}

// Looks along the direction; straight up or down (where that has no horizontal axis) and
// for the tumbling-free grenade the body stands upright.
void Orient(Matrix& orientation, int32_t kind, const Vec3& direction) {
  if (kind == kEffectTearGas || kind == kEffectLaser || (direction.x == 0 && direction.z == 0)) {
    MatrixIdentity(orientation);
    return;
  }
  MatrixLookAlong(orientation, direction);
}

Vec3 Ahead(const Vec3& position, const Vec3& direction, int32_t lengths) {
  return {position.x + direction.x * lengths, position.y + direction.y * lengths, position.z + direction.z * lengths};
}

// Point bodies of the bullet pool take the faces of the kind that uses them now.
void ShowFaces(Body* body, int32_t kind, int32_t level) {
  const KindStart& start = kKindStarts[static_cast<std::size_t>(kind)];
  if (!body || start.faceType == kNoFaces) return;
  uint32_t colour = start.faceColour;
  if (kind == kEffectGunBullet) colour = gNightFlag ? 0 : start.faceColour + gBulletColourPhase++ % kBulletColourCount;
  Face* face = body->faces;
  for (int32_t i = 0; i < body->faceCount && face; ++i, face = face->next) {
    face->type = start.faceType;
    SetFaceColour(face, colour);
    face->flags &= ~kFaceSwitchedOff;
    // A spark shows more of its points the higher its level.
    const bool hidden = kind == kEffectSpark && ((i == 0 && level == 0) || (i == 1 && level <= 1) || (i >= 2 && level <= 3));
    if (hidden) face->flags |= kFaceSwitchedOff;
  }
}

void PlayStartSound(int32_t kind, const Vec3& position) {
  const KindStart& start = kKindStarts[static_cast<std::size_t>(kind)];
  if (start.sound == kNoSound) return;
  if (!start.loopUnlessPlaying) {
    PlaySoundEffectAt(start.sound, position, 0);
  } else if (!IsSoundEffectPlaying(start.sound)) {
    PlaySoundEffectAt(start.sound, position, kEffectLoop);
  }
}

int32_t StartPuff(int32_t kind, int32_t level) {
  if (kind == kEffectDebris || kind == kEffectThrown) return level < kSmokyDebrisLevel ? 4 : 1;
  return kKindStarts[static_cast<std::size_t>(kind)].puff;
}

void SetUp(EffectRecord& record, int32_t kind, int32_t cellX, int32_t cellY, const Vec3& position,
           const Vec3& direction, int32_t level, dyobj* owner, Fixedpoint value, int32_t missionId) {
  record.typeWord = (1u << kind) | kEffectInUse;
  record.cellX = cellX & 255;
  record.cellY = cellY & 255;
  record.direction = direction;
  record.owner = owner;
  record.missionId = missionId;
  record.speed = kind == kEffectSpark ? SparkSpeed(value, level) : value;
  record.level = level;
  record.landed = 0;
  record.trailPhase = 0;
  record.life = kKindStarts[static_cast<std::size_t>(kind)].life;
  record.puffTimer = kStartPuffTimer;

  dyobj& object = *record.object;
  object.nextFirst = nullptr;
  object.flags &= static_cast<uint16_t>(~(kDyobjBurning | kDyobjListed));
  object.position = WrapPointToWorld(position);
  if (object.body) object.body->flags &= ~kBodySwitchedOff;
  if (kind == kEffectGunBullet || kind == kEffectWaterCannon) {
    object.position = WrapPointToWorld(Ahead(position, direction, GameRand() % 32));
  }
  Orient(object.orientation, kind, direction);
  // The radius grows from the pool's own, so a reused record does not compound it; the
  // factor is held to what keeps it in range.
  if (kind == kEffectDebris || kind == kEffectThrown) {
    object.radius = record.baseRadius * std::clamp(level, 1, kMaxRadiusFactor);
  }
}

}  // namespace

EffectRecord* StartEffect(int32_t kind, int32_t cellX, int32_t cellY, const Vec3& position, const Vec3& direction,
                          int32_t level, dyobj* owner, Fixedpoint value, int32_t missionId) {
  const EffectPoolId poolId = PoolOfKind(kind);
  if (poolId == kEffectPoolCount || HeldByLaunchLock(kind)) return nullptr;
  EffectPool& pool = GetEffectPool(poolId);
  EffectRecord* record = FirstFree(pool);
  if (!record || !record->object) return nullptr;
  if (kind == kEffectMissile || kind == kEffectTearGas) gLaunchLock = kLaunchLockTime;

  SetUp(*record, kind, cellX, cellY, position, direction, level, owner, value, missionId);
  ++pool.live;
  if (kind == kEffectTearGas) TakeTeargasRound();
  if (kind == kEffectDebris) ReportEvent(WorldEvent{WorldEventKind::kDebrisCreated, missionId, 0, 0, 1, 0});
  if (kind == kEffectTrajectory) return record;

  ShowFaces(record->object->body, kind, record->level);
  PlayStartSound(kind, record->object->position);
  const int32_t puff = StartPuff(kind, record->level);
  if (puff != kNoPuff) AddPuff(record->cellX, record->cellY, Ahead(record->object->position, direction, kStartPuffAhead), puff);
  LinkEffect(*record);
  MarkPlaced(*record->object);
  return record;
}
