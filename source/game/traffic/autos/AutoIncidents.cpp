#include "game/traffic/autos/AutoIncidents.h"

#include "game/city/CityArrays.h"
#include "game/city/CityStart.h"
#include "game/effects/HitDispatch.h"
#include "game/traffic/autos/Auto.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/traffic/roads/RoadTiles.h"

namespace {

// Whether the auto stands on a highway piece: walking the highway, or over one of its
// 2 x 2 pieces without its walk (one was met driving its lanes under the junction's deck).
bool OnTheHighway(const Auto& vehicle) {
  const GridLoc tile = vehicle.PositionTile();
  return (vehicle.flags & kAutoHighway) || (gCityArrays && IsHighwayBlockId(CityTileId(*gCityArrays, tile.x, tile.y)));
}

// Whether an incident can be set on the auto. Not on a highway: the cars behind it never
// queue to join a jam there, and the raised carriageway stands between a burning car and
// the helicopter's water.
bool IncidentCanTake(const Auto& vehicle) {
  return vehicle.IsPlaced() && !OnTheHighway(vehicle) && !vehicle.StandsOnWater();
}

// The first placed auto the incident can be set on; it is set with the mission.
template <class CanTake, class Set>
int32_t StartIncident(int32_t missionId, IncidentTile& tile, CanTake canTake, Set set) {
  for (Auto* vehicle : gAutoTable) {
    if (!vehicle || !IncidentCanTake(*vehicle) || !canTake(*vehicle)) continue;
    set(*vehicle, missionId);
    const GridLoc at = vehicle->PositionTile();
    tile = {at.x, at.y};
    return 1;
  }
  return 0;
}

}  // namespace

// Never a car stalled in a jam: set burning it would leave the jam, which would then wait
// without a car for others to join until its time was up. The jam's start takes the first
// car it can as well, so that is the car this start would take first.
int32_t P3StartBurningCar(int32_t missionId, IncidentTile& tile) {
  return StartIncident(
      missionId, tile, [](const Auto& vehicle) { return !(vehicle.flags & (kAutoBurning | kAutoJammed)); },
      [](Auto& vehicle, int32_t mission) { vehicle.SetBurning(mission); });
}

int32_t P3StartTrafficJam(int32_t missionId, IncidentTile& tile) {
  return StartIncident(
      missionId, tile, [](const Auto& vehicle) { return !(vehicle.flags & (kAutoBurning | kAutoJammed)); },
      [](Auto& vehicle, int32_t mission) { vehicle.SetJammed(mission); });
}

void P3EndTrafficJam(int32_t missionId) {
  for (Auto* vehicle : gAutoTable) {
    if (!vehicle || !vehicle->IsPlaced() || !(vehicle->flags & kAutoJammed) || vehicle->missionId != missionId) continue;
    vehicle->flags &= ~kAutoJamFlags;
    vehicle->missionId = -1;
    vehicle->waitTime = 0;  // its wait is over: a car in the freed queue does not give up at once
  }
}

int32_t P3JamFormersStuck(int32_t missionId) {
  int32_t stuck = 0;
  for (const Auto* vehicle : gAutoTable) {
    if (vehicle && vehicle->IsPlaced() && (vehicle->flags & kAutoFormedJam) && vehicle->missionId == missionId) ++stuck;
  }
  return stuck;
}

int32_t P3AutoMessage(int32_t code, int32_t, dyobj& target, dyobj*, int32_t missionId, int32_t flag) {
  if (target.ownerIndex >= kAutoSlots) return 0;
  if (Auto* vehicle = gAutoTable[target.ownerIndex]) vehicle->HandleMessage(code, missionId, flag);
  return 0;
}

void RegisterAutoHitHandler() { RegisterHitHandler(kDyobjAuto, P3AutoMessage); }
