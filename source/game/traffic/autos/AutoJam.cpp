// A jammed auto: it stands, sounds its horn and tells its mission where it is.
#include "Drovane/base/GameRandom.h"
#include "game/city/CellMap.h"
#include "game/missions/MissionServices.h"
#include "game/missions/MissionTable.h"
#include "game/missions/Missions.h"
#include "game/traffic/autos/Auto.h"
#include "game/traffic/autos/AutoSounds.h"
#include "game/world/WorldFrameTime.h"

namespace {

constexpr Fixedpoint kIncidentTime = 120 * kFixedOne;

// A jam waits unreported until enough cars stand in it: those are the jam the player is sent
// to clear, and the cars that join it later only queue behind them.
bool JamNotYetReported(int32_t mission) {
  const MissionRec* record = mission == -1 ? nullptr : GetMission(mission);
  return record != nullptr && record->state == kMissionDelayed;
}

}  // namespace

void Auto::SetJammed(int32_t mission) {
  if ((flags & (kAutoBurning | kAutoJammed)) || StandsOnWater()) return;
  flags |= kAutoJammed;
  if (JamNotYetReported(mission)) flags |= kAutoFormedJam;
  incidentTimer = kIncidentTime;
  smokeHandle = 0;
  smokeTimer = 0;
  missionId = mission;
  cell = CellOfTile(PositionTile().x, PositionTile().y);
  if (mission != -1) ReportEvent({WorldEventKind::kCarJammed, mission, 0, 0, 1, 0});
}

void Auto::JamStep() {
  Horn();
  incidentTimer -= FrameStep;
  if (missionId == -1) return;
  const GridLoc tile = PositionTile();
  ReportEvent({WorldEventKind::kPlace, missionId, tile.x, tile.y, 0, 0});
}

void Auto::Horn() {
  const int32_t odds = (flags & kAutoJammed) ? 16 : 64;
  if (GameRand() % odds != 0) return;
  if (!GetAutoSounds().IsPlaying(randomWord)) GetAutoSounds().Play(randomWord, dyObj.position);
}
