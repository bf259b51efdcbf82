// The train's missions: the crash (the train runs on spinning for two seconds, then breaks
// up in flames and debris) and the rescue (people stranded at the train wait for the
// player until the time runs out, which counts as a crash).
#include <cstdlib>

#include "Drovane/base/GameRandom.h"
#include "game/city/CellMap.h"
#include "game/effects/Effects.h"
#include "game/effects/Puffs.h"
#include "game/missions/MissionServices.h"
#include "game/people/PeopleServices.h"
#include "game/traffic/autos/AutoSounds.h"
#include "game/traffic/offroad/Train.h"
#include "game/world/WorldFrameTime.h"
#include "pel3d/math/Matrix.h"
#include "pel3d/math/Wrap32.h"

namespace {

constexpr std::array<int32_t, 3> kSpinDegrees{10, 8, 5};
constexpr int32_t kPuffSmoke = 1;
constexpr int32_t kFlashCrash = 4;
constexpr int32_t kDebrisPerCar = 3;
constexpr int32_t kDebrisLevel = 1;
constexpr int32_t kSoundCrash = 26;
constexpr int32_t kPersonRiding = 1;

}  // namespace

void Train::CrashSequence() {
  crashTimer -= FrameStep;
  if (crashTimer < 0) {
    BreakUp();
    return;
  }
  const Fixedpoint step = FixMul(speed / 2, FrameStep);
  for (size_t i = 0; i < cars.size(); ++i) {
    dyobj& car = cars[i];
    car.position.x = WrapToWorld(wrap32::Add(car.position.x, FixMul(direction.x, step)));
    car.position.y = wrap32::Add(car.position.y, FixMul(direction.y, step));
    car.position.z = WrapToWorld(wrap32::Add(car.position.z, FixMul(direction.z, step)));
    MatrixRotateY(kSpinDegrees[i] * 10 * kFixedOne, car.orientation);
    if (i > 0) KeepCarInItsCell(i);
    const int32_t puffAt = turnCounter++ & 3;
    if (puffAt < 3) AddPuff(CellXOfPoint(cars[puffAt].position.x), CellYOfPoint(cars[puffAt].position.z), cars[puffAt].position, kPuffSmoke);
  }
  // The engine's cell is the engine tile's: it moves there when it crosses.
  const TileXY engineNow = TileOfPoint(cars[0].position);
  if (!(engineNow == EngineTile())) {
    UnlinkFromCell(CellOfTile(EngineTile().x, EngineTile().y), cars[0]);
    LinkToCell(CellOfTile(engineNow.x, engineNow.y), cars[0]);
    EngineTile() = engineNow;
  }
}

void Train::BreakUp() {
  for (dyobj& car : cars) {
    const int cellX = CellXOfPoint(car.position.x), cellY = CellYOfPoint(car.position.z);
    AddFlash(cellX, cellY, OffsetFromCellCentre(car.position), kFlashCrash, missionId);
    for (int32_t i = 0; i < kDebrisPerCar; ++i) {
      const Fixedpoint value = (25 + GameRand() % 30) * kFixedOne;
      StartEffect(kEffectDebris, cellX, cellY, car.position, DebrisDirection(), kDebrisLevel, &car, value, missionId);
    }
  }
  GetAutoSounds().Play(kSoundCrash, cars[0].position);
  crashed = 0;
  rescueActive = 0;
  killmissionpeople(missionId);
  // The wreck's place first: the mission places the crash's victims as it becomes active.
  ReportEvent({WorldEventKind::kPlace, missionId, EngineTile().x, EngineTile().y, 0, 0});
  TakeOff();
  ReportEvent({WorldEventKind::kMissionState, missionId, 0, 0, 0, 0});
}

bool Train::StartCrash(int32_t mission) {
  // The train serves one mission at a time: a crash would take a stranded train's people
  // off the rescue that counts them.
  if (crashPending || crashed || rescueActive) return false;
  crashPending = 1;
  missionId = mission;
  return true;
}

bool Train::StartRescue(int32_t mission, Fixedpoint time) {
  if (crashPending || crashed || rescueActive) return false;
  if (!placed) {
    const int32_t x = std::abs(GameRand()) % 128, y = std::abs(GameRand()) % 128;
    if (!PlaceNearTile(x, y)) return false;
  }
  missionId = mission;
  rescueTimer = time;
  const int32_t wanted = 1 + GameRand() % 3;
  int32_t started = 0;
  for (int32_t i = 0; i < wanted; ++i) {
    if (P3PersonStartMission(-1, kPersonRiding, EngineTile().x, EngineTile().y, mission, &cars[0], nullptr) != -1) ++started;
  }
  rescueActive = started > 0 ? 1 : 0;
  if (!rescueActive) return false;
  ReportEvent({WorldEventKind::kPlace, mission, EngineTile().x, EngineTile().y, 0, 0});
  ReportEvent({WorldEventKind::kPeopleStranded, mission, 0, 0, started, kEventNoAward});
  return true;
}
