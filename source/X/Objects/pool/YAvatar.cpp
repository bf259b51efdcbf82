/*
 * Runs the player's person: each frame it either walks under the player's controls or, while
 * unseen, follows the master it rides. A walking step chooses the gait's body, moves along the
 * heading, points the camera, then checks carrying and boarding in that order. Carrying makes the
 * avatar a transport person's master; boarding makes a parked helicopter's body the master of that
 * person or of the avatar. The single avatar is held by a module-wide pointer.
 */
#include "X/Objects/pool/YAvatar.h"

#include <cmath>
#include <memory>

#include "X/Objects/missions/MissionKinds.h"
#include "X/Objects/placement/PeopleDetail.h"
#include "X/Objects/person/PersonAnimation.h"
#include "X/Objects/person/PersonBodyChoice.h"
#include "X/Objects/person/PersonMaster.h"
#include "X/Objects/missions/PersonMission.h"
#include "X/Objects/person/PersonSound.h"
#include "X/Objects/person/BodyTypes.h"
#include "X/Y/XAssert.h"
#include "game/camera/Camera.h"
#include "game/city/CellMap.h"
#include "game/heli/fleet/HeliBoarding.h"
#include "game/heli/body/HeliFootprint.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/fleet/ParkedHelis.h"
#include "game/world/DrawnMotion.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"
#include "pel3d/math/Trigonometry.h"
#include "sound/SoundEffects.h"

namespace {

// CheckToting looks for the carried person only once in this many frames.
constexpr int32_t kTotingCheckFrames = 11;
constexpr Fixedpoint kStillSpeed = kFixedOne;
constexpr Fixedpoint kWalkSpeed = 13 * kFixedOne;
constexpr int32_t kBoardSound = 12;
constexpr int32_t kBoardUpdate = 8;
constexpr int32_t kPoolChannels = 12;

std::unique_ptr<YAvatar> gAvatar;

// Speed class from the size of the speed: below one unit 0, below 13 units 4, otherwise 8; a speed
// of -5 units gives 4.
int32_t SpeedClass(Fixedpoint speed) {
  const Fixedpoint size = speed < 0 ? -speed : speed;
  if (size < kStillSpeed) return 0;
  return size < kWalkSpeed ? 4 : 8;
}

// The direction from the camera to the point in tenths of a degree, 0 to 3600.
int32_t AngleFromCamera(const Vec3& point) {
  const Vec3& eye = CameraEyePose().eye;
  const double dx = static_cast<double>(point.x) - eye.x;
  const double dz = static_cast<double>(point.z) - eye.z;
  int32_t angle = static_cast<int32_t>(std::atan2(dx, dz) * 1800.0 / 3.14159265358979);
  if (angle < 0) angle += 3600;
  return angle;
}

void StopPoolSounds() {
  // Stops every person effect channel, not only the avatar's, so no pool person's sound keeps
  // playing once the player boards.
  for (int32_t channel = 0; channel < kPoolChannels; ++channel) StopSoundEffect(kFirstPersonEffect + channel);
}

}  // namespace

YAvatar::YAvatar(TreeSource* source) : YObject(0, source, {}, kAvatarId) {}

void YAvatar::gotosleep() {
  body = nullptr;
  YObject::gotosleep();
}

YObject* YAvatar::Toted() const {
  for (PersonRecord* person = FirstPerson(); person; person = person->nextPerson)
    if (person->master == &object) return static_cast<YObject*>(person);
  return nullptr;
}

void YAvatar::WakeInHeli(int32_t cellX, int32_t cellY, Fixedpoint offsetX, Fixedpoint offsetZ) {
  if (IsAwake()) {
    X_ASSERT("can't start already awake avatar--use P3PersonUserAppear instead");
    return;
  }
  master = nullptr;
  if (linked) UnlinkPerson(*this);
  const Vec3 centre = CellCentre(cellX, cellY);
  SetCellToLocation(*this, {centre.x + offsetX, 0, centre.z + offsetZ}, cellX, cellY);
  wake();
  SetAttr(kAttrVisible, 0);
  dyobj* heli = gCurrentHeli ? HeliBody(*gCurrentHeli) : nullptr;
  SetMasterObject(*this, heli);
}

void YAvatar::AppearAtCell(int32_t cellX, int32_t cellY, Fixedpoint offsetX, Fixedpoint offsetZ, Fixedpoint heading) {
  const Vec3 centre = CellCentre(cellX, cellY);
  Appear({centre.x + offsetX, 0, centre.z + offsetZ}, heading);
}

void YAvatar::Appear(const Vec3& place, Fixedpoint heading) {
  if (!IsAwake()) {
    X_ASSERT("calling P3PersonUserAppear on sleeping avatar!");
    return;
  }
  SetMasterObject(*this, nullptr);
  if (linked) UnlinkPerson(*this);
  SetCellToLocation(*this, place, 255, 255);
  LinkPerson(*this);
  MarkPlaced(object);
  // A channel is taken only when the person has none, so repeated appearances keep the same one.
  if (Attr(kAttrSoundChannel) < 0) SetSoundChannel(*this, TakeOwnChannel());
  mMotion = AvatarMotion{};
  mMotion.heading = heading;
  SetAttr(kAttrVisible, 1);
  GiveDefaultFace(*this);
  UpdateFacing();
}

void YAvatar::Step() {
  if (IsVisible()) {
    if (gCameraMode != CMODE_PERSON) X_ASSERT("person is visible yet camera mode isn't CMODE_PERSON?");
    StepOnFoot();
    return;
  }
  if (gCameraMode == CMODE_PERSON) X_ASSERT("person invisible yet camera mode is CMODE_PERSON?");
  followMaster();
}

void YAvatar::StepOnFoot() {
  const bool running = AvatarRuns();
  ChooseGait(running);
  AvatarControlStep(mMotion, running, FrameStep);
  SetPeopleDetailLevel(mMotion.speed);
  const MoveOutcome outcome = Walk();
  mLastMove = outcome.result;
  CheckToting();
  // A boarding step ends here, skipping the pick-up and the walking animation.
  if (TryBoarding(outcome)) return;
  if (outcome.result == kMoveMetPerson)
    if (YObject* other = YObject::FromObject(outcome.met)) PickUp(*other);
  PersonAnimationStep(*this, SpeedClass(mMotion.speed), outcome.result, outcome.met);
  AdvanceAnimationFrame(*this);
}

void YAvatar::ChooseGait(bool running) {
  const int32_t type = running ? kRunnerBodyType : kWalkerBodyType;
  if (Attr(kAttrBodyType) == type && body) return;
  ChooseBody(*this, type);
  GiveDefaultFace(*this);
  // The old body's sound is stopped on the person's own channel and the sound code cleared, so the
  // new body starts silent.
  if (Attr(kAttrSoundChannel) >= 0) StopSoundEffect(kFirstPersonEffect + Attr(kAttrSoundChannel));
  SetAttr(kAttrSoundCode, -1);
}

MoveOutcome YAvatar::Walk() {
  Fixedpoint sine = 0;
  Fixedpoint cosine = 0;
  SinCos(mMotion.heading, sine, cosine);
  MatrixIdentity(object.orientation);
  // The orientation is rebuilt from the identity each frame, so it holds the heading alone and
  // rotations never pile up.
  MatrixRotateY(mMotion.heading, object.orientation);
  const Fixedpoint way = FixMul(mMotion.speed, FrameStep);
  // The step is speed times frame time split along the heading: a heading of 0 gives sine 0 and
  // cosine 1, so the whole step goes along +z.
  const MoveOutcome outcome = PersonMove(*this, {FixMul(sine, way), 0, FixMul(cosine, way)}, kMoveFree, nullptr);
  UpdateFacing();
  // On foot nothing else moves the camera: in the person's camera mode it follows here.
  PersonCameraPoint(object.position, mMotion.heading);
  if (gCameraMode == CMODE_PERSON) UpdateView();
  return outcome;
}

void YAvatar::UpdateFacing() {
  const int32_t angle = AngleFromCamera(object.position);
  // Eight facings of 45 degrees each: angle 0 gives 2, angle 900 gives (2 - 2) & 7 = 0, angle 1800
  // gives (2 - 4) & 7 = 6; moving backward turns the facing half round.
  int32_t facing = (2 - (angle + 225) / 450) & 7;
  if (mMotion.speed < 0) facing = (facing + 4) & 7;
  SetAttr(kAttrFacing, facing);
}

void YAvatar::CheckToting() {
  mFrameCounter = (mFrameCounter + 1) % kTotingCheckFrames;
  // Acts only while the person is marked as carrying, and frees its hands once Toted finds no one
  // whose master is this person.
  if (mFrameCounter != 0 || Attr(kAttrHandsFree) != 0) return;
  if (!Toted()) SetAttr(kAttrHandsFree, 1);
}

bool YAvatar::TryBoarding(const MoveOutcome& outcome) {
  // A step that ran into a helicopter's body boards it, however long the frame made the step.
  const DrawObject* ranInto = outcome.met && (outcome.met->flags & kDyobjHelicopter) ? outcome.met : nullptr;
  HeliRec* boarded = nullptr;
  FindHeliBodyNear(object.position, [&](const dyobj& body) {
    // Returning true ends the search; a body passes this test if the step ran into it or its
    // footprint gap is within reach.
    if (&body != ranInto && FootprintGap(body, object.position) > kBoardingReach) return false;
    HeliRec* heli = FindParkedHeli(&body);
    // Only a parked helicopter whose occupied word is zero takes anyone.
    if (!heli || heli->occupiedWord != 0) return false;
    if (YObject* toted = Toted()) {
      // While carrying, the person puts the passenger aboard instead of boarding; once aboard, the
      // passenger's master is the helicopter, so a later body in the same search finds no one
      // carried.
      PutAboard(*toted, *heli);
      return false;
    }
    boarded = heli;
    return true;
  });
  if (!boarded) return false;
  BoardHeli(*boarded);
  return true;
}

void YAvatar::BoardHeli(HeliRec& heli) {
  StopPoolSounds();
  playsound(kBoardSound, false);
  RideHeli(heli);
  HeliBoard(heli);
}

void YAvatar::RideHeli(HeliRec& heli) {
  dyobj* body = HeliBody(heli);
  if (!body) return;
  if (linked) UnlinkPerson(*this);
  object.position = body->position;
  cellX = static_cast<uint8_t>(CellXOfPoint(body->position.x));
  cellY = static_cast<uint8_t>(CellYOfPoint(body->position.z));
  LinkPerson(*this);
  master = body;
  lastMasterPosition = body->position;
  SetAttr(kAttrVisible, 0);
  mMotion = AvatarMotion{};
}

void YAvatar::PutAboard(YObject& toted, HeliRec& heli) {
  if (toted.Attr(kAttrMissionKind) != kTransportKind) X_ASSERT("what are you doing toting strangers around?");
  // Every seat may be taken: the person stays carried, and the refusal is noted once for it
  // however long the player stands at the door.
  if (heli.cabin.FreeSeats() <= 0 || !heli.cabin.AddPassenger(toted.face, 1, 512, toted.id)) {
    if (mRefusedAboard != &toted) X_REFUSE("whoops");
    mRefusedAboard = &toted;
    return;
  }
  mRefusedAboard = nullptr;
  // The passenger now follows the helicopter's body from its current position, hidden.
  toted.master = HeliBody(heli);
  toted.lastMasterPosition = toted.master->position;
  toted.SetAttr(kAttrVisible, 0);
  UpdateMission(toted, kBoardUpdate, toted.missionId);
  SetAttr(kAttrHandsFree, 1);
}

void YAvatar::PickUp(YObject& other) {
  // Only a transport person with no master is taken, so one already carried or aboard is left
  // alone.
  if (other.Attr(kAttrMissionKind) != kTransportKind || other.master) return;
  if (other.linked) UnlinkPerson(other);
  other.object.position = object.position;
  other.cellX = cellX;
  other.cellY = cellY;
  // The carried person takes the carrier's place, cell and location class, and is relinked there.
  other.locationClass = locationClass;
  LinkPerson(other);
  other.master = &object;
  other.lastMasterPosition = object.position;
  // The carried tree is pushed only when it is not already on top, so meeting the same person on
  // later frames does not stack it again.
  if (!other.Top() || other.Top()->treeId != kTotedTree) other.push(other.TreeSourceOf(), nullptr, kTotedTree);
  // The carrier is what the toted one's tree deals with: it faces it while carried.
  if (other.Top()) other.Top()->stackObject = &object;
  SetPersonAnimation(*this, FourCharCode("Tote"));
  SetAttr(kAttrHandsFree, 0);
}

YAvatar* CreateAvatar(TreeSource* source) {
  gAvatar = std::make_unique<YAvatar>(source);
  return gAvatar.get();
}

void DestroyAvatar() { gAvatar.reset(); }

YAvatar* TheAvatar() { return gAvatar.get(); }
