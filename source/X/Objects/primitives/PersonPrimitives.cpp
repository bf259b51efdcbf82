#include "X/Objects/primitives/PersonPrimitives.h"

#include "X/Body/BodyLists.h"
#include "X/Objects/missions/PersonMission.h"
#include "X/Objects/person/PersonAnimation.h"
#include "X/Objects/person/PersonMove.h"
#include "X/Objects/pool/YObject.h"
#include "X/Y/XAssert.h"

namespace {

constexpr int16_t kLastDirection = 7;

YObject& Person(TreeSim& sim) { return static_cast<YObject&>(sim); }

// 1: the body's animation of the node's four-character code.
int32_t SetAnimation(TreeSim& sim, TreeFrame&, const TreeNode& node) {
  SetPersonAnimation(Person(sim), node.Long());
  return kPrimTrue;
}

// 4: one step a run while local p0 counts down; an ambient person keeps to its classes. The
// pace is the animation's speed class: up to 6 it walks, from 7 it runs.
int32_t Walk(TreeSim& sim, TreeFrame& frame, const TreeNode& node) {
  YObject& person = Person(sim);
  const int32_t local = node.Word(0);
  if (local < 0 || local >= TreeFrame::kLocalCount) {
    X_ASSERT("local number out of range");
    return kPrimTrue;
  }
  const int16_t left = frame.Local(local);
  if (left == 0) return kPrimTrue;
  frame.SetLocal(local, static_cast<int16_t>(left - 1));
  const uint32_t mode = person.Attr(kAttrAmbient) && !person.IsAvatar() ? kMoveClassBound : kMoveFree;
  const MoveOutcome outcome = PersonStep(person, mode, frame.stackObject);
  PersonAnimationStep(person, person.Attr(kAttrPace), outcome.result, outcome.met);
  return outcome.result == kMoveDone ? kPrimStop : kPrimFalse;
}

// 6: the body of the node's four-character code.
int32_t SetBody(TreeSim& sim, TreeFrame&, const TreeNode& node) {
  YObject& person = Person(sim);
  bBody* body = FindBody(node.Long());
  if (!body) X_ASSERT("couldn't get a body");
  else person.body = body;
  return kPrimTrue;
}

// 13: reports the update code p0 of the person's mission.
int32_t Update(TreeSim& sim, TreeFrame&, const TreeNode& node) {
  YObject& person = Person(sim);
  UpdateMission(person, node.Word(0), person.missionId);
  return kPrimTrue;
}

// 29: faces the direction in local p0.
int32_t Face(TreeSim& sim, TreeFrame& frame, const TreeNode& node) {
  const int32_t local = node.Word(0);
  const int16_t direction = local >= 0 && local < TreeFrame::kLocalCount ? frame.Local(local) : 0;
  if (direction > kLastDirection || direction < 0) X_ASSERT("direction was really big");
  Person(sim).SetAttr(kAttrFacing, direction & kLastDirection);
  return kPrimTrue;
}

// 57: plays sound p0.
int32_t Sound(TreeSim& sim, TreeFrame&, const TreeNode& node) {
  Person(sim).playsound(node.Word(0), false);
  return kPrimTrue;
}

}  // namespace

void RegisterPersonPrimitives(PrimitiveTable& table) {
  table.Register(1, SetAnimation);
  table.Register(4, Walk);
  table.Register(6, SetBody);
  table.Register(13, Update);
  table.Register(29, Face);
  table.Register(57, Sound);
}
