#include "X/Objects/person/PersonMakesWay.h"

#include <gtest/gtest.h>

#include "X/Objects/PeopleWorld.h"
#include "X/Objects/missions/MissionKinds.h"

namespace {

class PersonMakesWayTest : public PeopleWorld {
 protected:
  void SetUp() override {
    Block(46, 40, 1, 29);  // a road
    PeopleWorld::SetUp();
  }
};

// A passer-by, a rioter and those waiting in the road for the helicopter step aside for a
// waiting vehicle; crews at work, a rider and the player's own person stay put.
TEST_F(PersonMakesWayTest, PassersByRiotersAndThoseWaitingForTheHelicopterStepAside) {
  dyobj ridden;
  struct Case {
    const char* who;
    int32_t kind;
    int16_t awake;
    bool riding;
    bool avatar;
    bool steps;
  } cases[] = {
      {"passer-by", kAmbientKind, 1, false, false, true},
      {"rioter", 3, 1, false, false, true},
      {"asleep", kAmbientKind, 0, false, false, false},
      {"medevac victim", 4, 1, false, false, true},
      {"paramedic", kParamedicKind, 1, false, false, false},
      {"transport passenger", kTransportKind, 1, false, false, true},
      {"firefighter", 9, 1, false, false, false},
      {"rider", kAmbientKind, 1, true, false, false},
      {"player", kAmbientKind, 1, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    StandingPerson standing(c.avatar ? kAvatarId : 1, 46, 40);
    PersonRecord& person = standing.person;
    person.SetAttr(kAttrMissionKind, c.kind);
    person.SetAttr(kAttrAwake, c.awake);
    if (c.riding) person.master = &ridden;
    const Vec3 before = person.object.position;
    EXPECT_EQ(StepAsideForVehicle(person, {-Units(2), 0, 0}), c.steps);
    EXPECT_EQ(person.object.position.x, c.steps ? before.x - Units(2) : before.x);
    person.master = nullptr;
  }
}

}  // namespace
