/*
 * Routes hits on person objects to reaction trees. The hitter type selects a tree from a table.
 * The target object is matched to a pool person, and avatars, sleepers, busy rioters and repeated
 * calls are filtered out. The hit's tick, hitter, detail and tree are stored on the person before
 * the tree is pushed on its stack.
 */
#include "X/Objects/person/PersonHitReaction.h"

#include <array>

#include "X/Objects/pool/PeopleClock.h"
#include "X/Objects/pool/PeoplePool.h"
#include "X/Y/XAssert.h"

namespace {

constexpr int32_t kHitterTypes = 20;
constexpr int32_t kCallTree = 900;
constexpr uint32_t kCallRepeatTicks = 4;

// Indexed by hitter type; -1 means that type draws no reaction.
constexpr std::array<int16_t, kHitterTypes> kReactionTrees = {902, 900, 901, 903, 904, 905, 903, 906, 906, 903,
                                                               903, 906, 906, -1,  902, 902, 903, -1,  -1,  -1};

// The pool person the object's owner id names, when the object is that person's own.
YObject* PersonOfObject(dyobj& object) {
  YObject* person = PoolPerson(object.ownerIndex);
  // The avatar id is accepted without matching the object.
  if (object.ownerIndex == kAvatarId || (person && &person->object == &object)) return person;
  X_ASSERT("passed a bad dyobject for person");
  return nullptr;
}

bool IgnoresHit(const YObject& person, int32_t tree) {
  if (!person.IsAwake()) return true;
  const int32_t current = person.Attr(kAttrHitTree);
  // A rioter already reacting ignores the hit, unless it is in the call tree and the new tree is a
  // different one.
  if (person.Attr(kAttrRiot) > 0 && current != 0 && (current != kCallTree || tree == kCallTree)) return true;
  // Unsigned subtraction survives clock wrap: ticks 10, last hit 7 gives 3, below 4, so the call
  // is ignored.
  return tree == kCallTree && gPeopleClock.ticks - static_cast<uint32_t>(person.lastHitTick) < kCallRepeatTicks;
}

void PushReaction(YObject& person, int32_t tree) {
  const TreeFrame* top = person.Top();
  // A tree already on top is not pushed twice.
  if (top && top->treeId == tree) return;
  // Keeps one frame of headroom below the stack maximum.
  if (person.Depth() >= person.MaxDepth() - 1) {
    X_ASSERT("stack size about to go too high in gosub");
    return;
  }
  person.push(person.TreeSourceOf(), nullptr, static_cast<uint16_t>(tree));
}

}  // namespace

int32_t ReactionTreeOf(int32_t hitterType) {
  if (hitterType < 0 || hitterType >= kHitterTypes) return -1;
  return kReactionTrees[static_cast<std::size_t>(hitterType)];
}

void PersonHitReaction(int32_t hitterType, dyobj* hitter, dyobj& personObject, int32_t detail) {
  if (hitterType < 0 || hitterType >= kHitterTypes) {
    X_ASSERT("hitter type out of range in personhitdispatch");
    return;
  }
  const int32_t tree = ReactionTreeOf(hitterType);
  if (tree < 0) return;
  YObject* person = PersonOfObject(personObject);
  if (!person || person->IsAvatar() || IgnoresHit(*person, tree)) return;
  person->lastHitTick = static_cast<int32_t>(gPeopleClock.ticks);
  person->lastHitter = hitter;
  person->SetAttr(kAttrHitDetail, detail);
  person->SetAttr(kAttrHitTree, tree);
  PushReaction(*person, tree);
}

int32_t PersonHitHandler(int32_t code, int32_t data, dyobj& target, dyobj* sender, int32_t, int32_t) {
  PersonHitReaction(code, sender, target, data);
  // Always reports the hit as handled, whether or not a reaction was pushed.
  return 1;
}
