// A jammed auto: it stands, sounds its horn and tells its mission where it is.
#include "Drovane/base/GameRandom.h"
#include "game/city/CellMap.h"
#include "game/missions/MissionServices.h"
#include "game/traffic/autos/Auto.h"
#include "game/traffic/autos/AutoSounds.h"
#include "game/world/WorldFrameTime.h"

namespace {

constexpr Fixedpoint kIncidentTime = 120 * kFixedOne;

}  // namespace

void Auto::SetJammed(int32_t mission) {
  if ((flags & (kAutoBurning | kAutoJammed)) || StandsOnWater()) return;
  flags |= kAutoJammed;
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
