/*
 * Starts a mission's people through the people system, one tile at a time, spiralling outward when
 * a tile refuses, and reports their number into the mission's kPeoplePlaced counter. The same
 * mission record also gives the time-out check its state and clock, and gives its id to the call
 * that lets the crowd go.
 */
#include "game/missions/MissionCrowd.h"

#include "game/missions/MissionServices.h"
#include "game/missions/MissionTable.h"
#include "game/people/PeopleServices.h"
#include "game/traffic/roads/SpiralSearch.h"

namespace {

constexpr Fixedpoint kDelayedLimit = 600 * kFixedOne;

}  // namespace

bool StartMissionPersonAt(int32_t kind, int32_t missionId, int32_t tileX, int32_t tileY) {
  return P3PersonStartMission(-1, kind, tileX, tileY, missionId, nullptr, nullptr) >= 0;
}

int32_t StartMissionPeopleNear(int32_t kind, int32_t missionId, int32_t tileX, int32_t tileY, int32_t wanted,
                               int32_t rings) {
  int32_t started = 0;
  uint16_t tile = PackTile(tileX, tileY);
  SpiralSearch spiral;
  spiral.Start(rings);
  // Only the centre tile is tested with InCity; a centre outside the city is skipped and the
  // search goes straight to the spiral.
  bool tileTakes = SpiralSearch::InCity(tile);
  while (started < wanted) {
    // A tile that takes a person is tried again before the spiral moves on, so several people may
    // start on one tile.
    if (tileTakes && StartMissionPersonAt(kind, missionId, TileX(tile), TileY(tile))) {
      ++started;
      continue;
    }
    // When the spiral has no more tiles the loop ends early, and the count returned can be below
    // `wanted`.
    if (!spiral.Next(tile)) break;
    tileTakes = true;
  }
  return started;
}

void ReportMissionPeople(const MissionRec& mission, int32_t count) {
  WorldEvent event;
  event.kind = WorldEventKind::kPeoplePlaced;
  event.missionId = mission.id;
  event.amount = count;
  event.flags = kEventNoAward;
  ReportEvent(event);
}

int32_t MissionPeople(const MissionRec& mission) { return MissionCount(mission, WorldEventKind::kPeoplePlaced); }

bool ReachesPeople(int32_t accounted, int32_t people) { return people > 0 && accounted >= people; }

bool MissionTimedOut(const MissionRec& mission, Fixedpoint limit) {
  // A delayed mission ignores `limit` and uses the fixed 600 s; a running one with a limit of 0
  // never times out.
  if (mission.state == kMissionDelayed) return mission.elapsed > kDelayedLimit;
  return limit > 0 && mission.elapsed > limit;
}

void ReleaseMissionCrowd(MissionRec& mission) { P3PersonReleaseMissionPeople(mission.id); }
