#include "game/missions/CrowdMissions.h"

#include <algorithm>

#include "Drovane/base/GameRandom.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/missions/MissionCrowd.h"
#include "game/missions/MissionStarters.h"
#include "game/missions/MissionTable.h"
#include "game/people/PeopleServices.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"

namespace {

constexpr Fixedpoint kStreetLimit = 600 * kFixedOne;
constexpr int32_t kCityTiles = 128;
constexpr int32_t kDestinationTries = 64;
// Steps between two looks at where the rioters gathered.
constexpr uint32_t kRiotCentrePeriod = 64;
// A riot nobody ends is called off after ten minutes, as the street missions are: by then its
// bonus has lost 350 of its 600 points, and the rioters go home as passers-by.
constexpr Fixedpoint kRiotLimit = 600 * kFixedOne;

// The tile takes the mission's first person: the mission's place.
bool StartFirstPerson(MissionRec& mission, int32_t kind, int32_t x, int32_t y) {
  if (!StartMissionPersonAt(kind, mission.id, x, y)) return false;
  mission.placeX = x;
  mission.placeY = y;
  return true;
}

// The rest stand near the first, within `rings` tiles of it; the mission counts them all.
void StartTheOthers(MissionRec& mission, int32_t kind, int32_t wanted, int32_t rings = 2) {
  const int32_t more = StartMissionPeopleNear(kind, mission.id, mission.placeX, mission.placeY, wanted - 1, rings);
  ReportMissionPeople(mission, 1 + more);
}

bool FarEnough(int32_t x, int32_t y, int32_t fromX, int32_t fromY) {
  const int32_t dx = x - fromX, dy = y - fromY;
  return dx * dx + dy * dy >= kTransportDistance * kTransportDistance;
}

bool FindDestination(int32_t fromX, int32_t fromY, int32_t& x, int32_t& y) {
  for (int32_t i = 0; i < kDestinationTries; ++i) {
    x = GameRand() % kCityTiles;
    y = GameRand() % kCityTiles;
    if (FarEnough(x, y, fromX, fromY) && TheMissionStarters().roadTile(x, y)) return true;
  }
  return false;
}

// The destination is given once every passenger is aboard: never more of them than the
// player's helicopter seats, or a small one could never finish the mission.
int32_t PassengerSeats() {
  constexpr int32_t kMostPassengers = 3;
  const HeliModel* model = gCurrentHeli ? FindHeliModel(gCurrentHeli->model) : nullptr;
  return model ? std::clamp(model->seats, 1, kMostPassengers) : kMostPassengers;
}

bool AnotherRiotRuns(const MissionRec& mission) {
  for (const MissionRec& other : GetMissionTable().slots) {
    if (other.InUse() && other.id != mission.id && (other.typeBits & kMissionRiot)) return true;
  }
  return false;
}

MissionCheck TimedStreetCheck(const MissionRec& mission, bool done) {
  if (done) return MissionCheck::kDone;
  return MissionTimedOut(mission, kStreetLimit) ? MissionCheck::kCanceled : MissionCheck::kGoesOn;
}

}  // namespace

bool StartMedevacMission(MissionRec& mission, int32_t x, int32_t y) {
  if (!StartFirstPerson(mission, kKindVictim, x, y)) return false;
  StartTheOthers(mission, kKindVictim, 1 + GameRand() % 2);
  return true;
}

MissionCheck CheckMedevacMission(MissionRec& mission) {
  const int32_t accounted =
      MissionCount(mission, WorldEventKind::kPersonMedevaced) + MissionCount(mission, WorldEventKind::kPersonLost);
  return TimedStreetCheck(mission, ReachesPeople(accounted, MissionPeople(mission)));
}

bool StartTransportMission(MissionRec& mission, int32_t x, int32_t y) {
  int32_t toX = 0, toY = 0;
  if (!FindDestination(x, y, toX, toY)) return false;
  if (!StartFirstPerson(mission, kKindPassenger, x, y)) return false;
  // Passengers walk to a helicopter landed within two cells of them: standing beside the
  // first, they all reach one landed beside it.
  constexpr int32_t kPassengerRings = 1;
  StartTheOthers(mission, kKindPassenger, std::min(1 + GameRand() % 3, PassengerSeats()), kPassengerRings);
  mission.destX = toX;
  mission.destY = toY;
  return true;
}

MissionCheck CheckTransportMission(MissionRec& mission) {
  const int32_t people = MissionPeople(mission);
  if (ReachesPeople(MissionCount(mission, WorldEventKind::kPersonPickedUp), people)) {
    mission.placeX = mission.destX;
    mission.placeY = mission.destY;
  }
  const int32_t delivered = MissionCount(mission, WorldEventKind::kPersonTransported);
  return TimedStreetCheck(mission, ReachesPeople(delivered, people));
}

bool StartRiotMission(MissionRec& mission, int32_t x, int32_t y) {
  if (AnotherRiotRuns(mission) || !StartFirstPerson(mission, kKindRioter, x, y)) return false;
  StartTheOthers(mission, kKindRioter, kRioters);
  return true;
}

// Won once every rioter has left, or when none is awake any more (gassed to sleep, gone).
MissionCheck CheckRiotMission(MissionRec& mission) {
  if (gDrawFrameCounter % kRiotCentrePeriod == 0) {
    int32_t x = 0, y = 0;
    if (!P3PersonRiotCenter(mission.id, x, y)) return MissionCheck::kDone;
    mission.placeX = x;
    mission.placeY = y;
  }
  const int32_t joined = MissionCount(mission, WorldEventKind::kRioterJoined);
  if (joined > 0 && MissionCount(mission, WorldEventKind::kRioterGaveUp) >= joined) return MissionCheck::kDone;
  return MissionTimedOut(mission, kRiotLimit) ? MissionCheck::kCanceled : MissionCheck::kGoesOn;
}

void RegisterCrowdMissions() {
  MissionTypeHooks medevac;
  medevac.start = StartMedevacMission;
  medevac.check = CheckMedevacMission;
  medevac.cancel = ReleaseMissionCrowd;
  medevac.peopleUnsaved = true;
  SetMissionTypeHooks(kMissionMedevac, medevac);

  MissionTypeHooks transport;
  transport.start = StartTransportMission;
  transport.check = CheckTransportMission;
  transport.cancel = ReleaseMissionCrowd;
  transport.peopleUnsaved = true;
  SetMissionTypeHooks(kMissionTransport, transport);

  MissionTypeHooks riot;
  riot.start = StartRiotMission;
  riot.check = CheckRiotMission;
  riot.cancel = ReleaseMissionCrowd;
  riot.peopleUnsaved = true;
  SetMissionTypeHooks(kMissionRiot, riot);
}
