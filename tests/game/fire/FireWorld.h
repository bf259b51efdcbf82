/*
 * Shared test world for the fire tests. FireMissions records every event the fire reports and
 * answers mission queries for the single fire mission 7. FireRandom hands out scripted values
 * before falling back to a seeded source. FireWorld installs both over a ViewedCity at difficulty
 * 2 with default fire parameters, a 1/30 s frame step, the viewer at cell 64, 64 and altitude 1 on
 * 128 x 128 tiles. TearDown clears the fire first, then uninstalls and restores the globals. Tests
 * then place blocks, call Start, ignite and drive FireTick through Tick.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "Drovane/base/GameRandom.h"
#include "game/world/ViewedCity.h"
#include "game/GameSwitches.h"
#include "game/missions/MissionServices.h"
#include "game/city/CellMap.h"
#include "game/fire/FireParms.h"
#include "game/fire/FireTable.h"
#include "game/fire/FireTick.h"
#include "game/world/ViewerCell.h"
#include "game/world/WorldFrameTime.h"
#include "support/BuildingTiles.h"

// What the fire told the missions.
class FireMissions : public MissionServices {
public:
  void Report(const WorldEvent& event) override { events.push_back(event); }
  int32_t StartMissionAt(uint32_t typeBits, int32_t tileX, int32_t tileY) override {
    started.push_back({typeBits, tileX, tileY});
    // Every start returns nextMission, -1 unless a test sets it.
    return nextMission;
  }
  // Only the fire mission has a type bit; any other id reports none.
  uint32_t MissionTypeBits(int32_t missionId) override { return missionId == fireMission ? 1u : 0u; }
  void TakeTeargasRound() override {}
  // Only the fire mission has a place; other ids leave x and y untouched and report false.
  bool MissionPlace(int32_t missionId, int32_t& x, int32_t& y) override {
    if (missionId != fireMission) return false;
    x = place.first;
    y = place.second;
    return true;
  }

  // The kinds reported, in order.
  std::vector<WorldEventKind> Kinds() const {
    std::vector<WorldEventKind> kinds;
    for (const WorldEvent& event : events) kinds.push_back(event.kind);
    return kinds;
  }
  size_t Count(WorldEventKind kind) const {
    size_t count = 0;
    for (const WorldEvent& event : events) count += event.kind == kind ? 1 : 0;
    return count;
  }

  struct Start {
    uint32_t typeBits;
    int32_t x;
    int32_t y;
  };
  std::vector<WorldEvent> events;
  std::vector<Start> started;
  int32_t nextMission = -1;
  int32_t fireMission = 7;
  std::pair<int32_t, int32_t> place{-1, -1};  // the fire mission's
};

// Draws from a script first, then from a seeded source.
class FireRandom : public GameRandomSource {
public:
  // Scripted values are used first, oldest first; after that the seeded source draws.
  int32_t Next() override {
    if (script.empty()) return GameRandomSource::Next();
    const int32_t value = script.front();
    script.pop_front();
    return value;
  }
  std::deque<int32_t> script;
};

// A started world of real bodies with fire objects, its missions recorded, at level 2.
class FireWorld : public ViewedCity {
protected:
  void SetUp() override {
    ViewedCity::SetUp();
    // Without the fire's data ready the test stops before anything is installed.
    ASSERT_TRUE(FireReady());
    InstallMissionServices(&missions);
    random.Seed(1);
    SetGameRandomSource(&random);
    gGameSwitches.difficulty = 2;
    // Resets the fire parameters so a change made by one test does not reach the next.
    gFireParms = {};
    FrameStep = SmoothFrameStep = kFixedOne / 30;
    ViewerCell = {64, 64};
    for (int x = 0; x < 128; ++x) {
      for (int y = 0; y < 128; ++y) SetAltitude(x, y, 1);
    }
  }
  void TearDown() override {
    // The fire state is cleared before the mission services and random source are removed.
    FireReset();
    InstallMissionServices(nullptr);
    SetGameRandomSource(nullptr);
    gGameSwitches.difficulty = GameSwitches::kDefaultDifficulty;
    ViewedCity::TearDown();
  }

  std::vector<FireObject*> LiveFires() {
    std::vector<FireObject*> fires;
    for (FireObject& fire : FireTable) {
      if (fire.flags & kFireLive) fires.push_back(&fire);
    }
    return fires;
  }
  // One fire tick with the frame and smoothed times in seconds.
  static void Tick(Fixedpoint frame, Fixedpoint smooth) {
    // Both steps are set before the tick, since flames use the frame step and the smoothed step
    // for different timers.
    FrameStep = frame;
    SmoothFrameStep = smooth;
    FireTick();
  }

  FireMissions missions;
  FireRandom random;
};

