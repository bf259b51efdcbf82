/*
 * Starts and checks the three rescue types and registers their hooks. Train and boat rescues hand
 * the set-up to the installed starters and count their people from kPeopleStranded events. A
 * rooftop rescue sets the building alight, places its people itself and reports how many it
 * placed. Each type ends done when ReachesPeople accepts the rescued plus lost against its people;
 * otherwise it is canceled once MissionTimedOut finds the 900 s limit passed.
 */
#include "game/missions/RescueMissions.h"

#include "Drovane/base/GameRandom.h"
#include "game/missions/MissionCrowd.h"
#include "game/missions/MissionStarters.h"
#include "game/missions/MissionTable.h"

namespace {

constexpr Fixedpoint kTrainWait = 300 * kFixedOne;
constexpr Fixedpoint kRescueLimit = 900 * kFixedOne;

MissionCheck CheckRescue(const MissionRec& mission, int32_t people) {
  const int32_t accounted =
      MissionCount(mission, WorldEventKind::kPersonRescued) + MissionCount(mission, WorldEventKind::kPersonLost);
  if (ReachesPeople(accounted, people)) return MissionCheck::kDone;
  return MissionTimedOut(mission, kRescueLimit) ? MissionCheck::kCanceled : MissionCheck::kGoesOn;
}

// Everyone the roof takes; a person the spot search cannot place on it ends the count.
int32_t StartRoofPeople(const MissionRec& mission, int32_t x, int32_t y, int32_t wanted) {
  int32_t started = 0;
  while (started < wanted && StartMissionPersonAt(kKindOnRoof, mission.id, x, y)) ++started;
  return started;
}

}  // namespace

// The vehicle reports its place and its people itself.
bool StartTrainRescueMission(MissionRec& mission, int32_t, int32_t) {
  // The train gets a 300 s wait, and a zero result refuses the start; x and y are not used.
  return TheMissionStarters().trainRescue(mission.id, kTrainWait) != 0;
}

bool StartBoatRescueMission(MissionRec& mission, int32_t, int32_t) {
  return TheMissionStarters().boatRescue(mission.id) != nullptr;
}

MissionCheck CheckVehicleRescueMission(MissionRec& mission) {
  return CheckRescue(mission, MissionCount(mission, WorldEventKind::kPeopleStranded));
}

bool StartRooftopRescueMission(MissionRec& mission, int32_t x, int32_t y) {
  if (!TheMissionStarters().rooftopFire(mission.id, x, y)) return false;
  mission.placeX = x;
  mission.placeY = y;
  const int32_t wanted = 2 + GameRand() % 3;
  // The count reported is how many people were placed, which can be below the drawn 2 to 4, even
  // 0; the start still succeeds.
  ReportMissionPeople(mission, StartRoofPeople(mission, x, y, wanted));
  return true;
}

MissionCheck CheckRooftopRescueMission(MissionRec& mission) { return CheckRescue(mission, MissionPeople(mission)); }

void RegisterRescueMissions() {
  MissionTypeHooks vehicle;
  vehicle.start = StartTrainRescueMission;
  vehicle.check = CheckVehicleRescueMission;
  vehicle.cancel = ReleaseMissionCrowd;
  vehicle.peopleUnsaved = true;
  SetMissionTypeHooks(kMissionTrainCrash | kMissionRescue, vehicle);
  // The hooks are copied on registration, so only the starter changes here and the boat shares the
  // train's check, cancel and unsaved-people setting.
  vehicle.start = StartBoatRescueMission;
  SetMissionTypeHooks(kMissionBoat | kMissionRescue, vehicle);

  MissionTypeHooks rooftop;
  rooftop.start = StartRooftopRescueMission;
  rooftop.check = CheckRooftopRescueMission;
  rooftop.cancel = ReleaseMissionCrowd;
  rooftop.peopleUnsaved = true;
  SetMissionTypeHooks(kMissionRooftop | kMissionRescue, rooftop);
}
