#include "game/traffic/services/PoliceCar.h"

#include <cstdlib>

#include "game/city/CellMap.h"
#include "game/city/CityStart.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/missions/MissionServices.h"
#include "game/people/PeopleServices.h"
#include "game/traffic/TrafficAssert.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/traffic/roads/RoadDirections.h"
#include "game/traffic/roads/RoadGraph.h"
#include "game/traffic/roads/RoadPathSearch.h"
#include "game/traffic/roads/SpiralSearch.h"
#include "game/traffic/services/StationList.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"

namespace {

constexpr int32_t kCrewType = 14;
constexpr int32_t kCrewKind = 8;
constexpr Fixedpoint kStopTime = 240 * kFixedOne;
constexpr int kSuspectRadius = 3;
constexpr int kHeliRoadRadius = 4;
constexpr int32_t kPursuitKind = 3;
// How long a pursuit goes on with no suspect in sight before the car gives up and goes home.
constexpr Fixedpoint kPursuitPatience = 60 * kFixedOne;
// How near, in tiles along each axis, the car heads to a standing suspect before it stops too.
constexpr int kCameUpToTiles = 1;

GridLoc TileOf(uint16_t packed) { return {static_cast<uint8_t>(TileX(packed)), static_cast<uint8_t>(TileY(packed))}; }

// The suspect among the cell's moving things, or null.
dyobj* SuspectIn(const cell_info* cell) {
  for (DrawObject* object = cell ? cell->firstObjects : nullptr; object; object = object->nextFirst) {
    dyobj* thing = static_cast<dyobj*>(object);
    if ((thing->flags & kDyobjPerson) && P3PersonKindFlagClear(*thing)) return thing;
    if (!(thing->flags & kDyobjAuto) || thing->ownerIndex >= kAutoSlots) continue;
    const Auto* car = gAutoTable[thing->ownerIndex];
    if (car && &car->dyObj == thing && car->IsCriminalOrMissionCar()) return thing;
  }
  return nullptr;
}

Auto* AutoOf(const dyobj* thing) {
  if (!thing || !(thing->flags & kDyobjAuto) || thing->ownerIndex >= kAutoSlots) return nullptr;
  Auto* car = gAutoTable[thing->ownerIndex];
  return car && &car->dyObj == thing ? car : nullptr;
}

}  // namespace

PoliceCar::PoliceCar() : EmergencyVehicle(kModelPoliceCar, kPoliceIconBody) {}

void PoliceCar::Drive() {
  pursuitFlag = 0;
  switch (speedState) {
    case kStateCruise: KerbStop(); return;
    case kStateHome:
      HideLightBar();
      DriveHome();
      return;
    case kStateUrgent: Pursuit(); return;
    case kStateToScene: ToScene(); return;
    case kStateAtScene: AtScene(); return;
    case kStateFollowing: Follow(); return;
    default: TRAFFIC_CHECK(false, "police car in no known drive state", "P3police"); return;
  }
}

dyobj* PoliceCar::FindSuspect(GridLoc& tile) const {
  uint16_t at = PackTile(tile.x, tile.y);
  SpiralSearch spiral;
  spiral.Start(kSuspectRadius);
  do {
    if (!SpiralSearch::InCity(at)) continue;
    if (dyobj* found = SuspectIn(CellOfTile(TileX(at), TileY(at)))) {
      tile = TileOf(at);
      return found;
    }
  } while (spiral.Next(at));
  return nullptr;
}

bool PoliceCar::FindRoadNearHeli() {
  if (!gCurrentHeli || !gCityArrays) return false;
  uint16_t at = PackTile(gCurrentHeli->cellX, gCurrentHeli->cellY);
  SpiralSearch spiral;
  spiral.Start(kHeliRoadRadius);
  do {
    if (!IsStationRoadTile(*gCityArrays, TileX(at), TileY(at))) continue;
    iconTile = TileOf(at);
    return true;
  } while (spiral.Next(at));
  return false;
}

bool PoliceCar::NearIconTile() const {
  return std::abs(goal.gridLoc.x - iconTile.x) <= kSuspectRadius &&
         std::abs(goal.gridLoc.y - iconTile.y) <= kSuspectRadius;
}

bool PoliceCar::CameUpTo(GridLoc tile) const {
  return std::abs(goal.gridLoc.x - tile.x) <= kCameUpToTiles && std::abs(goal.gridLoc.y - tile.y) <= kCameUpToTiles;
}

void PoliceCar::GoHome() {
  LeaveRoad();
  speedState = kStateHome;
  ComputeTargetSpeed();
}

void PoliceCar::DriveHomeQuietly() {
  UnlinkIcon();
  HideLightBar();
  speedState = kStateHome;
  // The way home is a route like any other, not the pursuit's plan.
  dispatchKind = 0;
  iconTime = 0;
  if (!RouteTo(homeTile)) {
    GoHome();
    return;
  }
  ComputeTargetSpeed();
}

void PoliceCar::KerbStop() {
  exitTime -= FrameStep;
  if (exitTime <= 0 && IsWayClear()) {
    EndStop();
    GoHome();
    dispatchKind = kPursuitKind;
    return;
  }
  GridLoc tile = goal.gridLoc;
  suspect = FindSuspect(tile);
  if (!SuspectIsCar()) return;
  ShowLightBar();
  speedState = kStateFollowing;
  // Off the kerb after the suspect, turning as the road takes it: no old route is followed.
  EndStop();
  path.length = 0;
  path.dispatchPathIndex = 0;
  ComputeTargetSpeed();
  ReportEvent({WorldEventKind::kDestination, missionId, tile.x, tile.y, 0, 0});
}

bool PoliceCar::CrewOut() {
  UnlinkIcon();
  HideLightBar();
  if (!LetDriverOut(kCrewType, kCrewKind)) return false;
  speedState = kStateAtScene;
  AwaitCrew(kStopTime);
  return true;
}

void PoliceCar::Pursuit() {
  if (flags & kAutoPullingOver) {
    Auto::Drive();
    return;
  }
  DrawLightFlash();
  GridLoc tile = goal.gridLoc;
  suspect = FindSuspect(tile);
  if (suspect) {
    pursuitFlag = HeadForSuspectAt(tile) ? 1 : 0;
    iconTime = 0;
    if (StoppedAtSuspect(tile)) return;
  } else {
    pursuitFlag = FindRoadNearHeli() ? 1 : 0;
    // While the helicopter leads it on towards a road far off the chase goes on: the minute
    // runs only where the car has come to the helicopter and still sees nobody, or when no
    // road lies near the helicopter to head for.
    if (!pursuitFlag || NearIconTile()) iconTime += FrameStep;
    if (iconTime >= kPursuitPatience) {
      DriveHomeQuietly();
      return;
    }
  }
  SirenNear();
  MakeWay();
  MoveIconTo(iconTile);
  if (!OnIconTile()) Auto::Drive();
}

bool PoliceCar::HeadForSuspectAt(GridLoc tile) {
  RoadGoal goal1, goal2, passed;
  gRoadGraph.GoalsForTile(tile, tile, goal1, goal2, passed);
  if (goal1.pRGV || goal2.pRGV) {
    iconTile = tile;
    return true;
  }
  if (!gCityArrays || !P3FindNearestKerbTile(*gCityArrays, tile, goal1, goal2)) return false;
  iconTile = tile;
  return true;
}

bool PoliceCar::StoppedAtSuspect(GridLoc tile) {
  if (const Auto* car = SuspectIsCar() ? AutoOf(suspect) : nullptr) {
    if ((car->flags & kAutoPullingOver) && !(flags & kAutoPullingOver)) UpdateMode(-1);
    // A suspect car that already stands when the police car comes up to it: the police car
    // stops behind it too, or it would wait in the lane beside its icon with its crew aboard.
    if ((car->flags & kAutoStopped) && !(flags & kAutoKerbModes) && CameUpTo(tile)) UpdateMode(-1);
    if (!(car->flags & kAutoStopped)) return false;
  } else if (!(flags & kAutoKerbModes) && CameUpTo(iconTile) && CanPullOver()) {
    // A suspect on foot: the car pulls over at the kerb it headed for, nearest the suspect.
    UpdateMode(-1);
  }
  if (!(flags & kAutoStopped)) return false;
  // Nobody free to send, or no free spot around the car for the crew: the suspect cannot be
  // taken over from here, and the car gives the pursuit up as it gives up a scene.
  if (!CrewOut()) EndJobAtTheKerb();
  return true;
}

void PoliceCar::ToScene() {
  DrawLightFlash();
  const bool mayStop = MayStopNearScene();
  if (!(flags & kAutoArrived)) {
    SirenNear();
    MakeWay();
    Auto::Drive();
    return;
  }
  if (!(flags & kAutoStopped)) {
    if (!(flags & kAutoPullingOver) && mayStop) UpdateMode(-1);
    Auto::Drive();
    return;
  }
  flags &= ~kAutoArrived;
  GridLoc tile = goal.gridLoc;
  suspect = FindSuspect(tile);
  if (!suspect || !CrewOut()) EndJobAtTheKerb();
}

void PoliceCar::EndJobAtTheKerb() {
  UnlinkIcon();
  HideLightBar();
  exitTime = 0;
  speedState = kStateCruise;
}

void PoliceCar::AtScene() {
  if (!(flags & kAutoStopped)) {
    Auto::Drive();
    return;
  }
  exitTime -= FrameStep;
  // It waits for its crew to answer, back aboard or not coming, as long as the stop lasts.
  if (!CrewAnswered() && exitTime > 0) return;
  EndStop();
  GoHome();
  Auto* car = AutoOf(suspect);
  if (car && (car->flags & kAutoMissionCar)) car->flags |= kAutoStoppedByPolice;
}

void PoliceCar::Follow() {
  GridLoc tile = goal.gridLoc;
  suspect = FindSuspect(tile);
  if (!SuspectIsCar()) {
    DriveHomeQuietly();
    return;
  }
  SirenNear();
  MakeWay();
  Auto::Drive();
}

int32_t PoliceCar::ChooseTurn(const RoadGoal& at) { return Pursue(at); }

int32_t PoliceCar::Pursue(const RoadGoal& at) {
  if (dispatchKind != kPursuitKind) return NextPathStep(at);
  if (!pursuitFlag) {
    if (path.length == 0) return Auto::ChooseTurn(at);
    if (path.dispatchPathIndex + 1 < path.length) ++path.dispatchPathIndex;
    return TurnNeeded(travelDirection, path.directions[path.dispatchPathIndex]);
  }
  RoadGraphVertex* current = at.pRGV;
  RoadGoal passed;
  gRoadGraph.GoalsForTile(iconTile, iconTile, destGoal1, destGoal2, passed);
  if (!current || (!destGoal1.pRGV && !destGoal2.pRGV)) {
    TRAFFIC_CHECK(false, "destGoal1.pRGV", "P3police");
    return Auto::ChooseTurn(at);
  }
  for (const RoadGoal* end : {&destGoal1, &destGoal2}) {
    if (end->pRGV != current) continue;
    pursuitGoal = *end;
    // The pursued tile is this junction itself: any way on will do until the next plan.
    return end->edge >= 0 ? TurnNeeded(travelDirection, end->edge) : Auto::ChooseTurn(at);
  }
  const bool second = !destGoal1.pRGV || (destGoal2.pRGV && pursuitGoal.pRGV && pursuitGoal.pRGV != destGoal1.pRGV);
  pursuitGoal = second ? destGoal2 : destGoal1;
  if (!RoadPathSearch::GreedyPath(gRoadGraph, gRoadGraph.KeyOf(*current), gRoadGraph.KeyOf(*pursuitGoal.pRGV)) ||
      !BuildDispatchPath(path, gRoadGraph, gRoadGraph.KeyOf(*current), gRoadGraph.KeyOf(*pursuitGoal.pRGV)) ||
      path.length < 2)
    return Auto::ChooseTurn(at);
  return TurnNeeded(travelDirection, path.directions[0]);
}
