/*
 * Tree primitives that change the running person or reach the world from it: attribute flags, tree
 * calls, radius, thrown effects aimed at the player's helicopter, log cries, sleep, a
 * helicopter-derived value and the person's starting car. Each reads its operands from the node's
 * words and returns true, false, continue or stop to the tree run. RegisterActionPrimitives binds
 * each one to its number in the table the people's tryelement dispatches through.
 */
#include "X/Objects/primitives/ActionPrimitives.h"

#include <algorithm>

#include "Drovane/base/GameRandom.h"
#include "X/Behavior/PrimitiveTable.h"
#include "X/Objects/pool/PeoplePool.h"
#include "X/Objects/person/PersonAnimation.h"
#include "X/Objects/person/BodyTypes.h"
#include "X/Y/XAssert.h"
#include "game/career/EventLog.h"
#include "game/effects/Effects.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/world/WorldGlobals.h"
#include "pel3d/math/VectorMath.h"

namespace {

constexpr int16_t kAttrPreviousEight = 10;
constexpr int16_t kAttrEight = 8;
constexpr int16_t kEightOn = 10;
constexpr Fixedpoint kWideRadius = 5 * kFixedOne;
constexpr Fixedpoint kNarrowRadius = 5 * kFixedOne / 2;
constexpr int32_t kThrownKind = 10;
constexpr int32_t kHeavyThrownKind = 4;  // what primitive 60 throws
constexpr int32_t kThrowLevel = 1;
constexpr int32_t kThrowBase = 50;
constexpr Fixedpoint kThrowLift = kFixedOne / 2;
constexpr int32_t kMostHeliValue = 65535;

// The cast relies on every sim that runs these primitives being a YObject.
YObject& Person(TreeSim& sim) { return static_cast<YObject&>(sim); }

int32_t SetAttributeEight(TreeSim& sim, TreeFrame&, const TreeNode& node) {
  YObject& person = Person(sim);
  // The old value of attribute 8 is kept in attribute 10, then word 0 sets attribute 8 to 10 when
  // nonzero and to 0 otherwise.
  person.SetAttr(kAttrPreviousEight, person.Attr(kAttrEight));
  person.SetAttr(kAttrEight, node.Word(0) ? kEightOn : 0);
  return kPrimTrue;
}

// Pushes the tree on the person's stack unless it is already the top tree; false (reported)
// one frame from full.
bool PushTree(YObject& person, uint16_t tree) {
  if (person.Top() && person.Top()->treeId == tree) return false;
  // With a maximum depth of 10, a push at depth 9 or more is refused, so one frame is always left
  // free.
  if (person.Depth() >= person.MaxDepth() - 1) {
    X_ASSERT("stack size about to go too high in gosub");
    return false;
  }
  return person.push(person.TreeSourceOf(), nullptr, tree) == 1;
}

// 26: calls the root tree; the run goes on at the new frame's node 0.
int32_t Gosub(TreeSim& sim, TreeFrame&, const TreeNode&) {
  YObject& person = Person(sim);
  const uint16_t root = static_cast<uint16_t>(person.Attr(kAttrRootTree));
  // A root that is already on top is reported here, because PushTree refuses that case without a
  // report.
  if (person.Top() && person.Top()->treeId == root) {
    X_ASSERT("whoops on gosub");
    return kPrimTrue;
  }
  if (!PushTree(person, root)) {
    X_ASSERT("whoops on gosub");
    // A refused call returns true rather than continue, since no new frame was pushed.
    return kPrimTrue;
  }
  return kPrimContinue;
}

int32_t Radius(TreeSim& sim, TreeFrame&, const TreeNode& node) {
  // A nonzero word 0 gives 5 units, zero gives 2.5.
  Person(sim).object.radius = node.Word(0) ? kWideRadius : kNarrowRadius;
  return kPrimTrue;
}

// From the person toward the player's helicopter, lifted by half a unit; straight up
// without one.
Vec3 ThrowDirection(const YObject& person) {
  Vec3 direction{0, kFixedOne, 0};
  const dyobj* heli = gCurrentHeli ? HeliBody(*gCurrentHeli) : nullptr;
  if (!heli) return direction;
  direction = {heli->position.x - person.object.position.x, heli->position.y - person.object.position.y,
               heli->position.z - person.object.position.z};
  // A zero-length direction, with the person at the helicopter's position, falls back to straight
  // up.
  if (VecNormalize(direction) == 0) return {0, kFixedOne, 0};
  direction.y += kThrowLift;
  VecNormalize(direction);
  return direction;
}

void Throw(YObject& person, int32_t kind) {
  SetPersonAnimation(person, FourCharCode("Thro"));
  // The effect value is 50..99 whole units: a draw of 7 gives 57 units.
  const Fixedpoint value = (kThrowBase + GameRand() % kThrowBase) * kFixedOne;
  StartEffect(kind, person.cellX, person.cellY, person.object.position, ThrowDirection(person), kThrowLevel,
              &person.object, value, person.missionId);
  SetPersonAnimation(person, FourCharCode("NoMo"));
}

int32_t ThrowObject(TreeSim& sim, TreeFrame&, const TreeNode&) {
  Throw(Person(sim), kThrownKind);
  return kPrimTrue;
}

int32_t ThrowHeavy(TreeSim& sim, TreeFrame&, const TreeNode&) {
  Throw(Person(sim), kHeavyThrownKind);
  return kPrimTrue;
}

void LogCry(const char* text) { LogEvent(MakeEventLogEntry(kEventLogText, text), true); }

int32_t Medevac(TreeSim&, TreeFrame&, const TreeNode&) {
  LogCry("Medevac!");
  return kPrimTrue;
}

int32_t Ack(TreeSim&, TreeFrame&, const TreeNode&) {
  LogCry("Aaaaaaaaaaaaaaaack!");
  return kPrimTrue;
}

// 39: the stack object's person calls tree p0.
int32_t OtherCalls(TreeSim&, TreeFrame& frame, const TreeNode& node) {
  const dyobj* object = frame.stackObject;
  // Only a person's object is looked up by its owner index; the player's id lies outside 0..99, so
  // PoolPerson gives null and the call is refused.
  YObject* other = object && (object->flags & kDyobjPerson) ? PoolPerson(object->ownerIndex) : nullptr;
  // The pool person's own object must be the stack object itself, not merely share its owner
  // index.
  if (!other || &other->object != object) {
    X_ASSERT("whoops");
    return kPrimTrue;
  }
  // PushTree's result is ignored: the run goes on with true either way.
  PushTree(*other, static_cast<uint16_t>(node.Word(0)));
  return kPrimTrue;
}

int32_t Sleep(TreeSim& sim, TreeFrame&, const TreeNode&) {
  Person(sim).sleepnow();
  // Stop ends the run, so no further nodes run for the person that has just fallen asleep.
  return kPrimStop;
}

int32_t Unneeded(TreeSim&, TreeFrame&, const TreeNode&) {
  X_ASSERT("this shouldn't be necessary");
  return kPrimTrue;
}

// 55: local p0 = the helicopter's whole height above the ground, scaled up as its hit points
// fall (maximum / current; current below 1 counts as 1), at most 65535.
int32_t HeliValue(TreeSim&, TreeFrame& frame, const TreeNode& node) {
  const int32_t local = node.Word(0);
  if (local < 0 || local >= TreeFrame::kLocalCount) {
    X_ASSERT("local number out of range");
    return kPrimTrue;
  }
  const HeliRec* heli = gCurrentHeli;
  const dyobj* body = heli ? HeliBody(*heli) : nullptr;
  if (!body) return kPrimTrue;
  // The shift by 16 turns the fixed-point height into whole units, and a negative height counts as
  // 0. For example, 20 units up with 100 maximum and 50 current hit points gives 20 * 100 / 50 =
  // 40, and 0 current points give 2000.
  const int64_t height = std::max<int64_t>((int64_t{body->position.y} - heli->groundHeight) >> 16, 0);
  const int64_t current = std::max<int64_t>(HeliHitPoints(*heli), 1);
  const int64_t value = std::min<int64_t>(height * HeliVodHitPoints(*heli) / current, kMostHeliValue);
  frame.SetLocal(local, static_cast<int16_t>(static_cast<uint16_t>(value)));
  return kPrimTrue;
}

int32_t TellCar(TreeSim& sim, TreeFrame&, const TreeNode& node) {
  const int32_t car = Person(sim).Attr(kAttrStartingCar);
  const int32_t value = node.Word(0);
  // Any other word is reported and nothing is sent to the car.
  if (value != 0 && value != 1) {
    X_ASSERT("tell starting object only 1 or 0");
    return kPrimTrue;
  }
  if (car != -1) P3AutoSetPendingTarget(car, value);
  return kPrimTrue;
}

int32_t CarObject(TreeSim& sim, TreeFrame& frame, const TreeNode&) {
  const int32_t car = Person(sim).Attr(kAttrStartingCar);
  dyobj* object = car != -1 ? P3AutoGetDyObj(car) : nullptr;
  // False when the person has no starting car (-1) or the car has no object.
  if (!object) return kPrimFalse;
  // The car's object becomes the frame's stack object, the field OtherCalls reads.
  frame.stackObject = object;
  return kPrimTrue;
}

}  // namespace

void RegisterActionPrimitives(PrimitiveTable& table) {
  table.Register(23, SetAttributeEight);
  table.Register(26, Gosub);
  table.Register(27, Radius);
  table.Register(30, ThrowObject);
  table.Register(35, Medevac);
  table.Register(37, Ack);
  table.Register(39, OtherCalls);
  table.Register(40, Sleep);
  table.Register(43, Unneeded);
  table.Register(55, HeliValue);
  table.Register(60, ThrowHeavy);
  table.Register(61, TellCar);
  table.Register(62, CarObject);
}
