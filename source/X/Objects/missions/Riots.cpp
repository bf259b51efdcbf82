/*
 * Joins people to the riot mission, finds a riot's centre and counts nearby rioters. JoinRiot
 * turns a person into a kind-3 rioter of the first riot-type mission. It keeps the awake counts
 * and the person's riot and start-spot values across the kind change. The other two functions scan
 * the pool; RiotersWithin measures distance on a 256-cell ring.
 */
#include "X/Objects/missions/Riots.h"

#include <algorithm>
#include <cstdlib>

#include "Drovane/debug/DebugLog.h"
#include "X/Objects/missions/PersonMission.h"
#include "X/Objects/placement/AwakeCounts.h"
#include "X/Objects/pool/PeoplePool.h"
#include "X/Objects/pool/YAvatar.h"
#include "X/Y/XAssert.h"
#include "game/missions/MissionServices.h"
#include "game/missions/Missions.h"

namespace {

// Mission type searched by FindMissionOfType; the first match is the riot joined.
constexpr uint32_t kRiotType = 4096;
constexpr int32_t kRioterKind = 3;

// Distance on a 256-cell ring: 250 and 3 give 247, which is more than 128, so the result is 256 -
// 247 = 9.
int32_t CellGap(int32_t a, int32_t b) {
  const int32_t gap = std::abs(a - b) & 0xFF;
  return gap > 128 ? 256 - gap : gap;
}

}  // namespace

int32_t JoinRiot(PersonRecord& person) {
  if (person.Attr(kAttrRiot) < 1) {
    X_ASSERT("how can you join a riot with no riot val?");
    return -1;
  }
  const int32_t riot = FindMissionOfType(kRiotType);
  if (riot < 0) return -1;
  WorldEvent event;
  event.kind = WorldEventKind::kRioterJoined;
  event.missionId = riot;
  event.amount = 1;
  // The join is reported before the kind change, and the riot's id is kept in the event.
  ReportEvent(event);
  const bool awake = person.IsAwake();
  if (awake) CountAsleep(person);
  // ApplyMissionKind sets the start spot to -1, so both values are saved and written back
  // afterward.
  const int16_t riotValue = person.Attr(kAttrRiot);
  const int16_t startSpot = person.Attr(kAttrStartSpot);
  ApplyMissionKind(person, kRioterKind);
  person.SetAttr(kAttrRiot, riotValue);
  person.SetAttr(kAttrStartSpot, startSpot);
  person.missionId = riot;
  if (awake) CountAwake(person);
  return riot;
}

bool RiotCentre(int32_t missionId, int32_t& cellX, int32_t& cellY) {
  int32_t sumX = 0, sumY = 0, count = 0;
  for (int32_t id = 0; id < kPoolSize; ++id) {
    const YObject* person = PoolPerson(id);
    if (!person || !person->IsAwake() || person->missionId != missionId) continue;
    sumX += person->cellX;
    sumY += person->cellY;
    ++count;
  }
  if (count > 0) {
    // An integer mean without ring wrapping; cells 10, 11 and 13 give 34 / 3 = 11.
    cellX = sumX / count;
    cellY = sumY / count;
    return true;
  }
  // The rioters may all have gone home, or a saved game brought the riot back without them.
  DebugPrintf("People: the riot of mission %d has no participants; its centre is not moved.\n", missionId);
  const YAvatar* avatar = TheAvatar();
  // With no participants, the player avatar's cell is given, or (0, 0) when there is no avatar.
  cellX = avatar ? avatar->cellX : 0;
  cellY = avatar ? avatar->cellY : 0;
  return false;
}

int32_t RiotersWithin(const PersonRecord& person, int32_t cells) {
  int32_t count = 0;
  for (int32_t id = 0; id < kPoolSize; ++id) {
    const YObject* other = PoolPerson(id);
    if (!other || other == &person || !other->IsAwake() || other->Attr(kAttrMissionKind) != kRioterKind) continue;
    // A square neighbourhood on both axes; `cells` = 2 counts a rioter 2 cells east and 2 cells
    // south.
    if (CellGap(other->cellX, person.cellX) <= cells && CellGap(other->cellY, person.cellY) <= cells) ++count;
  }
  return count;
}
