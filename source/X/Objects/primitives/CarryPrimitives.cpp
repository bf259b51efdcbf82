#include "X/Objects/primitives/CarryPrimitives.h"

#include <cstdlib>

#include "X/Behavior/PrimitiveTable.h"
#include "X/Objects/missions/PersonMission.h"
#include "X/Objects/person/PersonAnimation.h"
#include "X/Objects/person/PersonDirections.h"
#include "X/Objects/person/PersonGroundHeight.h"
#include "X/Objects/person/PersonMaster.h"
#include "X/Objects/person/PersonMove.h"
#include "X/Objects/placement/TileClasses.h"
#include "X/Objects/pool/PeoplePool.h"
#include "X/Y/XAssert.h"
#include "game/city/CellMap.h"
#include "game/city/TileObjects.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/world/WorldGlobals.h"

namespace {

constexpr Fixedpoint kGrabHeight = 5 * kFixedOne;
constexpr Fixedpoint kStandingHeight = 3 * kFixedOne;
constexpr Fixedpoint kNearReach = 20 * kFixedOne;
constexpr int32_t kVictimUpdate = 7;
constexpr int32_t kBoardedUpdate = 8;
// The person the player on foot totes and puts aboard is the medevac victim (kind 6).
constexpr int32_t kVictimKind = 6;

// The people a mission rescues: stranded (1, 2), passengers (4) and victims (6).
bool IsVictimKind(int32_t kind) { return kind == 1 || kind == 2 || kind == 4 || kind == kVictimKind; }

YObject& Person(TreeSim& sim) { return static_cast<YObject&>(sim); }
int32_t Truth(bool value) { return value ? kPrimTrue : kPrimFalse; }
dyobj* PlayerHeliBody() { return gCurrentHeli ? HeliBody(*gCurrentHeli) : nullptr; }

// The pool person whose object it is; null for any other object.
YObject* PersonOf(const dyobj* object) {
  if (!object || !(object->flags & kDyobjPerson)) return nullptr;
  YObject* person = PoolPerson(object->ownerIndex);
  return person && &person->object == object ? person : nullptr;
}

// The person the person carries (rides it), or null.
YObject* TotedBy(const YObject& carrier) {
  for (PersonRecord* other = FirstPerson(); other; other = other->nextPerson)
    if (other->master == &carrier.object) return static_cast<YObject*>(other);
  return nullptr;
}

bool Near(const YObject& person, const dyobj& object) {
  return std::llabs(int64_t{object.position.x} - person.object.position.x) <= kNearReach &&
         std::llabs(int64_t{object.position.z} - person.object.position.z) <= kNearReach;
}

void FaceObject(YObject& person, const dyobj& object) {
  const int32_t direction = P3Direction8(object.position.x - person.object.position.x,
                                         object.position.z - person.object.position.z);
  person.SetAttr(kAttrFacing, FacingToward(direction));
}

// Rides the object from where it stands: at its place, relinked in its cell.
bool RideAt(YObject& person, dyobj& object) {
  if (!SetMasterObject(person, &object)) return false;
  if (person.linked) UnlinkPerson(person);
  person.object.position = object.position;
  person.cellX = static_cast<uint8_t>(CellXOfPoint(object.position.x));
  person.cellY = static_cast<uint8_t>(CellYOfPoint(object.position.z));
  LinkPerson(person);
  return true;
}

// 12 and 38: with local p0 as the step count, a step toward the stack object; on reaching it
// (height within 5.0) 12 rides it.
int32_t WalkToward(TreeSim& sim, TreeFrame& frame, const TreeNode& node, bool grab) {
  YObject& person = Person(sim);
  if (!frame.stackObject) {
    X_ASSERT("no object in walktoandgrab");
    return kPrimFalse;
  }
  const int32_t local = node.Word(0);
  if (local < 0 || local >= TreeFrame::kLocalCount) {
    X_ASSERT("local number out of range");
    return kPrimFalse;
  }
  const int16_t left = frame.Local(local);
  if (left <= 0) return kPrimFalse;
  frame.SetLocal(local, static_cast<int16_t>(left - 1));
  dyobj& target = *frame.stackObject;
  FaceObject(person, target);
  // On its own feet a wall in the way is walked along toward the object; a rider keeps the
  // one-way turn along its master's edge.
  const uint32_t mode = person.master ? kMoveFree : kMoveFree | kMoveNearestHeading;
  const MoveOutcome outcome = PersonStep(person, mode, &target);
  PersonAnimationStep(person, person.Attr(kAttrPace), outcome.result, outcome.met);
  if (outcome.result == kMoveDone) return kPrimStop;
  if (outcome.result != kMoveReachedStackObject) return kPrimFalse;
  if (!grab) return kPrimTrue;
  if (std::llabs(int64_t{target.position.y} - person.object.position.y) >= kGrabHeight) return kPrimFalse;
  if (!RideAt(person, target)) return kPrimFalse;
  frame.stackObject = nullptr;
  return kPrimTrue;
}

int32_t WalkToAndGrab(TreeSim& sim, TreeFrame& frame, const TreeNode& node) {
  return WalkToward(sim, frame, node, true);
}

int32_t WalkTo(TreeSim& sim, TreeFrame& frame, const TreeNode& node) { return WalkToward(sim, frame, node, false); }

int32_t GetOff(TreeSim& sim, TreeFrame&, const TreeNode&) {
  YObject& person = Person(sim);
  if (!person.master) return kPrimFalse;
  if (!SetMasterObject(person, nullptr)) return kPrimFalse;
  Vec3& at = person.object.position;
  at.y = P3PersonGroundHeight(at.x, at.z) + kStandingHeight;
  return kPrimTrue;
}

// 34: faces the first neighbouring walkable cell off the road and steps toward it.
int32_t OffRoad(TreeSim& sim, TreeFrame& frame, const TreeNode&) {
  YObject& person = Person(sim);
  if (person.Attr(kAttrRoadOnly)) {
    X_ASSERT("can't get out of road if you can only move in the road");
    return kPrimFalse;
  }
  for (int32_t direction = 0; direction < 8; direction += 2) {
    const PersonDirection& way = kPersonDirections[static_cast<std::size_t>(direction)];
    const int32_t x = person.cellX + (way.x > 0) - (way.x < 0);
    const int32_t y = person.cellY + (way.z < 0) - (way.z > 0);  // cell rows count down the z axis
    if (!IsWalkableCell(x, y) || TileClassOfObject(tileObjID(x, y)) == kRoadClass) continue;
    person.SetAttr(kAttrFacing, FacingToward(direction));
    return Truth(PersonStep(person, kMoveFree, frame.stackObject).result == kMoveDone);
  }
  return kPrimFalse;
}

int32_t ShowToted(TreeSim& sim, TreeFrame&, const TreeNode&) {
  YObject& person = Person(sim);
  YObject* toted = TotedBy(person);
  if (!toted) {
    X_ASSERT("couldn't get toted");
    return kPrimTrue;
  }
  if (toted->Attr(kAttrMissionKind) != kVictimKind) X_ASSERT("toted obj not medevac victim!");
  toted->SetAttr(kAttrVisible, 1);
  return kPrimTrue;
}

// 44: the stack object's person rides this one.
int32_t MakeMeMaster(TreeSim& sim, TreeFrame& frame, const TreeNode&) {
  YObject* rider = PersonOf(frame.stackObject);
  if (!rider) {
    X_ASSERT("bad parameter--null stack object in make me master");
    return kPrimTrue;
  }
  RideAt(*rider, Person(sim).object);
  return kPrimTrue;
}

int32_t PutStackToSleep(TreeSim&, TreeFrame& frame, const TreeNode&) {
  YObject* other = PersonOf(frame.stackObject);
  if (!other) X_ASSERT("trying to put null to sleep");
  else other->sleepnow();
  return kPrimTrue;
}

// 46: the toted person boards the stack object (the helicopter), unseen.
int32_t PutTotedOn(TreeSim& sim, TreeFrame& frame, const TreeNode&) {
  YObject& person = Person(sim);
  YObject* toted = TotedBy(person);
  dyobj* heli = frame.stackObject;
  if (!toted || !heli) return kPrimFalse;
  // The helicopter may take off, or its last seat be taken, between the tree's look and
  // this: the carried person is kept.
  if (!Near(person, *heli)) {
    X_REFUSE("not very close to that heli!");
    return kPrimFalse;
  }
  if (!SetMasterObject(*toted, heli)) {
    X_REFUSE("couldn't add new to thing--didn't check for enough room first?");
    return kPrimFalse;
  }
  if (heli == PlayerHeliBody() && toted->IsVisible()) X_ASSERT("didn't make obj invisible");
  return kPrimTrue;
}

int32_t TotedLeaves(TreeSim& sim, TreeFrame&, const TreeNode&) {
  YObject* toted = TotedBy(Person(sim));
  return Truth(toted && SetMasterObject(*toted, nullptr));
}

int32_t RideStack(TreeSim& sim, TreeFrame& frame, const TreeNode&) {
  X_ASSERT("not used, right?");
  YObject& person = Person(sim);
  if (!frame.stackObject || !Near(person, *frame.stackObject)) {
    X_ASSERT("not very close to that stack object");
    return kPrimFalse;
  }
  return Truth(RideAt(person, *frame.stackObject));
}

// 49 and 52: the stack object's person, a victim, reports the update code.
int32_t VictimUpdate(TreeFrame& frame, int32_t code) {
  if (!frame.stackObject) {
    X_ASSERT("no stack object");
    return kPrimTrue;
  }
  YObject* victim = PersonOf(frame.stackObject);
  const int32_t kind = victim ? victim->Attr(kAttrMissionKind) : 0;
  if (!IsVictimKind(kind)) {
    X_ASSERT("stack person isn't really a victim");
    return kPrimTrue;
  }
  UpdateMission(*victim, code, victim->missionId);
  return kPrimTrue;
}

int32_t VictimRescued(TreeSim&, TreeFrame& frame, const TreeNode&) { return VictimUpdate(frame, kVictimUpdate); }

int32_t VictimBoarded(TreeSim&, TreeFrame& frame, const TreeNode&) { return VictimUpdate(frame, kBoardedUpdate); }

int32_t GetNumSpaces(TreeSim&, TreeFrame& frame, const TreeNode& node) {
  const int32_t local = node.Word(0);
  if (!frame.stackObject || frame.stackObject != PlayerHeliBody()) {
    X_ASSERT("unknown object for getnumspaces");
    return kPrimTrue;
  }
  if (local >= 0 && local < TreeFrame::kLocalCount)
    frame.SetLocal(local, static_cast<int16_t>(gCurrentHeli->cabin.FreeSeats()));
  return kPrimTrue;
}

int32_t SeatState(TreeSim& sim, TreeFrame&, const TreeNode& node) {
  if (!gCurrentHeli) return kPrimTrue;
  gCurrentHeli->cabin.SetSeatState(Person(sim).id, node.Word(0));
  gCurrentHeli->cabin.SetChanged();
  return kPrimTrue;
}

// 58: a person on the raised harness climbs into the helicopter.
int32_t GetOnHeli(TreeSim& sim, TreeFrame&, const TreeNode&) {
  YObject& person = Person(sim);
  dyobj* heli = PlayerHeliBody();
  const bool onHarness = heli && IsPlayerHarness(person.master);
  if (!onHarness) {
    // The helicopter may have gone (a wreck) or let the person go while it held on.
    if (person.master != heli || !heli) X_REFUSE("master is neither harness nor heli in GetOnHeliIfHarnessRaised");
    return kPrimFalse;
  }
  // A tree asks every tick until the harness rises: no report while it hangs lowered.
  if (gCurrentHeli->harnessLowered) return kPrimFalse;
  return Truth(SetMasterObject(person, heli));
}

}  // namespace

void RegisterCarryPrimitives(PrimitiveTable& table) {
  table.Register(12, WalkToAndGrab);
  table.Register(17, GetOff);
  table.Register(34, OffRoad);
  table.Register(38, WalkTo);
  table.Register(42, ShowToted);
  table.Register(44, MakeMeMaster);
  table.Register(45, PutStackToSleep);
  table.Register(46, PutTotedOn);
  table.Register(47, TotedLeaves);
  table.Register(48, RideStack);
  table.Register(49, VictimRescued);
  table.Register(50, GetNumSpaces);
  table.Register(52, VictimBoarded);
  table.Register(54, SeatState);
  table.Register(58, GetOnHeli);
}
