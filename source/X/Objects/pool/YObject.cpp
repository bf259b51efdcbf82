#include "X/Objects/pool/YObject.h"

#include "X/Objects/primitives/ActionPrimitives.h"
#include "X/Objects/placement/AwakeCounts.h"
#include "X/Objects/primitives/CarryPrimitives.h"
#include "X/Objects/primitives/FacingPrimitives.h"
#include "X/Objects/missions/MissionKinds.h"
#include "X/Objects/primitives/MissionPrimitives.h"
#include "X/Objects/person/PersonAnimation.h"
#include "X/Objects/person/PersonBodyChoice.h"
#include "X/Objects/person/PersonMaster.h"
#include "X/Objects/missions/PersonMission.h"
#include "X/Objects/person/PersonMove.h"
#include "X/Objects/person/PersonPointBody.h"
#include "X/Objects/primitives/PersonPrimitives.h"
#include "X/Objects/person/PersonSound.h"
#include "X/Objects/primitives/QueryPrimitives.h"
#include "X/Behavior/TreeFaults.h"
#include "X/Body/bPrivAnim.h"
#include "X/Y/PeopleRandom.h"
#include "X/Y/XAssert.h"

namespace {

constexpr int32_t kSleepLastHit = -100;
constexpr int16_t kSleepClimbLimit = 6;
constexpr uint16_t kRandomFacings = 8;
constexpr Fixedpoint kPersonRadius = 5 * kFixedOne / 2;

// The tree machinery's primitives and the person's own, registered at first use.
PrimitiveTable MakePersonPrimitives() {
  PrimitiveTable table;
  RegisterTreePrimitives(table);
  RegisterPersonPrimitives(table);
  RegisterFacingPrimitives(table);
  RegisterQueryPrimitives(table);
  RegisterActionPrimitives(table);
  RegisterCarryPrimitives(table);
  RegisterMissionPrimitives(table);
  return table;
}

}  // namespace

YObject::YObject(int16_t type, TreeSource* source, const Vec3& position, uint16_t id)
    : TreeSim(kStackDepth, static_cast<uint16_t>(RootTreeOfKind(type)), source, mDefaultParams),
      mSource(source),
      mType(type) {
  SetAttributes(attributes.data(), kPersonAttributeCount);
  this->id = id;
  object.flags = kDyobjDrawn | kDyobjPerson;
  object.ownerIndex = id;
  object.radius = kPersonRadius;
  object.position = position;
  object.body = PersonPointBody(id);
  SetAttr(kAttrSoundChannel, -1);
  SetAttr(kAttrSoundCode, -1);
  SetAttr(kAttrOwnId, id);
  JoinPersonList(*this);
}

YObject::~YObject() {
  FreeSoundChannel(*this);
  if (linked) UnlinkPerson(*this);
  LeavePersonList(*this);
}

int32_t YObject::tryelement(TreeFrame& frame, const TreeNode& node) {
  ++mPrimitiveCalls;
  return Primitives().Run(*this, frame, node);
}

// An error of a run comes from the tree's own nodes: the behaviour file is damaged. A run that
// found no stop is refused instead, and the person ends the tree it looped in: it starts over
// on its root at its next tick.
void YObject::error(int32_t code) {
  const TreeFrame* top = Top();
  const int32_t treeId = top ? top->treeId : -1;
  const int32_t node = top ? top->node : -1;
  if (IsTreeFileFault(code)) {
    ReportTreeFault(treeId, node, code, PersonErrorText(code));
    return;
  }
  RefuseEndlessRun(treeId, node);
  restartTree();
}

void YObject::overflow() { X_ASSERT("overflow has occurred"); }

void YObject::gotosleep() {
  // Asleep, a person rides nothing: a passenger leaves the cabin or the harness, a boater its
  // boat, so that no seat keeps it and its next start places it as anyone else.
  if (master) SetMasterObject(*this, nullptr);
  body = nullptr;
  animation = nullptr;
  face = -1;
  lastHitTick = kSleepLastHit;
  SetAttr(kAttrHandsFree, 1);
  SetAttr(kAttrSoundsOn, 1);
  SetAttr(kAttrPace, 0);
  // The channel is freed (its sound stopped) before none is recorded, so it is not lost.
  FreeSoundChannel(*this);
  SetAttr(kAttrColourShift, -1);
  SetAttr(kAttrClimbLimit, kSleepClimbLimit);
  SetAttr(kAttrFacing, Random(kRandomFacings));
  ChooseBody(*this, -1);
  if (IsAwake()) {
    SetAttr(kAttrAwake, 0);
    CountAsleep(*this);
    if (linked) UnlinkPerson(*this);
  }
  SetAttr(kAttrOwnId, id);
  SetAttr(kAttrAnimFrame, 0);
  SetMissionType(*this, kAmbientKind);
  missionId = -1;
}

void YObject::wake() {
  SetAttr(kAttrAwake, 1);
  CountAwake(*this);
  if (!linked) LinkPerson(*this);
  restartTree();
}

void YObject::sleepnow() {
  if (!IsAwake()) return;
  if (!linked) X_ASSERT("how could you have been awake yet unlinked?");
  FreeSoundChannel(*this);
  SetAttr(kAttrAwake, 0);
  SetAttr(kAttrColourShift, -1);
  face = -1;
  CountAsleep(*this);
  if (linked) UnlinkPerson(*this);
}

void YObject::restartTree() { pushroot(mSource, static_cast<uint16_t>(Attr(kAttrRootTree))); }

void YObject::followMaster() {
  if (!master) return;
  Vec3 shift{master->position.x - lastMasterPosition.x, master->position.y - lastMasterPosition.y,
             master->position.z - lastMasterPosition.z};
  if (turnedWith == master && master->orientation != lastMasterOrientation) {
    const Vec3 offset{object.position.x - lastMasterPosition.x, object.position.y - lastMasterPosition.y,
                      object.position.z - lastMasterPosition.z};
    const Vec3 turned = TurnedWithMaster(offset, lastMasterOrientation, master->orientation);
    shift = {shift.x + turned.x - offset.x, shift.y + turned.y - offset.y, shift.z + turned.z - offset.z};
  }
  const MoveOutcome outcome = PersonMove(*this, shift, kMoveFollowMaster, nullptr);
  if (outcome.result != kMoveDone && outcome.result != kMoveStill)
    X_ASSERT("couldn't move with the dyn object master--why?");
  lastMasterPosition = master->position;
  lastMasterOrientation = master->orientation;
  turnedWith = master;
}

void YObject::simanim() {
  if (!IsAwake()) {
    X_ASSERT("how simulating sleeping object?");
    return;
  }
  followMaster();
  // A root tree that returned left the stack empty: the person starts over on its root.
  if (Empty()) restartTree();
  run(0, false);
  if (!animation) {
    X_ASSERT("can't simanim without an anim");
    return;
  }
  AdvanceAnimationFrame(*this);
}

void YObject::playsound(int32_t code, bool force) { PersonPlaySound(*this, code, force); }

YObject* YObject::FromObject(const DrawObject* object) {
  return static_cast<YObject*>(FindPersonByObject(object));
}

PrimitiveTable& YObject::Primitives() {
  static PrimitiveTable table = MakePersonPrimitives();
  return table;
}

const char* PersonErrorText(int32_t code) {
  switch (code) {
    case 1: return "Bad temp number in tree";
    case 3: return "Range from 0 to 0?";
    case 4: return "Illegal primitive!";
    case 25: return "No object to turn towards!";
    default: return "unknown error number number";
  }
}
