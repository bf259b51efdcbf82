// The messages the helicopter's tools send an auto: hail, release, fire and water.
#include "game/missions/MissionServices.h"
#include "game/traffic/autos/Auto.h"
#include "game/traffic/autos/AutoSounds.h"

namespace {

constexpr int32_t kMessageHail = 1;
constexpr int32_t kMessageRelease = 2;
constexpr int32_t kMessageFire = 3;
constexpr int32_t kMessageWater = 4;
constexpr int32_t kMessageBullet = 7;
constexpr int32_t kMessageBurningDebris = 15;
constexpr int32_t kHailLimit = 10;
constexpr int32_t kHailRise = 2;
constexpr int32_t kSoundFreed = 8;

}  // namespace

// Codes without a case are ignored.
void Auto::HandleMessage(int32_t code, int32_t mission, int32_t flag) {
  switch (code) {
    case kMessageHail:
      // The count rises by 2 only while below 10 and falls by 1 on each DriveOnLanes call, so it
      // can peak at 11, for example 9 + 2.
      if (hailCount < kHailLimit) hailCount += kHailRise;
      break;
    case kMessageRelease: Release(flag); break;
    case kMessageFire: SetBurning(mission); break;
    case kMessageWater: Extinguish(); break;
    case kMessageBullet:
    case kMessageBurningDebris:
      // Emergency models do not catch fire from bullets or burning debris, only from a fire
      // message.
      if (!IsEmergencyModel(model)) SetBurning(mission);
      break;
    default: break;
  }
}

// A hailed mission car that can pull over is pulled over when flag is 0. Otherwise only a jammed
// car is freed, reported and heard.
void Auto::Release(int32_t flag) {
  if ((flags & kAutoMissionCar) && hailCount > 0 && CanPullOver() && flag == 0) {
    UpdateMode(-1);
    return;
  }
  if (!(flags & kAutoJammed)) return;
  flags &= ~kAutoJamFlags;
  waitTime = 0;
  ReportEvent({WorldEventKind::kCarFreed, missionId, 0, 0, 1, 0});
  GetAutoSounds().Play(kSoundFreed, dyObj.position);
}
