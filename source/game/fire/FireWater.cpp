/*
 * Links water and weapon effects to the fire code: water weakens flames, while debris and weapons
 * light buildings.
 */
#include "game/fire/FireWater.h"

#include "Drovane/base/GameRandom.h"
#include "game/missions/MissionServices.h"
#include "game/fire/FireIgnition.h"
#include "game/fire/FireOut.h"
#include "game/fire/FireTable.h"
#include "game/fire/PointInFire.h"

namespace {

constexpr uint32_t kFireMission = 0x1;
constexpr int32_t kDebrisIgnitionOdds = 10;

}  // namespace

bool FireWaterHit(const Vec3& point) {
  FireObject* fire = NearestFlame(point.x, point.z);
  if (!fire) return false;
  fire->strength -= kFixedOne;
  // Each hit takes 1.0, and BurnStep regrows strength between hits.
  if (fire->strength <= 0) PutOutFire(*fire, true);
  return true;
}

void BurningDebrisLanded(int32_t tileX, int32_t tileY, int32_t missionId) {
  if (!IsFlammableTile(tileX, tileY) || BuildingBurningFlag(tileX, tileY)) return;
  // With a fire-fighting mission or fires already burning, debris ignites one time in ten;
  // otherwise the tile starts a fire mission instead of burning.
  if ((MissionTypeBits(missionId) & kFireMission) || FireCount() > 0) {
    if (GameRand() % kDebrisIgnitionOdds == 0) IgniteBuilding(FindFreeBurningCell(), tileX, tileY, missionId, 0);
    return;
  }
  StartMissionAt(kFireMission, tileX, tileY);
}

void WeaponHitBuilding(int32_t tileX, int32_t tileY, int32_t missionId) {
  if (IsFlammableTile(tileX, tileY) && !BuildingBurningFlag(tileX, tileY)) IgniteBuilding(nullptr, tileX, tileY, missionId, 0);
}
