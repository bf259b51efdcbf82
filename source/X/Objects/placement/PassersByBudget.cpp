/*
 * Puts passers-by to sleep, farthest from the viewer first, but only while the pool has fewer
 * sleepers than kMissionReserve and more awake ambient people than gFigureParms allows. Sleepers
 * are counted once; each round then rescans the whole pool for the farthest awake ambient person.
 */
#include "X/Objects/placement/PassersByBudget.h"

#include "X/Objects/placement/AwakeCounts.h"
#include "X/Objects/placement/OutOfCameraRange.h"
#include "X/Objects/pool/FigureParms.h"
#include "X/Objects/pool/PeoplePool.h"
#include "game/camera/Camera.h"

namespace {

// Only a strictly greater distance replaces the pick, so a tie keeps the lower pool id; the start
// at -1 lets a distance of 0 be picked.
YObject* FarthestPasserBy(const ViewerInfo& viewer) {
  YObject* farthest = nullptr;
  int32_t farthestDistance = -1;
  for (int32_t id = 0; id < kPoolSize; ++id) {
    YObject* person = PoolPerson(id);
    if (!person || !person->IsAwake() || !person->Attr(kAttrAmbient)) continue;
    const int32_t distance = DistanceFromViewer(*person, viewer);
    if (distance <= farthestDistance) continue;
    farthest = person;
    farthestDistance = distance;
  }
  return farthest;
}

int32_t SleepersInThePool() {
  int32_t asleep = 0;
  for (int32_t id = 0; id < kPoolSize; ++id) {
    const YObject* person = PoolPerson(id);
    if (person && !person->IsAwake()) ++asleep;
  }
  return asleep;
}

}  // namespace

void SleepPassersByOverBudget(const ViewerInfo& viewer) {
  int32_t asleep = SleepersInThePool();
  while (asleep < kMissionReserve && gAwakeCounts.ambient > gFigureParms.maxAmbientPeople) {
    YObject* farthest = FarthestPasserBy(viewer);
    // With no awake ambient person left, the loop stops even though the budget is still exceeded.
    if (!farthest) return;
    farthest->sleepnow();
    ++asleep;
  }
}
