/*
 * Runs the four crime mission types through one set of hooks. Start resolves the type bits to a
 * criminal car's kind and asks the starters for that car. Each check moves the mission's place to
 * where the car reports it is driving. An arrest event ends the mission, and the time limit
 * cancels it.
 */
#include "game/missions/CrimeMissions.h"

#include "game/missions/MissionCrowd.h"
#include "game/missions/MissionStarters.h"
#include "game/missions/MissionTable.h"

namespace {

constexpr Fixedpoint kCrimeLimit = 600 * kFixedOne;

struct CrimeKind {
  uint32_t type;
  int32_t kind;
};

// Type bits are matched by exact equality, so a record with any extra bit set gets -1 and its
// start fails. The kinds run 0, 1, 2 and 4.
constexpr CrimeKind kCrimeKinds[] = {
    {kMissionBurglar, 0}, {kMissionRobber, 1}, {kMissionMugger, 2}, {kMissionArsonist, 4}};

// The car reports where it drives as the destination.
void FollowCar(MissionRec& mission) {
  mission.placeX = mission.destX;
  mission.placeY = mission.destY;
}

}  // namespace

int32_t CriminalKindOfType(uint32_t typeBits) {
  for (const CrimeKind& crime : kCrimeKinds) {
    if (typeBits == crime.type) return crime.kind;
  }
  return -1;
}

bool StartCrimeMission(MissionRec& mission, int32_t x, int32_t y) {
  const int32_t kind = CriminalKindOfType(mission.typeBits);
  if (kind < 0 || !TheMissionStarters().criminalCar(mission.id, kind, x, y)) return false;
  // Start copies the destination at once, so the mission has a place before its first check.
  FollowCar(mission);
  return true;
}

MissionCheck CheckCrimeMission(MissionRec& mission) {
  FollowCar(mission);
  // A single arrest ends the mission even if the time limit has also run out, because the arrest
  // is tested first.
  if (MissionCount(mission, WorldEventKind::kCriminalArrested) > 0) return MissionCheck::kDone;
  return MissionTimedOut(mission, kCrimeLimit) ? MissionCheck::kCanceled : MissionCheck::kGoesOn;
}

void CancelCrimeMission(MissionRec& mission) { TheMissionStarters().endCriminalCar(mission.id); }

void RegisterCrimeMissions() {
  MissionTypeHooks crime;
  crime.start = StartCrimeMission;
  crime.check = CheckCrimeMission;
  crime.cancel = CancelCrimeMission;
  for (const CrimeKind& kind : kCrimeKinds) SetMissionTypeHooks(kind.type, crime);
}
