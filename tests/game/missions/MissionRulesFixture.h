/*
 * Test support for the mission-type rules: fakes for the vehicles, the fire and the people that
 * the missions call into, and a fixture that installs them around each test. FakeStarters keeps
 * all of its answers in static fields that a test sets, and kCalls hands its functions to the
 * missions. FakeCrowd answers people requests from a per-tile count of free places. Both fakes
 * append one text line per call to gStarterCalls, so a test can compare the exact sequence of
 * requests. The fixture saves and zeroes the frame step, frame counter and current helicopter,
 * then restores them in TearDown. Start() feeds a list of tiles to StartMissionTrying through
 * NextTile.
 */
#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "MissionFixture.h"
#include "game/fire/FireTable.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/missions/MissionStarters.h"
#include "game/missions/MissionTick.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"
#include "support/QuietPeople.h"

using Tile = std::pair<int32_t, int32_t>;

// What the mission types asked of the vehicles, the fire and the people, one line a call.
inline std::vector<std::string> gStarterCalls;

// Formats up to four integers into a 96-byte buffer and returns it as a string. snprintf cuts off
// a longer line rather than overflowing. A format may use fewer than four of the values, and the
// rest are ignored.
inline std::string Call(const char* format, int32_t a, int32_t b = 0, int32_t c = 0, int32_t d = 0) {
  char line[96];
  std::snprintf(line, sizeof line, format, a, b, c, d);
  return line;
}

// Fake vehicles and fire: each answers as the test set it, records its call and, as the
// real ones do, reports what it set up to the mission.
struct FakeStarters {
  // All of the fake's state is static because kCalls holds plain functions with no object. Reset
  // puts each field back to the defaults written here.
  static inline bool carTakes = true;
  static inline IncidentTile carTile{40, 41};
  static inline bool vehicleTakes = true;
  static inline int32_t strandedPeople = 3;  // reported by the train and the boat
  static inline std::set<Tile> burningTiles;  // rooftop fires catch there (any when empty)
  static inline std::set<Tile> criminalTiles;
  static inline std::set<Tile> roads;
  static inline int32_t jamFormersStuck = 0;  // of the cars that formed a jam

  static void Reset() {
    carTakes = true;
    carTile = {40, 41};
    vehicleTakes = true;
    strandedPeople = 3;
    burningTiles.clear();
    criminalTiles.clear();
    roads.clear();
    jamFormersStuck = 0;
  }
  // Sends the event through the same ReportEvent path that the real vehicles use, so the mission's
  // counters and place change just as they would in the game.
  static void Report(WorldEventKind kind, int32_t id, int32_t x, int32_t y, int32_t amount, uint32_t flags = 0) {
    ReportEvent(WorldEvent{kind, id, x, y, amount, flags});
  }
  // Fails without touching tile when carTakes is false. Otherwise it moves the incident to
  // carTile, whatever tile was tried, and counts one burning car.
  static int32_t BurningCar(int32_t id, IncidentTile& tile) {
    gStarterCalls.push_back(Call("burning car for %d", id));
    if (!carTakes) return 0;
    tile = carTile;
    Report(WorldEventKind::kCarBurning, id, 0, 0, 1);
    return 1;
  }
  // Behaves like BurningCar, but the single kCarJammed event is the jam's first car, which is
  // counted while the jam is still delayed.
  static int32_t TrafficJam(int32_t id, IncidentTile& tile) {
    gStarterCalls.push_back(Call("jam for %d", id));
    if (!carTakes) return 0;
    tile = carTile;
    Report(WorldEventKind::kCarJammed, id, 0, 0, 1);
    return 1;
  }
  static void EndTrafficJam(int32_t id) { gStarterCalls.push_back(Call("jam of %d ends", id)); }
  static int32_t JamFormersStuck(int32_t) { return jamFormersStuck; }
  // Returns the flag as 1 or 0 and reports nothing. The crash stays delayed until a test reports
  // its wreck's place and a running state itself.
  static int32_t PlaneCrash(int32_t id) {
    gStarterCalls.push_back(Call("plane crash for %d", id));
    return vehicleTakes;
  }
  static int32_t TrainCrash(int32_t id) {
    gStarterCalls.push_back(Call("train crash for %d", id));
    return vehicleTakes;
  }
  // Prints the time in whole seconds, so 300 * kFixedOne appears as "300 s".
  static int32_t TrainRescue(int32_t id, Fixedpoint time) {
    gStarterCalls.push_back(Call("train rescue for %d, %d s", id, time / kFixedOne));
    if (!vehicleTakes) return 0;
    Report(WorldEventKind::kPlace, id, 70, 71, 0);
    Report(WorldEventKind::kPeopleStranded, id, 0, 0, strandedPeople, kEventNoAward);
    return 1;
  }
  // The boat is a function-local static, so every successful call returns the same address. Only
  // null versus non-null tells the mission whether the start worked.
  static dyobj* BoatRescue(int32_t id) {
    static dyobj boat;
    gStarterCalls.push_back(Call("boat rescue for %d", id));
    if (!vehicleTakes) return nullptr;
    Report(WorldEventKind::kPlace, id, 90, 20, 0);
    Report(WorldEventKind::kPeopleStranded, id, 0, 0, strandedPeople, kEventNoAward);
    return &boat;
  }
  static int32_t CriminalCar(int32_t id, int32_t kind, int32_t x, int32_t y) {
    gStarterCalls.push_back(Call("criminal car for %d, kind %d, at %d,%d", id, kind, x, y));
    if (!criminalTiles.count({x, y})) return 0;
    Report(WorldEventKind::kDestination, id, x + 1, y, 0);  // the car starts on the road beside the tile
    return 1;
  }
  static void EndCriminalCar(int32_t id) { gStarterCalls.push_back(Call("criminal car of %d ends", id)); }
  // Always records the call, even when the fire does not catch, so tests see each tile that was
  // tried.
  static bool RooftopFire(int32_t id, int32_t x, int32_t y) {
    gStarterCalls.push_back(Call("roof fire for %d at %d,%d", id, x, y));
    return burningTiles.empty() || burningTiles.count({x, y}) > 0;
  }
  static bool RoadTile(int32_t x, int32_t y) { return roads.count({x, y}) > 0; }

  // The brace list fills the MissionStarters fields in declaration order, so moving an entry here
  // would wire a function to the wrong hook.
  static constexpr MissionStarters kCalls{BurningCar,  TrafficJam,     EndTrafficJam,  JamFormersStuck,
                                          PlaneCrash,  TrainCrash,     TrainRescue,    BoatRescue,
                                          CriminalCar, EndCriminalCar, RooftopFire,    RoadTile};
};

// People who start where the test lets them: a number of places at each tile.
struct FakeCrowd : QuietPeople {
  // Free places per tile. operator[] inserts zero for a tile that has not been set, so any tile a
  // test did not fill refuses everyone.
  std::map<Tile, int32_t> room;
  int32_t started = 0;
  Tile riotCentre{-1, -1};

  // The checks assert that mission types only ask for a new person at a tile, never for a given
  // body, a vehicle to stand on or an exact position. Each accepted person gets the next number
  // from started, starting at 0, and -1 means the tile is full.
  int32_t StartMission(int32_t body, int32_t kind, int32_t x, int32_t y, int32_t id, dyobj* onTopOf,
                       const Vec3* place) override {
    EXPECT_EQ(body, -1);
    EXPECT_EQ(onTopOf, nullptr);
    EXPECT_EQ(place, nullptr);
    gStarterCalls.push_back(Call("person of kind %d for %d at %d,%d", kind, id, x, y));
    int32_t& left = room[{x, y}];
    if (left <= 0) return -1;
    --left;
    return started++;
  }
  void ReleaseMissionPeople(int32_t id) override { gStarterCalls.push_back(Call("people of %d let go", id)); }
  // A negative x in riotCentre means "no centre found". The false return leaves x and y unchanged.
  bool RiotCenter(int32_t, int32_t& x, int32_t& y) override {
    if (riotCentre.first < 0) return false;
    x = riotCentre.first;
    y = riotCentre.second;
    return true;
  }
};

// The missions with every type's hooks, on fake vehicles, fire and people.
class MissionRulesFixture : public MissionFixture {
protected:
  // The starters are reset before they are installed, and the call log is cleared after
  // installing, so anything logged during setup is dropped. The countdown of 10000 s keeps the
  // tick from rolling random missions of its own during a test. A frame step of 0 means ticks add
  // no time, so tests set elapsed directly. Frame counter 1 is not a multiple of 64, so riots do
  // not follow their centre until a test sets the counter to 128.
  void SetUp() override {
    MissionFixture::SetUp();
    RegisterMissionTypes();
    FakeStarters::Reset();
    InstallMissionStarters(&FakeStarters::kCalls);
    InstallPeopleServices(&crowd);
    gStarterCalls.clear();
    savedStep = SmoothFrameStep;
    savedFrame = gDrawFrameCounter;
    SmoothFrameStep = 0;
    gDrawFrameCounter = 1;
    MissionCountdown() = 10000 * kFixedOne;
    savedHeli = gCurrentHeli;
    gCurrentHeli = nullptr;  // no player's helicopter: its seats do not limit the passengers
  }
  void TearDown() override {
    gCurrentHeli = savedHeli;
    // Tests mark fire slots live with a mission id, so every slot is wiped to keep those fires
    // from reaching the next test's missions.
    for (FireObject& fire : FireTable) fire = FireObject{};
    SmoothFrameStep = savedStep;
    gDrawFrameCounter = savedFrame;
    InstallPeopleServices(nullptr);
    InstallMissionStarters(nullptr);
    MissionFixture::TearDown();
  }

  // Starts the type trying the tiles in turn; the mission, or null.
  MissionRec* Start(uint32_t type, std::vector<Tile> tiles) {
    // Keeps the tiles in the fixture because NextTile only receives this object through the
    // context pointer. The try count equals the number of tiles. GetMission turns a failed start's
    // -1 into null.
    tried = std::move(tiles);
    next = 0;
    return GetMission(StartMissionTrying(type, NextTile, this, static_cast<int32_t>(tried.size())));
  }
  static void NextTile(void* context, int32_t& x, int32_t& y) {
    auto* self = static_cast<MissionRulesFixture*>(context);
    // Cycles through the tiles with a modulo, so a start that asks for more tiles than given wraps
    // back to the first.
    const Tile tile = self->tried[self->next++ % self->tried.size()];
    x = tile.first;
    y = tile.second;
  }
  static MissionCheck Check(MissionRec& mission) {
    // Looks up the hooks by the mission's base type row, so modifier bits such as kMissionRescue
    // pick the hooks of their base type.
    return MissionTypeHooksAt(MissionBaseTypeRow(mission)).check(mission);
  }
  static void Report(WorldEventKind kind, const MissionRec& mission, int32_t amount, int32_t x = 0, int32_t y = 0) {
    ReportEvent(WorldEvent{kind, mission.id, x, y, amount, 0});
  }
  // Lines of the event log that end missions.
  std::vector<std::string> EndLines() const {
    // Keeps only lines containing "Ended" or "Canceled". Start lines and "Handed on" lines are
    // left out.
    std::vector<std::string> lines;
    for (const LoggedLine& line : Logged()) {
      if (line.text.find("Ended") != std::string::npos || line.text.find("Canceled") != std::string::npos)
        lines.push_back(line.text);
    }
    return lines;
  }

  // The people service points at this member from SetUp until TearDown removes it.
  FakeCrowd crowd;
  std::vector<Tile> tried;
  size_t next = 0;

private:
  Fixedpoint savedStep = 0;
  HeliRec* savedHeli = nullptr;
  uint32_t savedFrame = 0;
};
