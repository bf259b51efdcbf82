/*
 * Tests the tree primitives a person runs. Each opcode is run through the primitive table on the
 * person's top frame, in a PeopleLibraryWorld. Before the base SetUp, SetUp marks a road crossing
 * and a short stretch of shore on the map; it then starts the helicopters and installs an event
 * recorder. One table-driven test sends most opcodes down their main path and into a refusal, each
 * on a fresh pool person awake two cells from the parked helicopter. Other tests cover throws, the
 * spotlight query and a walk round the shore's end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "Drovane/base/GameRandom.h"
#include "X/Body/BodyLists.h"
#include "X/Body/bPrivAnim.h"
#include "X/Objects/person/BodyTypes.h"
#include "X/Objects/pool/PeoplePool.h"
#include "X/Objects/PeopleLibraryWorld.h"
#include "X/Objects/PeopleTestHelpers.h"
#include "X/Objects/person/PersonDirections.h"
#include "X/Objects/person/PersonGroundHeight.h"
#include "X/Objects/person/PersonMaster.h"
#include "X/TreeTestSupport.h"
#include "game/career/EventLog.h"
#include "game/city/CellMap.h"
#include "game/effects/EffectPools.h"
#include "game/effects/Puffs.h"
#include "game/world/DyobjArena.h"
#include "game/heli/tools/HeliSpotlight.h"
#include "game/missions/MissionServices.h"
#include "game/world/WorldGlobals.h"

namespace {

// Always the same draw.
class FixedRandom : public GameRandomSource {
 public:
  // The throw test relies on this fixed 123 to get a known speed.
  int32_t Next() override { return 123; }
};

class PersonPrimitivesTest : public PeopleLibraryWorld {
 protected:
  void SetUp() override {
    // A road crossing at (70, 70) whose only neighbour off the road is (70, 69).
    const int roads[][2] = {{70, 70}, {70, 71}, {71, 70}, {69, 70}};
    for (const auto& road : roads) Block(road[0], road[1], 1, kRoadTile);
    // A shore: water in column 101 from row 100 to row 106, open ground round it.
    for (int y = 100; y <= 106; ++y) SetAltitude(101, y, 0, 1);
    PeopleLibraryWorld::SetUp();
    StartHelicopters(0);
    gCurrentHeli = &gHeliRecs[kStartingHeliModel];
    InstallMissionServices(&recorder);
  }
  void TearDown() override {
    InstallMissionServices(nullptr);
    PeopleLibraryWorld::TearDown();
  }
  // Run builds a one-node tree from the opcode and its four words and runs it on the person's top
  // frame, so the person must be awake and have a frame. The result is the primitive's own answer:
  // mostly 0 or 1, though the cases also expect 2, 3 and -1.
  int32_t Run(YObject& person, int16_t opcode, std::array<int16_t, 4> words = {}) {
    return YObject::Primitives().Run(person, *person.Top(), MakeNode(opcode, 1, 0, words));
  }
  dyobj& Heli() { return *HeliBody(gHeliRecs[kStartingHeliModel]); }
  // The person rides the helicopter hanging `height` units over the ground, the highest roof
  // under its rotor `roof` units over it; LeaveTheHeli sets both back.
  void RideTheHeliOver(YObject& person, int32_t height, int32_t roof) {
    HeliRec& heli = gHeliRecs[kStartingHeliModel];
    // The parked height and roof are saved so LeaveTheHeli can restore them. Each ride must be
    // paired with a leave; a second ride without one overwrites the saved values.
    parkedY = Heli().position.y, parkedTop = heli.topHeight;
    // For example, height 40 and roof 38 hang the helicopter 40 units above the ground, with the
    // highest roof 38 units up, 2 units below it.
    Heli().position.y = heli.groundHeight + height * kFixedOne;
    heli.topHeight = heli.groundHeight + roof * kFixedOne;
    person.master = &Heli();
  }
  void LeaveTheHeli(YObject& person) {
    person.master = nullptr;
    Heli().position.y = parkedY;
    gHeliRecs[kStartingHeliModel].topHeight = parkedTop;
  }
  // The person is unlinked before it moves and relinked after, because linking a person that is
  // already linked asserts.
  static void MoveTo(YObject& person, int x, int y) {
    UnlinkPerson(person);
    SetCellToLocation(person, CellMiddle(x, y), x, y);
    LinkPerson(person);
  }

  static constexpr uint8_t kRoadTile = 29;
  EventRecorder recorder;
  Fixedpoint parkedY = 0, parkedTop = 0;
};

// Each primitive's main path and its refusal, on a person awake two cells south of the
// parked helicopter.
TEST_F(PersonPrimitivesTest, EachPrimitiveActsOrRefuses) {
  using Setup = std::function<void(YObject&, TreeFrame&)>;
  using Check = std::function<void(YObject&, TreeFrame&)>;
  // other is a plain object, neither a person nor the helicopter. It sits at the origin, far from
  // every tested person.
  dyobj other;
  dyobj beside;  // a master within reach
  // Case 55 keeps the helicopter's height here so it can put it back.
  Fixedpoint heliY = 0;
  struct Case {
    const char* what;
    int16_t opcode;
    std::array<int16_t, 4> words;
    Setup setup;
    int32_t result;
    const char* assertion;  // null: none
    Check check;
  };
  const auto none = [](YObject&, TreeFrame&) {};
  // The words of a four-character code as a node holds them.
  const auto code = [](const char (&name)[5]) {
    // The packed code fills word 0 with its low 16 bits and word 1 with its high 16 bits; words 2
    // and 3 stay 0.
    const uint32_t value = FourCharCode(name);
    return std::array<int16_t, 4>{static_cast<int16_t>(value & 0xFFFF), static_cast<int16_t>(value >> 16)};
  };
  // Another pool person awake near the one under test, as its stack object.
  const auto other_person = [this](int32_t id) {
    // The other person is woken in cell (50, 50), and its engine object becomes the frame's stack
    // object.
    return [this, id](YObject&, TreeFrame& f) { f.stackObject = &Awake(id, 50, 50).object; };
  };
  // Another pool person of the mission kind, mission 5, as the stack object.
  const auto other_of_kind = [this](int32_t id, int16_t kind) {
    // Mission id 5 is the id that case 52 expects in its pickup event.
    return [this, id, kind](YObject&, TreeFrame& f) {
      YObject& other = Awake(id, 50, 50);
      other.SetAttr(kAttrMissionKind, kind);
      other.missionId = 5;
      f.stackObject = &other.object;
    };
  };
  // Pool person `id`, unseen and of the mission kind, toted by the one under test.
  const auto toting = [this](int32_t id, int16_t kind) {
    // The toted person is made unseen and put on the tested person as its master; ASSERT is
    // allowed here because the lambda returns void.
    return [this, id, kind](YObject& p, TreeFrame&) {
      YObject& toted = Awake(id, 50, 50);
      toted.SetAttr(kAttrMissionKind, kind);
      toted.SetAttr(kAttrVisible, 0);
      ASSERT_TRUE(SetMasterObject(toted, &p.object));
    };
  };
  // Gets the person off and puts it to sleep, so ids 94 to 96 can be used again by later rows.
  const auto put_down = [](int32_t id) {
    YObject& other = *PoolPerson(id);
    SetMasterObject(other, nullptr);
    if (other.IsAwake()) other.sleepnow();
  };
  // Returns the last log entry's text, or an empty string when the log is empty.
  const auto last_logged = [] {
    const auto& entries = TheEventLog().Entries();
    return entries.empty() ? std::string() : std::string(entries.back().text.data());
  };
  const Case cases[] = {
      {"1: the body's animation", 1, code("Whoa"), none, 1, nullptr,
       [](YObject& p, TreeFrame&) { EXPECT_EQ(p.animation, GetPrivAnim(p.body, FourCharCode("Whoa"))); }},
      {"4: a step while the count lasts", 4, {0}, [](YObject& p, TreeFrame& f) { f.SetLocal(0, 3); p.SetAttr(kAttrPace, 4); },
       2, nullptr, [](YObject&, TreeFrame& f) { EXPECT_EQ(f.Local(0), 2); }},
      {"4: the count used up", 4, {0}, [](YObject&, TreeFrame& f) { f.SetLocal(0, 0); }, 1, nullptr, none},
      {"6: a body by name", 6, code("Medi"), none, 1, nullptr,
       [](YObject& p, TreeFrame&) { EXPECT_EQ(p.body, FindBody(FourCharCode("Medi"))); }},
      {"6: no such body", 6, code("Zzzz"), none, 1, "couldn't get a body", none},
      {"29: face the local's way", 29, {1}, [](YObject&, TreeFrame& f) { f.SetLocal(1, 5); }, 1, nullptr,
       [](YObject& p, TreeFrame&) { EXPECT_EQ(p.Attr(kAttrFacing), 5); }},
      {"29: a way past 7", 29, {1}, [](YObject&, TreeFrame& f) { f.SetLocal(1, 9); }, 1, "direction was really big", none},
      {"57: a sound", 57, {4}, none, 1, nullptr, [](YObject& p, TreeFrame&) { EXPECT_EQ(p.Attr(kAttrSoundCode), 4); }},
      {"57: an unknown sound", 57, {19}, none, 1, "unknown sound in playsound", none},
      {"63: riding anything", 63, {}, [&](YObject& p, TreeFrame&) { p.master = &other; }, 1, nullptr, none},
      {"63: riding nothing", 63, {}, none, 0, nullptr, none},
      {"39: the other calls a tree", 39, {900}, other_person(99), 1, nullptr,
       [](YObject&, TreeFrame&) {
         // Person 99 now has tree 900 on top of its stack. It is put to sleep so it is not left
         // awake for later rows.
         EXPECT_EQ(PoolPerson(99)->Top()->treeId, 900);
         PoolPerson(99)->sleepnow();
       }},
      {"39: no person to call", 39, {900}, [&](YObject&, TreeFrame& f) { f.stackObject = &other; }, 1, "whoops", none},
      {"45: the other put to sleep", 45, {}, other_person(98), 1, nullptr,
       [](YObject&, TreeFrame&) { EXPECT_FALSE(PoolPerson(98)->IsAwake()); }},
      {"44: the other rides this one", 44, {}, other_person(97), 1, nullptr,
       [](YObject& p, TreeFrame&) {
         YObject& rider = *PoolPerson(97);
         EXPECT_EQ(rider.master, &p.object);
         EXPECT_EQ(rider.object.position, p.object.position);
         // The master is cleared directly before the rider sleeps.
         rider.master = nullptr;
         rider.sleepnow();
       }},
      {"55: the helicopter's height, scaled by its damage", 55, {1},
       [&](YObject&, TreeFrame&) {
         // The helicopter is raised to 40 units above the ground for the measurement and restored
         // in the check.
         heliY = Heli().position.y;
         Heli().position.y = gHeliRecs[kStartingHeliModel].groundHeight + 40 * kFixedOne;
       },
       1, nullptr,
       [&](YObject&, TreeFrame& f) {
         const HeliRec& heli = gHeliRecs[kStartingHeliModel];
         // The expected value scales 40 by the ratio of the two hit points, with integer division
         // after the multiply; max with 1 keeps the divisor non-zero. If the two are equal, the
         // result is 40.
         EXPECT_EQ(f.Local(1), 40 * HeliVodHitPoints(heli) / std::max(HeliHitPoints(heli), 1));
         Heli().position.y = heliY;
       }},
      {"14: the helicopter low", 14, {1}, none, 1, nullptr, none},
      {"14: riding the helicopter just over the roof under its rotor", 14, {2},
       [&](YObject& p, TreeFrame&) { RideTheHeliOver(p, 40, 38); }, 1, nullptr, [&](YObject& p, TreeFrame&) { LeaveTheHeli(p); }},
      {"14: riding the helicopter far below a tower's roof under its rotor", 14, {2},
       [&](YObject& p, TreeFrame&) { RideTheHeliOver(p, 40, 100); }, 0, nullptr, [&](YObject& p, TreeFrame&) { LeaveTheHeli(p); }},
      {"14: no master to measure", 14, {2}, none, 0, "must have master object to test its height, for now", none},
      {"14: a bad check", 14, {9}, none, -1, "bad check parameter in tree", none},
      {"15: the helicopter within 3 cells", 15, {7, 3, 2}, none, 1, nullptr,
       [&](YObject&, TreeFrame& f) { EXPECT_EQ(f.stackObject, &Heli()); }},
      {"15: not within 2", 15, {7, 2, 2}, none, 0, nullptr, none},
      {"15: no mother ship", 15, {7, 3, 7}, none, 0, "don't use mother ship loc", none},
      {"15: a bad selector", 15, {7, 3, 99}, none, 0, "bad compare parameter in tree", none},
      {"15: no mission place", 15, {7, 3, 0}, none, 0, "whoops--no mission in getting distance to mission dest", none},
      {"18: face the stack object", 18, {}, [&](YObject&, TreeFrame& f) { f.stackObject = &Heli(); }, 1, nullptr,
       [](YObject& p, TreeFrame&) { EXPECT_EQ(p.Attr(kAttrFacing), 2) << "walking along +z, direction 4"; }},
      {"18: nothing to face", 18, {}, none, 1, "no object in turntoobj", none},
      {"31: face away", 31, {}, [&](YObject&, TreeFrame& f) { f.stackObject = &Heli(); }, 1, nullptr,
       [](YObject& p, TreeFrame&) { EXPECT_EQ(p.Attr(kAttrFacing), 6); }},
      {"33: face the hitter", 33, {}, [&](YObject& p, TreeFrame&) { p.lastHitter = &Heli(); }, 1, nullptr,
       [](YObject& p, TreeFrame&) { EXPECT_EQ(p.Attr(kAttrFacing), 2); }},
      {"32: no hitter", 32, {}, none, 1, "no last hitter", none},
      {"17: get off the master", 17, {}, [&](YObject& p, TreeFrame&) { p.master = &other; }, 1, nullptr,
       [](YObject& p, TreeFrame&) { EXPECT_EQ(p.master, nullptr); }},
      {"17: riding nothing", 17, {}, none, 0, nullptr, none},
      {"21: riding", 21, {}, [&](YObject& p, TreeFrame&) { p.master = &other; }, 1, nullptr, none},
      {"59: not riding the helicopter", 59, {}, none, 0, nullptr, none},
      {"20: a tile class", 20, {}, [](YObject& p, TreeFrame&) { p.locationClass = 3; }, 1, nullptr, none},
      {"19: class 3", 19, {3}, [](YObject& p, TreeFrame&) { p.locationClass = 3; }, 1, nullptr, none},
      {"19: not class 4", 19, {4}, [](YObject& p, TreeFrame&) { p.locationClass = 3; }, 0, nullptr, none},
      {"56: a walkable cell", 56, {}, none, 1, nullptr, none},
      {"23: attribute 8 on", 23, {1}, [](YObject& p, TreeFrame&) { p.SetAttr(8, 0); }, 1, nullptr,
       [](YObject& p, TreeFrame&) {
         // Primitive 23 with word 1 leaves attribute 8 at 10 and attribute 10 at 0.
         EXPECT_EQ(p.Attr(8), 10);
         EXPECT_EQ(p.Attr(10), 0);
       }},
      {"27: the wide radius", 27, {1}, none, 1, nullptr,
       [](YObject& p, TreeFrame&) { EXPECT_EQ(p.object.radius, 5 * kFixedOne); }},
      {"26: gosub the root", 26, {}, [](YObject& p, TreeFrame&) { p.push(p.TreeSourceOf(), nullptr, 900); }, 3,
       nullptr, [](YObject& p, TreeFrame&) { EXPECT_EQ(p.Top()->treeId, 600); }},
      {"26: already on the root", 26, {}, none, 1, "whoops on gosub", none},
      {"40: sleep now", 40, {}, none, 2, nullptr, [](YObject& p, TreeFrame&) { EXPECT_FALSE(p.IsAwake()); }},
      {"43: not needed", 43, {}, none, 1, "this shouldn't be necessary", none},
      {"50: free seats", 50, {2}, [&](YObject&, TreeFrame& f) { f.stackObject = &Heli(); }, 1, nullptr,
       [&](YObject&, TreeFrame& f) { EXPECT_EQ(f.Local(2), gHeliRecs[kStartingHeliModel].cabin.FreeSeats()); }},
      {"50: not a helicopter", 50, {2}, [&](YObject&, TreeFrame& f) { f.stackObject = &other; }, 1,
       "unknown object for getnumspaces", none},
      {"53: the helicopter close", 53, {}, [&](YObject& p, TreeFrame&) { p.object.position = Heli().position; }, 1,
       nullptr, [&](YObject&, TreeFrame& f) { EXPECT_EQ(f.stackObject, &Heli()); }},
      {"53: too far", 53, {}, none, 0, nullptr, none},
      {"53: far off on a diagonal, the differences cancelling", 53, {},
       [&](YObject& p, TreeFrame&) {
         // The person is 200 units off on x and -200 on z, so the signed differences sum to zero
         // while the real distance is large. The primitive must still answer 0.
         p.object.position = Heli().position;
         p.object.position.x += 200 * kFixedOne;
         p.object.position.z -= 200 * kFixedOne;
       },
       0, nullptr, none},
      {"61: only 0 or 1", 61, {2}, none, 1, "tell starting object only 1 or 0", none},
      {"62: no starting car", 62, {}, [](YObject& p, TreeFrame&) { p.SetAttr(kAttrStartingCar, -1); }, 0, nullptr, none},
      {"45: nobody to put to sleep", 45, {}, none, 1, "trying to put null to sleep", none},
      {"44: no rider", 44, {}, none, 1, "bad parameter--null stack object in make me master", none},
      {"42: nobody toted", 42, {}, none, 1, "couldn't get toted", none},
      {"51: toting nobody", 51, {}, none, 0, nullptr, none},
      {"47: nobody leaves", 47, {}, none, 0, nullptr, none},
      {"58: not on the harness", 58, {}, none, 0, "master is neither harness nor heli in GetOnHeliIfHarnessRaised", none},
      {"12: walk to nothing", 12, {0}, none, 0, "no object in walktoandgrab", none},
      {"49: no stack object", 49, {}, none, 1, "no stack object", none},
      {"48: not close", 48, {}, [&](YObject&, TreeFrame& f) { f.stackObject = &other; }, 0,
       "not very close to that stack object", none},
      {"25: the road under the person", 25, {7}, [](YObject& p, TreeFrame&) { MoveTo(p, 70, 70); }, 1, nullptr, none},
      {"25: open ground is not road", 25, {7}, none, 0, nullptr, none},
      {"34: off the road to the one cell that is not road", 34, {},
       [](YObject& p, TreeFrame&) {
         // The person stands on the crossing at pace 4, so the step taken is visible in its
         // position.
         MoveTo(p, 70, 70);
         p.SetAttr(kAttrPace, 4);
       },
       1, nullptr,
       [](YObject& p, TreeFrame&) {
         // The facing points toward cell (70, 69), the one neighbour of the crossing that is not
         // road.
         EXPECT_EQ(p.Attr(kAttrFacing), FacingToward(4)) << "toward cell (70, 69)";
         EXPECT_GT(p.object.position.z, CellMiddle(70, 70).z) << "a step along +z";
       }},
      {"34: kept to the road", 34, {},
       [](YObject& p, TreeFrame&) {
         MoveTo(p, 70, 70);
         // A road-only person cannot leave the road, so the primitive refuses.
         p.SetAttr(kAttrRoadOnly, 1);
       },
       0, "can't get out of road if you can only move in the road", none},
      {"35: the medevac call logged", 35, {}, [](YObject&, TreeFrame&) { TheEventLog().Clear(); }, 1, nullptr,
       [&](YObject&, TreeFrame&) { EXPECT_EQ(last_logged(), "Medevac!"); }},
      {"37: the cry logged", 37, {}, [](YObject&, TreeFrame&) { TheEventLog().Clear(); }, 1, nullptr,
       [&](YObject&, TreeFrame&) { EXPECT_EQ(last_logged(), "Aaaaaaaaaaaaaaaack!"); }},
      {"42: the toted victim seen", 42, {}, toting(96, 6), 1, nullptr,
       [&](YObject&, TreeFrame&) {
         // Primitive 42 makes the toted victim visible.
         EXPECT_TRUE(PoolPerson(96)->IsVisible());
         put_down(96);
       }},
      {"42: the toted one no victim", 42, {}, toting(96, 4), 1, "toted obj not medevac victim!",
       [&](YObject&, TreeFrame&) { put_down(96); }},
      {"46: the toted one put aboard", 46, {},
       [&](YObject& p, TreeFrame& f) {
         // The toting setup is reused directly. The cabin is reset and the person moved onto the
         // helicopter so it is close enough, with the helicopter as stack object.
         toting(95, 6)(p, f);
         gHeliRecs[kStartingHeliModel].cabin.Reset(4);
         p.object.position = Heli().position;
         f.stackObject = &Heli();
       },
       1, nullptr,
       [&](YObject&, TreeFrame&) {
         // The toted person now rides the helicopter, unseen and in a seat.
         const YObject& toted = *PoolPerson(95);
         EXPECT_EQ(toted.master, &Heli());
         EXPECT_FALSE(toted.IsVisible());
         EXPECT_GE(gHeliRecs[kStartingHeliModel].cabin.FindSeat(95), 0);
         put_down(95);
       }},
      {"46: the helicopter too far", 46, {},
       [&](YObject& p, TreeFrame& f) {
         // The person stays two cells south, too far from the helicopter, so boarding is refused
         // with a debug line and the toted person is still carried.
         toting(95, 6)(p, f);
         f.stackObject = &Heli();
       },
       0, "not very close to that heli!",
       [&](YObject& p, TreeFrame&) {
         EXPECT_EQ(PoolPerson(95)->master, &p.object);
         put_down(95);
       }},
      {"46: every seat taken", 46, {},
       [&](YObject& p, TreeFrame& f) {
         toting(95, 6)(p, f);
         HeliCabin& cabin = gHeliRecs[kStartingHeliModel].cabin;
         // After Reset(1) and one passenger with id 77, no seat is left for 95, as FindSeat's -1
         // in the check confirms.
         cabin.Reset(1);
         ASSERT_TRUE(cabin.AddPassenger(0, 1, 512, 77));
         p.object.position = Heli().position;
         f.stackObject = &Heli();
       },
       0, "couldn't add new to thing--didn't check for enough room first?",
       [&](YObject& p, TreeFrame&) {
         EXPECT_EQ(PoolPerson(95)->master, &p.object) << "still carried";
         EXPECT_EQ(gHeliRecs[kStartingHeliModel].cabin.FindSeat(95), -1);
         // The cabin is reset again so later rows find seats free.
         gHeliRecs[kStartingHeliModel].cabin.Reset(4);
         put_down(95);
       }},
      {"47: the toted one leaves", 47, {}, toting(94, 6), 1, nullptr,
       [&](YObject&, TreeFrame&) {
         // Primitive 47 lets the toted person off; it no longer has a master.
         EXPECT_EQ(PoolPerson(94)->master, nullptr);
         put_down(94);
       }},
      {"48: the stack object ridden", 48, {},
       [&](YObject& p, TreeFrame& f) {
         // beside is placed exactly at the person, so it is within reach. Primitive 48 makes the
         // person ride it and also raises the "not used, right?" box.
         beside.position = p.object.position;
         f.stackObject = &beside;
       },
       1, "not used, right?",
       [&](YObject& p, TreeFrame&) {
         EXPECT_EQ(p.master, &beside);
         EXPECT_FALSE(XAsserted("not very close to that stack object"));
         // The person gets off again, so it does not still ride beside when the loop puts it to
         // sleep.
         SetMasterObject(p, nullptr);
       }},
      {"52: the victim boarded", 52, {}, other_of_kind(93, 6), 1, nullptr,
       [&](YObject&, TreeFrame&) {
         // Exactly one pickup event is reported, carrying mission 5 from other_of_kind.
         ASSERT_EQ(recorder.events.size(), 1u);
         EXPECT_EQ(recorder.events[0].kind, WorldEventKind::kPersonPickedUp);
         EXPECT_EQ(recorder.events[0].missionId, 5);
         recorder.events.clear();
         put_down(93);
       }},
      {"52: no victim", 52, {}, other_of_kind(93, 0), 1, "stack person isn't really a victim",
       [&](YObject&, TreeFrame&) {
         // A person of kind 0 is no victim, so no event is reported.
         EXPECT_TRUE(recorder.events.empty());
         put_down(93);
       }},
      {"54: the seat's state", 54, {5},
       [](YObject& p, TreeFrame&) {
         // The person is given a seat, and the changed mark is cleared, so IsChanged afterwards
         // shows that primitive 54 set it.
         HeliCabin& cabin = gHeliRecs[kStartingHeliModel].cabin;
         cabin.Reset(4);
         cabin.AddPassenger(p.face, 1, 512, p.id);
         cabin.ClearChanged();
       },
       1, nullptr,
       [](YObject& p, TreeFrame&) {
         HeliCabin& cabin = gHeliRecs[kStartingHeliModel].cabin;
         // The seat's figure state takes the primitive's word, 5.
         EXPECT_EQ(cabin.Seat(cabin.FindSeat(p.id)).figureState, 5);
         EXPECT_TRUE(cabin.IsChanged());
         cabin.RemovePassenger(p.id);
       }},
      {"54: no helicopter", 54, {5},
       [](YObject&, TreeFrame&) {
         // With no current helicopter the primitive still answers 1 but marks no cabin changed;
         // the pointer is restored in the check.
         gHeliRecs[kStartingHeliModel].cabin.ClearChanged();
         gCurrentHeli = nullptr;
       },
       1, nullptr,
       [](YObject&, TreeFrame&) {
         gCurrentHeli = &gHeliRecs[kStartingHeliModel];
         EXPECT_FALSE(gHeliRecs[kStartingHeliModel].cabin.IsChanged());
       }},
  };
  // The rules a mission's end or the helicopter's moves break in play: refused, no box.
  const std::string kRefused[] = {"whoops--no mission in getting distance to mission dest",
                                  "master is neither harness nor heli in GetOnHeliIfHarnessRaised",
                                  "not very close to that heli!",
                                  "couldn't add new to thing--didn't check for enough room first?"};
  // At the origin, other is far from every tested person, which is what makes row 48's "not close"
  // refusal happen.
  other.position = {0, 0, 0};
  // One person per case; the rows' other people are 93 to 99.
  static_assert(sizeof cases / sizeof cases[0] <= 93);
  int32_t id = 0;
  for (const Case& c : cases) {
    // Ids run from 0 upward, one person per row, each woken two cells from the helicopter's cell.
    YObject& person = Awake(id++, gHeliRecs[kStartingHeliModel].cellX, gHeliRecs[kStartingHeliModel].cellY + 2);
    TreeFrame& frame = *person.Top();
    c.setup(person, frame);
    // Messages are cleared after the setup, so only the ones raised by Run are judged.
    xasserts.clear();
    refusals.clear();
    EXPECT_EQ(Run(person, c.opcode, c.words), c.result) << c.what;
    // Texts listed in kRefused must come as refusals with no box; any other assertion must come as
    // a box; rows with no assertion must raise no box at all.
    const bool playCanBreakIt = c.assertion && std::find(std::begin(kRefused), std::end(kRefused),
                                                         std::string(c.assertion)) != std::end(kRefused);
    if (playCanBreakIt) {
      EXPECT_TRUE(Refused(c.assertion)) << c.what;
      EXPECT_TRUE(xasserts.empty()) << c.what << ": no box";
    } else if (c.assertion) {
      EXPECT_TRUE(XAsserted(c.assertion)) << c.what;
    } else {
      // xasserts[0] is read only when the list is not empty.
      EXPECT_TRUE(xasserts.empty()) << c.what << ": " << (xasserts.empty() ? "" : xasserts[0]);
    }
    c.check(person, frame);
    // The plain-object master is cleared before the person sleeps.
    if (person.master == &other) person.master = nullptr;
    // Sleep takes the person out of its cell, so rows never meet earlier people.
    if (person.IsAwake()) person.sleepnow();
  }
}

TEST_F(PersonPrimitivesTest, AThrowLaunchesTowardTheHelicopterLiftedFromThePerson) {
  // The dyobj arena and the effect and puff pools must exist before a throw can create its object.
  ASSERT_TRUE(CreateDyobjArena());
  EffectsInit();
  PuffsInit();
  FixedRandom random;
  SetGameRandomSource(&random);
  struct Case {
    int16_t opcode;
    EffectPoolId pool;
    uint32_t kindBit;  // a thrown object (kind 10) or debris (kind 4)
  } cases[] = {{30, kPoolDebris, kEffectThrownBit}, {60, kPoolDebris, kEffectDebrisBit}};
  for (const Case& c : cases) {
    // The person's id equals its opcode (30 or 60), one fresh person per case.
    YObject& person = Awake(c.opcode, gHeliRecs[kStartingHeliModel].cellX, gHeliRecs[kStartingHeliModel].cellY + 2);
    person.missionId = 9;
    EXPECT_EQ(Run(person, c.opcode), 1);
    const EffectPool& pool = GetEffectPool(c.pool);
    const EffectRecord* thrown = nullptr;
    // Scans the whole pool and keeps the last record owned by this person.
    for (int32_t i = 0; i < pool.size; ++i)
      if (pool.records[i].owner == &person.object) thrown = &pool.records[i];
    ASSERT_NE(thrown, nullptr) << c.opcode;
    EXPECT_EQ(thrown->typeWord & (kEffectThrownBit | kEffectDebrisBit), c.kindBit) << c.opcode;
    EXPECT_EQ(thrown->missionId, 9);
    EXPECT_EQ(thrown->level, 1);
    EXPECT_EQ(thrown->speed, 73 * kFixedOne) << "50 + 123 mod 50";
    // The person stands two cells south of the helicopter, so the throw heads toward +z.
    EXPECT_GT(thrown->direction.z, 0) << "toward the helicopter, two cells north";
    EXPECT_GT(thrown->direction.y, 0) << "lifted";
    EXPECT_EQ(person.animation, GetPrivAnim(person.body, FourCharCode("NoMo")));
  }
  // The default random source is restored before the pools are shut down.
  SetGameRandomSource(nullptr);
  // The people leave their cells while the thrown objects linked there still exist.
  library.Shutdown();
  EffectsShutdown();
  PuffsShutdown();
  DestroyDyobjArena();
}

TEST_F(PersonPrimitivesTest, TheSpotlitPersonLearnsTheHelicoptersStateAndWayToIt) {
  int32_t x = 0, y = 0;
  // A non-negative x means the spotlight has a cell to aim at; the person is woken in that cell.
  GetSpotlightAim(x, y);
  ASSERT_GE(x, 0);
  YObject& person = Awake(40, x, y);
  gHeliRecs[kStartingHeliModel].state = 3;
  // The helicopter's state, 3, is written into local 0 and the primitive answers 1.
  EXPECT_EQ(Run(person, 22, {0, 1}), 1);
  EXPECT_EQ(person.Top()->Local(0), 3);
  YObject& elsewhere = Awake(41, x + 3, y);
  // A person three cells east of the aim answers 0.
  EXPECT_EQ(Run(elsewhere, 22, {0, 1}), 0);
}

// A person walking to an object beyond the end of a shore walks along the shore and round its
// end. Turning only the one way when the water blocks its way, it would step back along the
// shore, see the object straight ahead, step up to the water again and so on for ever: where
// it goes next follows from where it stands, so a place stood on twice is a loop never left.
TEST_F(PersonPrimitivesTest, AWalkerHeadingToAnObjectPastAShoreWalksRoundItsEnd) {
  dyobj target;
  // The target lies on the ground in cell (102, 108), past the south end of the water in column
  // 101 (rows 100 to 106), and is linked into its cell. The walker starts west of the water in
  // cell (100, 103).
  target.flags = kDyobjDrawn | kDyobjAuto;
  target.radius = Units(3);
  target.position = CellMiddle(102, 108);
  target.position.y = P3PersonGroundHeight(target.position.x, target.position.z);
  ASSERT_TRUE(LinkToCell(CellOfTile(102, 108), target));
  YObject& walker = Awake(42, 100, 103);
  walker.SetAttr(kAttrMission, 1);
  walker.SetAttr(kAttrPace, 12);
  TreeFrame& frame = *walker.Top();
  frame.stackObject = &target;
  std::set<std::pair<Fixedpoint, Fixedpoint>> stood;
  constexpr int kSteps = 2000;  // some five times the steps of the way round
  int steps = 0;
  bool looped = false;
  for (; steps < kSteps; ++steps) {
    // insert reports false when this x and z were already stood on, which is the loop the test
    // guards against.
    looped = !stood.insert({walker.object.position.x, walker.object.position.z}).second;
    if (looped) break;
    // Local 0 is set to the same value before each Run, so every iteration starts alike and only
    // the walker's position differs.
    frame.SetLocal(0, 1);
    // kPrimTrue means the walker has reached the target.
    if (Run(walker, 38, {0}) == kPrimTrue) break;
  }
  const std::string where = "after " + std::to_string(steps) + " steps in cell " + std::to_string(walker.cellX) + "," +
                            std::to_string(walker.cellY);
  EXPECT_FALSE(looped) << "back where it stood " << where;
  EXPECT_LT(steps, kSteps) << "never reached it " << where;
  // The difference is taken in 64 bits so it cannot overflow. Reaching means being within 10 units
  // of the target on both x and z.
  EXPECT_LE(std::llabs(int64_t{target.position.x} - walker.object.position.x), Units(10));
  EXPECT_LE(std::llabs(int64_t{target.position.z} - walker.object.position.z), Units(10));
  // The target is unlinked from its cell before the local object goes out of scope.
  UnlinkFromCell(CellOfTile(102, 108), target);
}

}  // namespace
