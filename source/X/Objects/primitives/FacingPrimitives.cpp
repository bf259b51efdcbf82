#include "X/Objects/primitives/FacingPrimitives.h"

#include "X/Behavior/PrimitiveTable.h"
#include "X/Objects/person/PersonDirections.h"
#include "X/Objects/pool/YObject.h"
#include "X/Y/XAssert.h"

namespace {

YObject& Person(TreeSim& sim) { return static_cast<YObject&>(sim); }

// The facing toward (or away from) the object. A person on the same spot (the carrier a
// toted person rides) shows no way to it: facing it is facing against its own facing.
int32_t FacingFor(const YObject& person, const dyobj& object, bool away) {
  const Fixedpoint dx = object.position.x - person.object.position.x;
  const Fixedpoint dz = object.position.z - person.object.position.z;
  const YObject* other = YObject::FromObject(&object);
  if (dx == 0 && dz == 0 && other) {
    const int32_t against = (other->Attr(kAttrFacing) + 4) & 7;
    return away ? (against + 4) & 7 : against;
  }
  const int32_t direction = P3Direction8(dx, dz);
  return away ? FacingAwayFrom(direction) : FacingToward(direction);
}

// Faces toward (or away from) the object; false (reported) without one.
bool Face(YObject& person, const dyobj* object, bool away, const char* refusal) {
  if (!object) {
    X_ASSERT(refusal);
    return false;
  }
  person.SetAttr(kAttrFacing, FacingFor(person, *object, away));
  return true;
}

int32_t TurnToObject(TreeSim& sim, TreeFrame& frame, const TreeNode&) {
  Face(Person(sim), frame.stackObject, false, "no object in turntoobj");
  return kPrimTrue;
}

int32_t TurnFromObject(TreeSim& sim, TreeFrame& frame, const TreeNode&) {
  Face(Person(sim), frame.stackObject, true, "no object in turnfromobj");
  return kPrimTrue;
}

int32_t TurnFromHitter(TreeSim& sim, TreeFrame&, const TreeNode&) {
  Face(Person(sim), Person(sim).lastHitter, true, "no last hitter");
  return kPrimTrue;
}

int32_t TurnToHitter(TreeSim& sim, TreeFrame&, const TreeNode&) {
  Face(Person(sim), Person(sim).lastHitter, false, "no last hitter");
  return kPrimTrue;
}

}  // namespace

void RegisterFacingPrimitives(PrimitiveTable& table) {
  table.Register(18, TurnToObject);
  table.Register(31, TurnFromObject);
  table.Register(32, TurnFromHitter);
  table.Register(33, TurnToHitter);
}
