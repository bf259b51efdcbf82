#include "X/Objects/primitives/QueryPrimitives.h"

#include <algorithm>
#include <cstdlib>

#include "X/Behavior/PrimitiveTable.h"
#include "X/Objects/person/PersonDirections.h"
#include "X/Objects/person/PersonGroundHeight.h"
#include "X/Objects/person/PersonMove.h"
#include "X/Objects/placement/TileClasses.h"
#include "X/Objects/pool/PeoplePool.h"
#include "X/Y/XAssert.h"
#include "game/city/CellMap.h"
#include "game/city/TileObjects.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/tools/HeliSpotlight.h"
#include "game/missions/Missions.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/world/WorldGlobals.h"

namespace {

constexpr Fixedpoint kLowHeight = 5 * kFixedOne;
constexpr Fixedpoint kMasterReach = 2 * kFixedOne;
constexpr int64_t kHeliCloseUnits = 30;
constexpr int32_t kSuspectSelector = 14;
constexpr int32_t kFirstVehicleSelector = 10;
constexpr int32_t kLastVehicleSelector = 13;
constexpr int32_t kMotherShipSelector = 7;

YObject& Person(TreeSim& sim) { return static_cast<YObject&>(sim); }
int32_t Truth(bool value) { return value ? kPrimTrue : kPrimFalse; }

dyobj* PlayerHeliBody() { return gCurrentHeli ? HeliBody(*gCurrentHeli) : nullptr; }

// The player's helicopter also counts as low over the highest roof or ground under its rotor
// as it measures it itself: set down on a roof whose building the ground under its middle
// does not show, it stands landed all the same. Only near that roof's height, though: a
// rotor reaching over a tower's roof while the helicopter hangs far below it, beside the
// tower, is no landing, and its riders must not step out into the air.
bool LowOverGround(const dyobj* object) {
  if (!object) return false;
  if (object->position.y - P3PersonGroundHeight(object->position.x, object->position.z) < kLowHeight) return true;
  if (object != PlayerHeliBody()) return false;
  const Fixedpoint overTheRoof = object->position.y - gCurrentHeli->topHeight;
  return overTheRoof > -kLowHeight && overTheRoof < kLowHeight;
}

int32_t Check(TreeSim& sim, TreeFrame& frame, const TreeNode& node) {
  YObject& person = Person(sim);
  switch (node.Word(0)) {
    case 0: return Truth(gCurrentHeli && gCurrentHeli->occupiedWord == 0);
    case 1: return Truth(LowOverGround(PlayerHeliBody()));
    case 2:
      if (!person.master) X_ASSERT("must have master object to test its height, for now");
      return Truth(LowOverGround(person.master));
    case 3: {
      if (!person.master) {
        X_ASSERT("must have master object to test its speed, for now");
        return kPrimFalse;
      }
      const int64_t dx = std::llabs(int64_t{person.master->position.x} - person.object.position.x);
      const int64_t dz = std::llabs(int64_t{person.master->position.z} - person.object.position.z);
      return Truth(dx + dz < kMasterReach);
    }
    case 4:
      if (!frame.stackObject) X_ASSERT("have to have a stack object to decide if it's low");
      return Truth(frame.stackObject && frame.stackObject == PlayerHeliBody() && LowOverGround(frame.stackObject));
    default:
      X_ASSERT("bad check parameter in tree");
      return kPrimUndefined;
  }
}

int32_t CellGap(const YObject& person, int32_t x, int32_t y) {
  return std::max(std::abs(person.cellX - x), std::abs(person.cellY - y));
}

// The nearest other awake pool person who passes the test, by the larger cell difference.
template <typename Test>
YObject* NearestPerson(const YObject& person, Test test) {
  YObject* nearest = nullptr;
  int32_t best = 0;
  for (int32_t id = 0; id < kPoolSize; ++id) {
    YObject* other = PoolPerson(id);
    if (!other || other == &person || !other->IsAwake() || !test(*other)) continue;
    const int32_t gap = CellGap(person, other->cellX, other->cellY);
    if (!nearest || gap < best) {
      nearest = other;
      best = gap;
    }
  }
  return nearest;
}

// The object selector names (null when there is none), or for the mission place its cell.
dyobj* Target(YObject& person, TreeFrame& frame, int32_t selector, bool& isPlace, int32_t& x, int32_t& y) {
  isPlace = false;
  switch (selector) {
    case 0:
      isPlace = person.missionId >= 0 && MissionLocation(person.missionId, x, y);
      // The mission may have ended while its person rode on.
      if (!isPlace) X_REFUSE("whoops--no mission in getting distance to mission dest");
      return nullptr;
    case 1: return frame.stackObject;
    case 2: return PlayerHeliBody();
    case 3: return gCurrentHeli ? gCurrentHeli->harness : nullptr;
    case 4: return person.lastHitter;
    case 5:
    case 6:
    case 8: {
      // One carried by the player or riding the helicopter is in other hands: a paramedic
      // who treated it there would leave it riding on, off its mission, never to get off.
      YObject* other = NearestPerson(
          person, [&](const YObject& o) { return o.Attr(kAttrMissionKind) == selector && o.master == nullptr; });
      return other ? &other->object : nullptr;
    }
    case kSuspectSelector: {
      YObject* other = NearestPerson(person, [](const YObject& o) { return o.Attr(kAttrKindFlag) == 0; });
      return other ? &other->object : nullptr;
    }
    case kMotherShipSelector:
      X_ASSERT("don't use mother ship loc");
      return nullptr;
    default:
      if (selector >= kFirstVehicleSelector && selector <= kLastVehicleSelector)
        return P3FindNearestServiceVehicle(selector - kFirstVehicleSelector, person.cellX, person.cellY);
      X_ASSERT("bad compare parameter in tree");
      return nullptr;
  }
}

// 15: the target of selector p2 lies fewer cells away than the tree parameter (scope p0,
// index p1); a target object becomes the stack object.
int32_t Near(TreeSim& sim, TreeFrame& frame, const TreeNode& node) {
  YObject& person = Person(sim);
  const int16_t limit = person.treeparam(node.Word(0), node.Word(1), nullptr);
  bool isPlace = false;
  int32_t x = 0, y = 0;
  dyobj* target = Target(person, frame, node.Word(2), isPlace, x, y);
  if (target) {
    x = CellXOfPoint(target->position.x);
    y = CellYOfPoint(target->position.z);
  } else if (!isPlace) {
    return kPrimFalse;
  }
  if (CellGap(person, x, y) >= limit) return kPrimFalse;
  if (target) frame.stackObject = target;
  return kPrimTrue;
}

int32_t TileClassIs(TreeSim& sim, TreeFrame&, const TreeNode& node) {
  return Truth(Person(sim).locationClass == node.Word(0));
}

int32_t HasTileClass(TreeSim& sim, TreeFrame&, const TreeNode&) { return Truth(Person(sim).locationClass != 0); }

int32_t Riding(TreeSim& sim, TreeFrame&, const TreeNode&) { return Truth(Person(sim).master != nullptr); }

// 22: in the spotlight's cell: local p0 = the helicopter's state, local p1 = the facing
// toward it.
int32_t SpotLit(TreeSim& sim, TreeFrame& frame, const TreeNode& node) {
  YObject& person = Person(sim);
  int32_t x = -1, y = -1;
  GetSpotlightAim(x, y);
  const dyobj* heli = PlayerHeliBody();
  if (!heli || x != person.cellX || y != person.cellY) return kPrimFalse;
  const int32_t stateLocal = node.Word(0);
  const int32_t facingLocal = node.Word(1);
  if (stateLocal < 0 || stateLocal >= TreeFrame::kLocalCount || facingLocal < 0 || facingLocal >= TreeFrame::kLocalCount) {
    X_ASSERT("local number out of range");
    return kPrimFalse;
  }
  frame.SetLocal(stateLocal, static_cast<int16_t>(gCurrentHeli->state));
  const int32_t direction = P3Direction8(heli->position.x - person.object.position.x,
                                         heli->position.z - person.object.position.z);
  frame.SetLocal(facingLocal, static_cast<int16_t>(FacingToward(direction)));
  return kPrimTrue;
}

int32_t TileObjectClassIs(TreeSim& sim, TreeFrame&, const TreeNode& node) {
  const YObject& person = Person(sim);
  const int id = tileObjID(person.cellX, person.cellY);
  return Truth((id < 0 ? -1 : TileClassOfObject(id)) == node.Word(0));
}

int32_t Toting(TreeSim& sim, TreeFrame&, const TreeNode&) {
  const YObject& person = Person(sim);
  for (PersonRecord* other = FirstPerson(); other; other = other->nextPerson)
    if (other->master == &person.object) return kPrimTrue;
  return kPrimFalse;
}

// 53: the helicopter within 30 whole units (the x, z and y distances added) becomes the stack
// object. Each difference counts by its size: signed, a far-off point on a diagonal would cancel
// out to close.
int32_t HeliClose(TreeSim& sim, TreeFrame& frame, const TreeNode&) {
  const YObject& person = Person(sim);
  dyobj* heli = PlayerHeliBody();
  if (!heli) return kPrimFalse;
  const int64_t sum = std::llabs(int64_t{heli->position.x} - person.object.position.x) +
                      std::llabs(int64_t{heli->position.z} - person.object.position.z) +
                      std::llabs(int64_t{heli->position.y} - person.object.position.y);
  if (sum / kFixedOne > kHeliCloseUnits) return kPrimFalse;
  frame.stackObject = heli;
  return kPrimTrue;
}

int32_t Walkable(TreeSim& sim, TreeFrame&, const TreeNode&) {
  return Truth(IsWalkableCell(Person(sim).cellX, Person(sim).cellY));
}

int32_t RidingHeli(TreeSim& sim, TreeFrame&, const TreeNode&) {
  return Truth(Person(sim).master && Person(sim).master == PlayerHeliBody());
}

}  // namespace

void RegisterQueryPrimitives(PrimitiveTable& table) {
  table.Register(14, Check);
  table.Register(15, Near);
  table.Register(19, TileClassIs);
  table.Register(20, HasTileClass);
  table.Register(21, Riding);
  table.Register(22, SpotLit);
  table.Register(25, TileObjectClassIs);
  table.Register(51, Toting);
  table.Register(53, HeliClose);
  table.Register(56, Walkable);
  table.Register(59, RidingHeli);
  table.Register(63, Riding);
}
