/*
 * Drives a dispatched service vehicle, keeps its dispatch icon, light bar, radar blip and station
 * count in step with it, and ends its job. ComputeTargetSpeed and NextPathStep shape how it
 * drives: they scale the speed by speedState and take turns from path while a route remains.
 * MakeIcon must run first: it builds the icon's own mesh, and LinkIcon does nothing without one.
 * The icon's current cell is kept in mIconCell, so unlinking, whether at reset, load or
 * destruction, takes it out of exactly the cell it was linked into. LeaveRoad, StartJob and
 * AwaitCrew clear the pending target and value, so CrewAnswered reports only an answer given
 * during the current wait.
 */
#include "game/traffic/services/EmergencyVehicle.h"

#include "Drovane/base/Arena.h"
#include "Drovane/base/GameRandom.h"
#include "game/camera/Camera.h"
#include "game/city/CellMap.h"
#include "game/people/PeopleServices.h"
#include "game/radar/RadarBlips.h"
#include "game/traffic/TrafficAssert.h"
#include "game/traffic/roads/RoadDirections.h"
#include "game/traffic/services/SirenSounds.h"
#include "game/traffic/services/StationList.h"
#include "game/world/DyobjArena.h"
#include "pel3d/bodies/BodyAccessors.h"
#include "pel3d/bodies/BodyMeshCopy.h"
#include "pel3d/bodies/BodyRegistry.h"
#include "pel3d/math/Matrix.h"
#include "pel3d/math/VectorMath.h"

namespace {

constexpr Fixedpoint kUrgentFactor = 117964;  // 1.8
constexpr Fixedpoint kToSceneFactor = 0x14000;  // 1.25
constexpr int32_t kLightBarFaceType = 25;
constexpr uint16_t kIconType = 33;  // always drawn, never hit
constexpr int32_t kSpinBase = 25;
constexpr int32_t kSpinSteps = 10;
constexpr Fixedpoint kIconLift = 10 * kFixedOne;

}  // namespace

// model is a field of Auto, so it is set in the body rather than in the initializer list.
EmergencyVehicle::EmergencyVehicle(int32_t vehicleModel, int32_t iconModel) : mIconModel(iconModel) {
  model = vehicleModel;
}

EmergencyVehicle::~EmergencyVehicle() {
  // Unlinks first, so no cell still lists the icon once its mesh is removed from the registry.
  UnlinkIcon();
  if (dispatchIcon.body) RemoveBody(dispatchIcon.body);
}

void EmergencyVehicle::ClearForLoad() {
  // The decrement runs only for a placed vehicle whose index is in range and whose count is
  // positive. This undoes LoadRecord's increment and keeps the count from going below zero.
  if (IsPlaced()) {
    StationList* list = StationListOfModel(model);
    const bool counted = list && stationIndex >= 0 && static_cast<size_t>(stationIndex) < list->stationList.size() &&
                         list->stationList[static_cast<size_t>(stationIndex)].quanVehiclesDispatched > 0;
    if (counted) --list->stationList[static_cast<size_t>(stationIndex)].quanVehiclesDispatched;
  }
  // The blip and icon are cleared before Auto clears its own state.
  ClearForReset();
  Auto::ClearForLoad();
}

void EmergencyVehicle::ClearForReset() {
  RemoveMapBlip(dyObj.ownerIndex);
  UnlinkIcon();
}

void EmergencyVehicle::Moved() {
  const GridLoc at = PositionTile();
  MoveMapBlip(dyObj.ownerIndex, at.x, at.y);
}

void EmergencyVehicle::ComputeTargetSpeed() {
  Auto::ComputeTargetSpeed();
  // Scales the base speed after Auto computes it. A base of 10.0 becomes 18.0 when urgent, 12.5 on
  // the way to the scene and 0 at the scene; other states keep 10.0.
  if (speedState == kStateUrgent) speed = FixMul(speed, kUrgentFactor);
  if (speedState == kStateToScene) speed = FixMul(speed, kToSceneFactor);
  if (speedState == kStateAtScene) speed = 0;
}

int32_t EmergencyVehicle::ChooseTurn(const RoadGoal& at) { return NextPathStep(at); }

int32_t EmergencyVehicle::NextPathStep(const RoadGoal& at) {
  // Past the route's end the vehicle drives on as any auto; the index stays.
  if (speedState == kStateCruise || path.dispatchPathIndex >= path.length) return Auto::ChooseTurn(at);
  // The post-increment uses up the step. TurnNeeded turns the step's absolute direction into a
  // turn relative to travelDirection.
  const int direction = path.directions[path.dispatchPathIndex++];
  return TurnNeeded(travelDirection, direction);
}

// Zeroes the timer instead of choosing a goal, so the vehicle never wanders off to a random goal.
void EmergencyVehicle::PickRandomGoal() { timer = 0; }

void EmergencyVehicle::ResetDispatch() {
  homeTile = iconTile = {kNoTile, kNoTile};
  dispatchKind = 0;
  speedState = kStateCruise;
  iconTime = 0;
  reserved = 0;
  // Auto::Reset runs last, after the dispatch fields are cleared.
  Auto::Reset();
}

bool EmergencyVehicle::MakeIcon() {
  const Body* source = FindBody(mIconModel);
  if (!TRAFFIC_CHECK(source, "object", "P3emrvcl")) return false;
  const std::size_t bytes = GetBodyMeshBytes(source);
  // A negative arena index, or a size too large for the 32-bit allocation size, leaves memory
  // null; the check below then reports it.
  void* memory = DyobjArena >= 0 && bytes <= UINT32_MAX ? ArenaAlloc(DyobjArena, static_cast<uint32_t>(bytes)) : nullptr;
  if (!TRAFFIC_CHECK(memory, "objectMemory", "P3emrvcl")) return false;
  Body* mesh = CopyBodyMesh(source, memory);
  if (!TRAFFIC_CHECK(mesh, "newVehicle->dispatchIcon.mesh", "P3emrvcl")) return false;
  SetBodyFlagMode(mesh, kBodyShow);
  dispatchIcon.body = mesh;
  // The icon type flags it as always drawn and never hit. The identity orientation below gives the
  // spin a fresh start.
  dispatchIcon.flags = kIconType;
  dispatchIcon.ownerIndex = 0;
  dispatchIcon.radius = mesh->radius;
  MatrixIdentity(dispatchIcon.orientation);
  return true;
}

void EmergencyVehicle::LinkIcon(GridLoc tile) {
  // Unlinking first keeps the icon in at most one cell. mIconCell is set only when linking
  // succeeds, so a failed link leaves the icon unlinked.
  UnlinkIcon();
  if (!dispatchIcon.body) return;
  cell_info* target = CellOfTile(tile.x, tile.y);
  if (!TRAFFIC_CHECK(target, "cellPointer", "P3emrvcl")) return;
  if (::LinkToCell(target, dispatchIcon)) mIconCell = target;
}

void EmergencyVehicle::UnlinkIcon() {
  if (!mIconCell) return;
  ::UnlinkFromCell(mIconCell, dispatchIcon);
  mIconCell = nullptr;
}

void EmergencyVehicle::MoveIconTo(GridLoc tile) {
  // The position is set before linking, 10.0 above the cell centre.
  const Vec3 centre = CellCentre(tile.x, tile.y);
  dispatchIcon.position = {centre.x, centre.y + kIconLift, centre.z};
  LinkIcon(tile);
}

void EmergencyVehicle::SendIconTo(GridLoc destination) {
  // Resets the spin, places the icon, then switches the light bar on.
  MatrixIdentity(dispatchIcon.orientation);
  MoveIconTo(destination);
  ShowLightBar();
}

namespace {

void SwitchFaces(Body* body, int32_t type, bool on) {
  if (!body) return;
  // Walks faceCount faces along the next links. Faces of the given type have kFaceSwitchedOff
  // cleared to show them or set to hide them; other faces keep their flags.
  Face* face = body->faces;
  for (int32_t i = 0; i < body->faceCount; ++i, face = face->next) {
    if (face->type == type) face->flags = on ? face->flags & ~kFaceSwitchedOff : face->flags | kFaceSwitchedOff;
  }
}

}  // namespace

void EmergencyVehicle::ShowLightBar() { SwitchFaces(dyObj.body, kLightBarFaceType, true); }
void EmergencyVehicle::HideLightBar() { SwitchFaces(dyObj.body, kLightBarFaceType, false); }

void EmergencyVehicle::DrawLightFlash() {
  // GameRand() % 10 gives 0..9, so the result ranges over 50..140. For example, 3 gives (25 + 15)
  // * 2 = 80, which is then passed as 80 * kFixedOne.
  const int32_t tenths = (kSpinBase + 5 * (GameRand() % kSpinSteps)) * 2;
  MatrixRotateY(tenths * kFixedOne, dispatchIcon.orientation);
  // The orientation changes even without a mesh; the body matrix is only set when one exists.
  if (!dispatchIcon.body) return;
  Placement placement;
  placement.position = dispatchIcon.position;
  placement.orientation = dispatchIcon.orientation;
  SetBodyMatrix(dispatchIcon.body, placement, kNoScale);
}

int32_t EmergencyVehicle::BlipKind() const {
  switch (model) {
    case kModelFireTruck: return kBlipFireTruck;
    case kModelPoliceCar: return kBlipPoliceCar;
    case kModelAmbulance: return kBlipAmbulance;
    // An unknown model is reported and falls back to kBlipOther.
    default: TRAFFIC_CHECK(false, "emergency vehicle of no known model", "P3emrvcl"); return kBlipOther;
  }
}

// Both tests compare the goal's tile, not the vehicle's position.
bool EmergencyVehicle::OnIconTile() const { return goal.gridLoc.x == iconTile.x && goal.gridLoc.y == iconTile.y; }
bool EmergencyVehicle::OnHomeTile() const { return goal.gridLoc.x == homeTile.x && goal.gridLoc.y == homeTile.y; }

void EmergencyVehicle::SirenNear() const {
  const Vec3& eye = ViewerPosition().position;
  Vec3 apart{dyObj.position.x - eye.x, dyObj.position.y - eye.y, dyObj.position.z - eye.z};
  // VecNormalize returns the length it divided out, which is the vehicle's distance from the
  // camera. Models other than the ambulance and fire truck use the police siren.
  const Fixedpoint d = VecNormalize(apart);
  switch (model) {
    case kModelAmbulance: P3SirenSoundNear(kSirenAmbulance, d); break;
    case kModelFireTruck: P3SirenSoundNear(kSirenFireTruck, d); break;
    default: P3SirenSoundNear(kSirenPolice, d); break;
  }
}

void EmergencyVehicle::LeaveRoad() {
  // Unplaced first, then its crew, blip and station slot are released in turn.
  Unplace();
  // Crew not back aboard by now stay in the city as passers-by.
  P3PersonReleaseCrew(dyObj.ownerIndex);
  RemoveMapBlip(dyObj.ownerIndex);
  P3StationReleaseVehicle(StationListOfModel(model), stationIndex);
  // An answer left over would send the vehicle off the moment its next crew is out.
  pendingTarget = 0;
  pendingValue = 0;
}

void EmergencyVehicle::StartJob() {
  pendingTarget = 0;
  pendingValue = 0;
  // exitTime is the crew's countdown; zero means no stop is timed.
  exitTime = 0;
  iconTime = 0;
  flags &= ~kAutoArrived;
}

void EmergencyVehicle::AwaitCrew(Fixedpoint limit) {
  pendingTarget = 0;
  pendingValue = 0;
  // Clearing pendingTarget makes CrewAnswered false until the crew answers within `limit`.
  exitTime = limit;
}

void EmergencyVehicle::DriveHome() {
  // Leaves the road once its goal is the home tile; otherwise it takes one more ordinary driving
  // step.
  if (OnHomeTile()) {
    LeaveRoad();
  } else {
    Auto::Drive();
  }
}
