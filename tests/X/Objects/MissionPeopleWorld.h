#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "X/Objects/PeopleLibraryWorld.h"
#include "X/Objects/PeopleTestHelpers.h"
#include "X/Objects/missions/PeopleMissions.h"
#include "X/Objects/placement/AmbientPlacement.h"
#include "X/Objects/placement/AwakeCounts.h"
#include "game/missions/MissionServices.h"
#include "game/missions/MissionTable.h"

// The people on the small city with a recorder of the world events they report and room for
// missions in the mission table (a riot, a transport); the events kinds in order in `kinds`.
class MissionPeopleWorld : public PeopleLibraryWorld {
 protected:
  void SetUp() override {
    PeopleLibraryWorld::SetUp();
    MissionReset();
    InstallMissionServices(&recorder);
  }
  void TearDown() override {
    InstallMissionServices(nullptr);
    MissionReset();
    PeopleLibraryWorld::TearDown();
  }
  // Rebuilds the city's cells with a building of the tile at (x, y), the people started anew.
  void Build(int x, int y, int size, uint8_t id) {
    library.Shutdown();
    PeopleWorld::TearDown();
    PeopleWorld::SetUp();
    Block(x, y, size, id);
    ASSERT_TRUE(Start());
    LoadBodies(folder.Game("PrivAnim.df"));
    library.InitWith(folder.Game("People.df").c_str(), 4242);
  }
  static int32_t AddMission(uint32_t typeBits, int32_t x, int32_t y) { return AddTestMission(typeBits, x, y); }
  std::vector<WorldEventKind> Kinds(int32_t missionId) const {
    std::vector<WorldEventKind> kinds;
    for (const WorldEvent& e : recorder.events)
      if (e.missionId == missionId) kinds.push_back(e.kind);
    return kinds;
  }
  // Ticks every awake pool person's tree `ticks` times.
  void Run(int32_t ticks) {
    for (int32_t t = 0; t < ticks; ++t)
      for (int32_t id = 0; id < kPoolSize; ++id)
        if (YObject* p = PoolPerson(id); p->IsAwake()) p->simanim();
  }

  EventRecorder recorder;
};
