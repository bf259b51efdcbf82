/*
 * Starts sleeping pool people on missions and takes mission people off them again.
 * StartPersonMission takes the lowest-id sleeping person. StartMissionPerson checks the arguments,
 * then sets the kind, the mission id and the body, then places the person with PlaceByKind. A
 * failed placement goes through Abandon, and only a placed person is woken. StopMission,
 * ReleaseCrew, KillMissionPeople and ReleaseMissionPeople each scan the whole pool by id.
 * StopMission is the one path that moves an awake person's counts from a mission kind to the
 * ambient kind.
 */
#include "X/Objects/missions/PeopleMissions.h"

#include "X/Objects/missions/MissionKinds.h"
#include "X/Objects/missions/MissionPlaces.h"
#include "X/Objects/missions/PersonMission.h"
#include "X/Objects/missions/Riots.h"
#include "X/Objects/person/PersonBodyChoice.h"
#include "X/Objects/person/PersonGroundHeight.h"
#include "X/Objects/person/PersonMaster.h"
#include "X/Objects/placement/AmbientPlacement.h"
#include "X/Objects/placement/AwakeCounts.h"
#include "X/Objects/placement/MasterSpotSearch.h"
#include "X/Objects/placement/SpotSearch.h"
#include "X/Objects/pool/PeoplePool.h"
#include "X/Y/XAssert.h"
#include "game/city/CellMap.h"
#include "game/fire/FireTable.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/missions/MissionServices.h"
#include "game/world/WorldGlobals.h"

namespace {

// Mission kind values tested by PlaceByKind and KillMissionPeople; the ambient, transport and
// paramedic kinds come from MissionKinds.
constexpr int32_t kBoatKind = 1;
constexpr int32_t kRoofKind = 2;
constexpr int32_t kRiotKind = 3;
constexpr int32_t kMedevacKind = 4;
// Cell coordinate meaning "no cell"; the pair (-1, -1) asks for a placement by place or by kind
// instead of by cell.
constexpr int32_t kNoCell = -1;
// Height added above the ground when a boat person is dropped in KillMissionPeople.
constexpr Fixedpoint kStandHeight = 3 * kFixedOne;
// Tree pushed on a released person who still rides a master, in ReleaseMissionPeople.
constexpr uint16_t kSetDownTree = 2006;

// Placement request passed down the Place functions; `onTopOf` is already null when the caller
// passed a vehicle, because StartMissionPerson keeps a vehicle as the starting car instead.
struct Start {
  int32_t kind;
  int32_t cellX;
  int32_t cellY;
  dyobj* onTopOf;
  const Vec3* place;
  // Either coordinate other than -1 counts as a cell, so (-1, 7) has a cell, and BadCell rejects
  // it.
  bool HasCell() const { return cellX != kNoCell || cellY != kNoCell; }
};

// Only the exact pair (-1, -1) passes without a range check; for example, (3, -1) is bad, and
// (kMapSize, 0) is bad.
bool BadCell(int32_t cellX, int32_t cellY) {
  if (cellX == kNoCell && cellY == kNoCell) return false;
  return cellX < 0 || cellY < 0 || cellX >= kMapSize || cellY >= kMapSize;
}

// The first pool slot holding a person that is not awake; a null slot is skipped. Returns null
// when every person is awake.
YObject* FreePerson() {
  for (int32_t id = 0; id < kPoolSize; ++id) {
    YObject* person = PoolPerson(id);
    if (person && !person->IsAwake()) return person;
  }
  return nullptr;
}

void StandAt(YObject& person, const Vec3& point) { SetCellToLocation(person, point, 255, 255); }

// At the given place when it is free, else in a free spot of the cell's record when the
// cell suits the kind.
bool PlaceAtCell(YObject& person, const Start& start) {
  // An explicit place takes precedence over the cell; when the place is occupied, the placement
  // fails rather than falling back to the cell.
  if (start.place) {
    if (!SpotIsFree(person, *start.place)) return false;
    StandAt(person, *start.place);
    return true;
  }
  if (!start.HasCell()) {
    X_ASSERT("passing bad cell value to startmission");
    return false;
  }
  // The cell must suit the kind before any spot is searched.
  if (!KindSuitsCell(start.kind, start.cellX, start.cellY)) return false;
  Fixedpoint dx = 0, dz = 0;
  // The search gives an offset (dx, dz) from the cell record's origin; the origin is in whole
  // units, so it is scaled by kFixedOne before the offset is added.
  if (!P3PersonCellSearch(person, start.cellX, start.cellY, 0, dx, dz)) return false;
  const cell_info* record = CellOfTile(start.cellX, start.cellY);
  StandAt(person, {record->originX * kFixedOne + dx, 0, record->originZ * kFixedOne + dz});
  return true;
}

// On a spot of the master's deck, riding it; with no free spot (the deck crowded), on the
// deck at its middle, never inside the hull where no step would climb out.
bool PlaceOnMaster(YObject& person, dyobj& master) {
  Vec3 spot = master.position;
  // Without a free spot the person goes to the master's own position, raised to the surface height
  // found there.
  if (!FindSpotNearMaster(person, master, spot)) spot.y = SurfaceHeight(master, spot);
  StandAt(person, spot);
  // The found height is written back after StandAt, so the person stands at the deck height.
  person.object.position.y = spot.y;
  // A master that cannot be set fails the start; Abandon then clears any master that is partly
  // set.
  if (!SetMasterObject(person, &master)) {
    X_ASSERT("whoops setting boat as master");
    return false;
  }
  return true;
}

bool PlaceOnBurningRoof(YObject& person, const Start& start) {
  if (start.onTopOf) {
    X_ASSERT("passing ontopof for burning roof");
    return false;
  }
  if (!start.HasCell() || !BuildingBurningFlag(start.cellX, start.cellY)) {
    X_ASSERT("burning roof isn't actually burning!");
    return false;
  }
  dyobj roof;
  Vec3 spot;
  // A roof is a static master built from the burning cell; with no free spot on it the start
  // fails, with no middle fallback as in PlaceOnMaster.
  if (!StaticMaster(start.cellX, start.cellY, roof) || !FindSpotNearMaster(person, roof, spot)) return false;
  StandAt(person, spot);
  person.object.position.y = spot.y;
  return true;
}

bool JoinStartingRiot(YObject& person, int32_t missionId) {
  // The riot value is set to 1 first because JoinRiot refuses a person whose value is below 1.
  person.SetAttr(kAttrRiot, 1);
  const int32_t riot = JoinRiot(person);
  if (riot < 0) {
    X_ASSERT("couldn't join riot in startmission");
    return false;
  }
  // A riot other than the one passed is only reported; the start still succeeds with the riot that
  // was joined.
  if (riot != missionId) X_ASSERT("riot joined != riot id passed in startmission--are there two riots?");
  return true;
}

bool PlaceByKind(YObject& person, const Start& start, int32_t missionId) {
  switch (start.kind) {
    case kAmbientKind:
      if (missionId != -1) {
        X_ASSERT("mission id not MID_NOMISSION in startmission");
        return false;
      }
      // An ambient person with neither cell nor place is placed by the ambient placement;
      // otherwise it is placed as any other kind.
      return start.HasCell() || start.place ? PlaceAtCell(person, start) : PlaceAmbientPerson(person);
    case kBoatKind:
      if (!start.onTopOf) {
        X_ASSERT("bad cell location for capsized boat--are there two or more?  (violates assumption)");
        return false;
      }
      return PlaceOnMaster(person, *start.onTopOf);
    case kRoofKind:
      return PlaceOnBurningRoof(person, start);
    case kRiotKind:
      if (!start.HasCell() && !start.place) {
        X_ASSERT("bad params to riot");
        return false;
      }
      // The person joins the riot only after being placed, so a failed placement never reports a
      // joined rioter.
      return PlaceAtCell(person, start) && JoinStartingRiot(person, missionId);
    case kMedevacKind:
    case kTransportKind:
      if (start.onTopOf && start.place) {
        X_ASSERT("bad params to medevac or transport--on top of or with specific loc");
        return false;
      }
      // A rider goes on its master; otherwise the cell or place is used. Both a master and a place
      // at once are refused.
      return start.onTopOf ? PlaceOnMaster(person, *start.onTopOf) : PlaceAtCell(person, start);
    case kParamedicKind:
      if (!start.place) {
        X_ASSERT("provide loc to paramedic");
        return false;
      }
      return PlaceAtCell(person, start);
    default:
      return PlaceAtCell(person, start);
  }
}

// A start that found no place leaves the person asleep as any sleeper is: ambient, riding
// nothing, with a face and body of its own again.
void Abandon(YObject& person) {
  // The master is cleared before sleeping, and the starting car set in StartMissionPerson is
  // undone, so the sleeper matches any other.
  if (person.master) SetMasterObject(person, nullptr);
  person.gotosleep();
  person.SetAttr(kAttrStartingCar, -1);
}

// True for the player's harness or the body of the current helicopter; false for every object when
// there is no current helicopter.
bool IsPlayerHeliOrHarness(const dyobj* object) {
  return IsPlayerHarness(object) || (gCurrentHeli && object == HeliBody(*gCurrentHeli));
}

}  // namespace

int32_t StartPersonMission(int32_t bodyType, int32_t kind, int32_t cellX, int32_t cellY, int32_t missionId,
                           dyobj* onTopOf, const Vec3* place) {
  YObject* person = FreePerson();
  if (!person) return -1;
  // The person's pool id on success; -1 both when no one is free and when the start fails.
  return StartMissionPerson(*person, bodyType, kind, cellX, cellY, missionId, onTopOf, place) ? person->id : -1;
}

bool StartMissionPerson(YObject& person, int32_t bodyType, int32_t kind, int32_t cellX, int32_t cellY,
                        int32_t missionId, dyobj* onTopOf, const Vec3* place) {
  if (person.IsAwake()) {
    X_ASSERT("weird to set an already-awake person on a mission?");
    return false;
  }
  // Checked before any attribute changes, so a refused start leaves the person untouched.
  if (BadCell(cellX, cellY) || kind < 0 || kind >= kMissionKindCount) {
    X_ASSERT("passing bad cell value to startmission");
    return false;
  }
  SetMissionType(person, kind);
  person.missionId = missionId;
  ChooseBody(person, bodyType);
  // Only an object flagged kDyobjAuto counts as a vehicle; its owner slot becomes attribute
  // kAttrStartingCar, which ReleaseCrew matches later.
  const bool fromVehicle = onTopOf && (onTopOf->flags & kDyobjAuto);
  person.SetAttr(kAttrStartingCar, fromVehicle ? onTopOf->ownerIndex : -1);
  const Start start{kind, cellX, cellY, fromVehicle ? nullptr : onTopOf, place};
  if (!PlaceByKind(person, start, missionId)) {
    Abandon(person);
    return false;
  }
  // Woken last, only after a successful placement, so a person who fails placement never counts as
  // awake.
  person.wake();
  return true;
}

void StopMission(YObject& person) {
  if (person.Attr(kAttrAmbient)) {
    X_ASSERT("trying to decommission a non-mission person?");
    return;
  }
  if (!person.IsAwake() || !person.linked) {
    X_ASSERT("how can this be, stopping a mission but not awake or not linked?");
    return;
  }
  // The awake counts are taken off under the mission kind and put back under the ambient kind;
  // reversing the order would leave the counts under the wrong kind.
  CountAsleep(person);
  ApplyMissionKind(person, kAmbientKind);
  CountAwake(person);
  person.restartTree();
}

void ReleaseCrew(int32_t vehicleSlot) {
  for (int32_t id = 0; id < kPoolSize; ++id) {
    YObject* person = PoolPerson(id);
    // Only awake, linked people whose starting car is this slot are considered.
    if (!person || !person->IsAwake() || !person->linked || person->Attr(kAttrStartingCar) != vehicleSlot) continue;
    // Ambient people and people riding a master keep their state; the starting car is cleared
    // before StopMission so the vehicle is forgotten.
    if (person->Attr(kAttrAmbient) || person->master) continue;
    person->SetAttr(kAttrStartingCar, -1);
    StopMission(*person);
  }
}

void KillMissionPeople(int32_t missionId) {
  for (int32_t id = 0; id < kPoolSize; ++id) {
    YObject* person = PoolPerson(id);
    if (!person || !person->IsAwake() || person->missionId != missionId) continue;
    if (person->Attr(kAttrAmbient)) {
      X_ASSERT("don't use killmissionpeople for ambients, right?");
      continue;
    }
    // Only the boat kind is handled; every other kind is reported and left as it is.
    if (person->Attr(kAttrMissionKind) != kBoatKind) {
      X_ASSERT("unknown mission type in killmissionpeople");
      continue;
    }
    // People not riding anything, and people on the player's helicopter or harness, stay awake on
    // the mission.
    if (!person->master || IsPlayerHeliOrHarness(person->master)) continue;
    SetMasterObject(*person, nullptr);
    Vec3& at = person->object.position;
    // Dropped to the ground under the person plus kStandHeight, then put to sleep; one kPersonLost
    // event of amount 1 is reported for each person.
    at.y = P3PersonGroundHeight(at.x, at.z) + kStandHeight;
    person->gotosleep();
    WorldEvent event;
    event.kind = WorldEventKind::kPersonLost;
    event.missionId = missionId;
    event.amount = 1;
    ReportEvent(event);
  }
}

void ReleaseMissionPeople(int32_t missionId) {
  // Nothing is done for MID_NOMISSION, which would otherwise match every sleeper's id.
  if (missionId == MID_NOMISSION) return;
  for (int32_t id = 0; id < kPoolSize; ++id) {
    YObject* person = PoolPerson(id);
    if (!person || !person->IsAwake() || person->missionId != missionId || person->Attr(kAttrAmbient)) continue;
    // The mission id is cleared first; riders then get the set-down tree, and the others become
    // ambient at once through StopMission.
    person->missionId = MID_NOMISSION;
    if (person->master)
      person->pushroot(person->TreeSourceOf(), kSetDownTree);
    else
      StopMission(*person);
  }
}
