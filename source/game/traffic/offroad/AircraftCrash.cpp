// A plane's crash: the dive toward a point ahead, the flight down trailing smoke, and the
// crash into a building or the ground in flames and debris.
#include <algorithm>

#include "Drovane/base/GameRandom.h"
#include "game/camera/Camera.h"
#include "game/city/CellMap.h"
#include "game/city/GroundHeight.h"
#include "game/effects/EffectHit.h"
#include "game/effects/Effects.h"
#include "game/effects/Puffs.h"
#include "game/fire/FireIgnition.h"
#include "game/fire/FireTable.h"
#include "game/fire/IgniteCrashSite.h"
#include "game/missions/MissionServices.h"
#include "game/traffic/autos/AutoSounds.h"
#include "game/traffic/offroad/Aircraft.h"
#include "game/world/WorldFrameTime.h"
#include "pel3d/math/VectorMath.h"
#include "pel3d/math/Wrap32.h"

namespace {

constexpr int32_t kCrashStateFire = 4;
constexpr int32_t kCrashStateOver = 0;
constexpr uint32_t kMissionFire = 1;
constexpr int32_t kDiveReach = 20;
constexpr Fixedpoint kDiveLength = 768 * kFixedOne;
constexpr Fixedpoint kSmokeInterval = 13107;  // 0.2 s
constexpr int32_t kPuffSmoke = 1;
constexpr int32_t kFlashCrash = 4;
constexpr int32_t kSoundDive = 29;
constexpr int32_t kSoundCrash = 26;
constexpr int32_t kPiecesPerDebris = 8;
constexpr int32_t kDebrisLevel = 1;
// The ground is looked for at so many points along a step.
constexpr int32_t kGroundSamples = 8;

Vec3 Along(const Vec3& from, const Vec3& direction, Fixedpoint t) {
  return {from.x + FixMul(direction.x, t), from.y + FixMul(direction.y, t), from.z + FixMul(direction.z, t)};
}

// The distance along the step to its first point below the ground, or 0.
Fixedpoint GroundAlong(const Vec3& from, const Vec3& direction, Fixedpoint length) {
  for (int32_t i = 1; i <= kGroundSamples; ++i) {
    const Fixedpoint t = static_cast<Fixedpoint>(int64_t{length} * i / kGroundSamples);
    const Vec3 point = Along(from, direction, t);
    if (point.y < GroundHeight(point.x, point.z)) return t;
  }
  return 0;
}

// The distance along the step to the first static object of the cell it meets, or 0.
Fixedpoint ObjectAlong(int cellX, int cellY, const Vec3& from, const Vec3& direction, Fixedpoint length) {
  const cell_info* cell = CellOfTile(cellX, cellY);
  if (!cell) return 0;
  const Fixedpoint t = SegmentHitsCellObjects(*cell, from, direction, length);
  return t > 0 ? t : 0;
}

}  // namespace

void Aircraft::StartDive() {
  if (model != kAirlinerModel) ReportEvent({WorldEventKind::kUfoShotDown, -1, 0, 0, 1, 0});
  // A plane its mission brings down dives where the player sees it, and onto the city:
  // its hurt are placed by the wreck, and beyond the city's tiles no person can be.
  const bool byItsMission = hitCount == 0;
  if (byItsMission && ViewerTileDistance(tile) > kDiveReach) return;
  const Vec3 ahead = Along(dyObj.position, direction, kDiveLength);
  const TileXY aheadTile{CellXOfPoint(ahead.x), CellYOfPoint(ahead.z)};
  if (byItsMission && !InCity(aheadTile)) return;
  const Vec3 target = CellCentre(aheadTile.x, aheadTile.y);
  Vec3 way{wrap32::Sub(target.x, dyObj.position.x), wrap32::Sub(target.y, dyObj.position.y),
           wrap32::Sub(target.z, dyObj.position.z)};
  remaining = VecNormalize(way);
  direction = way;
  MatrixLookAlong(dyObj.orientation, direction);
  crashRequested = 0;
  crashing = 1;
  effectTimer = 0;
  if (model == kAirlinerModel) GetAutoSounds().Play(kSoundDive, CameraEyePose().eye);
}

void Aircraft::CrashFlight() {
  const Fixedpoint length = FixMul(speed, FrameStep);
  const Vec3 from = dyObj.position;
  const Vec3 to = Along(from, direction, length);
  effectTimer -= SmoothFrameStep;
  if (effectTimer < 0) {
    AddPuff(CellXOfPoint(to.x), CellYOfPoint(to.z), to, kPuffSmoke);
    effectTimer = kSmokeInterval;
  }
  const TileXY next{CellXOfPoint(to.x), CellYOfPoint(to.z)};
  Fixedpoint t = ObjectAlong(tile.x, tile.y, from, direction, length);
  if (t == 0 && !(next == tile)) t = ObjectAlong(next.x, next.y, from, direction, length);
  if (t > 0) {
    Crash(Along(from, direction, t), true);
    return;
  }
  t = GroundAlong(from, direction, length);
  if (t > 0) {
    Crash(Along(from, direction, t), false);
    return;
  }
  if (!(next == tile)) {
    UnlinkFromCell(CellOfTile(tile.x, tile.y), dyObj);
    LinkToCell(CellOfTile(next.x, next.y), dyObj);
    tile = next;
  }
  dyObj.position = WrapPointToWorld(to);
  positionTile = next;
}

void Aircraft::Crash(const Vec3& point, bool hitObject) {
  crashCell = {CellXOfPoint(point.x), CellYOfPoint(point.z)};
  AddFlash(crashCell.x, crashCell.y, OffsetFromCellCentre(point), kFlashCrash, missionId);
  GetAutoSounds().Play(kSoundCrash, point);
  Unplace();
  crashing = 0;
  if (!hitObject || !StartCrashFire(crashCell)) {
    // The place first: the mission places the crash's victims as it becomes active.
    ReportEvent({WorldEventKind::kPlace, missionId, crashCell.x, crashCell.y, 0, 0});
    ReportEvent({WorldEventKind::kMissionState, missionId, 0, 0, kCrashStateOver, 0});
  }
  const cell_info* cell = CellOfTile(crashCell.x, crashCell.y);
  const int32_t size = cell && cell->size > 0 ? cell->size : 1;
  const int32_t debris = 3 + GameRand() % size;
  for (int32_t i = 0; i < debris * kPiecesPerDebris; ++i) {
    const Fixedpoint value = (25 + GameRand() % 30) * kFixedOne;
    StartEffect(kEffectDebris, crashCell.x, crashCell.y, point, DebrisDirection(), kDebrisLevel, &dyObj, value, missionId);
  }
}

bool Aircraft::StartCrashFire(TileXY at) {
  const cell_info* cell = CellOfTile(at.x, at.y);
  int32_t fireMission = -1;
  if (IsFlammableTile(at.x, at.y) && cell && !(cell->flags & kCellBurning)) {
    if (FireCount() != 0) {
      IgniteCrashSite(at.x, at.y);
    } else {
      fireMission = StartMissionAt(kMissionFire, at.x, at.y);
    }
  }
  if (fireMission == -1) return false;
  ReportEvent({WorldEventKind::kMissionState, missionId, 0, 0, kCrashStateFire, 0});
  missionId = fireMission;
  return true;
}
