#pragma once
#include <string>
#include <vector>

#include "Drovane/base/Arena.h"
#include "X/Objects/placement/AwakeCounts.h"
#include "X/Objects/person/PersonRecord.h"
#include "X/Y/XAssert.h"
#include "game/heli/HeliWorldFixture.h"
#include "Drovane/files/DataSetFault.h"
#include "platform/window/MessageBox.h"

// A started small city with helicopters standing by, for the people's moves and the player
// on foot; the people library's assertions are recorded (answered Ignore), and a tree's
// fault as it runs is kept as the data set's (HasDataSetFault) from a clean start.
class PeopleWorld : public HeliWorld {
 protected:
  void SetUp() override {
    HeliWorld::SetUp();
    // The people's engine objects are made in the general arena.
    if (gGeneralArena < 0) CreateApplicationArenas();
    ClearDataSetFault();
    gAwakeCounts = AwakeCounts{};  // nobody awake yet, whatever a test before left
    SetXAssertHandler([this](const XAssertReport& report) {
      xasserts.push_back(report.message);
      return platform::IDIGNORE;
    });
    SetXRefusalObserver([this](const XAssertReport& report) { refusals.push_back(report.message); });
  }
  void TearDown() override {
    SetXAssertHandler(nullptr);
    SetXRefusalObserver(nullptr);
    ClearDataSetFault();
    HeliWorld::TearDown();
  }
  bool XAsserted(const std::string& message) const {
    for (const std::string& m : xasserts)
      if (m == message) return true;
    return false;
  }
  // The middle of a cell, 16.16.
  static Vec3 CellMiddle(int x, int y) { return {CellWest(x) + Units(32), 0, CellNorth(y) - Units(32)}; }

  // Whether a rule that play can break was refused with its debug line (no box).
  bool Refused(const std::string& message) const {
    for (const std::string& m : refusals)
      if (m == message) return true;
    return false;
  }

  std::vector<std::string> xasserts;
  std::vector<std::string> refusals;
};

// A person record standing linked in the middle of a cell, in the list of all persons.
struct StandingPerson {
  StandingPerson(uint16_t id, int x, int y, Vec3 offset = {}) {
    person.id = id;
    person.object.flags = kDyobjDrawn | kDyobjPerson;
    person.object.ownerIndex = id;
    person.object.radius = 5 * kFixedOne / 2;
    person.SetAttr(kAttrClimbLimit, 6);
    person.SetAttr(kAttrPace, 4);
    person.SetAttr(kAttrBodyType, 1);
    const Vec3 middle{CellWest(x) + Units(32) + offset.x, 0, CellNorth(y) - Units(32) + offset.z};
    SetCellToLocation(person, middle, x, y);
    LinkPerson(person);
    JoinPersonList(person);
  }
  ~StandingPerson() {
    if (person.linked) UnlinkPerson(person);
    LeavePersonList(person);
  }
  PersonRecord person;
};
