// A burning auto: it lies on its side and smokes until it is doused or explodes.
#include "Drovane/base/GameRandom.h"
#include "game/city/CellMap.h"
#include "game/city/CityArrays.h"
#include "game/city/CityStart.h"
#include "game/effects/Effects.h"
#include "game/effects/Puffs.h"
#include "game/missions/MissionServices.h"
#include "game/traffic/autos/Auto.h"
#include "game/traffic/autos/AutoSounds.h"
#include "game/world/WorldFrameTime.h"
#include "pel3d/math/Matrix.h"
#include "pel3d/math/Trigonometry.h"

namespace {

constexpr Fixedpoint kIncidentTime = 120 * kFixedOne;
constexpr Fixedpoint kSmokeInterval = 13107;  // 0.2 s
constexpr Fixedpoint kOnItsSide = 900 * kFixedOne;  // tenths of a degree
constexpr int32_t kDebrisLevel = 1;
constexpr Fixedpoint kDebrisValue = 50 * kFixedOne;
// The debris leaves steeply: 65.0 to 84.9 degrees above the horizon.
constexpr int32_t kDebrisLowestPitch = 650;
constexpr int32_t kDebrisPitchSpread = 200;
constexpr int32_t kFlashExplosion = 2;
constexpr int32_t kSoundExplosion = 4;
constexpr int32_t kSoundDoused = 15;

// A random unit vector: any yaw, in tenths of a degree, and a pitch of 65.0 to 84.9 degrees, with
// the horizontal part split by the yaw's sine and cosine.
Vec3 DebrisDirection() {
  Fixedpoint yawSine = 0, yawCosine = 0, pitchSine = 0, pitchCosine = 0;
  SinCos((GameRand() % 3600) * kFixedOne, yawSine, yawCosine);
  SinCos((kDebrisLowestPitch + GameRand() % kDebrisPitchSpread) * kFixedOne, pitchSine, pitchCosine);
  return {FixMul(pitchCosine, yawSine), pitchSine, FixMul(pitchCosine, yawCosine)};
}

}  // namespace

// Taken from the body's position rather than the goal, so it names the tile the car actually
// stands on.
GridLoc Auto::PositionTile() const {
  return {static_cast<uint8_t>(CellXOfPoint(dyObj.position.x)), static_cast<uint8_t>(CellYOfPoint(dyObj.position.z))};
}

bool Auto::StandsOnWater() const {
  const GridLoc tile = PositionTile();
  // False when no city arrays are loaded.
  return gCityArrays && CityWaterField(*gCityArrays, tile.x, tile.y) != 0;
}

void Auto::SetBurning(int32_t mission) {
  // A car already burning, or standing on water, is not set alight.
  if ((flags & kAutoBurning) || StandsOnWater()) return;
  MatrixIdentity(dyObj.orientation);
  // Turned 900 tenths of a degree, which is 90 degrees, about z: the car lies on its side.
  MatrixRotateZ(kOnItsSide, dyObj.orientation);
  // A jammed car set on fire burns instead: left jammed, the queue behind it would join the
  // burning car's mission as a jam that no jam's end ever clears.
  flags = (flags & ~kAutoJamFlags) | kAutoBurning;
  dyObj.flags |= kDyobjBurning;
  // BurningStep counts this down, and once it drops below zero the car explodes.
  incidentTimer = kIncidentTime;
  smokeHandle = 0;
  smokeTimer = 0;
  missionId = mission;
  cell = CellOfTile(PositionTile().x, PositionTile().y);
  if (mission != -1) ReportEvent({WorldEventKind::kCarBurning, mission, 0, 0, 1, 0});
}

void Auto::BurningStep() {
  incidentTimer -= FrameStep;
  smokeTimer -= FrameStep;
  const GridLoc tile = PositionTile();
  // Smoke comes every 0.2 seconds. The handle SmokeTrailStep leaves is passed through an int32 and
  // kept for its next call.
  if (smokeTimer < 1) {
    smokeTimer = kSmokeInterval;
    int32_t handle = static_cast<int32_t>(smokeHandle);
    SmokeTrailStep(tile.x, tile.y, dyObj.position, handle);
    smokeHandle = static_cast<uint32_t>(handle);
  }
  if (incidentTimer >= 0) {
    // While the fire lasts, the car's tile is reported to its mission at each step.
    if (missionId != -1) ReportEvent({WorldEventKind::kPlace, missionId, tile.x, tile.y, 0, 0});
    return;
  }
  Explode();
}

void Auto::Explode() {
  const GridLoc tile = PositionTile();
  StartEffect(kEffectDebris, tile.x, tile.y, dyObj.position, DebrisDirection(), kDebrisLevel, &dyObj, kDebrisValue,
              missionId);
  // The flash is placed relative to its cell's origin; with no cell there, no flash is added.
  if (const cell_info* here = CellOfTile(tile.x, tile.y)) {
    const Vec3 offset{dyObj.position.x - here->originX * kFixedOne, dyObj.position.y - here->originY * kFixedOne,
                      dyObj.position.z - here->originZ * kFixedOne};
    AddFlash(tile.x, tile.y, offset, kFlashExplosion, missionId);
  }
  GetAutoSounds().Play(kSoundExplosion, dyObj.position);
  if (missionId != -1) ReportEvent({WorldEventKind::kCarBurned, missionId, 0, 0, 1, 0});
  // Unplace also clears the burning flags, so the wreck is no longer a burning object.
  Unplace();
}

void Auto::Extinguish() {
  // Water on a burning car removes it, and on a jammed car it frees the car and restarts its wait.
  // On any other car it does nothing and plays no sound.
  if (flags & kAutoBurning) {
    Unplace();
    ReportEvent({WorldEventKind::kCarDoused, missionId, 0, 0, 1, 0});
  } else if (flags & kAutoJammed) {
    flags &= ~kAutoJamFlags;
    waitTime = 0;
    ReportEvent({WorldEventKind::kCarFreed, missionId, 0, 0, 1, 0});
  } else {
    return;
  }
  GetAutoSounds().Play(kSoundDoused, dyObj.position);
}
